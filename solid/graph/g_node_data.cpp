#include "solid/graph/g_node_data.h"

#include "solid/freedom/gen_surf_data.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/journal/call_back_enums.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"

#include <cstdlib>

bool KSV3_g_node_data::multipliers_match(std::int32_t a, std::int32_t b) const
{
    return std::abs(a) == std::abs(b);
}

bool KSV3_g_node_data::rigid() const
{
    const KSV3_geometry* geometry = m_gnode->geometry();
    return geometry != nullptr && geometry->cache() != nullptr &&
           geometry->cache()->rigid_status() == KSV3_GEOMETRY_RIGID;
}

bool KSV3_g_node_data::apply_shape_change(KSV3_regen_state state, KSV3_undo_state /*undo*/)
{
    if (KSV3_geometry* geometry = m_gnode->geometry())
        geometry->apply_shape_change();
    m_gnode->update_cache(false, false);
    if (state == 0 || state == 2)
        m_gnode->zero_transform(true);
    return true;
}

KSV3_transform_3d KSV3_g_node_data::pattern_positioning_transform(const std::vector<double>& /*values*/) const
{
    return KSV3_transform_3d{};
}

KSV3_transform_3d KSV3_g_node_data::positioning_transform() const
{
    return KSV3_transform_3d{};
}

bool KSV3_g_node_data::set_positioning_transform(const std::vector<std::int32_t>& /*indices*/,
                                                 const KSV3_transform_3d& /*transform*/)
{
    return false;
}

std::unique_ptr<KSV3_g_node_data> KSV3_make_g_node_data(KSV3_g_node* gnode, std::int32_t type)
{
    switch (type) {
    case KSV3_GT_SPLINE_CURVE:
        return std::make_unique<KSV3_spline_g_node_data>(gnode, gnode->globals()->resabs(), nullptr);
    case KSV3_GT_SPLINE_SURFACE:
        return std::make_unique<KSV3_spline_surface_g_node_data>(gnode);
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return std::make_unique<KSV3_gen_surf_data>(gnode, nullptr, nullptr, false);
    default:
        return std::make_unique<KSV3_g_node_data>(gnode);
    }
}
