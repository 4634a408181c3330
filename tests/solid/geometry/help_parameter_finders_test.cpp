#include "solid/geometry/help_parameter_finders.h"

#include "closed_form_curve.h"
#include "geometry_test_globals.h"
#include "test_help_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using test_support::bound_curve;
using test_support::parameter_help;

constexpr double pi = std::numbers::pi;

// The parabola (t, t², 0): P' = (1, 2t, 0), P'' = (0, 2, 0), curvature
// 2 / (1 + 4t²)^(3/2).
void parabola(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(t, t * t, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, 2 * t, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 2, 0);
}

// The cubic (t, t³/3, 0): P'' = (0, 2t, 0).
void cubic(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(t, t * t * t / 3, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, t * t, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 2 * t, 0);
}

// Straight lines through the origin along (1, 3, 0) and (-1, -3, 0).
void steep(double s, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(s, 3 * s, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, 3, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 0, 0);
}

void steep_back(double s, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    steep(-s, p, first, second);
    if (first != nullptr)
        *first = KSV3_vec_3d(-1, -3, 0);
}

// The circle of radius 2 about z: curvature 1/2.
void ring(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(2 * std::cos(t), 2 * std::sin(t), 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(-2 * std::sin(t), 2 * std::cos(t), 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(-2 * std::cos(t), -2 * std::sin(t), 0);
}

struct curves {
    explicit curves(KSV3_g3_globals* g)
        : parabola_curve(g, KSV3_GT_PARAMETRIC_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -2.0, 2.0),
          cubic_curve(g, KSV3_GT_PARAMETRIC_CURVE, cubic, KSV3_PARAMETRIC_BOUNDED, -2.0, 2.0),
          steep_curve(g, KSV3_GT_PARAMETRIC_CURVE, steep, KSV3_PARAMETRIC_BOUNDED, -5.0, 5.0),
          steep_back_curve(g, KSV3_GT_PARAMETRIC_CURVE, steep_back, KSV3_PARAMETRIC_BOUNDED, -5.0, 5.0),
          ring_curve(g, KSV3_GT_PARAMETRIC_CURVE, ring, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * pi)
    {
    }
    bound_curve parabola_curve;
    bound_curve cubic_curve;
    bound_curve steep_curve;
    bound_curve steep_back_curve;
    bound_curve ring_curve;
};

using one_finder = bool (*)(bool, KSV3_geometry*, KSV3_help_point*, KSV3_geometry*, KSV3_help_point*, KSV3_help_point*,
                            KSV3_help_point*, KSV3_nr_info*);

TEST(help_parameter_finders, OneParameterFindersMatchTheTarget)
{
    test_support::geometry_globals g;
    curves c(&g);
    const double curvature_match = std::sqrt((std::cbrt(16.0) - 1) / 4); // parabola curvature 1/2
    struct row {
        const char* name;
        one_finder finder;
        bool aligned;
        KSV3_geometry* q;
        double t0;
        double expected;
        bound_curve* p;
    } rows[] = {
        // Tangent (1, 3)/sqrt(10) at t = 1.5, either sense of the target.
        {"tangent", KSV3_tangent_point, true, &c.steep_curve.geometry, 1.0, 1.5, &c.parabola_curve},
        {"tangent anti-parallel", KSV3_tangent_point, true, &c.steep_back_curve.geometry, 1.0, 1.5, &c.parabola_curve},
        {"curvature", KSV3_curv_point, true, &c.ring_curve.geometry, 0.5, curvature_match, &c.parabola_curve},
        {"first derivative", KSV3_deriv1_point, true, &c.steep_curve.geometry, 1.0, 1.5, &c.parabola_curve},
        // Opposite: P' = -Q' = (1, 3, 0).
        {"first derivative opposite", KSV3_deriv1_point, false, &c.steep_back_curve.geometry, 1.0, 1.5,
         &c.parabola_curve},
        // P'' = (0, 2t, 0) meets the parabola's (0, 2, 0) at t = 1.
        {"second derivative", KSV3_deriv2_point, true, &c.parabola_curve.geometry, 0.6, 1.0, &c.cubic_curve},
    };
    for (const row& r : rows) {
        parameter_help start_p;
        parameter_help start_q;
        parameter_help result_p;
        parameter_help result_q;
        start_p.t = r.t0;
        start_q.t = 0.3;
        KSV3_nr_info info;
        EXPECT_TRUE(r.finder(r.aligned, &r.p->geometry, &start_p, r.q, &start_q, &result_p, &result_q, &info))
            << r.name;
        EXPECT_NEAR(result_p.t, r.expected, 1e-7) << r.name;
        EXPECT_NE(info.status, 0) << r.name;
    }
}

TEST(help_parameter_finders, CurvatureAgainstALineFindsNothing)
{
    test_support::geometry_globals g;
    curves c(&g);
    bound_curve line(&g, KSV3_GT_LINE, steep, KSV3_PARAMETRIC_BOUNDED, -5.0, 5.0);
    parameter_help start_p;
    parameter_help start_q;
    parameter_help result_p;
    parameter_help result_q;
    start_p.position = KSV3_vec_3d(1, 2, 3);
    start_q.position = KSV3_vec_3d(4, 5, 6);
    EXPECT_FALSE(KSV3_curv_point(true, &c.parabola_curve.geometry, &start_p, &line.geometry, &start_q, &result_p,
                                 &result_q, nullptr));
    EXPECT_EQ(result_p.position.x, 1.0);
    EXPECT_EQ(result_q.position.z, 6.0);
}

TEST(help_parameter_finders, TwoParameterFindersMoveBoth)
{
    test_support::geometry_globals g;
    curves c(&g);
    parameter_help start_p;
    parameter_help start_q;
    parameter_help result_p;
    parameter_help result_q;

    // Parallel tangents of the parabola and the ring.
    start_p.t = 0.3;
    start_q.t = 0.4;
    ASSERT_TRUE(KSV3_tangent_points(true, &c.parabola_curve.geometry, &start_p, &c.ring_curve.geometry, &start_q,
                                    &result_p, &result_q, nullptr));
    const double t = result_p.t;
    const double s = result_q.t;
    const double tp[2] = {1 / std::hypot(1.0, 2 * t), 2 * t / std::hypot(1.0, 2 * t)};
    EXPECT_NEAR(tp[0] * -std::sin(s) + tp[1] * std::cos(s), 1.0, 1e-9);

    // Equal curvature of the parabola and the cubic (curvature
    // 2|s| / (1 + s⁴)^(3/2)).
    start_p.t = 0.5;
    start_q.t = 0.8;
    ASSERT_TRUE(KSV3_curv_points(true, &c.parabola_curve.geometry, &start_p, &c.cubic_curve.geometry, &start_q,
                                 &result_p, &result_q, nullptr));
    const double kp = 2 / std::pow(1 + 4 * result_p.t * result_p.t, 1.5);
    const double sq = result_q.t;
    const double kq = 2 * std::fabs(sq) / std::pow(1 + sq * sq * sq * sq, 1.5);
    EXPECT_NEAR(kp, kq, 1e-9);

    // Equal first derivatives of the parabola and the steep line: t = 1.5.
    start_p.t = 1.0;
    start_q.t = 0.0;
    ASSERT_TRUE(KSV3_deriv1_points(true, &c.parabola_curve.geometry, &start_p, &c.steep_curve.geometry, &start_q,
                                   &result_p, &result_q, nullptr));
    EXPECT_NEAR(result_p.t, 1.5, 1e-6);
}

} // namespace

namespace {

TEST(help_parameter_finders, CurvatureDirectionsAndVectors)
{
    test_support::geometry_globals g;
    curves c(&g);
    parameter_help start_p;
    parameter_help start_q;
    parameter_help result_p;
    parameter_help result_q;

    // The ring's principal normal at pi/2 is (0, -1, 0); opposed, (0, 1, 0)
    // is the parabola's at its vertex.
    start_p.t = 0.4;
    start_q.t = pi / 2;
    EXPECT_TRUE(KSV3_curvature_direction_point(false, &c.parabola_curve.geometry, &start_p, &c.ring_curve.geometry,
                                               &start_q, &result_p, &result_q, nullptr));
    EXPECT_NEAR(result_p.t, 0.0, 1e-5);

    // Against a line the cubic is driven to its inflection.
    bound_curve line(&g, KSV3_GT_LINE, steep, KSV3_PARAMETRIC_BOUNDED, -5.0, 5.0);
    start_p.t = 0.4;
    EXPECT_TRUE(KSV3_curvature_vector_point(true, &c.cubic_curve.geometry, &start_p, &line.geometry, &start_q,
                                            &result_p, &result_q, nullptr));
    EXPECT_NEAR(result_p.t, 0.0, 1e-5);

    // Both moved: the parabola's curvature vector (-4t, 2, 0) / (1 + 4t²)²
    // meets the ring's -(cos s, sin s, 0) / 2.
    start_p.t = 0.5;
    start_q.t = 1.8;
    ASSERT_TRUE(KSV3_curvature_vector_points(true, &c.parabola_curve.geometry, &start_p, &c.ring_curve.geometry,
                                             &start_q, &result_p, &result_q, nullptr));
    const double t = result_p.t;
    const double s = result_q.t;
    // The residual is the squared difference, acceptable within resabs, so
    // the vectors agree to its square root.
    const double scale = (1 + 4 * t * t) * (1 + 4 * t * t);
    EXPECT_NEAR(-4 * t / scale, -std::cos(s) / 2, 1e-4);
    EXPECT_NEAR(2 / scale, -std::sin(s) / 2, 1e-4);

    // Principal normals opposed: the ring's -(cos s, sin s, 0) against the
    // parabola's (-4t, 2, 0) / |.|.
    start_p.t = 0.3;
    start_q.t = 1.2;
    ASSERT_TRUE(KSV3_curvature_direction_points(false, &c.parabola_curve.geometry, &start_p, &c.ring_curve.geometry,
                                                &start_q, &result_p, &result_q, nullptr));
    const double tt = result_p.t;
    const double ss = result_q.t;
    const double norm = std::hypot(4 * tt, 2.0);
    EXPECT_NEAR((-4 * tt / norm) * std::cos(ss) + (2 / norm) * std::sin(ss), 1.0, 1e-6);
}

} // namespace
