#pragma once
// KSV3_spline_check: what the solve's checks of a spline curve's
// interpolation conditions record in the curve's data: the check kind (the
// checks act on kinds 2 and 3 only), the check state (0 unset) and flags,
// set together, the tolerance, whether the data was updated in this solve,
// and the effective value of its curve-length dimension as last cached.

#include <cstdint>

struct KSV3_spline_check {
    // The curve failed its conditions in this solve.
    static constexpr std::uint32_t failed_bit = 0x100;
    // Its measured error exceeded the tolerance.
    static constexpr std::uint32_t over_tolerance_bit = 0x400;

    std::uint32_t kind = 0;
    std::uint32_t state = 0;
    std::uint32_t flags = 0;
    double tolerance = 0.0;
    bool updated = false;
    double cached_effective_value = 0.0;
};
