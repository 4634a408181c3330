#pragma once
// A parameter interval list of the hidden-line driver that keeps, for each
// crossing, a record whose first word is non-null when the value after that
// crossing is true.

#include <cstdint>

struct QV_enter_leave_ppair_record {
    const void* after; // non-null: the value after the crossing is true
    const void* first; // the pair the crossing belongs to
    const void* second;
};

struct QV_enter_leave_ppair {
    bool start = false; // the value before the first crossing
    std::int32_t n_crossings = 0;
    const double* crossings = nullptr;                    // ascending
    const QV_enter_leave_ppair_record* records = nullptr; // one per crossing
};
