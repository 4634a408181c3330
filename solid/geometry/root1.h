#pragma once
// KSV3_root1: the root record that chooses between the two solutions of a
// two-solution construction: number 0 the first solution, non-zero the
// second, with a bit count of 1 and every other field 0.

#include "solid/foundation/root.h"

#include <cstdint>

class KSV3_root1 : public KSV3_root {
public:
    // The first solution.
    KSV3_root1() noexcept : KSV3_root(0, 1) {}
    // The given choice.
    explicit KSV3_root1(std::int32_t choice) noexcept : KSV3_root(choice, 1) {}
};
