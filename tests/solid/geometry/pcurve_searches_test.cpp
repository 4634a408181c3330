#include "solid/foundation/geo_3d.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/pcurve_searches.h"
#include "solid/geometry/ray_3d.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The circle of radius 2 about the z axis (periodic over [0, 2π)), the
// segment (t, 0, 0) over [0, 1], or the line (t, 3, 0.5) over [-10, 10].
class test_curve : public KSV3_geo_3d {
public:
    enum shape { CIRCLE, SEGMENT, LINE };
    explicit test_curve(bool circle) : m_shape(circle ? CIRCLE : SEGMENT) {}
    explicit test_curve(shape s) : m_shape(s) {}

    void curve_evaluator(KSV3_g3_globals*, double t, KSV3_vec_3d* p, KSV3_vec_3d* d1, KSV3_vec_3d* d2, KSV3_vec_3d* d3,
                         KSV3_discontinuity_side) const override
    {
        const double c = std::cos(t);
        const double s = std::sin(t);
        const bool circle = m_shape == CIRCLE;
        const KSV3_vec_3d straight = m_shape == LINE ? KSV3_vec_3d(t, 3, 0.5) : KSV3_vec_3d(t, 0, 0);
        const KSV3_vec_3d v[4] = {circle ? KSV3_vec_3d(2 * c, 2 * s, 0) : straight,
                                  circle ? KSV3_vec_3d(-2 * s, 2 * c, 0) : KSV3_vec_3d(1, 0, 0),
                                  circle ? KSV3_vec_3d(-2 * c, -2 * s, 0) : KSV3_vec_3d(0, 0, 0),
                                  circle ? KSV3_vec_3d(2 * s, -2 * c, 0) : KSV3_vec_3d(0, 0, 0)};
        KSV3_vec_3d* out[4] = {p, d1, d2, d3};
        for (int k = 0; k < 4; ++k) {
            if (out[k] != nullptr)
                *out[k] = v[k];
        }
    }
    KSV3_parametric_type parametric_limits(double* low, double* high) const override
    {
        *low = m_shape == LINE ? -10.0 : 0.0;
        *high = m_shape == CIRCLE ? 2 * pi : m_shape == LINE ? 10.0 : 1.0;
        return m_shape == CIRCLE ? KSV3_PARAMETRIC_PERIODIC : KSV3_PARAMETRIC_BOUNDED;
    }
    bool turning_point(KSV3_g3_globals*, KSV3_help_point*, const KSV3_geo_3d&, KSV3_help_point*, KSV3_help_point*,
                       KSV3_help_point*, KSV3_nr_info*, bool, KSV3_nr_data_manager*) const override
    {
        return false;
    }
    using KSV3_geo_3d::near_point;
    bool near_point(KSV3_g3_globals*, KSV3_vec_3d*, KSV3_vec_3d*, const KSV3_geo_3d&, bool) const override
    {
        return false;
    }

private:
    shape m_shape;
};

void expect_vec(const KSV3_vec_3d& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-9);
    EXPECT_NEAR(v.y, y, 1e-9);
    EXPECT_NEAR(v.z, z, 1e-9);
}

TEST(PcurveSearches, TurningPointsTowardsAPoint)
{
    test_support::geometry_globals g;
    const test_curve circle(true);
    struct point_case {
        KSV3_vec_3d point;
        double t0;
        double t; // the nearest root of (P - c)·T = 0
    };
    const point_case cases[] = {
        {{5, 0, 1}, 0.3, 0.0},
        {{0, -3, 0}, 4.0, 1.5 * pi},
        {{2 * std::cos(1.0), 2 * std::sin(1.0), 0}, 1.0, 1.0}, // on the curve: at once
        {{-1, 0, 4}, 2.8, pi},
    };
    for (const point_case& c : cases) {
        KSV3_vec_3d position;
        double t = -99.0;
        EXPECT_TRUE(pcurve_point_turning_point(&g, c.point, c.t0, circle, &position, nullptr, &t));
        EXPECT_NEAR(t, c.t, 1e-9);
        expect_vec(position, 2 * std::cos(c.t), 2 * std::sin(c.t), 0);
    }
}

TEST(PcurveSearches, BoundStopsCountOnlyWhenAskedFor)
{
    test_support::geometry_globals g;
    const test_curve segment(false);
    // The foot of (5, 1, 0) lies at t = 5, beyond the segment's end.
    KSV3_vec_3d position;
    double t = -99.0;
    KSV3_nr_info quiet;
    EXPECT_FALSE(pcurve_point_turning_point(&g, KSV3_vec_3d(5, 1, 0), 0.5, segment, &position, &quiet, &t));
    expect_vec(position, 5, 1, 0);
    EXPECT_EQ(t, 0.5);
    KSV3_nr_info reported;
    reported.report_bound_stop = true;
    EXPECT_TRUE(pcurve_point_turning_point(&g, KSV3_vec_3d(5, 1, 0), 0.5, segment, &position, &reported, &t));
    EXPECT_NEAR(t, 1.0, 1e-12);
    expect_vec(position, 1, 0, 0);
}

TEST(PcurveSearches, TurningPointsTowardsALine)
{
    test_support::geometry_globals g;
    const test_curve circle(true);
    struct line_case {
        KSV3_vec_3d point;
        KSV3_vec_3d direction;
        double t0;
        double t;
    };
    const line_case cases[] = {
        // Along x at height 3: w·T = -sin 2t, the nearest root to 1.3 is π/2.
        {{0, 0, 3}, {1, 0, 0}, 1.3, 0.5 * pi},
        // Along z through (0, 5, 0): w·T = 5 cos t.
        {{0, 5, 0}, {0, 0, 1}, 1.0, 0.5 * pi},
        {{0, 5, 0}, {0, 0, 1}, 4.2, 1.5 * pi},
    };
    for (const line_case& c : cases) {
        const KSV3_ray_3d line(c.point, normal(&g, c.direction));
        KSV3_vec_3d position;
        double t = -99.0;
        EXPECT_TRUE(pcurve_line_turning_point(&g, line, c.t0, circle, &position, nullptr, &t));
        EXPECT_NEAR(t, c.t, 1e-9);
        expect_vec(position, 2 * std::cos(c.t), 2 * std::sin(c.t), 0);
    }
}

TEST(PcurveSearches, ResidualsOfTheLineData)
{
    test_support::geometry_globals g;
    const test_curve circle(true);
    const KSV3_ray_3d line(KSV3_vec_3d(0, 5, 0), normal(&g, KSV3_vec_3d(0, 0, 1)));
    KSV3_pcurve_line_data data(&g, nullptr, circle, line);
    // w = (-2 cos t, 5 - 2 sin t, 0), T = (-sin t, cos t, 0): w·T = 5 cos t.
    for (double t : {0.2, 1.0, 2.5}) {
        double f = 0.0;
        double df = 0.0;
        data.set_tangency_mode(false);
        ASSERT_TRUE(data.evaluate(&f, &df, t));
        EXPECT_NEAR(f, 5 * std::cos(t), 1e-13);
        EXPECT_NEAR(df, -5 * std::sin(t), 1e-13);
        // Tangency mode: 5 cos t / |w| with |w|² = 29 - 20 sin t.
        data.set_tangency_mode(true);
        ASSERT_TRUE(data.evaluate(&f, &df, t));
        const double w = std::sqrt(29 - 20 * std::sin(t));
        EXPECT_NEAR(f, 5 * std::cos(t) / w, 1e-13);
        const double dw = -10 * std::cos(t) / w;
        EXPECT_NEAR(df, (-5 * std::sin(t) * w - 5 * std::cos(t) * dw) / (w * w), 1e-12);
    }
}

TEST(PcurveSearches, PlaneAndLineApproachResiduals)
{
    test_support::geometry_globals g;
    const test_curve circle(true);
    // T·N with N = x: -sin t, derivative -cos t.
    KSV3_pcurve_plane_data plane(&g, nullptr, KSV3_vec_3d(0, 0, 0), normal(&g, KSV3_vec_3d(1, 0, 0)), circle);
    double f = 0.0;
    double df = 0.0;
    ASSERT_TRUE(plane.evaluate(&f, &df, 0.7));
    EXPECT_NEAR(f, -std::sin(0.7), 1e-15);
    EXPECT_NEAR(df, -std::cos(0.7), 1e-15);
    EXPECT_TRUE(plane.acceptable(1e-12));
    EXPECT_FALSE(plane.converged(1e-12));

    // The line along z through (0, 5, 0): e = (-2 cos t, 5 - 2 sin t, 0) and
    // f = e·e' = ½ d|e|²/dt = -10 cos t.
    const KSV3_ray_3d line(KSV3_vec_3d(0, 5, 0), normal(&g, KSV3_vec_3d(0, 0, 1)));
    KSV3_pc_ray_int_data approach(&g, nullptr, circle, line);
    ASSERT_TRUE(approach.evaluate(&f, &df, 0.4));
    EXPECT_NEAR(f, -10 * std::cos(0.4), 1e-13);
    EXPECT_NEAR(df, 10 * std::sin(0.4), 1e-13);
    EXPECT_TRUE(approach.converged_at(0.5 * pi));
    EXPECT_FALSE(approach.converged_at(0.4));
    double t = 0.0;
    KSV3_nr_info info;
    KSV3_pc_ray_int_data solved(&g, &info, circle, line);
    EXPECT_TRUE(KSV3_newton_raphson(&t, &solved, 1.2));
    EXPECT_NEAR(t, 0.5 * pi, 1e-9);
}

TEST(PcurveSearches, CurvePairSearches)
{
    test_support::geometry_globals g;
    const test_curve circle(true);
    const test_curve line(test_curve::LINE);
    // The circle of radius 2 and the line (s, 3, 0.5): closest at (0, 2, 0)
    // and (0, 3, 0.5), that is u = π/2, s = 0.
    double u = 0.0;
    double v = 0.0;
    KSV3_pc_pc_int_data approach(&g, nullptr, circle, line);
    EXPECT_TRUE(KSV3_newton_raphson(&u, &v, &approach, 1.2, 0.4, KSV3_current_accuracy()));
    EXPECT_NEAR(u, 0.5 * pi, 1e-9);
    EXPECT_NEAR(v, 0.0, 1e-9);
    KSV3_pc_pc_tp_data turning(&g, nullptr, circle, line, 1.2, 0.4);
    EXPECT_TRUE(KSV3_newton_raphson(&u, &v, &turning, 1.2, 0.4, KSV3_current_accuracy()));
    EXPECT_NEAR(u, 0.5 * pi, 1e-9);
    EXPECT_NEAR(v, 0.0, 1e-9);
    // Residuals against the closed forms at (u, s): D = (2 cos u - s,
    // 2 sin u - 3, -0.5), Ta = (-sin u, cos u, 0), Tb = x.
    double f1, f2, a, b, c, d;
    const double uu = 0.8;
    const double s = 0.6;
    ASSERT_TRUE(turning.evaluate(&f1, &f2, &a, &b, &c, &d, uu, s));
    EXPECT_NEAR(f1, -std::sin(uu) * (2 * std::cos(uu) - s) + std::cos(uu) * (2 * std::sin(uu) - 3), 1e-13);
    EXPECT_NEAR(f2, 2 * std::cos(uu) - s, 1e-13);
    // ∂f1/∂u = a'·Ta + D·Ta' = 2 + (s cos u + 3 sin u - 2), ∂f1/∂v = -Tb·Ta,
    // ∂f2/∂u = a'·Tb, ∂f2/∂v = -Tb·Tb.
    EXPECT_NEAR(a, s * std::cos(uu) + 3 * std::sin(uu), 1e-13);
    EXPECT_NEAR(b, std::sin(uu), 1e-13);
    EXPECT_NEAR(c, -2 * std::sin(uu), 1e-13);
    EXPECT_NEAR(d, -1.0, 1e-13);
    // Max steps: a sixtieth of the periodic search range 6π, a fortieth of 20.
    EXPECT_NEAR(turning.max_step_1(), 6 * pi / 60, 1e-13);
    EXPECT_NEAR(turning.max_step_2(), 0.5, 1e-13);
    EXPECT_FALSE(turning.stop_on_repeated_clamp());
    // Where the curves meet the intersection search cannot evaluate, but the
    // point is accepted as it stands.
    KSV3_pc_pc_int_data meeting(&g, nullptr, circle, circle);
    EXPECT_FALSE(meeting.evaluate(&f1, &f2, &a, &b, &c, &d, 0.3, 0.3));
    EXPECT_TRUE(meeting.converged_at(0.3, 0.3));
    EXPECT_FALSE(approach.converged_at(0.3, 0.3));
}

} // namespace
