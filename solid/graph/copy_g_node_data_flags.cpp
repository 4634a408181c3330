// What a node's copy record says of the node's geometry: whether the node
// owns its making, whether the node is the solver's own, and whether its
// geometry is internal.

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"

namespace {

// Internal type of a node standing for a solver-made geometry.
constexpr std::int32_t internal_geometry_type = 29;

bool data_is_copy(const KSV3_g_node& node)
{
    const KSV3_geometry* geometry = node.geometry();
    return geometry != nullptr && geometry->cache() != nullptr && geometry->cache()->a_copy();
}

// Another node makes the geometry: a partner the node was split off with.
bool has_partner(const KSV3_g_node& node)
{
    return node.position_only_partner() != nullptr || node.alias_node() != nullptr;
}

} // namespace

bool KSV3_i_copy_g_node_data::responsible_for_geometry(bool) const
{
    const KSV3_g_node& n = *m_node;
    if (n.type() == KSV3_GT_SPLINE_CURVE)
        return true;
    if (has_partner(n) || data_is_copy(n))
        return false;
    return internal_geometry(true);
}

bool KSV3_ss_copy_g_node_data::responsible_for_geometry(bool flag) const
{
    if (!flag)
        return KSV3_i_copy_g_node_data::responsible_for_geometry(false);
    const KSV3_g_node& n = *node();
    return !data_is_copy(n) && !internal_geometry(true) && !has_partner(n);
}

bool KSV3_i_copy_g_node_data::system(bool) const
{
    return internal_geometry(false);
}

bool KSV3_i_copy_g_node_data::internal_geometry(bool flag) const
{
    const KSV3_g_node& n = *m_node;
    if (n.type() == internal_geometry_type)
        return true;
    const KSV3_geometry* geometry = n.geometry();
    const KSV3_i_geom_data* data = geometry != nullptr ? geometry->cache() : nullptr;
    if (data == nullptr || !data->an_internal())
        return false;
    if (flag)
        return true;
    const KSV3_internal_handle internal = data->internal();
    return !internal || !internal->persistent();
}
