#include "solid/api/dimension_validity_checks.h"

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/chosen_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/default_component.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/dimension_flags.h"

#include <limits>

namespace {

// Kinds the checks treat apart from the type rules.
constexpr std::int32_t kind_equal_radius = 12, kind_dependence = 15, kind_angle_planar = 60,
                       kind_pattern_references = 126;
// The kind an ellipse resolves its component for in a planar angle.
constexpr std::int32_t kind_planar_angle_component = 129;
// What the host's equal-radius answer of a torus or ellipse becomes.
constexpr std::int32_t kind_radius = 3, kind_major_radius = 10;

// Which kinds resolve the components of both ends before the type rules.
bool resolves_both(std::int32_t kind)
{
    switch (kind) {
    case KSV3_DISTANCE:
    case KSV3_COINCIDENT:
    case KSV3_TANGENT:
    case KSV3_COINCIDENT_WITH_SPINE:
    case KSV3_SURFACE_NORMAL:
        return true;
    default:
        return false;
    }
}

// Angle, parallel and perpendicular resolve the component of an ellipse only.
bool resolves_ellipses(std::int32_t kind)
{
    return kind == KSV3_ANGLE || kind == KSV3_PARALLEL || kind == KSV3_PERPENDICULAR;
}

bool is_ellipse(const KSV3_check_end& end)
{
    return end.facts.own_type == KSV3_GT_ELLIPSE;
}

bool resolve_if(bool wanted, const KSV3_check_call& call, std::int32_t kind, KSV3_check_end& end,
                KSV3_dimension_to& component)
{
    return !wanted || KSV3_resolve_component(call, kind, end, component);
}

// The host's angle axis, when it gives one, must be a directional geometry.
bool angle_axis_directional(const KSV3_check_call& call)
{
    const KSV3_g_node* axis = call.frustum->angle_axis(call.dimension);
    if (axis == nullptr)
        return true;
    const KSV3_geometry* geometry = axis->geometry();
    return geometry != nullptr && KSV3_directional_type(static_cast<KSV3_geometry_type>(geometry->type()));
}

// The host's equal-radius kind of one end: radius, except that a torus or an
// ellipse asks the host, whose radius answer means the major radius.
std::int32_t equal_radius_kind(const KSV3_check_call& call, const KSV3_check_end& end)
{
    const KSV3_geometry_type type = end.facts.own_type;
    if (type != KSV3_GT_TORUS && type != KSV3_GT_ELLIPSE)
        return kind_radius;
    const std::int32_t answer = call.frustum->equal_radius_type(call.dimension, end.application_geometry);
    return answer == kind_radius ? kind_major_radius : answer;
}

bool dimensionable(const KSV3_check_end& end)
{
    return KSV3_dimensionable_type(end.facts.own_type);
}

} // namespace

bool KSV3_resolve_component(const KSV3_check_call& call, std::int32_t kind, KSV3_check_end& end,
                            KSV3_dimension_to& component)
{
    const KSV3_geometry_type own = end.facts.own_type;
    bool resolved = KSV3_default_component(kind, own, component) || !has_dimension_components(own);
    if (!resolved) {
        component = call.frustum->dimension_to_component(call.dimension, end.application_geometry);
        resolved =
            dimension_to_valid_for_type(own, component) && dimension_to_valid_for_dimension(kind, own, component);
    }
    if (resolved)
        end.facts.effective_type = KSV3_effective_type(own, component);
    return resolved;
}

bool KSV3_information_check(const KSV3_check_call& call, const KSV3_check_end& end, KSV3_geometry_type effective_type,
                            KSV3_geometry_type other_effective_type, std::int32_t kind)
{
    KSV3_if_dimension_point status = KSV3_dimension_point_status(effective_type, kind, other_effective_type);
    if (status == 0)
        return true;
    // A geometry without a frustum of its own (the solver's) is answered by the given one.
    KSV3_base_frustum* own = end.frustum != nullptr ? end.frustum : call.frustum;
    if (status == 4) {
        double parameter = 0.0;
        const KSV3_ellipse_parameter answer = chosen_frustum_ellipse_dimension_parameter(
            call.system_frustum, call.dimension, end.application_geometry, &parameter, own, call.frustum);
        if (answer == KSV3_ELLIPSE_PARAMETER_PARAMETER)
            return true;
        if (answer == KSV3_ELLIPSE_PARAMETER_VECTOR)
            status = 1;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    KSV3_vec_3d point(nan, nan, nan);
    const std::int32_t e = chosen_frustum_dimension_point(call.system_frustum, &point, call.dimension,
                                                          end.application_geometry, own, call.frustum);
    if (e < 0 || e > 3)
        return false;
    switch (status) {
    case 1:
        return e == 0;
    case 2:
        return true;
    case 3:
        return e != 2;
    default:
        return false;
    }
}

bool KSV3_pair_check(const KSV3_check_call& call, KSV3_check_end& a, KSV3_check_end& b, std::int32_t kind,
                     KSV3_dimension_to& component_a, KSV3_dimension_to& component_b, std::int32_t& radius_kind_a,
                     std::int32_t& radius_kind_b)
{
    if (call.dimension == nullptr || a.node == nullptr || b.node == nullptr || !dimensionable(a) || !dimensionable(b) ||
        a.node == b.node)
        return false;
    component_a = component_b = static_cast<KSV3_dimension_to>(-1);
    a.facts.effective_type = a.facts.own_type;
    b.facts.effective_type = b.facts.own_type;

    const bool both = resolves_both(kind);
    const bool ellipses = resolves_ellipses(kind);
    if (!resolve_if(both || (ellipses && is_ellipse(a)), call, kind, a, component_a) ||
        !resolve_if(both || (ellipses && is_ellipse(b)), call, kind, b, component_b))
        return false;
    if (kind == KSV3_ANGLE && KSV3_directional_pair_rule(a.facts, b.facts) && !angle_axis_directional(call))
        return false;
    std::int32_t kind_a = kind_radius;
    std::int32_t kind_b = kind_radius;
    if (kind == kind_equal_radius) {
        if (!a.facts.takes_equal_radius || !b.facts.takes_equal_radius)
            return false;
        kind_a = equal_radius_kind(call, a);
        kind_b = equal_radius_kind(call, b);
        radius_kind_a = kind_a;
        radius_kind_b = kind_b;
    }
    if (!KSV3_pair_kind_rule(kind, a.facts, b.facts, kind_a, kind_b))
        return false;
    if (kind == kind_dependence || call.solving_for_vkt)
        return true;
    return KSV3_information_check(call, a, a.facts.effective_type, b.facts.effective_type, kind) &&
           KSV3_information_check(call, b, b.facts.effective_type, a.facts.effective_type, kind);
}

bool KSV3_three_check(const KSV3_check_call& call, KSV3_check_end& a, KSV3_check_end& b, KSV3_check_end& reference,
                      std::int32_t kind)
{
    if (call.dimension == nullptr || a.node == nullptr || b.node == nullptr || reference.node == nullptr ||
        !dimensionable(a) || !dimensionable(b) || a.node == b.node || a.node == reference.node ||
        b.node == reference.node)
        return false;
    if (kind == kind_angle_planar) {
        for (KSV3_check_end* end : {&a, &b, &reference}) {
            KSV3_dimension_to component{};
            if (is_ellipse(*end) && !KSV3_resolve_component(call, kind_planar_angle_component, *end, component))
                return false;
        }
    }
    return KSV3_three_kind_rule(kind, a.facts, b.facts, reference.facts);
}

bool KSV3_relative_transform_check(const KSV3_dimension_end& node, std::int32_t kind)
{
    return KSV3_radius_kind_accepted(node, kind);
}

std::int32_t KSV3_pattern_reference_kind(KSV3_base_frustum* frustum, void* dimension, const KSV3_dimension_end& a,
                                         const KSV3_dimension_end& b)
{
    const auto pattern_reference = [](const KSV3_dimension_end& end) {
        return (end.own_type == KSV3_GT_LINEAR_PATTERN || end.own_type == KSV3_GT_CIRCULAR_PATTERN) &&
               end.pattern_reference;
    };
    if (pattern_reference(a) && pattern_reference(b))
        return kind_pattern_references;
    return frustum->dimension_type(dimension);
}
