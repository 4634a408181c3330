// KSV3_graph_api: the host type of a node, pattern values and transforms,
// measured values.

#include "solid/api/graph_api.h"

#include "solid/foundation/geo_3d.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/array_pattern_g_node.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/curve_length_d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/p_node.h"
#include "solid/index/geometry_type_from_g_type.h"
#include "solid/resolve/switch_to.h"

#include <vector>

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

std::int32_t KSV3_graph_api::pattern_transform(const KSV3_basic_g_node* node, std::int32_t count,
                                               const double* multipliers, double transform[4][4]) const
{
    if (node == nullptr || transform == nullptr)
        return 0;
    KSV3_g_node* geometry = const_cast<KSV3_basic_g_node*>(node)->gnode();
    KSV3_array_pattern_g_node* array = geometry != nullptr ? geometry->array_pattern_gnode() : nullptr;
    if (array == nullptr || count <= 0 || multipliers == nullptr) {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                transform[row][column] = row == column ? 1.0 : 0.0;
        return 0;
    }
    const KSV3_temp_apply_transforms solved(array->globals(), KSV3_switch_to(*array->globals(), KSV3_AT_STATUS_1));
    // One multiplier per pattern of the array; those the host left out are 0.
    std::vector<double> values(array->patterns().size(), 0.0);
    for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(count); ++i)
        values[i] = multipliers[i];
    const KSV3_transform_3d positioning = array->pattern_positioning_transform(values);
    positioning.get_transform(transform);
    return positioning.am_i_identity(array->globals(), false, KSV3_current_accuracy(), nullptr) ? 0 : 1;
}

KSV3_measured_status KSV3_graph_api::measured_value(const KSV3_v_node* node, double* value) const
{
    if (node == nullptr)
        return KSV3_MEASURED_STATUS_CANNOT_MEASURE;
    // Only curve-length dimensions measure: the length of their curve
    // between the parameters of their two parameter nodes, or the whole of
    // a periodic curve when both ends are one node.
    KSV3_d_node* dimension = const_cast<KSV3_v_node*>(node)->dnode();
    const KSV3_curve_length_d_node* length = dimension != nullptr ? dimension->curve_length_d_node() : nullptr;
    if (length == nullptr)
        return KSV3_MEASURED_STATUS_UNSUPPORTED_TYPE;
    const KSV3_p_node* first = length->curve_length_pn1();
    const KSV3_p_node* second = length->curve_length_pn2();
    KSV3_g_node* curve = first != nullptr ? first->geometry_node() : nullptr;
    if (curve == nullptr || second == nullptr || curve->geometry() == nullptr)
        return KSV3_MEASURED_STATUS_CANNOT_MEASURE;
    curve->update_cache(false, false);
    const KSV3_geometry& geometry = *curve->geometry();
    double start = first->h_node() != nullptr ? first->h_node()->help_parameter() : 0.0;
    double end = second->h_node() != nullptr ? second->h_node()->help_parameter() : 0.0;
    if (first == second) {
        double lower = 0.0;
        double upper = 0.0;
        if (geometry.parametric_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC) {
            start = lower;
            end = upper;
        }
    }
    double measured = 0.0;
    if (!geometry.curve_length(start, end, &measured))
        return KSV3_MEASURED_STATUS_CANNOT_MEASURE;
    if (value != nullptr)
        *value = measured;
    return KSV3_MEASURED_STATUS_MEASURED;
}
