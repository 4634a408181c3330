#pragma once
// KSV3_sroot: the root of a dimension between surfaces: the half space of
// each end and the relative orientation of the two surfaces, each either
// specified by the host, derived by the solver, unknown, failed or not yet
// initialised, and two rules: coupled (the orientation alone decides both
// half spaces) and other-first (when the half spaces disagree the other
// end's wins).

#include "solid/journal/call_back_enums.h"

#include <cstdint>

class KSV3_sroot {
public:
    // The state of one of the three values.
    static constexpr std::int32_t not_initialised = -9;
    static constexpr std::int32_t failed = -1;
    static constexpr std::int32_t specified_positive = 0; // aligned for the orientation
    static constexpr std::int32_t specified_negative = 1; // anti-aligned
    static constexpr std::int32_t derived_positive = 2;
    static constexpr std::int32_t derived_negative = 3;
    static constexpr std::int32_t unknown = 4;

    // --- half spaces
    KSV3_half_space active_hs() const noexcept { return half_space(m_active); }
    KSV3_half_space other_hs() const noexcept { return half_space(m_other); }
    KSV3_half_space active_specified_hs() const noexcept { return specified_half_space(m_active); }
    KSV3_half_space other_specified_hs() const noexcept { return specified_half_space(m_other); }
    bool active_hs_positive() const noexcept { return positive(m_active); }
    bool active_hs_negative() const noexcept { return negative(m_active); }
    bool other_hs_positive() const noexcept { return positive(m_other); }
    bool other_hs_negative() const noexcept { return negative(m_other); }
    int active_hs_sign() const noexcept { return positive(m_active) ? 1 : -1; }
    int other_hs_sign() const noexcept { return positive(m_other) ? 1 : -1; }
    // Below derived: specified, and also failed or not initialised.
    bool active_hs_specified() const noexcept { return m_active < derived_positive; }
    bool other_hs_specified() const noexcept { return m_other < derived_positive; }
    bool hs_specified() const noexcept { return active_hs_specified() && other_hs_specified(); }
    bool active_hs_specified_positive() const noexcept { return m_active == specified_positive; }
    bool active_hs_specified_negative() const noexcept { return m_active == specified_negative; }
    bool other_hs_specified_positive() const noexcept { return m_other == specified_positive; }
    bool other_hs_specified_negative() const noexcept { return m_other == specified_negative; }
    bool active_hs_unknown() const noexcept { return m_active == unknown; }
    bool other_hs_unknown() const noexcept { return m_other == unknown; }

    // --- surface orientation
    KSV3_surface_orientation surf_orient() const noexcept { return orientation(m_orientation); }
    KSV3_surface_orientation specified_surf_orient() const noexcept;
    bool so_align() const noexcept { return positive(m_orientation); }
    bool so_anti_align() const noexcept { return negative(m_orientation); }
    int so_sign() const noexcept { return so_align() ? 1 : -1; }
    bool surf_orient_specified() const noexcept { return m_orientation < derived_positive; }
    // Specified aligned or anti-aligned only: failed and not initialised are not.
    bool so_specified() const noexcept
    {
        return m_orientation == specified_positive || m_orientation == specified_negative;
    }
    bool so_specified_align() const noexcept { return m_orientation == specified_positive; }
    bool so_specified_anti_align() const noexcept { return m_orientation == specified_negative; }
    bool so_unknown() const noexcept { return m_orientation == unknown; }

    bool is_init() const noexcept { return m_active != not_initialised && m_other != not_initialised; }
    bool specified_consistent() const noexcept { return m_active != failed; }
    bool coupled() const noexcept { return m_coupled; }
    bool other_first() const noexcept { return m_other_first; }
    std::int32_t active_state() const noexcept { return m_active; }
    std::int32_t other_state() const noexcept { return m_other; }
    std::int32_t orientation_state() const noexcept { return m_orientation; }

    // Whether the three values fit together under the rules.
    bool consistent() const noexcept;
    // Stores what the host specified, deriving a third value from two; false
    // (and the record failed) when all three contradict each other.
    bool set_specified_values(KSV3_half_space active, KSV3_half_space other, KSV3_surface_orientation orientation,
                              bool coupled, bool other_first) noexcept;
    // Values that fit together, the value of lowest standing giving way;
    // false, writing nothing, for a failed or uninitialised record.
    bool construct_consistent_values(KSV3_half_space* active, KSV3_half_space* other,
                                     KSV3_surface_orientation* orientation) noexcept;
    // The consistent values stored where the host specified nothing.
    bool set_consistent_values() noexcept;
    // Derived values; false where the value is specified, failed or not initialised.
    bool set_active_hs(KSV3_half_space h) noexcept { return set_derived(m_active, positive_of(h), negative_of(h)); }
    bool set_other_hs(KSV3_half_space h) noexcept { return set_derived(m_other, positive_of(h), negative_of(h)); }
    bool set_surf_orient(KSV3_surface_orientation o) noexcept
    {
        return set_derived(m_orientation, o == KSV3_SURFACE_ORIENTATION_ALIGN,
                           o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN);
    }
    bool set_failed_values() noexcept;
    void init_to_quiet() noexcept;

private:
    static bool positive(std::int32_t s) noexcept { return s == specified_positive || s == derived_positive; }
    static bool negative(std::int32_t s) noexcept { return s == specified_negative || s == derived_negative; }
    static bool known(std::int32_t s) noexcept { return positive(s) || negative(s); }
    static bool positive_of(KSV3_half_space h) noexcept { return h == KSV3_HALF_SPACE_POSITIVE; }
    static bool negative_of(KSV3_half_space h) noexcept { return h == KSV3_HALF_SPACE_NEGATIVE; }
    static KSV3_half_space half_space(std::int32_t s) noexcept;
    static KSV3_half_space specified_half_space(std::int32_t s) noexcept;
    static KSV3_surface_orientation orientation(std::int32_t s) noexcept;
    static bool set_derived(std::int32_t& state, bool is_positive, bool is_negative) noexcept;

    std::int32_t m_active = not_initialised;
    std::int32_t m_other = not_initialised;
    std::int32_t m_orientation = not_initialised;
    bool m_coupled = false;
    bool m_other_first = false;
};
