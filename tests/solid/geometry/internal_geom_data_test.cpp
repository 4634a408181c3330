#include "solid/geometry/internal_geom_data.h"

#include "geometry_test_globals.h"
#include "internal_fixture.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/internal_parametric.h"
#include "solid/geometry/internal_pattern.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/internal_set.h"
#include "solid/geometry/internal_spline_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using test_support::expect_vec;
using test_support::dir;

constexpr double tol = 1e-12;

struct internal_geom_data : ::testing::Test {
    // The evaluator over a new internal geometry.
    KSV3_internal_geom_data over(KSV3_internal_geometry* internal)
    {
        return KSV3_internal_geom_data(&owner, nullptr, KSV3_internal_handle(internal));
    }

    test_support::geometry_globals globals;
    KSV3_geometry owner{&globals};
};

TEST_F(internal_geom_data, AnalyticKindsAnswerTheirStoredValues)
{
    KSV3_internal_geom_data line = over(new KSV3_internal_line(&globals, KSV3_vec_3d(1, 2, 3), dir(0, 1, 0)));
    expect_vec(line.line_base_point(), 1, 2, 3);
    expect_vec(line.line_direction().vec_3d(), 0, 1, 0);
    EXPECT_TRUE(line.an_internal());
    EXPECT_FALSE(line.a_copy());
    // Not a circle, torus or cone: the x and y directions.
    expect_vec(line.x_axis().vec_3d(), 1, 0, 0);
    expect_vec(line.y_axis().vec_3d(), 0, 1, 0);

    KSV3_internal_geom_data plane = over(new KSV3_internal_plane(&globals, KSV3_vec_3d(4, 5, 6), dir(0, 0, 1)));
    expect_vec(plane.plane_base_point(), 4, 5, 6);
    expect_vec(plane.plane_normal().vec_3d(), 0, 0, 1);

    KSV3_internal_geom_data cylinder = over(new KSV3_internal_cylinder(&globals, KSV3_vec_3d(1, 0, 0), dir(1, 0, 0), -2));
    expect_vec(cylinder.cylinder_centre(), 1, 0, 0);
    expect_vec(cylinder.cylinder_axis_dir().vec_3d(), 1, 0, 0);
    EXPECT_EQ(cylinder.cylinder_radius(), 2.0);

    KSV3_internal_geom_data sphere = over(new KSV3_internal_sphere(&globals, KSV3_vec_3d(7, 8, 9), 3));
    expect_vec(sphere.sphere_centre(), 7, 8, 9);
    EXPECT_EQ(sphere.sphere_radius(), 3.0);

    KSV3_internal_geom_data circle = over(new KSV3_internal_circle(&globals, KSV3_vec_3d(0, 0, 1), dir(0, 0, 1), 5));
    expect_vec(circle.circle_centre(), 0, 0, 1);
    expect_vec(circle.circle_axis().vec_3d(), 0, 0, 1);
    EXPECT_EQ(circle.circle_radius(), 5.0);
    EXPECT_NEAR(std::fabs(dot(circle.x_axis().vec_3d(), circle.y_axis().vec_3d())), 0.0, tol);
    EXPECT_NEAR(circle.x_axis().z(), 0.0, tol);
    double lower = -1.0;
    double upper = -1.0;
    EXPECT_EQ(circle.parametric_curve_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(lower, 0.0);
    EXPECT_NEAR(upper, 2 * std::numbers::pi, tol);

    const KSV3_cir_3d spine(&globals, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 4);
    KSV3_internal_geom_data torus = over(new KSV3_internal_torus(&globals, spine, 1));
    expect_vec(torus.torus_centre(), 0, 0, 0);
    expect_vec(torus.torus_axis_dir().vec_3d(), 0, 0, 1);
    EXPECT_EQ(torus.torus_major_radius(), 4.0);
    EXPECT_EQ(torus.torus_minor_radius(), 1.0);
    expect_vec(torus.x_axis().vec_3d(), spine.x_axis().x(), spine.x_axis().y(), spine.x_axis().z());

    KSV3_internal_geom_data cone = over(new KSV3_internal_cone(&globals, spine, 0.6, 0.8));
    EXPECT_EQ(cone.cone_radius(), 4.0);
    EXPECT_NEAR(cone.cone_half_angle(), std::atan2(0.6, 0.8), tol);
    expect_vec(cone.cone_axis_dir().vec_3d(), 0, 0, 1);

    KSV3_internal_geom_data spin = over(new KSV3_internal_spin(&globals, KSV3_vec_3d(1, 1, 1), dir(0, 1, 0)));
    expect_vec(spin.spin_centre(), 1, 1, 1);
    expect_vec(spin.spin_direction().vec_3d(), 0, 1, 0);
    EXPECT_EQ(spin.spin_radius(), 1.0);
}

bool planar_xy(void*, KSV3_pla_3d* plane, int)
{
    const KSV3_vec_3d n(0, 0, 1);
    *plane = KSV3_pla_3d(KSV3_vec_3d(0, 0, 2), KSV3_dir_3d(&n));
    return true;
}

TEST_F(internal_geom_data, CurvePlaneAndPatternAnswers)
{
    auto* curve = new KSV3_internal_parametric_curve(&globals);
    KSV3_parametric_curve_function_ptrs functions;
    functions.planar = planar_xy;
    curve->set_function_ptrs(functions);
    KSV3_internal_geom_data planar = over(curve);
    expect_vec(planar.pcurve_direction().vec_3d(), 0, 0, 1);
    expect_vec(planar.pcurve_plane_point(), 0, 0, 2);

    KSV3_internal_geom_data other = over(new KSV3_internal_line(&globals, KSV3_vec_3d(0, 0, 0), dir(1, 0, 0)));
    expect_vec(other.pcurve_direction().vec_3d(), 1, 0, 0);
    EXPECT_TRUE(std::isnan(other.pcurve_plane_point().x));

    // A spline curve: the line from (0, 0, 0) to (2, 0, 0) on [0, 1] in the
    // plane z = 1 with normal z.
    auto* spline = new KSV3_internal_spline_curve(&globals);
    spline->spline().update_spline_geometry(nullptr, false, false, false, 2, 2,
                                            {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(2, 0, 0)}, {1.0, 1.0},
                                            {0.0, 0.0, 1.0, 1.0});
    spline->spline().update_plane(KSV3_pla_3d(KSV3_vec_3d(0, 0, 1), dir(0, 0, 1)), KSV3_transform_3d());
    KSV3_internal_geom_data spline_data = over(spline);
    expect_vec(spline_data.pcurve_direction().vec_3d(), 0, 0, 1);
    expect_vec(spline_data.pcurve_plane_point(), 0, 0, 1);
    double lower = -1.0;
    double upper = -1.0;
    EXPECT_EQ(spline_data.parametric_curve_limits(&lower, &upper), KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, 1.0);

    KSV3_internal_geom_data pattern =
        over(new KSV3_internal_circular_pattern(&globals, KSV3_cpt_3d(KSV3_ray_3d(KSV3_vec_3d(1, 2, 3), dir(0, 0, 1)), 0.5)));
    expect_vec(pattern.pattern_base_point(), 1, 2, 3);
    expect_vec(pattern.pattern_direction().vec_3d(), 0, 0, 1);
    EXPECT_EQ(pattern.initial_pattern_value(), 0.5);
    EXPECT_EQ(pattern.pattern_value(), 0.5);
    EXPECT_FALSE(pattern.gref());
    pattern.set_gref(true);
    EXPECT_TRUE(pattern.gref());

    KSV3_transform_3d shift;
    shift.set_translation_only(KSV3_vec_3d(1, 0, 0));
    KSV3_internal_geom_data relative = over(new KSV3_internal_relative_transform(&globals, shift));
    expect_vec(relative.relative_transform().translation(), 1, 0, 0);
}

TEST_F(internal_geom_data, SetsKeepTheirInstanceTransform)
{
    // Until the host supplies a transform the set has none to keep.
    KSV3_internal_geom_data bare = over(new KSV3_internal_set(&globals));
    KSV3_transform_3d got;
    EXPECT_FALSE(bare.instance_transform(&got));
    EXPECT_EQ(bare.frustum_instance_transform(), nullptr);

    KSV3_transform_3d host;
    host.set_translation_only(KSV3_vec_3d(1, 0, 0));
    KSV3_internal_geom_data set = over(new KSV3_internal_set(&globals, host));
    ASSERT_NE(set.frustum_instance_transform(), nullptr);
    expect_vec(set.frustum_instance_transform()->translation(), 1, 0, 0);
    KSV3_transform_3d shift;
    shift.set_translation_only(KSV3_vec_3d(0, 0, 5));
    set.set_instance_transform(shift);
    ASSERT_TRUE(set.instance_transform(&got));
    expect_vec(got.translation(), 0, 0, 5);
    set.reset_instance_transform();
    ASSERT_TRUE(set.instance_transform(&got));
    expect_vec(got.translation(), 1, 0, 0);

    // A line in no rigid set has none.
    KSV3_internal_geom_data line = over(new KSV3_internal_line(&globals, KSV3_vec_3d(0, 0, 0), dir(1, 0, 0)));
    EXPECT_FALSE(line.instance_transform(&got));
    EXPECT_EQ(line.frustum_instance_transform(), nullptr);
}

// The unit circle (cos t, sin t, 0) as a host curve.
void unit_circle(void*, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_discontinuity_side)
{
    *p = KSV3_vec_3d(std::cos(t), std::sin(t), 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(-std::sin(t), std::cos(t), 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(-std::cos(t), -std::sin(t), 0);
}

KSV3_parametric_type full_turn(void*, double* lower, double* upper)
{
    *lower = 0.0;
    *upper = 2 * std::numbers::pi;
    return KSV3_PARAMETRIC_PERIODIC;
}

// Through the solver geometry: position and derivatives from the call-back,
// the third derivative (sin t, -cos t, 0) by differences.
TEST_F(internal_geom_data, ParametricCurveEvaluatesThroughItsGeometry)
{
    auto* curve = new KSV3_internal_parametric_curve(&globals);
    KSV3_parametric_curve_function_ptrs functions;
    functions.evaluator = unit_circle;
    functions.limits = full_turn;
    curve->set_function_ptrs(functions);
    const KSV3_geometry g(&globals, nullptr, KSV3_internal_handle(curve), KSV3_GT_TO_IDENTIFY, nullptr);
    EXPECT_EQ(g.type(), KSV3_GT_PARAMETRIC_CURVE);
    const double t = 0.7;
    KSV3_vec_3d p;
    KSV3_vec_3d first;
    KSV3_vec_3d third;
    g.parametric_curve_evaluator(t, &p, &first, nullptr, &third, KSV3_DS_UPPER, false, false);
    expect_vec(p, std::cos(t), std::sin(t), 0);
    expect_vec(first, -std::sin(t), std::cos(t), 0);
    EXPECT_NEAR(third.x, std::sin(t), 1e-4);
    EXPECT_NEAR(third.y, -std::cos(t), 1e-4);
}

// A torus as a curve is its spine circle: P = O + R (cos t X + sin t Y)
// with exact derivatives, the third included.
TEST_F(internal_geom_data, TorusEvaluatesAsItsSpineCircle)
{
    const KSV3_cir_3d spine(&globals, KSV3_ray_3d(KSV3_vec_3d(1, 2, 3), dir(0, 0, 1)), 4, dir(0, 1, 0), dir(-1, 0, 0));
    KSV3_internal_geom_data torus = over(new KSV3_internal_torus(&globals, spine, 1));
    for (const double t : {0.0, 0.7, 4.0}) {
        KSV3_vec_3d p;
        KSV3_vec_3d first;
        KSV3_vec_3d second;
        KSV3_vec_3d third;
        torus.parametric_curve_evaluator(t, &p, &first, &second, &third, KSV3_DS_UPPER, false);
        const double c = 4 * std::cos(t);
        const double s = 4 * std::sin(t);
        expect_vec(p, 1 - s, 2 + c, 3);
        expect_vec(first, -c, -s, 0);
        expect_vec(second, s, -c, 0);
        expect_vec(third, c, s, 0);
    }
}

// An internal spline curve measures its own spline: the polyline through
// (0, 0, 0), (3, 4, 0) and (3, 4, 12) is 5 + 12 long, 2.5 + 6 over [0.5, 1.5].
TEST_F(internal_geom_data, SplineCurveLengthFromItsSplineData)
{
    auto* spline = new KSV3_internal_spline_curve(&globals);
    spline->spline().update_spline_geometry(&owner, false, false, false, 2, 3,
                                            {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(3, 4, 0), KSV3_vec_3d(3, 4, 12)},
                                            {1.0, 1.0, 1.0}, {0.0, 0.0, 1.0, 2.0, 2.0});
    KSV3_internal_geom_data data = over(spline);
    struct row {
        double t0, t1, length;
    } rows[] = {{0, 2, 17}, {0.5, 1.5, 8.5}, {0.2, 0.6, 2}};
    for (const row& r : rows) {
        double length = -1;
        ASSERT_TRUE(data.curve_length_calc(1e-12, r.t0, r.t1, &length, nullptr)) << r.t0;
        EXPECT_NEAR(length, r.length, 1e-12) << r.t0;
    }

    // Its spline answers come from the same data.
    ASSERT_EQ(data.spline_curve(), &spline->spline());
    EXPECT_NE(data.my_curve(), nullptr);
    EXPECT_FALSE(data.periodic());
    EXPECT_FALSE(data.rational());
    EXPECT_EQ(data.my_order(), 2);
    EXPECT_EQ(data.n_points(), 3);
    EXPECT_EQ(data.n_knots(), 5);
    expect_vec(data.my_control_point(1, false), 3, 4, 0);
    EXPECT_EQ(data.my_weight(2), 1.0);
    EXPECT_EQ(data.my_knot(2), 1.0);
    EXPECT_EQ(data.knot_multiplicity(0.0), 2);
    EXPECT_EQ(data.knot_multiplicity(1.0), 1);
    EXPECT_EQ(data.knot_vector(), (std::vector<double>{0.0, 0.0, 1.0, 2.0, 2.0}));

    // Changes go to the same data: the last point moved to (3, 4, 24) makes
    // the polyline 5 + 24 long.
    data.update_control_point(2, KSV3_vec_3d(3, 4, 24));
    expect_vec(spline->spline().my_control_point(2), 3, 4, 24);
    double length = -1;
    ASSERT_TRUE(data.curve_length_calc(1e-12, 0, 2, &length, nullptr));
    EXPECT_NEAR(length, 29, 1e-12);
    data.update_knot_vector({0.0, 0.0, 1.5, 2.0, 2.0});
    EXPECT_EQ(spline->spline().my_knot(2), 1.5);
    data.update_spline_geometry(false, false, false, 2, 2, {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 7)}, {1.0, 1.0},
                                {0.0, 0.0, 1.0, 1.0});
    EXPECT_EQ(spline->spline().n_points(), 2);
    ASSERT_TRUE(data.curve_length_calc(1e-12, 0, 1, &length, nullptr));
    EXPECT_NEAR(length, 7, 1e-12);

    // Other kinds have no spline, and changes to one pass them by.
    KSV3_internal_geom_data line = over(new KSV3_internal_line(&globals, KSV3_vec_3d(0, 0, 0), dir(1, 0, 0)));
    line.update_control_point(0, KSV3_vec_3d(1, 1, 1));
    line.update_knot_vector({0.0, 1.0});
    EXPECT_FALSE(line.has_changed(true));
    EXPECT_FALSE(line.knots_differ(KSV3_AT_STATUS_0, KSV3_AT_STATUS_1));
    EXPECT_EQ(line.spline_curve(), nullptr);
    EXPECT_EQ(line.my_curve(), nullptr);
    EXPECT_EQ(line.my_order(), 0);
    EXPECT_TRUE(line.knot_vector().empty());
}

// A status change of internal geometry is news to nobody: the host is not
// called even when the data carries a host pointer (the served geometry has
// no frustum to call through).
TEST_F(internal_geom_data, StatusChangesAreNotReported)
{
    int host_object = 0;
    KSV3_internal_geom_data data(&owner, reinterpret_cast<KSV3_application_geometry*>(&host_object),
                                 KSV3_internal_handle(new KSV3_internal_point(&globals, KSV3_vec_3d(1, 2, 3))));
    ASSERT_EQ(owner.frustum(), nullptr);
    data.apply_changed_status(static_cast<KSV3_g_node_status>(0), static_cast<KSV3_g_node_status>(1));
    expect_vec(data.point_value(), 1, 2, 3);
}

// Kinds other than the spline curve measure the speed of their geometry's
// value: a quarter of a circle of radius 2 is pi long, the whole of it 4 pi.
TEST_F(internal_geom_data, CircleLengthFromItsValue)
{
    auto* internal = new KSV3_internal_circle(&globals, KSV3_vec_3d(1, 2, 3), dir(0, 0, 1), 2);
    KSV3_geometry circle(&globals, nullptr, KSV3_internal_handle(internal), KSV3_GT_CIRCLE, nullptr);
    const struct {
        double t1, length;
    } rows[] = {{std::numbers::pi / 2, std::numbers::pi}, {2 * std::numbers::pi, 4 * std::numbers::pi}};
    for (const auto& r : rows) {
        double length = -1;
        ASSERT_TRUE(circle.cache()->curve_length_calc(1e-12, 0, r.t1, &length, nullptr)) << r.t1;
        EXPECT_NEAR(length, r.length, 1e-10) << r.t1;
    }
}

// An internal spline curve evaluates its B-spline into doubles: the
// quadratic Bezier over (0, 0, 0), (1, 2, 0), (2, 0, 0) is (2t, 4t(1 - t), 0),
// with derivatives (2, 4 - 8t, 0) and (0, -8, 0) and none above the degree.
TEST_F(internal_geom_data, SplineCurveEvaluatesIntoDoubles)
{
    auto* spline = new KSV3_internal_spline_curve(&globals);
    spline->spline().update_spline_geometry(&owner, false, false, false, 3, 3,
                                            {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(1, 2, 0), KSV3_vec_3d(2, 0, 0)},
                                            {1.0, 1.0, 1.0}, {0.0, 0.0, 0.0, 1.0, 1.0, 1.0});
    KSV3_internal_geom_data data = over(spline);
    for (const double t : {0.0, 0.25, 0.7}) {
        double values[12];
        std::fill(values, values + 12, 99.0);
        ASSERT_TRUE(data.external_parametric_curve_evaluator(t, 3, values, KSV3_DS_NO_DISCONTINUITY)) << t;
        const double expected[12] = {2 * t, 4 * t * (1 - t), 0, 2, 4 - 8 * t, 0, 0, -8, 0, 0, 0, 0};
        for (int i = 0; i < 12; ++i)
            EXPECT_NEAR(values[i], expected[i], tol) << t << " " << i;
    }

    // Other kinds have no spline to evaluate and leave the output alone.
    KSV3_internal_geom_data line = over(new KSV3_internal_line(&globals, KSV3_vec_3d(0, 0, 0), dir(1, 0, 0)));
    double values[3] = {5, 6, 7};
    EXPECT_FALSE(line.external_parametric_curve_evaluator(0.5, 0, values, KSV3_DS_NO_DISCONTINUITY));
    EXPECT_EQ(values[0], 5);
}

} // namespace
