#pragma once
// The classification of a dimension between two geometries: which components
// each end acts on, whether a help point or a host dimension point belongs to
// an end, whether a component the host names is allowed, and which internal
// dimension type the node really is. Pure functions of geometry type codes
// (0 point, 1 line, 2 circle, 3 ellipse, 4 plane, 5 cylinder, 6 sphere,
// 7 torus, 8 cone, 9 parametric curve, 10 spline curve, 12 sweep surface,
// 13 spin surface, 14 parametric surface, 15 spline surface, 16 sweep spline
// surface, 17 spin spline surface, 22 circular pattern), dimension type codes,
// alias kinds (0 or 1 centre, 2 plane, 3 rigid alias, 4 itself with
// major-axis direction, 5 itself) and host components (-1 none given,
// 0 not specified, 1 exterior, 2 centre point, 3 axis, 4 plane, 5 spine,
// 6 apex, 7 major axis).

#include <cstdint>

// Which answers of the host's dimension_point an end accepts: 0 none belongs to it, 2, 3, or 4 (ellipse).
using KSV3_if_dimension_point = std::int32_t;
// Help-point bits of an end: 4 and 8 mean help parameters are used, 8 or 10 that they are written.
using KSV3_if_help_point = std::int32_t;

// What the flags of one dimension are worked out from: the two geometries,
// what the dimension sees of each and how each is aliased. The d-node fills it
// from its geometries and dimension data.
struct KSV3_dimension_pair {
    std::int32_t t1, t2;         // the geometries' types
    std::int32_t d;              // the dimension type
    std::int32_t e1, e2;         // the geometry types the dimension sees at each end
    std::int32_t k1, k2;         // the alias kinds of the ends
    std::int32_t r1, r2;         // each geometry's alias type of its end's kind
    std::int32_t c1, c2;         // each geometry's centre alias
    std::int32_t rigid1, rigid2; // each geometry's rigid alias
    bool surface_orientable;     // the dimension data answers that the pair's surfaces orient
};

// The dimension flags of the pair; type starts as the dimension type and
// becomes the internal type where a rule says so.
std::uint32_t KSV3_dimension_flags(const KSV3_dimension_pair& pair, std::int32_t& type);
std::uint32_t component_dimension_flags(const KSV3_dimension_pair& pair);
// p: the component flags, which the pair rule may replace.
std::uint32_t pair_dimension_flags(const KSV3_dimension_pair& pair, std::uint32_t& p, std::int32_t& type);
std::uint32_t concentric_dimension_flags(const KSV3_dimension_pair& pair, std::int32_t& type);

std::int32_t dimension_point_kind(std::int32_t t);
KSV3_if_dimension_point KSV3_dimension_point_status(std::int32_t t, std::int32_t d, std::int32_t u);
KSV3_if_help_point KSV3_help_point_geometry_type_status(std::int32_t t);
KSV3_if_help_point KSV3_help_point_status(std::int32_t t, std::int32_t d, std::int32_t u);
bool needs_help_parameter(std::int32_t t, std::int32_t d, std::int32_t u);
std::int32_t dimension_to_alias_type(std::int32_t component, std::int32_t t);
bool has_dimension_components(std::int32_t t);
bool dimension_to_valid_for_type(std::int32_t t, std::int32_t component);
bool dimension_to_valid_for_dimension(std::int32_t d, std::int32_t t, std::int32_t component);
std::int32_t centre_kind_of_type(std::int32_t t);
// Over half-space values 0 not specified, 1 positive, 2 negative: 2 alike, 1 opposite, 0 otherwise.
std::int32_t half_space_relation(std::int32_t h1, std::int32_t h2);
