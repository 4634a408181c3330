#include "solid/graph/g_node_data.h"

#include "solid/freedom/gen_surf_data.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"

#include <cstdlib>

bool KSV3_g_node_data::multipliers_match(std::int32_t a, std::int32_t b) const
{
    return std::abs(a) == std::abs(b);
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
