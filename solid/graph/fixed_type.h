#pragma once
// How a geometry node is fixed. A kind above 2 counts as fixed; 1, 5, 7 and 8
// are reported to the host as fixed.

#include <cstdint>

enum KSV3_fixed_type : std::int32_t {
    KSV3_FT_FREE = 0,
    KSV3_FT_SET_COPY_FIXED = 1,   // copy made while a fixed set is replicated
    KSV3_FT_FREE_AFTER_DRAG = 2,
    KSV3_FT_SPLINE_FIXED = 3,
    KSV3_FT_FREE_DRAGGED = 4,     // free and held for a drag
    KSV3_FT_FIXED_DRAGGED = 5,    // host-fixed and held for a drag
    KSV3_FT_EFFECTIVELY_FIXED = 6,
    KSV3_FT_HOST_FIXED = 7,       // fixed by the host, independent of any set
    KSV3_FT_P_FIXED = 8,
    KSV3_FT_TOGGLE_PROOF = 9      // fixed; toggling leaves it alone
};

// Whether a kind counts as fixed.
constexpr bool KSV3_counts_fixed(KSV3_fixed_type type) noexcept { return type > KSV3_FT_FREE_AFTER_DRAG; }
// Whether a kind is reported to the host as fixed.
constexpr bool KSV3_reported_fixed(KSV3_fixed_type type) noexcept
{
    return type == KSV3_FT_SET_COPY_FIXED || type == KSV3_FT_FIXED_DRAGGED || type == KSV3_FT_HOST_FIXED ||
           type == KSV3_FT_P_FIXED;
}
