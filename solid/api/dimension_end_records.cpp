// The records a host dimension keeps for its two ends.

#include "solid/api/dimension_end_records.h"
#include "solid/api/dimension_validity_checks.h"
#include "solid/geometry/chosen_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/journal/dimension_flags.h"

#include <memory>

namespace {

// Parametric and spline curves and surfaces: a dimension to their boundary
// still needs a point on them.
bool parametric_kind(std::int32_t type)
{
    return type >= KSV3_GT_PARAMETRIC_CURVE && type <= KSV3_GT_SPIN_SPLINE_SURFACE &&
           type != KSV3_GT_ISO_PARAMETER_CURVE;
}

std::unique_ptr<KSV3_dim_end> end_record(const KSV3_check_call& call, const KSV3_check_end& end,
                                         const KSV3_check_end& other, KSV3_dimension_to component, std::int32_t kind)
{
    auto record = std::make_unique<KSV3_dim_end>();
    record->component = component;
    record->geometry = end.node ? end.node->geometry() : nullptr;
    const KSV3_alias_type alias = KSV3_dimension_end_alias_type(end.facts.own_type, component,
                                                                static_cast<dimension_type>(kind),
                                                                other.facts.effective_type);
    // Only an end seen as a rigid or whole geometry has a dimension point.
    if (alias != KSV3_ALIAS_RIGID && alias != KSV3_ALIAS_WHOLE)
        return record;

    const std::int32_t type = end.facts.effective_type;
    const std::int32_t other_type = other.facts.effective_type;
    const KSV3_if_dimension_point status = KSV3_dimension_point_status(type, kind, other_type);
    // A geometry without a frustum of its own (the solver's) is answered by the given one.
    KSV3_base_frustum* own = end.frustum != nullptr ? end.frustum : call.frustum;
    bool needs_help = false;
    if (status == 4) {
        double parameter = 0.0;
        record->host_point = chosen_frustum_ellipse_dimension_parameter(call.system_frustum, call.dimension,
                                                                        end.application_geometry, &parameter, own,
                                                                        call.frustum) != 0;
        needs_help = true;
    } else if (status != 0) {
        record->host_point = true;
    } else {
        needs_help = needs_help_parameter(type, kind, other_type);
    }

    KSV3_vec_3d point(0.0, 0.0, 0.0);
    if (record->host_point) {
        const std::int32_t answer = chosen_frustum_dimension_point(call.system_frustum, &point, call.dimension,
                                                                   end.application_geometry, own, call.frustum);
        if (answer >= KSV3_DIM_TO_HELP_POINT && answer <= KSV3_DIM_TO_INTERNAL_HELP_POINT)
            record->point_status = static_cast<KSV3_help_points>(answer);
        if (status != 4) {
            needs_help = record->point_status == KSV3_DIM_TO_HELP_POINT ||
                         record->point_status == KSV3_DIM_TO_INTERNAL_HELP_POINT ||
                         (record->point_status == KSV3_DIM_TO_BOUNDARY && parametric_kind(end.facts.own_type));
        }
    }

    KSV3_geometry* geometry = needs_help && end.node != nullptr ? end.node->geometry() : nullptr;
    if (geometry != nullptr) {
        auto help = std::make_unique<KSV3_help_point>(geometry->globals(), *geometry, alias);
        // A geometry kind without help points gets none.
        if (help->help() != nullptr) {
            if (record->host_point && record->point_status == KSV3_DIM_TO_HELP_POINT)
                help->set_value(point);
            record->help_point = std::move(help);
        }
    }
    return record;
}

} // namespace

void KSV3_record_dimension_ends(const KSV3_check_call& call, const KSV3_check_end& a, const KSV3_check_end& b,
                                KSV3_dimension_to component_a, KSV3_dimension_to component_b, std::int32_t kind,
                                std::unique_ptr<KSV3_dim_end> (&records)[2])
{
    records[0] = end_record(call, a, b, component_a, kind);
    records[1] = end_record(call, b, a, component_b, kind);
}
