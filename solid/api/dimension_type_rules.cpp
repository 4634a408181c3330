#include "solid/api/dimension_type_rules.h"

#include "solid/geometry/geometry_type.h"
#include "solid/journal/call_back_enums.h"

#include <initializer_list>

namespace {

using type_set = std::uint32_t;

constexpr type_set bit(KSV3_geometry_type t)
{
    return type_set{1} << t;
}

bool in(type_set set, KSV3_geometry_type t)
{
    const auto code = static_cast<std::int32_t>(t);
    return code >= 0 && code < 32 && (set & (type_set{1} << code)) != 0;
}

bool is(KSV3_geometry_type t, KSV3_geometry_type code)
{
    return t == code;
}

constexpr type_set dimensionable =
    bit(KSV3_GT_POINT) | bit(KSV3_GT_LINE) | bit(KSV3_GT_CIRCLE) | bit(KSV3_GT_ELLIPSE) | bit(KSV3_GT_PLANE) |
    bit(KSV3_GT_CYLINDER) | bit(KSV3_GT_SPHERE) | bit(KSV3_GT_TORUS) | bit(KSV3_GT_CONE) |
    bit(KSV3_GT_PARAMETRIC_CURVE) | bit(KSV3_GT_SPLINE_CURVE) | bit(KSV3_GT_SWEEP_SURFACE) |
    bit(KSV3_GT_SWEEP_SPLINE_SURFACE) | bit(KSV3_GT_SPIN_SURFACE) | bit(KSV3_GT_SPIN_SPLINE_SURFACE) |
    bit(KSV3_GT_PARAMETRIC_SURFACE) | bit(KSV3_GT_SPLINE_SURFACE) | bit(KSV3_GT_LINEAR_PATTERN) |
    bit(KSV3_GT_CIRCULAR_PATTERN);
constexpr type_set directional = bit(KSV3_GT_LINE) | bit(KSV3_GT_CIRCLE) | bit(KSV3_GT_ELLIPSE) | bit(KSV3_GT_PLANE) |
                                 bit(KSV3_GT_CYLINDER) | bit(KSV3_GT_TORUS) | bit(KSV3_GT_CONE) |
                                 bit(KSV3_GT_SWEEP_SURFACE) | bit(KSV3_GT_SWEEP_SPLINE_SURFACE) |
                                 bit(KSV3_GT_SPIN_SURFACE) | bit(KSV3_GT_SPIN_SPLINE_SURFACE) |
                                 bit(KSV3_GT_LINEAR_PATTERN) | bit(KSV3_GT_CIRCULAR_PATTERN);
constexpr type_set simple = bit(KSV3_GT_POINT) | bit(KSV3_GT_LINE) | bit(KSV3_GT_CIRCLE) | bit(KSV3_GT_PLANE) |
                            bit(KSV3_GT_CYLINDER) | bit(KSV3_GT_SPHERE) | bit(KSV3_GT_TORUS) | bit(KSV3_GT_CONE) |
                            bit(KSV3_GT_LINEAR_PATTERN) | bit(KSV3_GT_CIRCULAR_PATTERN);
constexpr type_set curve_kinds = bit(KSV3_GT_LINE) | bit(KSV3_GT_CIRCLE) | bit(KSV3_GT_ELLIPSE) |
                                 bit(KSV3_GT_PARAMETRIC_CURVE) | bit(KSV3_GT_SPLINE_CURVE) |
                                 bit(KSV3_GT_ISO_PARAMETER_CURVE) | bit(KSV3_GT_CIRCULAR_PATTERN);
constexpr type_set surface_kinds =
    bit(KSV3_GT_PLANE) | bit(KSV3_GT_CYLINDER) | bit(KSV3_GT_SPHERE) | bit(KSV3_GT_TORUS) | bit(KSV3_GT_CONE) |
    bit(KSV3_GT_SWEEP_SURFACE) | bit(KSV3_GT_SPIN_SURFACE) | bit(KSV3_GT_PARAMETRIC_SURFACE) |
    bit(KSV3_GT_SPLINE_SURFACE) | bit(KSV3_GT_SWEEP_SPLINE_SURFACE) | bit(KSV3_GT_SPIN_SPLINE_SURFACE);

constexpr type_set patterns = bit(KSV3_GT_LINEAR_PATTERN) | bit(KSV3_GT_CIRCULAR_PATTERN);
constexpr type_set freeform_surfaces = bit(KSV3_GT_SWEEP_SURFACE) | bit(KSV3_GT_SPIN_SURFACE) |
                                       bit(KSV3_GT_PARAMETRIC_SURFACE) | bit(KSV3_GT_SPLINE_SURFACE) |
                                       bit(KSV3_GT_SWEEP_SPLINE_SURFACE) | bit(KSV3_GT_SPIN_SPLINE_SURFACE);
constexpr type_set concentric_types = bit(KSV3_GT_POINT) | bit(KSV3_GT_LINE) | bit(KSV3_GT_CIRCLE) |
                                      bit(KSV3_GT_ELLIPSE) | bit(KSV3_GT_CYLINDER) | bit(KSV3_GT_SPHERE) |
                                      bit(KSV3_GT_TORUS) | bit(KSV3_GT_CONE) | bit(KSV3_GT_SPIN_SURFACE) |
                                      bit(KSV3_GT_SPIN_SPLINE_SURFACE) | bit(KSV3_GT_CIRCULAR_PATTERN);
// Types a tangency can touch: every curve and surface kind, and circular patterns.
constexpr type_set tangent_types = 0x3fffe | bit(KSV3_GT_CIRCULAR_PATTERN);
// Parametric and freeform types, which a dimension between equal geometries
// about a pattern or a transform cannot join.
constexpr type_set parametric_and_freeform =
    bit(KSV3_GT_PARAMETRIC_CURVE) | bit(KSV3_GT_SPLINE_CURVE) | freeform_surfaces;

// Kinds the pair rule names.
constexpr std::int32_t kind_distance = 0, kind_angle = 1, kind_concentric = 2, kind_parallel = 4,
                       kind_perpendicular = 5, kind_coincident = 6, kind_tangent = 7, kind_equal_radius = 12,
                       kind_dependence = 15, kind_around_spine = 52, kind_with_spine = 53, kind_half_angle = 56,
                       kind_surface_normal = 61, kind_pattern_refs = 126;
// Kinds the three-geometry rule names.
constexpr std::int32_t kind_mid_point = 14, kind_pattern_equal = 16, kind_symmetric = 50, kind_transform_equal = 57,
                       kind_angle_planar = 60, kind_patterned = 62, kind_equal_distanced = 64;

// In either order: the first end satisfies one test and the second the other.
template <class First, class Second>
bool either_order(const KSV3_dimension_end& a, const KSV3_dimension_end& b, First first, Second second)
{
    return (first(a) && second(b)) || (first(b) && second(a));
}

// The two ends of a dimension between equal geometries about a pattern or a transform.
bool equal_pair(const KSV3_dimension_end& a, const KSV3_dimension_end& b)
{
    return KSV3_dimensionable_type(a.own_type) && KSV3_dimensionable_type(b.own_type) && a.own_type == b.own_type &&
           !in(parametric_and_freeform, a.own_type);
}

// An end seen as a plane that is not one must be a circle, ellipse or torus facing a point.
bool plane_view_allowed(const KSV3_dimension_end& end, const KSV3_dimension_end& other)
{
    if (!is(end.effective_type, KSV3_GT_PLANE) || is(end.own_type, KSV3_GT_PLANE))
        return true;
    return in(bit(KSV3_GT_CIRCLE) | bit(KSV3_GT_ELLIPSE) | bit(KSV3_GT_TORUS), end.own_type) &&
           is(other.own_type, KSV3_GT_POINT);
}

bool planar_if_spline(const KSV3_dimension_end& end)
{
    return !end.has_spline_data || end.planar_spline;
}

bool reference_circular_pattern(const KSV3_dimension_end& end)
{
    return is(end.own_type, KSV3_GT_CIRCULAR_PATTERN) && end.pattern_reference;
}

} // namespace

KSV3_geometry_type KSV3_effective_type(KSV3_geometry_type own_type, KSV3_dimension_to component)
{
    switch (component) {
    case KSV3_DIMENSION_TO_CENTRE_POINT:
    case KSV3_DIMENSION_TO_APEX:
        return KSV3_GT_POINT;
    case KSV3_DIMENSION_TO_AXIS:
        return KSV3_GT_LINE;
    case KSV3_DIMENSION_TO_PLANE:
        return KSV3_GT_PLANE;
    case KSV3_DIMENSION_TO_SPINE:
        return KSV3_GT_CIRCLE;
    default:
        return own_type;
    }
}

bool KSV3_dimensionable_type(KSV3_geometry_type type)
{
    return in(dimensionable, type);
}
bool KSV3_directional_type(KSV3_geometry_type type)
{
    return in(directional, type);
}
bool KSV3_simple_type(KSV3_geometry_type type)
{
    return in(simple, type);
}

bool KSV3_plane_rule(const KSV3_dimension_end& a, const KSV3_dimension_end& b)
{
    return plane_view_allowed(a, b) && plane_view_allowed(b, a);
}

bool KSV3_directional_pair_rule(const KSV3_dimension_end& a, const KSV3_dimension_end& b)
{
    return planar_if_spline(a) && planar_if_spline(b) && KSV3_directional_type(a.own_type) &&
           KSV3_directional_type(b.own_type);
}

bool KSV3_curve_on_surface_rule(const KSV3_dimension_end& curve, KSV3_geometry_type surface)
{
    switch (curve.effective_type) {
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
        return in(bit(KSV3_GT_PLANE) | bit(KSV3_GT_CYLINDER) | bit(KSV3_GT_CONE) | bit(KSV3_GT_SWEEP_SURFACE) |
                      bit(KSV3_GT_SWEEP_SPLINE_SURFACE),
                  surface);
    case KSV3_GT_CIRCLE:
        return in(bit(KSV3_GT_PLANE) | bit(KSV3_GT_CYLINDER) | bit(KSV3_GT_SPHERE) | bit(KSV3_GT_TORUS) |
                      bit(KSV3_GT_CONE) | bit(KSV3_GT_SPIN_SURFACE) | bit(KSV3_GT_SPIN_SPLINE_SURFACE),
                  surface);
    case KSV3_GT_ELLIPSE:
        return is(surface, KSV3_GT_PLANE);
    case KSV3_GT_SPLINE_CURVE:
        return is(surface, KSV3_GT_PLANE) && curve.planar_spline;
    default:
        return false;
    }
}

bool KSV3_coincidence_rule(const KSV3_dimension_end& a, const KSV3_dimension_end& b)
{
    const KSV3_geometry_type ta = a.effective_type;
    const KSV3_geometry_type tb = b.effective_type;
    if (is(ta, KSV3_GT_LINEAR_PATTERN) || is(tb, KSV3_GT_LINEAR_PATTERN))
        return false;
    if (is(ta, KSV3_GT_POINT) || is(tb, KSV3_GT_POINT))
        return true;
    const bool same_own = a.own_type == b.own_type;
    if (same_own && (is(a.own_type, KSV3_GT_SPLINE_CURVE) || is(a.own_type, KSV3_GT_SPIN_SPLINE_SURFACE)))
        return true;
    if (ta == tb && is(a.own_type, KSV3_GT_ELLIPSE) && is(b.own_type, KSV3_GT_ELLIPSE))
        return true;
    if (!KSV3_plane_rule(a, b))
        return false;
    if (ta == tb)
        return KSV3_simple_type(a.own_type) || KSV3_simple_type(b.own_type);
    if (reference_circular_pattern(a) || reference_circular_pattern(b))
        return true;
    if ((is(ta, KSV3_GT_LINE) && is(tb, KSV3_GT_CIRCULAR_PATTERN)) ||
        (is(ta, KSV3_GT_CIRCULAR_PATTERN) && is(tb, KSV3_GT_LINE)))
        return true;
    if (in(curve_kinds, ta) && in(surface_kinds, tb))
        return KSV3_curve_on_surface_rule(a, tb);
    if (in(surface_kinds, ta) && in(curve_kinds, tb))
        return KSV3_curve_on_surface_rule(b, ta);
    return false;
}

bool KSV3_radius_kind_accepted(const KSV3_dimension_end& end, std::int32_t kind)
{
    switch (kind) {
    case 3:
        return in(bit(KSV3_GT_CIRCLE) | bit(KSV3_GT_CYLINDER) | bit(KSV3_GT_SPHERE), end.own_type);
    case 10:
    case 11:
        return in(bit(KSV3_GT_ELLIPSE) | bit(KSV3_GT_TORUS), end.own_type);
    case 51:
        return is(end.own_type, KSV3_GT_CONE);
    case 63:
        return in(bit(KSV3_GT_LINEAR_PATTERN) | bit(KSV3_GT_CIRCULAR_PATTERN), end.own_type);
    case 128:
        return end.has_equal_dimension_value;
    default:
        return false;
    }
}

bool KSV3_equal_derivative_rule(std::int32_t kind, const KSV3_dimension_end& a, const KSV3_dimension_end& b)
{
    int n_ellipse = 0;
    int n_alias = 0;
    int n_circle = 0;
    int n_directional = 0;
    for (const KSV3_dimension_end* end : {&a, &b}) {
        if (is(end->own_type, KSV3_GT_ELLIPSE))
            ++n_ellipse;
        else if (end->alias_parametric)
            ++n_alias;
        else if (is(end->own_type, KSV3_GT_CIRCLE))
            ++n_circle;
        else if (KSV3_directional_type(end->own_type))
            ++n_directional;
        else
            return false;
    }
    const bool direction = kind == 19;
    const bool curvature = kind == 20;
    const bool curvature_vector = kind == 59 || kind == 127;
    const bool derivative = kind == 21 || kind == 22;
    if (n_ellipse + n_alias == 0)
        return false;
    if (n_directional == 1)
        return kind == 19 || kind == 59;
    if (n_circle == 1)
        return direction || (curvature && n_alias == 1) || (curvature_vector && n_ellipse + n_alias == 1);
    if (n_ellipse == 0)
        return direction || curvature || curvature_vector || derivative;
    return direction || curvature || curvature_vector;
}

bool KSV3_pair_kind_rule(std::int32_t kind, const KSV3_dimension_end& a, const KSV3_dimension_end& b,
                         std::int32_t radius_kind_a, std::int32_t radius_kind_b)
{
    const auto own = [](KSV3_geometry_type t) {
        return [t](const KSV3_dimension_end& e) { return is(e.own_type, t); };
    };
    const auto seen = [](KSV3_geometry_type t) {
        return [t](const KSV3_dimension_end& e) { return is(e.effective_type, t); };
    };
    switch (kind) {
    case kind_distance:
        return !is(a.own_type, KSV3_GT_LINEAR_PATTERN) && !is(b.own_type, KSV3_GT_LINEAR_PATTERN) &&
               KSV3_plane_rule(a, b);
    case kind_angle:
    case kind_parallel:
    case kind_perpendicular:
        return KSV3_directional_pair_rule(a, b);
    case kind_concentric:
        return in(concentric_types, a.own_type) && in(concentric_types, b.own_type);
    case kind_coincident:
        return KSV3_coincidence_rule(a, b);
    case kind_tangent: {
        const auto touches = [](const KSV3_dimension_end& e) {
            return in(tangent_types, e.effective_type) &&
                   (!is(e.effective_type, KSV3_GT_PLANE) || is(e.own_type, KSV3_GT_PLANE));
        };
        return touches(a) && touches(b) && !either_order(a, b, seen(KSV3_GT_LINE), seen(KSV3_GT_PLANE));
    }
    case kind_equal_radius:
        return a.takes_equal_radius && b.takes_equal_radius && KSV3_radius_kind_accepted(a, radius_kind_a) &&
               KSV3_radius_kind_accepted(b, radius_kind_b);
    case kind_dependence:
        return !is(a.own_type, KSV3_GT_SPLINE_CURVE) && !is(b.own_type, KSV3_GT_SPLINE_CURVE) &&
               !KSV3_simple_type(a.own_type) && a.has_parameters;
    case 19:
    case 20:
    case 21:
    case 22:
    case 59:
    case 127:
        return KSV3_equal_derivative_rule(kind, a, b);
    case kind_around_spine:
        return either_order(a, b, own(KSV3_GT_TORUS), own(KSV3_GT_CIRCLE));
    case kind_with_spine:
        return either_order(a, b, own(KSV3_GT_TORUS), seen(KSV3_GT_CIRCLE));
    case kind_half_angle:
        return is(a.own_type, KSV3_GT_CONE) && is(b.own_type, KSV3_GT_CONE);
    case kind_surface_normal:
        return either_order(
            a, b, [](const KSV3_dimension_end& e) { return in(freeform_surfaces, e.effective_type); },
            seen(KSV3_GT_LINE));
    case kind_pattern_refs:
        return in(patterns, a.own_type) && in(patterns, b.own_type);
    default:
        return false;
    }
}

bool KSV3_three_kind_rule(std::int32_t kind, const KSV3_dimension_end& a, const KSV3_dimension_end& b,
                          const KSV3_dimension_end& reference)
{
    const auto point_or_plane = [](const KSV3_dimension_end& e) {
        return is(e.own_type, KSV3_GT_POINT) || is(e.own_type, KSV3_GT_PLANE);
    };
    switch (kind) {
    case kind_mid_point:
        return is(a.own_type, KSV3_GT_POINT) && is(b.own_type, KSV3_GT_POINT) && is(reference.own_type, KSV3_GT_POINT);
    case kind_pattern_equal:
        return in(patterns, reference.own_type) && equal_pair(a, b);
    case kind_symmetric:
        return is(reference.own_type, KSV3_GT_PLANE) && a.own_type == b.own_type && a.symmetric_allowed &&
               b.symmetric_allowed;
    case kind_transform_equal:
        return is(reference.own_type, KSV3_GT_RELATIVE_TRANSFORM) && equal_pair(a, b);
    case kind_angle_planar:
        return KSV3_directional_pair_rule(a, b) && KSV3_directional_type(reference.own_type);
    case kind_patterned:
        return a.own_type == b.own_type &&
               in(bit(KSV3_GT_POINT) | bit(KSV3_GT_LINE) | bit(KSV3_GT_PLANE), a.own_type) && reference.array_pattern;
    case kind_equal_distanced:
        return reference.has_equal_dimension_value && point_or_plane(a) && point_or_plane(b);
    default:
        return false;
    }
}
