#pragma once
// The record a really-well-defined check fills: constraints found
// redundant (added to) and whether a degenerate configuration was met
// (set, never cleared). The caller zeroes it.

#include <cstdint>

struct KSV3_rwd_record {
    std::int32_t redundant = 0;
    bool degenerate = false;
};
