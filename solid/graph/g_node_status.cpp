// The host status of a geometry node: how it is fixed, else what solving
// made of it; and the host's form of the components left under-defined.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"

#include "solid/foundation/node_list.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/hr_node.h"
#include "solid/graph/r_node.h"

#include <array>

#include <utility>

KSV3_g_node_status KSV3_g_node::ksv_status() const
{
    KSV3_fixed_type type = fixed_type(true);
    if (const KSV3_set_g_node* s = set(); s != nullptr && !s->system()) {
        const KSV3_fixed_type set_type = s->fixed_type(false);
        if (type < set_type)
            type = set_type;
    }
    if (!imported_preference_fixed()) {
        if (KSV3_reported_fixed(type))
            return KSV3_G_FIXED;
        if (type == KSV3_FT_EFFECTIVELY_FIXED && status() == KSV3_NS_RESOLVED)
            return KSV3_G_WELL_DEFINED;
    }
    return KSV3_basic_g_node::ksv_status();
}

void KSV3_g_node::record_previous_output_status() noexcept
{
    KSV3_basic_g_node::record_previous_output_status();
    m_previous_int_underdef_status = m_int_underdef_status;
    m_inter_int_underdef_status = m_int_underdef_status;
}

void KSV3_g_node::restore_previous_output_status() noexcept
{
    KSV3_basic_g_node::restore_previous_output_status();
    m_int_underdef_status = m_previous_int_underdef_status;
}

void KSV3_g_node::toggle_status(KSV3_undo_mode mode)
{
    KSV3_basic_g_node::toggle_status(mode);
    if (mode == KSV3_UNDO_TO_PREVIOUS) {
        std::swap(m_int_underdef_status, m_inter_int_underdef_status);
    } else if (mode == KSV3_UNDO_TO_INITIAL) {
        // Swapped only while previous statuses are kept, as the output status is.
        if (globals()->undo_recording())
            std::swap(m_int_underdef_status, m_previous_int_underdef_status);
        else
            m_int_underdef_status = m_previous_int_underdef_status;
    }
}

namespace {

// The dimension status that counts as agreeing with a node's not-consistent kind.
KSV3_d_node_status matching_not_consistent(KSV3_g_node_status status) noexcept
{
    switch (status) {
    case KSV3_G_NOT_CONSISTENT_DIMENSIONS:
        return KSV3_D_NOT_CONSISTENT_DIMENSIONS;
    case KSV3_G_NOT_CONSISTENT_OTHER:
        return KSV3_D_NOT_CONSISTENT_OTHER;
    case KSV3_G_NOT_CONSISTENT_UNKNOWN:
        return KSV3_D_NOT_CONSISTENT_UNKNOWN;
    default:
        return KSV3_D_NOT_CONSISTENT;
    }
}

// How the set's own status counts among the node's dimensions.
KSV3_d_node_status as_dimension_status(KSV3_g_node_status status) noexcept
{
    switch (status) {
    case KSV3_G_NOT_CONSISTENT:
    case KSV3_G_NOT_CONSISTENT_DIMENSIONS:
    case KSV3_G_NOT_CONSISTENT_OTHER:
    case KSV3_G_NOT_CONSISTENT_UNKNOWN:
        return matching_not_consistent(status);
    case KSV3_G_OVER_DEFINED:
    case KSV3_G_NOT_CHANGED:
        return KSV3_D_NOT_CHANGED;
    default:
        return KSV3_D_SOLVED;
    }
}

} // namespace

bool KSV3_g_node::check_status() const
{
    std::array<std::int32_t, KSV3_D_SOLVED + 1> count{};
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next())
        ++count[static_cast<const KSV3_h_node*>(it.cur())->d_node()->output_status()];
    for (KSV3_node_iter it(hr_list()); it.cur() != nullptr; it.next())
        ++count[static_cast<const KSV3_hr_node*>(it.cur())->radius_node()->output_status()];
    if (const KSV3_set_g_node* s = set(); s != nullptr)
        ++count[as_dimension_status(s->ksv_status())];
    const bool any_not_consistent = count[KSV3_D_NOT_CONSISTENT] > 0 ||
                                    count[KSV3_D_NOT_CONSISTENT_DIMENSIONS] > 0 ||
                                    count[KSV3_D_NOT_CONSISTENT_OTHER] > 0 ||
                                    count[KSV3_D_NOT_CONSISTENT_UNKNOWN] > 0;

    const KSV3_g_node_status own = ksv_status();
    switch (own) {
    case KSV3_G_UNKNOWN:
    case KSV3_G_OVER_DEFINED:
        return true;
    case KSV3_G_FIXED:
        return fixed();
    case KSV3_G_NOT_CONSISTENT:
    case KSV3_G_NOT_CONSISTENT_DIMENSIONS:
    case KSV3_G_NOT_CONSISTENT_OTHER:
    case KSV3_G_NOT_CONSISTENT_UNKNOWN:
        return count[KSV3_D_NOT_CHANGED] > 0 || count[matching_not_consistent(own)] > 0;
    case KSV3_G_NOT_CHANGED:
        return count[KSV3_D_NOT_CHANGED] > 0 || (passive_in_set() && any_not_consistent);
    case KSV3_G_WELL_DEFINED:
        // No node carries split data yet, so no split parent vouches for it.
        return count[KSV3_D_OVER_DEFINED] == 0 && (count[KSV3_D_SOLVED] > 0 || passive_in_set());
    default: // under-defined, within bounds
        return count[KSV3_D_OVER_DEFINED] == 0;
    }
}

namespace {

std::int32_t when(std::int32_t bits, std::int32_t mask, std::int32_t host) noexcept
{
    return (bits & mask) != 0 ? host : 0;
}

// The parts shared by the centred kinds with an axis: the direction part
// given, then the centre's parts.
std::int32_t axis_and_centre(std::int32_t f, std::int32_t direction) noexcept
{
    return direction | when(f, 0x2 | 0x4, 0x10) |
           when(f, 0x4, 0x100) | when(f, 0x2, 0x80);
}

} // namespace

std::int32_t KSV3_g_node::app_underdef_status(const std::int32_t* internal_bits) const
{
    const std::int32_t f = internal_bits != nullptr ? *internal_bits : m_int_underdef_status;
    const std::int32_t a = when(f, 0x1, 0x208);
    switch (type()) {
    case KSV3_GT_POINT:
        return when(f, 0x2, 0x10);
    case KSV3_GT_LINE:
        return a | when(f, 0x2, 0x90);
    case KSV3_GT_CIRCLE:
        return axis_and_centre(f, a) | when(f, 0x20, 0x1);
    case KSV3_GT_ELLIPSE:
        return axis_and_centre(f, a) | when(f, 0x40, 0x2) | when(f, 0x80, 0x4) |
               when(f, 0x200, 0x40);
    case KSV3_GT_PLANE:
        return a | when(f, 0x4, 0x110);
    case KSV3_GT_CYLINDER:
        return a | when(f, 0x2, 0x90) | when(f, 0x20, 0x1);
    case KSV3_GT_SPHERE:
        return when(f, 0x2, 0x10) | when(f, 0x20, 0x1);
    case KSV3_GT_TORUS:
        return axis_and_centre(f, a) | when(f, 0x40, 0x2) | when(f, 0x80, 0x4);
    case KSV3_GT_CONE:
        return axis_and_centre(f, a) | when(f, 0x100, 0x20);
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return when(f, 0x1 | 0x10, 0x8) | when(f, 0x8, 0x10) |
               when(f, 0x4, 0x100) | when(f, 0x1, 0x200);
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return when(f, 0x1 | 0x10, 0x8) | when(f, 0x8, 0x10) |
               when(f, 0x1, 0x200);
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SET:
    case KSV3_GT_RELATIVE_TRANSFORM:
        return when(f, 0x10, 0x8) | when(f, 0x8, 0x10);
    case KSV3_GT_LINEAR_PATTERN:
        return a | when(f, 0x20, 0x400);
    case KSV3_GT_CIRCULAR_PATTERN:
        // A free pattern value is reported alone.
        if ((f & 0x20) != 0)
            return 0x400;
        return a | when(f, 0x2, 0x90);
    default:
        return 0;
    }
}
