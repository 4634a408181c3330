#include "solid/geometry/par_3d.h"

#include "closed_form_curve.h"
#include "geometry_test_globals.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "test_help_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using test_support::bound_curve;
using test_support::parameter_help;

constexpr double pi = std::numbers::pi;

// The circle of radius 2 about the z axis, as a curve of the host.
void ring(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(2 * std::cos(t), 2 * std::sin(t), 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(-2 * std::sin(t), 2 * std::cos(t), 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(-2 * std::cos(t), -2 * std::sin(t), 0);
}

// The straight line (t, 3, 0.5).
void straight(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(t, 3, 0.5);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, 0, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 0, 0);
}

// The straight line (t, -1, 0), below the parabola's vertex.
void below(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    straight(t, p, first, second);
    if (p != nullptr)
        *p = KSV3_vec_3d(t, -1, 0);
}

// The x axis, touching the parabola at its vertex.
void x_axis_curve(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    straight(t, p, first, second);
    if (p != nullptr)
        *p = KSV3_vec_3d(t, 0, 0);
}

// The parabola (t, t², 0).
void parabola(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(t, t * t, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, 2 * t, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 2, 0);
}

// The helix (2 cos t, 2 sin t, t/2), of speed sqrt(4.25).
void helix(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    ring(t, p, first, second);
    if (p != nullptr)
        p->z = 0.5 * t;
    if (first != nullptr)
        first->z = 0.5;
}

// The unit circle at the uneven angle t + sin(t) / 2: the arc from a to b
// is (b - a) + (sin b - sin a) / 2.
void uneven_circle(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    const double phi = t + 0.5 * std::sin(t);
    const double d1 = 1 + 0.5 * std::cos(t);
    const KSV3_vec_3d radial(std::cos(phi), std::sin(phi), 0);
    const KSV3_vec_3d across(-std::sin(phi), std::cos(phi), 0);
    if (p != nullptr)
        *p = radial;
    if (first != nullptr)
        *first = d1 * across;
    if (second != nullptr)
        *second = -0.5 * std::sin(t) * across - d1 * d1 * radial;
}

void expect_vec(const KSV3_vec_3d& got, const KSV3_vec_3d& want, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// A turning-point search from t0 (and s0 on the other): the found t and the
// point written on the other.
struct turning {
    bool found;
    double t;
    double s;
    KSV3_vec_3d on_other;
};

turning turn(KSV3_g3_globals* g, const KSV3_par_3d& curve, const KSV3_geo_3d& other, double t0, double s0 = 0.0)
{
    parameter_help h1;
    parameter_help h2;
    parameter_help h3;
    parameter_help h4;
    h1.t = t0;
    h2.t = s0;
    h3.t = -100.0;
    h4.t = -100.0;
    const bool found = curve.turning_point(g, &h1, other, &h2, &h3, &h4, nullptr, false, nullptr);
    return {found, h3.t, h4.t, h4.position};
}

TEST(par_3d_searches, TurningPointsWithAnalyticValues)
{
    test_support::geometry_globals g;
    bound_curve ring_curve(&g, KSV3_GT_PARAMETRIC_CURVE, ring, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    bound_curve parabola_curve(&g, KSV3_GT_PARAMETRIC_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -2.0, 2.0);
    const KSV3_par_3d on_ring(&ring_curve.geometry);
    const KSV3_par_3d on_parabola(&parabola_curve.geometry);

    // Towards a point: the nearest point of the ring lies on the point's
    // meridian; a point on the curve is its own turning point.
    const KSV3_pos_3d above(5, 0, 3);
    turning r = turn(&g, on_ring, above, 0.3);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.t, 0.0, 1e-9);
    expect_vec(r.on_other, {5, 0, 3});
    const KSV3_pos_3d on(2 * std::cos(0.4), 2 * std::sin(0.4), 0);
    r = turn(&g, on_ring, on, 0.4);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.t, 0.4, 1e-12);

    // Towards the line (s, 0, 1): the distance² 4 sin² t + 1 turns at pi/2.
    const KSV3_ray_3d line(KSV3_vec_3d(0, 0, 1), x_dir());
    r = turn(&g, on_ring, line, 1.3);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.t, pi / 2, 1e-9);
    expect_vec(r.on_other, {0, 0, 1});

    // A plane of normal y: the parabola's tangent lies in it at the vertex.
    const KSV3_pla_3d plane(KSV3_vec_3d(0, -1, 0), y_dir());
    r = turn(&g, on_parabola, plane, 0.4);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.t, 0.0, 1e-9);
    expect_vec(r.on_other, {0, -1, 0});

    // Sphere and cylinder about (5, 0, 0), radius 1: the ring turns at t = 0
    // and the other's point is (4, 0, 0).
    const KSV3_sph_3d sphere(KSV3_vec_3d(5, 0, 0), 1.0);
    r = turn(&g, on_ring, sphere, 0.2);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.t, 0.0, 1e-9);
    expect_vec(r.on_other, {4, 0, 0});
    const KSV3_cyl_3d cylinder(KSV3_ray_3d(KSV3_vec_3d(5, 0, 0), z_dir()), 1.0);
    r = turn(&g, on_ring, cylinder, 0.2);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.t, 0.0, 1e-9);
    expect_vec(r.on_other, {4, 0, 0});
}

TEST(par_3d_searches, TurningPointsWithCurves)
{
    test_support::geometry_globals g;
    bound_curve line_curve(&g, KSV3_GT_PARAMETRIC_CURVE, straight, KSV3_PARAMETRIC_BOUNDED, -10.0, 10.0);
    bound_curve parabola_curve(&g, KSV3_GT_PARAMETRIC_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -2.0, 2.0);
    bound_curve below_curve(&g, KSV3_GT_PARAMETRIC_CURVE, below, KSV3_PARAMETRIC_BOUNDED, -10.0, 10.0);
    const KSV3_par_3d on_line(&line_curve.geometry);
    const KSV3_par_3d on_parabola(&parabola_curve.geometry);
    const KSV3_par_3d on_below(&below_curve.geometry);

    // The line (t, 3, 0.5) and the unit circle about z turn at t = 0 and at
    // the circle's point (0, 1, 0).
    const KSV3_cir_3d circle(&g, KSV3_vec_3d(0, 0, 0), z_dir(), 1.0);
    const double near_top = circle.parameter_point(&g, KSV3_vec_3d(0.3, 1, 0));
    turning r = turn(&g, on_line, circle, 0.3, near_top);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.t, 0.0, 1e-9);
    KSV3_vec_3d top;
    circle.curve_evaluator(&g, r.s, &top, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(top, {0, 1, 0});

    // The parabola and the line (s, -1, 0) turn at both vertices.
    r = turn(&g, on_parabola, on_below, 0.3, 0.5);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.t, 0.0, 1e-9);
    EXPECT_NEAR(r.s, 0.0, 1e-9);
}

TEST(par_3d_searches, MinimumApproach)
{
    test_support::geometry_globals g;
    bound_curve ring_curve(&g, KSV3_GT_PARAMETRIC_CURVE, ring, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    bound_curve line_curve(&g, KSV3_GT_PARAMETRIC_CURVE, straight, KSV3_PARAMETRIC_BOUNDED, -10.0, 10.0);
    bound_curve parabola_curve(&g, KSV3_GT_PARAMETRIC_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -2.0, 2.0);
    bound_curve below_curve(&g, KSV3_GT_PARAMETRIC_CURVE, below, KSV3_PARAMETRIC_BOUNDED, -10.0, 10.0);
    bound_curve axis_curve(&g, KSV3_GT_PARAMETRIC_CURVE, x_axis_curve, KSV3_PARAMETRIC_BOUNDED, -10.0, 10.0);
    const KSV3_par_3d on_ring(&ring_curve.geometry);
    const KSV3_par_3d on_line(&line_curve.geometry);
    const KSV3_par_3d on_parabola(&parabola_curve.geometry);
    const KSV3_par_3d on_below(&below_curve.geometry);
    const KSV3_par_3d on_axis(&axis_curve.geometry);

    parameter_help mine;
    parameter_help theirs;
    // A line along z through (5, 0, 0): nearest at t = 0.
    mine.t = 0.3;
    EXPECT_TRUE(on_ring.minimum_approach(&g, &mine, &theirs, KSV3_ray_3d(KSV3_vec_3d(5, 0, 0), z_dir()), false, false));
    EXPECT_NEAR(mine.t, 0.0, 1e-9);
    expect_vec(theirs.position, {5, 0, 0});

    // The unit circle about z: nearest to the line (t, 3, 0.5) at (0, 1, 0).
    mine.t = 0.7;
    const KSV3_cir_3d circle(&g, KSV3_vec_3d(0, 0, 0), z_dir(), 1.0);
    EXPECT_TRUE(on_line.minimum_approach(&g, &mine, &theirs, circle, false, false));
    EXPECT_NEAR(mine.t, 0.0, 1e-9);
    expect_vec(theirs.position, {0, 1, 0});

    // Two curves: the parabola and the line below its vertex.
    mine.t = 0.3;
    theirs.t = 0.5;
    EXPECT_TRUE(on_parabola.minimum_approach(&g, &mine, &theirs, on_below, false, false));
    EXPECT_NEAR(mine.t, 0.0, 1e-9);
    EXPECT_NEAR(theirs.t, 0.0, 1e-9);
    // Curves that touch at the starts: the evaluation fails there, but the
    // starts are accepted as they are.
    mine.t = 0.0;
    theirs.t = 0.0;
    EXPECT_TRUE(on_parabola.intersect_par(&g, on_axis, &mine, &theirs));
    EXPECT_EQ(mine.t, 0.0);
    EXPECT_EQ(theirs.t, 0.0);

    // A plane is no curve to approach.
    mine.t = 0.3;
    EXPECT_FALSE(
        on_ring.minimum_approach(&g, &mine, &theirs, KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), z_dir()), false, false));
    EXPECT_EQ(mine.t, 0.3);
}

TEST(par_3d_searches, CurveLengthPoints)
{
    test_support::geometry_globals g;
    bound_curve spiral(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    const KSV3_par_3d on_spiral(&spiral.geometry);
    const double speed = std::sqrt(4.25);
    double length = 0.0;
    ASSERT_TRUE(on_spiral.curve_length(-2.0, 0.5, &length));
    EXPECT_NEAR(length, 2.5 * speed, 1e-10);
    double t = 0.0;
    ASSERT_TRUE(on_spiral.curve_length_point(&g, -2.0, 2.5 * speed, false, nullptr, &t));
    EXPECT_NEAR(t, 0.5, 1e-9);
    ASSERT_TRUE(on_spiral.curve_length_point(&g, 0.5, 2.5 * speed, true, nullptr, &t));
    EXPECT_NEAR(t, -2.0, 1e-9);

    // Three whole periods and the arc from 0.5 to 0.75.
    bound_curve uneven(&g, KSV3_GT_PARAMETRIC_CURVE, uneven_circle, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi);
    const KSV3_par_3d on_uneven(&uneven.geometry);
    const double arc = 0.25 + 0.5 * (std::sin(0.75) - std::sin(0.5));
    ASSERT_TRUE(on_uneven.curve_length_point(&g, 0.5, 6 * pi + arc, false, nullptr, &t));
    EXPECT_NEAR(t, 0.75 + 6 * pi, 1e-9);
}

} // namespace
