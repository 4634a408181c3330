#pragma once
// The geometry-type rules behind the dimension validity checks: which
// internal geometry types a dimension kind may join, once each end's
// component (centre point, axis, plane, spine...) has been resolved. These
// functions see only types and a few facts about each end; the checks on
// geometry nodes gather those facts, ask the host for components and then
// apply the rules here.

#include <cstdint>

enum KSV3_dimension_to : int;
enum KSV3_geometry_type : std::int32_t;

// One end of a proposed dimension, as the rules see it.
struct KSV3_dimension_end {
    KSV3_geometry_type own_type;       // the node's internal type
    KSV3_geometry_type effective_type; // the own type seen through the resolved component
    bool pattern_reference = false;    // a pattern reference node
    bool has_spline_data = false;      // carries spline data
    bool planar_spline = false;        // its spline data is planar
    bool alias_parametric = false;     // an alias of a parametric geometry
    bool has_equal_dimension_value = false;
    bool has_parameters = false;     // has at least one parameter
    bool takes_equal_radius = false; // able to take an equal-radius constraint
    bool symmetric_allowed = false;  // may have a symmetric constraint
    bool array_pattern = false;      // has an array pattern geometry
};

// The own type seen through a component: centre point and apex give point,
// axis gives line, plane gives plane, spine gives circle; others leave it.
KSV3_geometry_type KSV3_effective_type(KSV3_geometry_type own_type, KSV3_dimension_to component);

bool KSV3_dimensionable_type(KSV3_geometry_type type);
bool KSV3_directional_type(KSV3_geometry_type type);
bool KSV3_simple_type(KSV3_geometry_type type);

// Distance: an end seen as a plane without being one must be a circle,
// ellipse or torus, and the other end a point.
bool KSV3_plane_rule(const KSV3_dimension_end& a, const KSV3_dimension_end& b);
// Angle, parallel, perpendicular: spline ends planar, both ends directional.
bool KSV3_directional_pair_rule(const KSV3_dimension_end& a, const KSV3_dimension_end& b);
// Coincidence between two ends with resolved components.
bool KSV3_coincidence_rule(const KSV3_dimension_end& a, const KSV3_dimension_end& b);
// Whether a curve of one effective type can lie on a surface of another.
bool KSV3_curve_on_surface_rule(const KSV3_dimension_end& curve, KSV3_geometry_type surface);
// The type rule of a two-geometry dimension of the kind, once both ends'
// components are resolved; radius_kind_a and radius_kind_b are the host's
// equal-radius kinds of the ends, read only for equal radius (12).
bool KSV3_pair_kind_rule(std::int32_t kind, const KSV3_dimension_end& a, const KSV3_dimension_end& b,
                         std::int32_t radius_kind_a, std::int32_t radius_kind_b);
// The type rule of a dimension between two geometries about a reference.
bool KSV3_three_kind_rule(std::int32_t kind, const KSV3_dimension_end& a, const KSV3_dimension_end& b,
                          const KSV3_dimension_end& reference);
// Equal radius and relative transforms: whether the end takes the kind:
// radius 3, major and minor radius 10 and 11, half angle 51, pattern value
// 63, equal dimension value 128.
bool KSV3_radius_kind_accepted(const KSV3_dimension_end& end, std::int32_t kind);
// Equal direction, curvature and derivatives (kinds 19, 20, 21, 22, 59, 127).
bool KSV3_equal_derivative_rule(std::int32_t kind, const KSV3_dimension_end& a, const KSV3_dimension_end& b);
