// Which bias components each geometry kind has, and effective biases
// restarted from the user values.
#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/res_bias_comp.h"

#include <initializer_list>

namespace {

// Family bits (KSV3_basic_g_node::type_bit) of the sets the components are read from.
constexpr std::uint32_t point_bit = 1u << 0;
constexpr std::uint32_t line_bit = 1u << 1;
constexpr std::uint32_t circle_bit = 1u << 2;
constexpr std::uint32_t plane_bit = 1u << 3;
constexpr std::uint32_t cylinder_bit = 1u << 4;
constexpr std::uint32_t sphere_bit = 1u << 5;
constexpr std::uint32_t ellipse_bit = 1u << 8;
constexpr std::uint32_t torus_bit = 1u << 13;
constexpr std::uint32_t cone_bit = 1u << 14;

bool in(std::int32_t type, std::initializer_list<std::int32_t> types) noexcept
{
    for (std::int32_t t : types)
        if (t == type)
            return true;
    return false;
}

} // namespace

void KSV3_basic_g_node::set_bias_to_user_values()
{
    if (m_res_bias != nullptr)
        m_res_bias->reset();
}

bool KSV3_g_node::has_bias_component(KSV3_bias_component component) const noexcept
{
    const std::int32_t own = type();
    const std::uint32_t bits = type_bp();
    const std::uint32_t pattern_bits = type_bit(21) | type_bit(22);
    const bool centred =
        (bits & (circle_bit | cylinder_bit | sphere_bit | ellipse_bit | torus_bit | cone_bit | pattern_bits)) != 0;
    switch (component) {
    case KSV3_BIAS_COMPONENT_WHOLE:
        return true;
    case KSV3_BIAS_COMPONENT_CENTRE_POINT:
        return centred && (bits & (point_bit | sphere_bit)) != 0;
    case KSV3_BIAS_COMPONENT_AXIS: {
        const bool axis_set = (bits & (line_bit | circle_bit | cylinder_bit | ellipse_bit | torus_bit | cone_bit)) != 0 ||
                              in(own, {13, 17, 22});
        return axis_set && (centred || own == 13);
    }
    case KSV3_BIAS_COMPONENT_DIRECTION:
        // Parametric and spline curves count when planar (their planar bits).
        return in(own, {1, 2, 3, 4, 5, 7, 8, 12, 13, 16, 17, 21, 22}) || (bits & 0x30000u) != 0;
    case KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1:
        return centred;
    case KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2:
        return own == 3 || own == 7;
    }
    return false;
}

void KSV3_g_node::set_bias_to_user_values()
{
    for (const std::unique_ptr<KSV3_res_bias_comp>& entry : m_user_res_bias)
        if (entry != nullptr)
            entry->reset();
    KSV3_basic_g_node::set_bias_to_user_values();
}
