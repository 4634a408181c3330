#include "solid/geometry/spline_curve.h"

#include "expect_vec.h"
#include "geometry_test_globals.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using test_support::expect_vec;

struct spline_curve_fixture : ::testing::Test {
    // A quadratic Bezier arc P(t) = (1-t)² P0 + 2t(1-t) P1 + t² P2 on [0, 1].
    void make_bezier(KSV3_spline_curve& s, bool periodic = false)
    {
        s.update_spline_geometry(&owner, periodic, false, false, 3, 3, {p0, p1, p2}, {1, 1, 1}, {0, 0, 0, 1, 1, 1});
    }
    KSV3_vec_3d bezier(double t) const { return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2; }
    KSV3_vec_3d bezier_first(double t) const { return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1); }

    test_support::geometry_globals globals;
    KSV3_geometry owner{&globals, nullptr, KSV3_GT_SPLINE_CURVE, nullptr};
    KSV3_vec_3d p0{0, 0, 0};
    KSV3_vec_3d p1{1, 2, 0};
    KSV3_vec_3d p2{2, 0, 1};
};

TEST_F(spline_curve_fixture, WithoutABsplineEverythingIsZero)
{
    const KSV3_spline_curve s(&globals);
    EXPECT_EQ(s.my_order(), 0);
    EXPECT_EQ(s.n_points(), 0);
    EXPECT_EQ(s.n_knots(), 0);
    EXPECT_EQ(s.knot_multiplicity(0.0, 1.0), 0);
    EXPECT_TRUE(s.knot_vector().empty());
    expect_vec(s.my_control_point(0), KSV3_vec_3d(0, 0, 0), 0.0);
    EXPECT_EQ(s.basis_function_evaluator(0, 0.0), 0.0);
    EXPECT_EQ(s.para_type(), KSV3_PARAMETRIC_BOUNDED);
    double values[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(s.external_evaluate(0.5, 1, nullptr, KSV3_DS_NO_DISCONTINUITY));
    EXPECT_FALSE(s.external_evaluate(0.5, -1, values, KSV3_DS_NO_DISCONTINUITY));
    EXPECT_TRUE(s.external_evaluate(0.5, 1, values, KSV3_DS_NO_DISCONTINUITY));
    for (double v : values)
        EXPECT_EQ(v, 0.0);
}

TEST_F(spline_curve_fixture, BezierArcEvaluatesInClosedForm)
{
    KSV3_spline_curve s(&globals);
    make_bezier(s);
    EXPECT_EQ(s.my_order(), 3);
    EXPECT_EQ(s.n_points(), 3);
    EXPECT_EQ(s.n_knots(), 6);
    EXPECT_EQ(s.knot_multiplicity(1.0, 1e-12), 3);
    double lower = -1;
    double upper = -1;
    EXPECT_EQ(s.limits(&lower, &upper), KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, 1.0);
    EXPECT_FALSE(s.parameters_scaled());
    for (double t : {0.0, 0.3, 0.75, 1.0}) {
        SCOPED_TRACE(t);
        KSV3_vec_3d p(0);
        KSV3_vec_3d d1(0);
        KSV3_vec_3d d2(0);
        KSV3_vec_3d d3(1);
        s.evaluate(t, &p, &d1, &d2, &d3, KSV3_DS_NO_DISCONTINUITY);
        expect_vec(p, bezier(t));
        expect_vec(d1, bezier_first(t));
        expect_vec(d2, 2.0 * (p2 - 2.0 * p1 + p0));
        expect_vec(d3, KSV3_vec_3d(0, 0, 0));
    }
    // A bounded curve clamps.
    KSV3_vec_3d below(0);
    s.evaluate(-3.0, &below, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(below, p0);

    // Derivatives above the degree are zero in the external form.
    double values[12];
    ASSERT_TRUE(s.external_evaluate(0.3, 3, values, KSV3_DS_NO_DISCONTINUITY));
    expect_vec(KSV3_vec_3d(values[3], values[4], values[5]), bezier_first(0.3));
    expect_vec(KSV3_vec_3d(values[9], values[10], values[11]), KSV3_vec_3d(0, 0, 0), 0.0);
}

TEST_F(spline_curve_fixture, PeriodicCurveWrapsItsParameter)
{
    KSV3_spline_curve s(&globals);
    make_bezier(s, true);
    EXPECT_EQ(s.para_type(), KSV3_PARAMETRIC_PERIODIC);
    KSV3_vec_3d p(0);
    s.evaluate(1.5, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, bezier(0.5));
    s.evaluate(-0.25, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, bezier(0.75));
}

// The quarter circle as a rational quadratic: weights 1, sqrt(2)/2, 1.
TEST_F(spline_curve_fixture, RationalQuarterCircleStaysOnTheCircle)
{
    KSV3_spline_curve s(&globals);
    const double w = std::sqrt(0.5);
    s.update_spline_geometry(&owner, false, true, false, 3, 3, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1},
                             {0, 0, 0, 1, 1, 1});
    EXPECT_TRUE(s.rational());
    expect_vec(s.my_control_point(1), KSV3_vec_3d(1, 1, 0));
    EXPECT_NEAR(s.my_weight(1), w, 1e-15);
    for (double t : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(t);
        KSV3_vec_3d p(0);
        KSV3_vec_3d d1(0);
        s.evaluate(t, &p, &d1, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
        EXPECT_NEAR(length(p), 1.0, 1e-14);
        EXPECT_NEAR(dot(p, d1), 0.0, 1e-14) << "a circle's tangent is across its radius";
    }
    // A new weight keeps the point where it is.
    s.update_weight(1, 2.0);
    expect_vec(s.my_control_point(1), KSV3_vec_3d(1, 1, 0));
    EXPECT_EQ(s.my_weight(1), 2.0);
}

TEST_F(spline_curve_fixture, RangesAbove100AreScaled)
{
    for (const double range : {100.0, 200.0}) {
        SCOPED_TRACE(range);
        KSV3_spline_curve s(&globals);
        s.update_spline_geometry(&owner, false, false, false, 2, 2, {p0, p1}, {1, 1}, {0, 0, range, range});
        EXPECT_EQ(s.parameters_scaled(), range > 100);
        EXPECT_EQ(s.scaling_factor(), range > 100 ? range : 1.0);
    }
}

// Clamped cubic on knots 0 0 0 0 1 2 3 3 3 3: N0 = (1 - t)³ on [0, 1).
TEST_F(spline_curve_fixture, BasisFunctions)
{
    KSV3_spline_curve s(&globals);
    const std::vector<KSV3_vec_3d> points(6, KSV3_vec_3d(0, 0, 0));
    s.update_spline_geometry(&owner, false, false, false, 4, 6, points, std::vector<double>(6, 1.0),
                             {0, 0, 0, 0, 1, 2, 3, 3, 3, 3});
    EXPECT_EQ(s.basis_function_evaluator(0, 0.0), 1.0);
    EXPECT_EQ(s.basis_function_evaluator(5, 3.0), 1.0);
    EXPECT_NEAR(s.basis_function_evaluator(0, 0.4), 0.6 * 0.6 * 0.6, 1e-15);
    EXPECT_EQ(s.basis_function_evaluator(0, 1.5), 0.0);
    for (double t : {0.2, 1.0, 1.7, 2.9}) {
        SCOPED_TRACE(t);
        double sum = 0.0;
        for (int i = 0; i < 6; ++i)
            sum += s.basis_function_evaluator(i, t);
        EXPECT_NEAR(sum, 1.0, 1e-14);
    }
}

// Knot 1 of multiplicity 2 = degree is the one discontinuity.
TEST_F(spline_curve_fixture, DiscontinuitiesAtKnotsOfFullMultiplicity)
{
    KSV3_spline_curve s(&globals);
    s.update_spline_geometry(&owner, false, false, false, 3, 5, {p0, p1, p2, p1, p0}, {1, 1, 1, 1, 1},
                             {0, 0, 0, 1, 1, 2, 2, 2});
    ASSERT_NE(s.discontinuities(), nullptr);
    ASSERT_EQ(s.discontinuities()->count(), 1);
    EXPECT_EQ(s.discontinuities()->parameters()[0], 1.0);
    // Below and above the knot the curve ends at and starts from P2 with
    // the tangents of the two arcs.
    KSV3_vec_3d d_below(0);
    KSV3_vec_3d d_above(0);
    s.evaluate(1.0, nullptr, &d_below, nullptr, nullptr, KSV3_DS_LOWER);
    s.evaluate(1.0, nullptr, &d_above, nullptr, nullptr, KSV3_DS_UPPER);
    expect_vec(d_below, 2.0 * (p2 - p1));
    expect_vec(d_above, 2.0 * (p1 - p2));

    int count = -1;
    std::vector<double> values;
    s.spline_discontinuities(1, &count, &values);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(values[0], 1.0);
    s.spline_discontinuities(0, &count, &values);
    EXPECT_EQ(count, 0);

    KSV3_spline_curve smooth(&globals);
    make_bezier(smooth);
    EXPECT_EQ(smooth.discontinuities(), nullptr);
}

TEST_F(spline_curve_fixture, UndoFromTheKeptCopies)
{
    KSV3_spline_curve s(&globals);
    make_bezier(s);
    s.cache_data(KSV3_spline_curve::undo_copy);
    s.cache_data(KSV3_spline_curve::last_step_copy);
    s.update_control_point(1, KSV3_vec_3d(5, 5, 5));
    s.undo_control_point(1, true);
    expect_vec(s.my_control_point(1), p1, 0.0);
    s.undo_control_point(1, true); // swapped back
    expect_vec(s.my_control_point(1), KSV3_vec_3d(5, 5, 5), 0.0);

    const std::vector<double> original = s.knot_vector();
    s.update_knot_vector({0, 0, 0, 2, 2, 2});
    EXPECT_EQ(s.knot_vector()[3], 2.0);
    s.undo_knot_vector_last_step();
    EXPECT_EQ(s.knot_vector(), original);
    s.undo_knot_vector_last_step();
    EXPECT_EQ(s.knot_vector()[3], 2.0);
    s.undo_knot_vector_last_step();
    EXPECT_EQ(s.knot_vector(), original) << "twice in a row restores";

    // Knot copies of the normal and the jiggled state.
    s.cache_data(KSV3_spline_curve::normal_copy);
    s.cache_data(KSV3_spline_curve::jiggled_copy);
    EXPECT_FALSE(s.knots_differ(1, 3));
    s.update_knot_vector({0, 0, 0, 1 + 1e-9, 1 + 1e-9, 1 + 1e-9});
    s.cache_data(KSV3_spline_curve::jiggled_copy);
    EXPECT_TRUE(s.knots_differ(1, 3));
    EXPECT_FALSE(s.knots_differ(0, 2)) << "statuses other than 3 and 4 read the normal copy";
    EXPECT_TRUE(KSV3_equal_knots({1, 2}, {1, 2 + 1e-16}));
    EXPECT_FALSE(KSV3_equal_knots({1, 2}, {1, 2 + 1e-12}));
}

// Moving the curve moves its points and its plane; the records put the
// points, knots and plane back.
TEST_F(spline_curve_fixture, TransformsRecordsAndChanges)
{
    KSV3_spline_curve s(&globals);
    const KSV3_vec_3d initial_normal = s.plane().dir()->vec_3d();
    expect_vec(initial_normal, KSV3_vec_3d(-1, 2, -3) / std::sqrt(14.0));
    const double w = std::sqrt(0.5);
    s.update_spline_geometry(&owner, false, true, false, 3, 3, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1},
                             {0, 0, 0, 1, 1, 1});
    s.save_control_points(1);
    s.cache_data(KSV3_spline_curve::undo_copy);
    s.cache_data(KSV3_spline_curve::last_step_copy);

    // A quarter turn about z, then (10, 0, 0): (x, y, z) goes to (10 - y, x, z).
    const double matrix[3][4] = {{0, -1, 0, 10}, {1, 0, 0, 0}, {0, 0, 1, 0}};
    s.transform_curve(matrix);
    expect_vec(s.my_control_point(1), KSV3_vec_3d(9, 1, 0));
    EXPECT_NEAR(s.my_weight(1), w, 1e-15);
    KSV3_vec_3d p(0);
    s.evaluate(0.5, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    EXPECT_NEAR(distance_to_vec(p, KSV3_vec_3d(10, 0, 0)), 1.0, 1e-14) << "still on the moved circle";
    expect_vec(s.plane().point(), KSV3_vec_3d(8, -1, -3));
    expect_vec(s.plane().dir()->vec_3d(), KSV3_vec_3d(-2, -1, -3) / std::sqrt(14.0));

    // Moved points differ from the kept copies, unless moved back.
    KSV3_transform_3d identity;
    identity.set_identity_translation();
    EXPECT_TRUE(s.has_changed(false, identity));
    KSV3_transform_3d back;
    back.set_rotation(&globals, KSV3_vec_3d(0), y_dir(), x_dir());
    back.set_translation(KSV3_vec_3d(0, 10, 0));
    EXPECT_FALSE(s.has_changed(true, back));

    s.restore_control_points(1);
    expect_vec(s.my_control_point(1), KSV3_vec_3d(1, 1, 0), 0.0);
    expect_vec(s.plane().dir()->vec_3d(), initial_normal, 0.0);
    EXPECT_FALSE(s.has_changed(false, identity));
    s.update_knot_vector({0, 0, 0, 1, 1, 1 + 1e-3});
    EXPECT_TRUE(s.has_changed(false, identity));
}

// A copy evaluates as its original and keeps its copies, but changes
// apart from it.
TEST_F(spline_curve_fixture, CopiesAreIndependent)
{
    KSV3_spline_curve s(&globals);
    s.update_spline_geometry(&owner, false, false, false, 3, 5, {p0, p1, p2, p1, p0}, {1, 1, 1, 1, 1},
                             {0, 0, 0, 1, 1, 2, 2, 2});
    s.cache_data(KSV3_spline_curve::undo_copy);
    KSV3_geometry other_owner(&globals, nullptr, KSV3_GT_SPLINE_CURVE, nullptr);
    KSV3_spline_curve copy(&globals, &other_owner, s);
    ASSERT_NE(copy.discontinuities(), nullptr);
    EXPECT_EQ(copy.discontinuities()->count(), 1);
    for (double t : {0.3, 1.6}) {
        KSV3_vec_3d a(0);
        KSV3_vec_3d b(1);
        s.evaluate(t, &a, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
        copy.evaluate(t, &b, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
        expect_vec(b, a, 0.0);
    }
    copy.update_control_point(1, KSV3_vec_3d(7, 7, 7));
    expect_vec(s.my_control_point(1), p1, 0.0);
    copy.undo_control_point(1, false);
    expect_vec(copy.my_control_point(1), p1, 0.0);
}

} // namespace
