#include "solid/api/dimension_type_rules.h"
#include "solid/journal/call_back_enums.h"

#include <gtest/gtest.h>

namespace {

// Internal type codes by their numbers, so a renumbered enumerator shows.
KSV3_geometry_type type(int code)
{
    return static_cast<KSV3_geometry_type>(code);
}
constexpr int point = 0, line = 1, circle = 2, ellipse = 3, plane = 4, cylinder = 5, sphere = 6, torus = 7, cone = 8,
              parametric_curve = 9, spline_curve = 10, sweep_surface = 12, relative_transform = 20, linear_pattern = 21,
              circular_pattern = 22;

KSV3_dimension_end end(int own, int effective)
{
    KSV3_dimension_end e{type(own), type(effective)};
    return e;
}
KSV3_dimension_end end(int own)
{
    return end(own, own);
}

KSV3_dimension_end with(KSV3_dimension_end e, bool KSV3_dimension_end::*fact)
{
    e.*fact = true;
    return e;
}

TEST(DimensionTypeRules, EffectiveTypeFollowsTheComponent)
{
    struct row {
        int own;
        KSV3_dimension_to component;
        int expected;
    };
    const row rows[] = {
        {torus, KSV3_DIMENSION_TO_SPINE, circle},
        {cylinder, KSV3_DIMENSION_TO_AXIS, line},
        {cone, KSV3_DIMENSION_TO_APEX, point},
        {sphere, KSV3_DIMENSION_TO_CENTRE_POINT, point},
        {circle, KSV3_DIMENSION_TO_PLANE, plane},
        {circle, KSV3_DIMENSION_TO_EXTERIOR, circle},
        {ellipse, KSV3_DIMENSION_TO_MAJOR_AXIS, ellipse},
        {cone, KSV3_DIMENSION_TO_NOT_SPECIFIED, cone},
    };
    for (const row& r : rows)
        EXPECT_EQ(KSV3_effective_type(type(r.own), r.component), type(r.expected)) << r.own << " " << r.component;
}

TEST(DimensionTypeRules, TypeFamilies)
{
    struct row {
        int code;
        bool dimensionable, directional, simple;
    };
    const row rows[] = {
        {point, true, false, true},
        {line, true, true, true},
        {ellipse, true, true, false},
        {sphere, true, false, true},
        {parametric_curve, true, false, false},
        {spline_curve, true, false, false},
        {sweep_surface, true, true, false},
        {linear_pattern, true, true, true},
        {18, false, false, false},
        {relative_transform, false, false, false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(KSV3_dimensionable_type(type(r.code)), r.dimensionable) << r.code;
        EXPECT_EQ(KSV3_directional_type(type(r.code)), r.directional) << r.code;
        EXPECT_EQ(KSV3_simple_type(type(r.code)), r.simple) << r.code;
    }
}

TEST(DimensionTypeRules, PlaneViewOfACurveOnlyAgainstAPoint)
{
    struct row {
        const char* what;
        KSV3_dimension_end a, b;
        bool passes;
    };
    const row rows[] = {
        {"point to the plane of a circle", end(point), end(circle, plane), true},
        {"line to the plane of a circle", end(line), end(circle, plane), false},
        {"plane of a torus to a point", end(torus, plane), end(point), true},
        {"plane of a cylinder to a point", end(cylinder, plane), end(point), false},
        {"plane to line", end(plane), end(line), true},
    };
    for (const row& r : rows)
        EXPECT_EQ(KSV3_plane_rule(r.a, r.b), r.passes) << r.what;
}

TEST(DimensionTypeRules, DirectionalPairs)
{
    const KSV3_dimension_end spline_sweep = with(end(sweep_surface), &KSV3_dimension_end::has_spline_data);
    EXPECT_TRUE(KSV3_directional_pair_rule(end(line), end(plane)));
    EXPECT_FALSE(KSV3_directional_pair_rule(end(point), end(plane)));
    EXPECT_FALSE(KSV3_directional_pair_rule(spline_sweep, end(line)));
    EXPECT_TRUE(KSV3_directional_pair_rule(with(spline_sweep, &KSV3_dimension_end::planar_spline), end(line)));
}

TEST(DimensionTypeRules, Coincidence)
{
    const KSV3_dimension_end planar_spline = with(end(spline_curve), &KSV3_dimension_end::planar_spline);
    struct row {
        const char* what;
        KSV3_dimension_end a, b;
        bool passes;
    };
    const row rows[] = {
        {"circle on sphere", end(circle), end(sphere), true},
        {"sphere under circle", end(sphere), end(circle), true},
        {"ellipse on cylinder", end(ellipse), end(cylinder), false},
        {"ellipse on plane", end(ellipse), end(plane), true},
        {"point with anything", end(point), end(parametric_curve), true},
        {"linear pattern with point", end(linear_pattern), end(point), false},
        {"line with line", end(line), end(line), true},
        {"two parametric curves", end(parametric_curve), end(parametric_curve), false},
        {"two spline curves", end(spline_curve), end(spline_curve), true},
        {"two ellipses", end(ellipse), end(ellipse), true},
        {"line with circular pattern", end(line), end(circular_pattern), true},
        {"reference circular pattern with sphere", with(end(circular_pattern), &KSV3_dimension_end::pattern_reference),
         end(sphere), true},
        {"circular pattern on sphere", end(circular_pattern), end(sphere), false},
        {"planar spline on plane", planar_spline, end(plane), true},
        {"spline on plane", end(spline_curve), end(plane), false},
        {"parametric curve on plane", end(parametric_curve), end(plane), false},
        {"plane of a circle with a line", end(circle, plane), end(line), false},
        {"line on cone", end(line), end(cone), true},
        {"line on sphere", end(line), end(sphere), false},
    };
    for (const row& r : rows)
        EXPECT_EQ(KSV3_coincidence_rule(r.a, r.b), r.passes) << r.what;
}

TEST(DimensionTypeRules, RadiusKinds)
{
    struct row {
        KSV3_dimension_end e;
        int kind;
        bool accepted;
    };
    const row rows[] = {
        {end(circle), 3, true},
        {end(ellipse), 3, false},
        {end(ellipse), 10, true},
        {end(torus), 11, true},
        {end(cone), 51, true},
        {end(sphere), 51, false},
        {end(linear_pattern), 63, true},
        {end(point), 128, false},
        {with(end(point), &KSV3_dimension_end::has_equal_dimension_value), 128, true},
        {end(circle), 7, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(KSV3_radius_kind_accepted(r.e, r.kind), r.accepted) << r.e.own_type << " " << r.kind;
}

TEST(DimensionTypeRules, EqualDerivatives)
{
    const KSV3_dimension_end alias = with(end(parametric_curve), &KSV3_dimension_end::alias_parametric);
    const int kinds[] = {19, 20, 21, 22, 59, 127};
    struct row {
        const char* what;
        KSV3_dimension_end a, b;
        bool passes[6]; // in the order of kinds
    };
    const row rows[] = {
        {"line and ellipse", end(line), end(ellipse), {true, false, false, false, true, false}},
        {"two ellipses", end(ellipse), end(ellipse), {true, true, false, false, true, true}},
        {"two alias parametrics", alias, alias, {true, true, true, true, true, true}},
        {"circle and ellipse", end(circle), end(ellipse), {true, false, false, false, true, true}},
        {"circle and alias", end(circle), alias, {true, true, false, false, true, true}},
        {"two circles", end(circle), end(circle), {false, false, false, false, false, false}},
        {"point and ellipse", end(point), end(ellipse), {false, false, false, false, false, false}},
    };
    for (const row& r : rows)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(KSV3_equal_derivative_rule(kinds[k], r.a, r.b), r.passes[k]) << r.what << " kind " << kinds[k];
}

} // namespace

namespace {

KSV3_dimension_end fact(int own, bool KSV3_dimension_end::*f)
{
    return with(end(own), f);
}

TEST(DimensionTypeRules, PairKinds)
{
    const KSV3_dimension_end radius_circle = fact(circle, &KSV3_dimension_end::takes_equal_radius);
    const KSV3_dimension_end radius_torus = fact(torus, &KSV3_dimension_end::takes_equal_radius);
    const KSV3_dimension_end parametric_with_parameters = fact(parametric_curve, &KSV3_dimension_end::has_parameters);
    struct row {
        const char* what;
        int kind;
        KSV3_dimension_end a, b;
        int radius_a, radius_b;
        bool passes;
    };
    const row rows[] = {
        {"distance point to plane of circle", 0, end(point), end(circle, plane), 0, 0, true},
        {"distance line to plane of circle", 0, end(line), end(circle, plane), 0, 0, false},
        {"distance to a linear pattern", 0, end(point), end(linear_pattern), 0, 0, false},
        {"angle line to plane", 1, end(line), end(plane), 0, 0, true},
        {"parallel point to line", 4, end(point), end(line), 0, 0, false},
        {"concentric circle and sphere", 2, end(circle), end(sphere), 0, 0, true},
        {"concentric plane and circle", 2, end(plane), end(circle), 0, 0, false},
        {"concentric with a linear pattern", 2, end(linear_pattern), end(circle), 0, 0, false},
        {"coincident circle on sphere", 6, end(circle), end(sphere), 0, 0, true},
        {"tangent line and plane", 7, end(line), end(plane), 0, 0, false},
        {"tangent circle and plane", 7, end(circle), end(plane), 0, 0, true},
        {"tangent to a point", 7, end(point), end(sphere), 0, 0, false},
        {"tangent to the plane of a circle", 7, end(circle, plane), end(sphere), 0, 0, false},
        {"equal radius circle and torus major", 12, radius_circle, radius_torus, 3, 10, true},
        {"equal radius torus taken as radius", 12, radius_circle, radius_torus, 3, 3, false},
        {"equal radius without the constraint", 12, end(circle), radius_circle, 3, 3, false},
        {"dependence of parametric curve", 15, parametric_with_parameters, end(point), 0, 0, true},
        {"dependence without parameters", 15, end(parametric_curve), end(point), 0, 0, false},
        {"dependence of a simple geometry", 15, fact(line, &KSV3_dimension_end::has_parameters), end(point), 0, 0,
         false},
        {"dependence on a spline curve", 15, parametric_with_parameters, end(spline_curve), 0, 0, false},
        {"equal direction line and ellipse", 19, end(line), end(ellipse), 0, 0, true},
        {"equal first derivative line and ellipse", 21, end(line), end(ellipse), 0, 0, false},
        {"around spine circle and torus", 52, end(circle), end(torus), 0, 0, true},
        {"around spine circle and cone", 52, end(circle), end(cone), 0, 0, false},
        {"with spine torus and spine of torus", 53, end(torus), end(torus, circle), 0, 0, true},
        {"with spine torus and line", 53, end(torus), end(line), 0, 0, false},
        {"half angle two cones", 56, end(cone), end(cone), 0, 0, true},
        {"half angle cone and cylinder", 56, end(cone), end(cylinder), 0, 0, false},
        {"surface normal line and sweep", 61, end(line), end(sweep_surface), 0, 0, true},
        {"surface normal line and plane", 61, end(line), end(plane), 0, 0, false},
        {"pattern references", 126, end(linear_pattern), end(circular_pattern), 0, 0, true},
        {"pattern reference with a point", 126, end(linear_pattern), end(point), 0, 0, false},
        {"unknown kind", 99, end(point), end(point), 0, 0, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(KSV3_pair_kind_rule(r.kind, r.a, r.b, r.radius_a, r.radius_b), r.passes) << r.what;
}

TEST(DimensionTypeRules, ThreeGeometryKinds)
{
    const KSV3_dimension_end symmetric_line = fact(line, &KSV3_dimension_end::symmetric_allowed);
    struct row {
        const char* what;
        int kind;
        KSV3_dimension_end a, b, reference;
        bool passes;
    };
    const row rows[] = {
        {"mid point of points", 14, end(point), end(point), end(point), true},
        {"mid point with a line", 14, end(point), end(line), end(point), false},
        {"equal lines about a pattern", 16, end(line), end(line), end(circular_pattern), true},
        {"equal spline curves about a pattern", 16, end(spline_curve), end(spline_curve), end(linear_pattern), false},
        {"equal lines about a plane", 16, end(line), end(line), end(plane), false},
        {"symmetric lines about a plane", 50, symmetric_line, symmetric_line, end(plane), true},
        {"symmetric lines about a line", 50, symmetric_line, symmetric_line, end(line), false},
        {"symmetric lines not allowed", 50, end(line), end(line), end(plane), false},
        {"equal circles about a transform", 57, end(circle), end(circle), end(relative_transform), true},
        {"equal circle and line about a transform", 57, end(circle), end(line), end(relative_transform), false},
        {"planar angle of lines about a plane", 60, end(line), end(line), end(plane), true},
        {"planar angle about a point", 60, end(line), end(line), end(point), false},
        {"patterned planes", 62, end(plane), end(plane), fact(point, &KSV3_dimension_end::array_pattern), true},
        {"patterned circles", 62, end(circle), end(circle), fact(point, &KSV3_dimension_end::array_pattern), false},
        {"patterned without an array pattern", 62, end(plane), end(plane), end(point), false},
        {"equal distanced point and plane", 64, end(point), end(plane),
         fact(line, &KSV3_dimension_end::has_equal_dimension_value), true},
        {"equal distanced with a line", 64, end(point), end(line),
         fact(line, &KSV3_dimension_end::has_equal_dimension_value), false},
        {"unknown kind", 1, end(line), end(line), end(plane), false},
    };
    for (const row& r : rows)
        EXPECT_EQ(KSV3_three_kind_rule(r.kind, r.a, r.b, r.reference), r.passes) << r.what;
}

} // namespace
