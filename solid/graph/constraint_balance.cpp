#include "solid/graph/constraint_balance.h"

#include "solid/graph/g_node.h"

namespace {

// Internal geometry types.
constexpr std::int32_t circle = 2;
constexpr std::int32_t ellipse = 3;
constexpr std::int32_t cylinder = 5;
constexpr std::int32_t sphere = 6;
constexpr std::int32_t torus = 7;
constexpr std::int32_t cone = 8;
constexpr std::int32_t set = 18;
constexpr std::int32_t linear_pattern = 21;
constexpr std::int32_t circular_pattern = 22;

bool a_geometry(std::int32_t type) noexcept
{
    return (type >= 0 && type <= 10) || (type >= 12 && type <= 17);
}

bool has_internal_freedoms(std::int32_t type) noexcept
{
    return type == circle || type == ellipse || type == cylinder || type == sphere || type == torus || type == cone;
}

} // namespace

std::int32_t KSV3_node_freedom_count(KSV3_basic_g_node& node)
{
    if (KSV3_set_g_node* rigid_set = node.set_gnode())
        return rigid_set->include_in_dof_count() ? KSV3_rigid_set_freedom_count(*rigid_set) : 0;
    const KSV3_g_node* g = node.gnode();
    if (g == nullptr || !g->include_in_dof_count())
        return 0;
    const std::int32_t type = node.type();
    std::int32_t count = g->degrees_of_freedom();
    if (a_geometry(type)) {
        if (g->still_in_set() && g->set() != nullptr)
            return 0;
        if (has_internal_freedoms(type))
            count += g->internal_dof();
    } else if (type == linear_pattern || type == circular_pattern) {
        count += 1;
    }
    return count;
}

std::int32_t KSV3_rigid_set_freedom_count(KSV3_set_g_node& rigid_set)
{
    if (rigid_set.fixed_not_dragged())
        return 0;
    // The walk over the members that subtracts what fixed members take from
    // the set's six rigid-body freedoms needs the rigid-freedom tracker of
    // the rigid sets, which is not built yet: until then a free set counts
    // its own freedoms.
    return rigid_set.degrees_of_freedom();
}
