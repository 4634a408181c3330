// KSV3_graph_api: the transform and size changes a solve gave a geometry.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/resolve/switch_to.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr std::int32_t moved_bit = 1;
constexpr std::int32_t first_size_bit = 2;
constexpr std::int32_t second_size_bit = 4;
constexpr std::int32_t angle_bit = 8;

double offset(const KSV3_geometry& geometry, int index)
{
    const double* value = geometry.intf_offset(index);
    return value != nullptr ? *value : 0.0;
}

// The bits of the size changes, written into the values given.
std::int32_t size_changes(const KSV3_g_node& node, const KSV3_geometry& geometry, double* first, double* second)
{
    const double accuracy = node.globals()->linear_accuracy();
    const double a = offset(geometry, 0);
    switch (node.type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        if (first != nullptr)
            *first = a;
        return std::fabs(a) > accuracy ? first_size_bit : 0;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS: {
        const double b = offset(geometry, 1);
        if (first != nullptr)
            *first = a;
        if (second != nullptr)
            *second = b;
        return (std::fabs(a) > accuracy ? first_size_bit : 0) | (std::fabs(b) > accuracy ? second_size_bit : 0);
    }
    case KSV3_GT_CONE:
        if (first != nullptr)
            *first = a;
        return std::fabs(a) > DBL_EPSILON ? angle_bit : 0;
    default:
        return 0;
    }
}

} // namespace

std::int32_t KSV3_graph_api::transform(KSV3_basic_g_node* node, double transform[4][4], double* first,
                                       double* second) const
{
    if (first != nullptr)
        *first = 0.0;
    if (second != nullptr)
        *second = 0.0;
    if (node == nullptr)
        return 0;
    KSV3_ksv3_master_globals& master = m_graph->master_globals();
    const KSV3_temp_apply_transforms reading(master, KSV3_switch_to(master.system_globals(), KSV3_AT_STATUS_1));
    const KSV3_g_node* geometry_node = node->gnode();
    const KSV3_geometry* geometry = geometry_node != nullptr ? geometry_node->geometry() : nullptr;
    if (geometry == nullptr)
        return 0;
    // No partition yet substitutes another node's transform for a geometry's.
    const KSV3_transform_3d current =
        node->type() == KSV3_GT_RELATIVE_TRANSFORM ? geometry->relative_transform() : geometry->transform();
    if (transform != nullptr)
        current.get_transform(transform);
    std::int32_t bits = current.am_i_identity(node->globals(), false, KSV3_current_accuracy(), nullptr) ? 0 : moved_bit;
    if (!master.system_globals().user_settings()->p3_mode_active() && geometry_node->n_internal_freedoms() > 0)
        bits |= size_changes(*geometry_node, *geometry, first, second);
    return bits;
}
