#include "solid/api/dimension_type_rules.h"
#include "solid/journal/call_back_enums.h"

#include <gtest/gtest.h>

namespace {

// Internal type codes, as numbered for geometry nodes.
KSV3_geometry_type type(int code) { return static_cast<KSV3_geometry_type>(code); }
constexpr int point = 0, line = 1, circle = 2, ellipse = 3, plane = 4, cylinder = 5, sphere = 6, torus = 7, cone = 8,
              parametric_curve = 9, spline_curve = 10, sweep_surface = 12, linear_pattern = 21, circular_pattern = 22;

KSV3_dimension_end end(int own, int effective)
{
    KSV3_dimension_end e{type(own), type(effective)};
    return e;
}
KSV3_dimension_end end(int own) { return end(own, own); }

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
        {torus, KSV3_DIMENSION_TO_SPINE, circle},         {cylinder, KSV3_DIMENSION_TO_AXIS, line},
        {cone, KSV3_DIMENSION_TO_APEX, point},            {sphere, KSV3_DIMENSION_TO_CENTRE_POINT, point},
        {circle, KSV3_DIMENSION_TO_PLANE, plane},         {circle, KSV3_DIMENSION_TO_EXTERIOR, circle},
        {ellipse, KSV3_DIMENSION_TO_MAJOR_AXIS, ellipse}, {cone, KSV3_DIMENSION_TO_NOT_SPECIFIED, cone},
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
        {point, true, false, true},           {line, true, true, true},
        {ellipse, true, true, false},         {sphere, true, false, true},
        {parametric_curve, true, false, false}, {spline_curve, true, false, false},
        {sweep_surface, true, true, false},   {linear_pattern, true, true, true},
        {18, false, false, false},            {20, false, false, false},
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
        {end(circle), 3, true},    {end(ellipse), 3, false},          {end(ellipse), 10, true},
        {end(torus), 11, true},    {end(cone), 51, true},             {end(sphere), 51, false},
        {end(linear_pattern), 63, true}, {end(point), 128, false},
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
