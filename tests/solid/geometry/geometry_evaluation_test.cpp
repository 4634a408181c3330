#include "solid/geometry/geometry.h"

#include "closed_form_curve.h"
#include "geometry_test_globals.h"
#include "solid/geometry/gl_integral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using test_support::bound_curve;

constexpr double pi = std::numbers::pi;
constexpr double eps = 2.220446049250313e-15;

// The helix (2 cos t, 2 sin t, t/2): speed sqrt(4.25), curvature 2 / 4.25.
void helix(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(2 * std::cos(t), 2 * std::sin(t), 0.5 * t);
    if (first != nullptr)
        *first = KSV3_vec_3d(-2 * std::sin(t), 2 * std::cos(t), 0.5);
    if (second != nullptr)
        *second = KSV3_vec_3d(-2 * std::cos(t), -2 * std::sin(t), 0);
}

// The unit circle run at the uneven angle phi(t) = t + sin(t) / 2, periodic
// over [0, 2 pi): speed 1 + cos(t) / 2, so the arc from a to b is
// (b - a) + (sin b - sin a) / 2.
void uneven_circle(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    const double phi = t + 0.5 * std::sin(t);
    const double d1 = 1 + 0.5 * std::cos(t);
    const double d2 = -0.5 * std::sin(t);
    const KSV3_vec_3d radial(std::cos(phi), std::sin(phi), 0);
    const KSV3_vec_3d across(-std::sin(phi), std::cos(phi), 0);
    if (p != nullptr)
        *p = radial;
    if (first != nullptr)
        *first = d1 * across;
    if (second != nullptr)
        *second = d2 * across - d1 * d1 * radial;
}

double uneven_arc(double a, double b)
{
    return (b - a) + 0.5 * (std::sin(b) - std::sin(a));
}

// The parabola (t, t², 0): curvature 2 / (1 + 4t²)^(3/2), whose derivative
// along the arc is -24 t / (1 + 4t²)³.
void parabola(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(t, t * t, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, 2 * t, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 2, 0);
}

TEST(geometry_evaluation, CurveLengthOfABoundedCurveIsSigned)
{
    test_support::geometry_globals g;
    bound_curve curve(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    const double speed = std::sqrt(4.25);
    KSV3_curve_length_info info;
    double length = 0.0;
    ASSERT_TRUE(curve.geometry.curve_length(-2.0, 0.5, &length, &info));
    EXPECT_NEAR(length, 2.5 * speed, 1e-10);
    EXPECT_FALSE(info.reversed());
    ASSERT_TRUE(curve.geometry.curve_length(0.5, -2.0, &length, &info));
    EXPECT_NEAR(length, -2.5 * speed, 1e-10);
    EXPECT_TRUE(info.reversed());
    // Closer than the parametric accuracy (4 eps): no length at all.
    length = -1.0;
    ASSERT_TRUE(curve.geometry.curve_length(0.5, 0.5 + eps, &length));
    EXPECT_EQ(length, 0.0);
}

TEST(geometry_evaluation, CurveLengthOfAPeriodicCurveCountsWholePeriods)
{
    test_support::geometry_globals g;
    bound_curve curve(&g, KSV3_GT_PARAMETRIC_CURVE, uneven_circle, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    struct row {
        double t1, t2, expected;
    } rows[] = {
        {0.5, 0.5 + 6 * pi + 0.25, 6 * pi + uneven_arc(0.5, 0.75)},
        // Across the seam at 2 pi: to the seam, then on from 0.
        {6.0, 6.5, uneven_arc(6.0, 2 * pi) + uneven_arc(0.0, 6.5 - 2 * pi)},
        {6.5, 6.0, -(uneven_arc(6.0, 2 * pi) + uneven_arc(0.0, 6.5 - 2 * pi))},
        {1.0, 1.0 + 2 * pi, 2 * pi},
        {-1.0, 2.0, uneven_arc(-1.0, 2.0)},
    };
    for (const row& r : rows) {
        double length = 0.0;
        ASSERT_TRUE(curve.geometry.curve_length(r.t1, r.t2, &length)) << r.t1 << " " << r.t2;
        EXPECT_NEAR(length, r.expected, 1e-9) << r.t1 << " " << r.t2;
    }
}

TEST(geometry_evaluation, LimitsAndMappingByType)
{
    test_support::geometry_globals g;
    // A circle's range is 0 to 2 pi whatever its data say.
    bound_curve circle(&g, KSV3_GT_CIRCLE, helix, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    double lower = -1.0;
    double upper = -1.0;
    EXPECT_EQ(circle.geometry.parametric_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, 2 * pi);
    EXPECT_DOUBLE_EQ(circle.geometry.parametric_accuracy(), 2 * pi * eps);
    // Kinds without a range.
    bound_curve point(&g, KSV3_GT_POINT, helix, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    EXPECT_EQ(point.geometry.parametric_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(upper, 0.0);
    EXPECT_EQ(point.geometry.parametric_accuracy(), 0.0);

    bound_curve periodic(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_PERIODIC, 0.0, 1.0);
    EXPECT_NEAR(periodic.geometry.parameter_map_into_range(1.25), 0.25, 1e-15);
    EXPECT_NEAR(periodic.geometry.parameter_map_into_range(-0.25), 0.75, 1e-15);
    EXPECT_TRUE(periodic.geometry.straddles_join(0.1, 0.9));
    EXPECT_FALSE(periodic.geometry.straddles_join(0.1, 0.5));
    bound_curve bounded(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    EXPECT_EQ(bounded.geometry.parameter_map_into_range(1.5), 1.0);
    EXPECT_EQ(bounded.geometry.parameter_map_into_range(-4.0), -3.0);
    EXPECT_FALSE(bounded.geometry.straddles_join(-3.0, 1.0));

    // The data's surface: u periodic over [0, 2 pi), v bounded in [-1, 3].
    double u = 2 * pi;
    double v = 5.0;
    bounded.geometry.uv_map_into_range(&u, &v);
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, 3.0);
    u = -0.5;
    v = 0.5;
    bounded.geometry.uv_map_into_range(&u, &v);
    EXPECT_NEAR(u, 2 * pi - 0.5, 1e-15);
    EXPECT_EQ(v, 0.5);
    double u_accuracy = 0.0;
    double v_accuracy = 0.0;
    bounded.geometry.uv_accuracies(&u_accuracy, &v_accuracy);
    EXPECT_DOUBLE_EQ(u_accuracy, 2 * pi * eps);
    EXPECT_DOUBLE_EQ(v_accuracy, 4 * eps);
}

TEST(geometry_evaluation, StepFactorsStopAtDiscontinuities)
{
    test_support::geometry_globals g;
    bound_curve curve(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, 0.0, 4.0);
    EXPECT_EQ(curve.geometry.parametric_step_factor(1.0, 2.0, KSV3_DS_UPPER, nullptr), 2.0);
    curve.add_discontinuity(2.0);
    int index = -1;
    EXPECT_DOUBLE_EQ(curve.geometry.parametric_step_factor(1.0, 2.0, KSV3_DS_UPPER, &index), 0.5);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(curve.geometry.parametric_step_factor(1.0, -0.5, KSV3_DS_LOWER, nullptr), 2.0);

    // A surface whose u discontinuities (at 0.5 and 3 of the period
    // [0, 2 pi)) are met ahead, or across the seam.
    bound_curve surface(&g, KSV3_GT_PARAMETRIC_SURFACE, helix, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    const double joints[] = {0.5, 3.0};
    surface.add_discontinuities(joints, 2);
    EXPECT_DOUBLE_EQ(surface.geometry.parasurface_step_factor(0.25, 0.0, 1.0, 0.1, KSV3_DS_UPPER, KSV3_DS_UPPER), 0.25);
    EXPECT_EQ(surface.geometry.parasurface_step_factor(0.6, 0.0, 1.0, 0.1, KSV3_DS_UPPER, KSV3_DS_UPPER), 2.0);
    EXPECT_NEAR(surface.geometry.parasurface_step_factor(6.0, 0.0, 1.0, 0.1, KSV3_DS_UPPER, KSV3_DS_UPPER),
                2 * pi - 6.0 + 0.5, 1e-12);
    bound_curve sweep(&g, KSV3_GT_SWEEP_SURFACE, helix, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    sweep.add_discontinuity(0.5);
    EXPECT_EQ(sweep.geometry.parasurface_step_factor(0.25, 0.0, 1.0, 0.1, KSV3_DS_UPPER, KSV3_DS_UPPER), 2.0);
}

TEST(geometry_evaluation, CurvatureByKind)
{
    test_support::geometry_globals g;
    bound_curve spiral(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    EXPECT_NEAR(spiral.geometry.curvature(0.3, KSV3_DS_NO_DISCONTINUITY), 2 / 4.25, 1e-12);
    EXPECT_NEAR(spiral.geometry.radius_of_curvature(0.3, KSV3_DS_NO_DISCONTINUITY), 4.25 / 2, 1e-12);

    bound_curve ellipse(&g, KSV3_GT_ELLIPSE, helix, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    ellipse.data->major_radius = 3.0;
    ellipse.data->minor_radius = 2.0;
    // a / b² at the ends of the major axis, b / a² at those of the minor.
    EXPECT_NEAR(ellipse.geometry.curvature(0.0, KSV3_DS_NO_DISCONTINUITY), 0.75, 1e-14);
    EXPECT_NEAR(ellipse.geometry.curvature(pi / 2, KSV3_DS_NO_DISCONTINUITY), 2.0 / 9.0, 1e-14);
    EXPECT_NEAR(ellipse.geometry.radius_of_curvature(0.0, KSV3_DS_NO_DISCONTINUITY), 4.0 / 3.0, 1e-14);
    ellipse.data->minor_radius = 0.0;
    EXPECT_EQ(ellipse.geometry.radius_of_curvature(0.4, KSV3_DS_NO_DISCONTINUITY), 0.0);

    bound_curve circle(&g, KSV3_GT_CIRCLE, helix, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    circle.data->radius = 4.0;
    EXPECT_EQ(circle.geometry.curvature(1.0, KSV3_DS_NO_DISCONTINUITY), 0.25);
    EXPECT_EQ(circle.geometry.radius_of_curvature(1.0, KSV3_DS_NO_DISCONTINUITY), 4.0);
    circle.data->radius = 0.0;
    EXPECT_EQ(circle.geometry.curvature(1.0, KSV3_DS_NO_DISCONTINUITY), 0.0);

    // A line bends as the circle whose sagitta over the model size (1000) is
    // the linear accuracy (4.44e-13).
    bound_curve line(&g, KSV3_GT_LINE, helix, KSV3_PARAMETRIC_PERIODIC, 0.0, 0.0);
    const double accuracy = 1000 * eps * 0.2;
    EXPECT_NEAR(line.geometry.radius_of_curvature(0.0, KSV3_DS_NO_DISCONTINUITY) /
                    (1e6 / (8 * accuracy) + 0.5 * accuracy),
                1.0, 1e-12);
    EXPECT_EQ(line.geometry.curvature(0.0, KSV3_DS_NO_DISCONTINUITY), 0.0);
}

TEST(geometry_evaluation, DerivativeOfCurvatureAlongTheArc)
{
    test_support::geometry_globals g;
    bound_curve curve(&g, KSV3_GT_PARAMETRIC_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -2.0, 2.0);
    curve.data->third_derivative = [](double) { return KSV3_vec_3d(0, 0, 0); };
    for (double t : {-1.0, 0.0, 0.5, 1.5}) {
        double derivative = 1.0;
        ASSERT_TRUE(curve.geometry.curvature_derivative(&derivative, t, KSV3_DS_NO_DISCONTINUITY));
        EXPECT_NEAR(derivative, -24 * t / std::pow(1 + 4 * t * t, 3), 1e-12) << t;
    }

    bound_curve ellipse(&g, KSV3_GT_ELLIPSE, helix, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    ellipse.data->major_radius = 2.0;
    ellipse.data->minor_radius = 2.0;
    double derivative = 1.0;
    for (double t : {0.3, 1.0, 4.0}) {
        ASSERT_TRUE(ellipse.geometry.curvature_derivative(&derivative, t, KSV3_DS_NO_DISCONTINUITY));
        EXPECT_EQ(derivative, 0.0);
    }
    // Collapsed onto its major axis: sharp only at the ends of that axis.
    ellipse.data->minor_radius = 0.0;
    const double accuracy = 1000 * eps * 0.2;
    for (double t : {0.0, pi, 2 * pi, 3 * pi}) {
        ASSERT_TRUE(ellipse.geometry.curvature_derivative(&derivative, t, KSV3_DS_NO_DISCONTINUITY));
        EXPECT_NEAR(derivative * accuracy * accuracy, 1.0, 1e-12) << t;
    }
    ASSERT_TRUE(ellipse.geometry.curvature_derivative(&derivative, 1.0, KSV3_DS_NO_DISCONTINUITY));
    EXPECT_EQ(derivative, 0.0);
}

TEST(geometry_evaluation, NumericalThirdDerivative)
{
    test_support::geometry_globals g;
    bound_curve curve(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    const double t = 0.4;
    // The difference over 100 parametric accuracies (about 1e-12).
    const KSV3_vec_3d third = curve.geometry.numerical_3rd_derivative(t, KSV3_DS_NO_DISCONTINUITY);
    EXPECT_NEAR(third.x, 2 * std::sin(t), 1e-2);
    EXPECT_NEAR(third.y, -2 * std::cos(t), 1e-2);
    EXPECT_NEAR(third.z, 0.0, 1e-12);
    // Kinds that are no curves give NaNs.
    bound_curve point(&g, KSV3_GT_POINT, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    EXPECT_TRUE(std::isnan(point.geometry.numerical_3rd_derivative(t, KSV3_DS_NO_DISCONTINUITY).x));
}

} // namespace

namespace {

TEST(geometry_evaluation, ParametricDerivativesThroughTheCurveValue)
{
    test_support::geometry_globals g;
    bound_curve curve(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    const double t = 0.6;
    KSV3_vec_3d p;
    KSV3_vec_3d first;
    KSV3_dir_3d tangent;
    KSV3_vec_3d tangent_first;
    ASSERT_TRUE(curve.geometry.parametric_derivatives(t, &p, &first, nullptr, &tangent, &tangent_first, nullptr,
                                                      nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY));
    const double speed = std::sqrt(4.25);
    EXPECT_NEAR(p.x, 2 * std::cos(t), 1e-12);
    EXPECT_NEAR(first.y, 2 * std::cos(t), 1e-12);
    EXPECT_NEAR(tangent.vec_3d().x, -2 * std::sin(t) / speed, 1e-12);
    EXPECT_NEAR(tangent.vec_3d().z, 0.5 / speed, 1e-12);
    // The tangent turns with the helix: dT/dt = (-2 cos t, -2 sin t, 0) / speed.
    EXPECT_NEAR(tangent_first.x, -2 * std::cos(t) / speed, 1e-9);
    EXPECT_NEAR(tangent_first.y, -2 * std::sin(t) / speed, 1e-9);
    EXPECT_NEAR(tangent_first.z, 0.0, 1e-9);

    bound_curve point(&g, KSV3_GT_POINT, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    EXPECT_FALSE(point.geometry.parametric_derivatives(t, &p, &first, nullptr, &tangent, nullptr, nullptr, nullptr,
                                                       nullptr, KSV3_DS_NO_DISCONTINUITY));
}

} // namespace
