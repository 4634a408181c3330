#include "solid/graph/sroot.h"

namespace {

bool given(KSV3_half_space h) noexcept
{
    return h == KSV3_HALF_SPACE_POSITIVE || h == KSV3_HALF_SPACE_NEGATIVE;
}

bool given(KSV3_surface_orientation o) noexcept
{
    return o == KSV3_SURFACE_ORIENTATION_ALIGN || o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
}

KSV3_half_space opposite(KSV3_half_space h) noexcept
{
    return h == KSV3_HALF_SPACE_POSITIVE ? KSV3_HALF_SPACE_NEGATIVE : KSV3_HALF_SPACE_POSITIVE;
}

// Not coupled, equal half spaces go with anti-aligned surfaces and
// different ones with aligned surfaces.
KSV3_half_space half_space_from(KSV3_half_space partner, KSV3_surface_orientation o) noexcept
{
    return o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN ? partner : opposite(partner);
}

KSV3_surface_orientation orientation_from(KSV3_half_space a, KSV3_half_space b) noexcept
{
    return a == b ? KSV3_SURFACE_ORIENTATION_ANTI_ALIGN : KSV3_SURFACE_ORIENTATION_ALIGN;
}

std::int32_t specified(KSV3_half_space h) noexcept
{
    if (!given(h))
        return KSV3_sroot::unknown;
    return h == KSV3_HALF_SPACE_POSITIVE ? KSV3_sroot::specified_positive : KSV3_sroot::specified_negative;
}

std::int32_t specified(KSV3_surface_orientation o) noexcept
{
    if (!given(o))
        return KSV3_sroot::unknown;
    return o == KSV3_SURFACE_ORIENTATION_ALIGN ? KSV3_sroot::specified_positive : KSV3_sroot::specified_negative;
}

} // namespace

KSV3_half_space KSV3_sroot::half_space(std::int32_t s) noexcept
{
    if (positive(s))
        return KSV3_HALF_SPACE_POSITIVE;
    return negative(s) ? KSV3_HALF_SPACE_NEGATIVE : KSV3_HALF_SPACE_NOT_SPECIFIED;
}

KSV3_half_space KSV3_sroot::specified_half_space(std::int32_t s) noexcept
{
    if (s == specified_positive)
        return KSV3_HALF_SPACE_POSITIVE;
    return s == specified_negative ? KSV3_HALF_SPACE_NEGATIVE : KSV3_HALF_SPACE_NOT_SPECIFIED;
}

KSV3_surface_orientation KSV3_sroot::orientation(std::int32_t s) noexcept
{
    if (positive(s))
        return KSV3_SURFACE_ORIENTATION_ALIGN;
    return negative(s) ? KSV3_SURFACE_ORIENTATION_ANTI_ALIGN : KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
}

KSV3_surface_orientation KSV3_sroot::specified_surf_orient() const noexcept
{
    if (m_orientation == specified_positive)
        return KSV3_SURFACE_ORIENTATION_ALIGN;
    return m_orientation == specified_negative ? KSV3_SURFACE_ORIENTATION_ANTI_ALIGN
                                               : KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
}

bool KSV3_sroot::consistent() const noexcept
{
    if (m_active == failed)
        return false;
    if (m_coupled) {
        if (so_align())
            return negative(m_active) && negative(m_other);
        if (so_anti_align())
            return positive(m_active) && positive(m_other);
        return true;
    }
    if (!known(m_active) || !known(m_other) || !known(m_orientation))
        return true;
    return (positive(m_active) == positive(m_other)) == so_anti_align();
}

bool KSV3_sroot::set_specified_values(KSV3_half_space active, KSV3_half_space other,
                                      KSV3_surface_orientation orientation, bool coupled, bool other_first) noexcept
{
    m_coupled = coupled;
    m_other_first = other_first;
    if (coupled) {
        if (orientation == KSV3_SURFACE_ORIENTATION_ALIGN) {
            m_active = m_other = specified_negative;
            m_orientation = specified_positive;
        } else if (orientation == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN) {
            m_active = m_other = specified_positive;
            m_orientation = specified_negative;
        } else {
            m_active = m_other = m_orientation = unknown;
        }
        return true;
    }
    const int n_given = (given(active) ? 1 : 0) + (given(other) ? 1 : 0) + (given(orientation) ? 1 : 0);
    if (n_given == 3 && orientation_from(active, other) != orientation) {
        set_failed_values();
        return false;
    }
    if (n_given == 2) {
        if (!given(active))
            active = half_space_from(other, orientation);
        else if (!given(other))
            other = half_space_from(active, orientation);
        else
            orientation = orientation_from(active, other);
    }
    m_active = specified(active);
    m_other = specified(other);
    m_orientation = specified(orientation);
    return true;
}

bool KSV3_sroot::construct_consistent_values(KSV3_half_space* active, KSV3_half_space* other,
                                             KSV3_surface_orientation* so) noexcept
{
    if (m_active == not_initialised || m_active == failed)
        return false;
    // With the orientation known, a single missing half space follows from the other.
    if (known(m_orientation) && known(m_active) != known(m_other)) {
        std::int32_t& missing = known(m_active) ? m_other : m_active;
        const KSV3_half_space filled = half_space_from(half_space(known(m_active) ? m_active : m_other), surf_orient());
        missing = filled == KSV3_HALF_SPACE_POSITIVE ? derived_positive : derived_negative;
    }
    KSV3_half_space a = half_space(m_active);
    KSV3_half_space b = half_space(m_other);
    KSV3_surface_orientation o = surf_orient();
    if (!consistent()) {
        if (m_coupled) {
            if (known(m_orientation)) {
                a = b = so_align() ? KSV3_HALF_SPACE_NEGATIVE : KSV3_HALF_SPACE_POSITIVE;
            } else if (known(m_active) || known(m_other)) {
                const bool take_other = known(m_other) && (!known(m_active) || m_other_first);
                a = b = take_other ? half_space(m_other) : half_space(m_active);
                o = a == KSV3_HALF_SPACE_NEGATIVE ? KSV3_SURFACE_ORIENTATION_ALIGN
                                                  : KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
            } else {
                a = b = KSV3_HALF_SPACE_NOT_SPECIFIED;
            }
        } else if (known(m_active) && known(m_other) && known(m_orientation)) {
            // The value of lowest standing gives way to the other two.
            const bool active_specified = m_active < derived_positive;
            const bool other_specified = m_other < derived_positive;
            if (active_specified && other_specified)
                o = orientation_from(a, b);
            else if (active_specified || (!other_specified && !m_other_first))
                b = half_space_from(a, o);
            else
                a = half_space_from(b, o);
        }
    }
    *active = a;
    *other = b;
    *so = o;
    return true;
}

bool KSV3_sroot::set_consistent_values() noexcept
{
    KSV3_half_space a = KSV3_HALF_SPACE_NOT_SPECIFIED;
    KSV3_half_space b = KSV3_HALF_SPACE_NOT_SPECIFIED;
    KSV3_surface_orientation o = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    if (!construct_consistent_values(&a, &b, &o))
        return false;
    set_active_hs(a);
    set_other_hs(b);
    set_surf_orient(o);
    return true;
}

bool KSV3_sroot::set_derived(std::int32_t& state, bool is_positive, bool is_negative) noexcept
{
    if (state < derived_positive)
        return false;
    if (is_positive)
        state = derived_positive;
    else if (is_negative)
        state = derived_negative;
    return true;
}

bool KSV3_sroot::set_failed_values() noexcept
{
    m_active = m_other = m_orientation = failed;
    return true;
}

void KSV3_sroot::init_to_quiet() noexcept
{
    m_active = m_other = m_orientation = unknown;
    m_coupled = false;
    m_other_first = false;
}
