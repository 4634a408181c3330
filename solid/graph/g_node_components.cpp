// The components of a geometry node: the sub-class components in which it
// takes part in type classes, its whole component, and the internal
// under-defined bits that belong to a component.

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"

#include <array>

namespace {

struct sub_classes {
    std::int32_t count;
    std::array<std::uint32_t, 5> components;
};

// The fixed table by type; curves with a plane add direction and plane.
sub_classes sub_classes_of(std::int32_t type, bool curve_has_plane) noexcept
{
    switch (type) {
    case KSV3_GT_POINT:
        return {1, {32}};
    case KSV3_GT_LINE:
        return {2, {1, 65}};
    case KSV3_GT_CIRCLE:
        return {4, {1, 65, 129, 195}};
    case KSV3_GT_ELLIPSE:
        return {5, {1, 4096, 65, 129, 4295}};
    case KSV3_GT_PLANE:
        return {2, {1, 129}};
    case KSV3_GT_CYLINDER:
        return {3, {1, 65, 67}};
    case KSV3_GT_SPHERE:
        return {2, {32, 34}};
    case KSV3_GT_TORUS:
        return {5, {1, 65, 129, 195, 199}};
    case KSV3_GT_CONE:
        return {3, {1, 65, 329}};
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return curve_has_plane ? sub_classes{3, {2048, 1, 129}} : sub_classes{1, {2048}};
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return {2, {1, 513}};
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return {3, {1, 65, 1089}};
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
        return {1, {8192}};
    case KSV3_GT_RELATIVE_TRANSFORM:
        return {1, {49152}};
    case KSV3_GT_LINEAR_PATTERN:
        return {2, {1, 17}};
    case KSV3_GT_CIRCULAR_PATTERN:
        return {3, {1, 65, 81}};
    default:
        return {0, {}};
    }
}

// The component standing for the whole geometry of a type; 0 for none.
std::uint32_t whole_component(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return 2048;
    default: {
        const sub_classes table = sub_classes_of(type, false);
        return table.count > 0 ? table.components[table.count - 1] : 0;
    }
    }
}

} // namespace

std::int32_t KSV3_g_node::n_sub_classes() const noexcept
{
    return sub_classes_of(type(), has_a_plane(false)).count;
}

std::uint32_t KSV3_g_node::sub_class(std::int32_t index) const noexcept
{
    const sub_classes table = sub_classes_of(type(), has_a_plane(false));
    return index >= 0 && index < table.count ? table.components[index] : 0;
}

std::uint32_t KSV3_g_node::g_comp() const noexcept
{
    return whole_component(type());
}

std::int32_t KSV3_g_node::solved_status_component_bits(std::uint32_t component) const
{
    const bool three_angular = m_geometry != nullptr &&
                               m_geometry->n_angular_dofs(static_cast<KSV3_alias_type>(5)) == 3;
    if (component == 0)
        return 0;
    if (component == 1)
        return three_angular ? 0x11 : 0x1;
    if (component == g_comp()) {
        const std::int32_t t = type();
        std::int32_t bits = 0;
        const bool directed_kind = (t >= KSV3_GT_LINE && t <= KSV3_GT_CONE && t != KSV3_GT_SPHERE) ||
                                   t == KSV3_GT_SWEEP_SURFACE || t == KSV3_GT_SPIN_SURFACE ||
                                   t == KSV3_GT_SWEEP_SPLINE_SURFACE || t == KSV3_GT_SPIN_SPLINE_SURFACE ||
                                   a_pattern_node();
        if (directed_kind)
            bits |= 0x1;
        if (three_angular)
            bits |= 0x18;
        const bool positioned = (t >= KSV3_GT_POINT && t <= KSV3_GT_CONE) || t == KSV3_GT_SPIN_SURFACE ||
                                t == KSV3_GT_SPIN_SPLINE_SURFACE || t == KSV3_GT_CIRCULAR_PATTERN;
        if (positioned)
            bits |= 0x2;
        if (has_a_plane(false))
            bits |= 0x4;
        if (t == KSV3_GT_CIRCLE || t == KSV3_GT_CYLINDER || t == KSV3_GT_SPHERE)
            bits |= 0x20;
        else if (t == KSV3_GT_ELLIPSE || t == KSV3_GT_TORUS)
            bits |= 0xC0;
        else if (t == KSV3_GT_CONE)
            bits |= 0x100;
        else if (a_pattern_node())
            bits |= 0x400;
        return bits;
    }
    switch (component) {
    case 0x40:
        return 0x2;
    case 0x80:
    case 0x81:
    case 0x100:
        return 0x4;
    case 0xC0:
    case 0xC3:
        return 0x6;
    case 0x2:
        return 0x60;
    case 0x4:
        return 0x80;
    case 0x8:
        return 0x100;
    case 0x148:
        return 0x106;
    default:
        return 0;
    }
}
