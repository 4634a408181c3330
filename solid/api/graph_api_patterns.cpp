// KSV3_graph_api: the host type of a node, pattern values and transforms,
// measured values.

#include "solid/api/graph_api.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/index/geometry_type_from_g_type.h"

namespace {

// Host types run from 0 to 21.
constexpr std::int32_t last_host_type = 21;

} // namespace

KSV3_outcome KSV3_graph_api::identify(const KSV3_basic_g_node* node, KSV3_g_type* type) const
{
    if (type != nullptr)
        *type = KSV3_POINT;
    if (node == nullptr)
        return KSV3_OUTCOME_INVALID_PARAMETERS;
    // The host type is the one whose mapping on adding gives the node's internal type.
    for (std::int32_t host = 0; host <= last_host_type; ++host) {
        const auto candidate = static_cast<KSV3_g_type>(host);
        if (KSV3_geometry_type_from_g_type(candidate) == node->type()) {
            if (type != nullptr)
                *type = candidate;
            return KSV3_OUTCOME_SUCCEEDED;
        }
    }
    return KSV3_OUTCOME_INVALID_PARAMETERS;
}

double KSV3_graph_api::pattern_value(const KSV3_basic_g_node* node) const
{
    if (node == nullptr || (node->type() != KSV3_GT_LINEAR_PATTERN && node->type() != KSV3_GT_CIRCULAR_PATTERN))
        return 0.0;
    KSV3_g_node* geometry_node = const_cast<KSV3_basic_g_node*>(node)->gnode();
    const KSV3_geometry* geometry = geometry_node != nullptr ? geometry_node->geometry() : nullptr;
    return geometry != nullptr && geometry->cache() != nullptr ? geometry->cache()->pattern_value() : 0.0;
}

std::int32_t KSV3_graph_api::pattern_transform(const KSV3_basic_g_node* node, std::int32_t, const double*,
                                               double transform[4][4]) const
{
    if (node == nullptr || transform == nullptr)
        return 0;
    // Only array patterns position by multipliers, and the graph holds none
    // yet; every other geometry answers the identity.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            transform[row][column] = row == column ? 1.0 : 0.0;
    return 0;
}

KSV3_measured_status KSV3_graph_api::measured_value(const KSV3_v_node* node, double*) const
{
    if (node == nullptr)
        return KSV3_MEASURED_STATUS_CANNOT_MEASURE;
    // Only curve-length dimensions measure, and the graph holds none of that
    // kind yet; every dimension it holds answers unsupported.
    return KSV3_MEASURED_STATUS_UNSUPPORTED_TYPE;
}
