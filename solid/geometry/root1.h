#pragma once
// KSV3_root1: the record that chooses between the solutions of a
// two-solution construction. Its first word is the choice (0 the first
// solution, non-zero the second); the fourth is the bit count, 1 for one
// binary choice.

#include <cstdint>

struct KSV3_root1 {
    // The first solution.
    KSV3_root1() noexcept = default;
    // The given choice, one bit.
    explicit KSV3_root1(std::int32_t choice) noexcept : root(choice) {}

    std::int32_t root = 0;      // which solution
    std::int32_t field1 = 0;    // further bit field
    std::int32_t field2 = 0;    // further bit field
    std::int32_t bit_count = 1; // bits used by the fields
    std::int32_t spare[3] = {}; // always 0 here
};
