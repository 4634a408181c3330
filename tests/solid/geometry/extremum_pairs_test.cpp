#include "solid/foundation/geo_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/extremum_pairs.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/help_point.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

void expect_vec(const KSV3_vec_3d& v, const KSV3_vec_3d& w)
{
    EXPECT_NEAR(v.x, w.x, 1e-14);
    EXPECT_NEAR(v.y, w.y, 1e-14);
    EXPECT_NEAR(v.z, w.z, 1e-14);
}

// A help point that only keeps a position, and clones itself.
class position_help : public KSV3_help_point {
public:
    explicit position_help(const KSV3_vec_3d& p) : KSV3_help_point(nullptr), position(p) {}
    KSV3_help_point* clone() const override { return new position_help(position); }
    KSV3_vec_3d vector() const override { return position; }
    using KSV3_help_point::set_value;
    void set_value(const KSV3_vec_3d& p) override { position = p; }

    KSV3_vec_3d position;
};

// Test values: the unit circle about z, the line y = 2 along x, or a point;
// curve tangents come from the help point's position.
class shape : public KSV3_geo_3d {
public:
    enum kind { CIRCLE, LINE, POINT };
    explicit shape(kind k) : m_kind(k) {}

    KSV3_geometry_type type() const override
    {
        return m_kind == CIRCLE ? KSV3_GT_CIRCLE : m_kind == LINE ? KSV3_GT_LINE : KSV3_GT_POINT;
    }
    bool curve_tangent(KSV3_g3_globals*, KSV3_vec_3d* tangent, KSV3_help_point* help) const override
    {
        if (m_kind == POINT || no_tangent)
            return false;
        const KSV3_vec_3d p = help->vector();
        *tangent = m_kind == CIRCLE ? KSV3_vec_3d(-p.y, p.x, 0) : KSV3_vec_3d(1, 0, 0);
        return true;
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

    kind m_kind;
    bool no_tangent = false;
};

TEST(ExtremumPairs, OrderByDistanceIsStableAndMovesTheData)
{
    // Distances 3, 1, 2, 1.
    std::vector<KSV3_vec_3d> first = {{0, 0, 0}, {5, 0, 0}, {0, 7, 0}, {1, 1, 1}};
    std::vector<KSV3_vec_3d> last = {{3, 0, 0}, {5, 1, 0}, {0, 9, 0}, {1, 1, 0}};
    int a[] = {0, 1, 2, 3};
    int b[] = {10, 11, 12, 13};
    order_by_distance(first.data(), last.data(), a, b, 4);
    const int order[] = {1, 3, 2, 0};
    const std::vector<KSV3_vec_3d> first0 = {{0, 0, 0}, {5, 0, 0}, {0, 7, 0}, {1, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a[i], order[i]);
        EXPECT_EQ(b[i], 10 + order[i]);
        expect_vec(first[i], first0[order[i]]);
    }
    // The per-pair data are optional.
    order_by_distance(first.data(), last.data(), nullptr, nullptr, 4);
    expect_vec(first[0], {5, 0, 0});
}

TEST(ExtremumPairs, TwoRadialExtremaOfConcentricFeatures)
{
    KSV3_vec_3d first[4];
    KSV3_vec_3d last[4];
    const KSV3_vec_3d c(1, 2, 3);
    EXPECT_EQ(two_radial_extrema(first, last, c, c, 1.0, 2.0, z_dir()), 4);
    const double expected[4][2] = {{-1, 2}, {-1, -2}, {1, 2}, {1, -2}};
    for (int i = 0; i < 4; ++i) {
        expect_vec(first[i], {1, 2, 3 + expected[i][0]});
        expect_vec(last[i], {1, 2, 3 + expected[i][1]});
    }
}

TEST(ExtremumPairs, FirstPairWithParallelTangents)
{
    test_support::geometry_globals g;
    const shape line(shape::LINE);
    const shape circle(shape::CIRCLE);
    // Line y = 2 against the unit circle: at (1, 0) the circle runs along y,
    // at (0, 1) along x like the line.
    const KSV3_vec_3d first[] = {{1, 2, 0}, {0, 2, 0}, {0, 2, 0}};
    const KSV3_vec_3d last[] = {{1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    position_help h1({9, 9, 9});
    position_help h2({8, 8, 8});
    EXPECT_TRUE(best_parallel_extrema(line, &g, circle, first, last, 3, &h1, &h2));
    expect_vec(h1.position, {0, 2, 0});
    expect_vec(h2.position, {0, 1, 0});

    // Every pair rejected, or none given: false, help points left.
    position_help k1({9, 9, 9});
    position_help k2({8, 8, 8});
    EXPECT_FALSE(best_parallel_extrema(line, &g, circle, first, last, 1, &k1, &k2));
    EXPECT_FALSE(best_parallel_extrema(line, &g, circle, first, last, 0, &k1, &k2));
    expect_vec(k1.position, {9, 9, 9});
    expect_vec(k2.position, {8, 8, 8});
    // A point is not a curve: its first pair is taken.
    const shape point(shape::POINT);
    EXPECT_TRUE(best_parallel_extrema(point, &g, circle, first, last, 3, &k1, &k2));
    expect_vec(k2.position, {1, 0, 0});
}

TEST(ExtremumPairs, ClosestToParallelAmongPairsAtOneDistance)
{
    test_support::geometry_globals g;
    const shape line(shape::LINE);
    const shape circle(shape::CIRCLE);
    const double r = std::sqrt(0.5);
    // All three at distance 1 from the line's point to the circle's point;
    // the circle's tangent at (0, 1) is along x (angle 0), at (r, r) at 45°,
    // at (1, 0) along y. The fourth pair is farther and is never looked at.
    const KSV3_vec_3d first[] = {{2, 0, 0}, {r, r + 1, 0}, {0, 2, 0}, {0, 5, 0}};
    const KSV3_vec_3d last[] = {{1, 0, 0}, {r, r, 0}, {0, 1, 0}, {0, -1, 0}};
    position_help h1({9, 9, 9});
    position_help h2({8, 8, 8});
    EXPECT_TRUE(closest_extrema_dir_corrected(line, &g, circle, first, last, 4, &h1, &h2));
    expect_vec(h1.position, {0, 2, 0});
    expect_vec(h2.position, {0, 1, 0});
    // Only the first two at one distance: the 45° pair wins over 90°.
    const KSV3_vec_3d first2[] = {{2, 0, 0}, {r, r + 1, 0}, {0, 2.5, 0}};
    EXPECT_TRUE(closest_extrema_dir_corrected(line, &g, circle, first2, last, 3, &h1, &h2));
    expect_vec(h2.position, {r, r, 0});

    // A point against a curve: pair 0 without tangents.
    const shape point(shape::POINT);
    EXPECT_TRUE(closest_extrema_dir_corrected(point, &g, circle, first, last, 4, &h1, &h2));
    expect_vec(h2.position, {1, 0, 0});
    // No tangent at pair 0: false, help points left.
    shape blind(shape::CIRCLE);
    blind.no_tangent = true;
    position_help k1({9, 9, 9});
    position_help k2({8, 8, 8});
    EXPECT_FALSE(closest_extrema_dir_corrected(line, &g, blind, first, last, 4, &k1, &k2));
    expect_vec(k1.position, {9, 9, 9});
    expect_vec(k2.position, {8, 8, 8});
}

} // namespace

namespace {

// A help point on the circle x^2 + y^2 = 1 that keeps its angle as its
// parameter, or only its position when parametric is false.
class angle_help : public KSV3_help_point {
public:
    angle_help(const KSV3_vec_3d& p, bool parametric) : KSV3_help_point(nullptr), m_parametric(parametric)
    {
        set_value(p);
    }
    KSV3_help_point* clone() const override { return new angle_help(position, m_parametric); }
    KSV3_vec_3d vector() const override { return position; }
    bool has_parameter() const override { return m_parametric; }
    bool has_uv_parameters() const override { return false; }
    double parameter() const override { return angle; }
    // A help point tied to a circle reads and writes that circle's own
    // parameter; an untied one measures the angle about z.
    void tie_to(KSV3_g3_globals* g, const KSV3_cir_3d* circle)
    {
        m_g = g;
        m_circle = circle;
        set_value(position);
    }
    void set_value(double t) override
    {
        if (m_circle == nullptr)
            return;
        angle = t;
        m_circle->curve_evaluator(m_g, t, &position, nullptr, nullptr, nullptr, KSV3_discontinuity_side{});
    }
    void set_value(const KSV3_help_point& other) override { set_value(other.vector()); }
    void set_value(const KSV3_vec_3d& p) override
    {
        position = p;
        if (m_circle != nullptr) {
            angle = m_circle->parameter_point(m_g, p);
            return;
        }
        angle = std::atan2(p.y, p.x);
        if (angle < 0.0)
            angle += 2.0 * std::acos(-1.0);
    }

    KSV3_vec_3d position;
    double angle = 0.0;

private:
    bool m_parametric;
    KSV3_g3_globals* m_g = nullptr;
    const KSV3_cir_3d* m_circle = nullptr;
};

TEST(ExtremumPairs, BestExtremaNearestTheHelpPoints)
{
    test_support::geometry_globals g;
    // The unit circle about z with X = x, parametric on [0, 2 pi).
    const KSV3_cir_3d circle(&g, KSV3_ray_3d({0, 0, 0}, small_normal({0, 0, 1})), 1.0, small_normal({1, 0, 0}),
                             small_normal({0, 1, 0}));
    const shape point(shape::POINT);
    // Candidates at angles 6.2 (just below 2 pi) and 1.0.
    const KSV3_vec_3d first[] = {{std::cos(6.2), std::sin(6.2), 0}, {std::cos(1.0), std::sin(1.0), 0}};
    const KSV3_vec_3d last[] = {{5, 0, 0}, {5, 0, 0}};

    // By parameter, the short way round: 0.05 is nearer 6.2 than 1.0.
    angle_help h1({std::cos(0.05), std::sin(0.05), 0}, true);
    angle_help h2({5, 0, 0}, false);
    EXPECT_TRUE(best_extrema(circle, &g, point, first, last, 2, &h1, &h2, false));
    EXPECT_NEAR(h1.angle, 6.2, 1e-12);

    // By position alone the nearer point wins too, from near angle 1.
    angle_help p1({std::cos(0.9), std::sin(0.9), 0}, false);
    angle_help p2({5, 0, 0}, false);
    EXPECT_TRUE(best_extrema(circle, &g, point, first, last, 2, &p1, &p2, false));
    expect_vec(p1.position, first[1]);

    // No candidates: false, help points left.
    angle_help k1({0, 1, 0}, true);
    angle_help k2({5, 0, 0}, false);
    EXPECT_FALSE(best_extrema(circle, &g, point, first, last, 0, &k1, &k2, false));
    expect_vec(k1.position, {0, 1, 0});

    // Two candidates scoring alike: the later one only when it is no wider
    // than the help points are now.
    const KSV3_vec_3d tie_first[] = {{0, 1, 0}, {0, 1, 0}};
    const KSV3_vec_3d wide[] = {{1, 1, 0}, {4, 1, 0}};
    const KSV3_vec_3d narrow[] = {{4, 1, 0}, {1, 1, 0}};
    angle_help t1({0, 1, 0}, false);
    angle_help t2({2.5, 1, 0}, false); // equally far from both partners, 2.5 apart now
    EXPECT_TRUE(best_extrema(circle, &g, point, tie_first, wide, 2, &t1, &t2, false));
    expect_vec(t2.position, {1, 1, 0});
    t2.set_value(KSV3_vec_3d(2.5, 1, 0));
    EXPECT_TRUE(best_extrema(circle, &g, point, tie_first, narrow, 2, &t1, &t2, false));
    expect_vec(t2.position, {1, 1, 0});
}

TEST(ExtremumPairs, CircleMinimumApproachAndTurningPairs)
{
    test_support::geometry_globals g;
    const KSV3_dir_3d z = small_normal({0, 0, 1});
    // Coplanar circles of radii 2 and 3 whose centres are 10 apart.
    const KSV3_cir_3d small(&g, KSV3_vec_3d(0, 0, 0), z, 2.0);
    const KSV3_cir_3d large(&g, KSV3_vec_3d(10, 0, 0), z, 3.0);
    angle_help h1({0, 5, 0}, false);
    angle_help h2({0, 5, 0}, false);
    // Not best: the nearest pair.
    EXPECT_TRUE(small.minimum_approach(&g, &h1, &h2, large, false, false));
    expect_vec(h1.position, {2, 0, 0});
    expect_vec(h2.position, {7, 0, 0});
    // Best: the pair nearest where the help points are, here the far one.
    h1.set_value(KSV3_vec_3d(-1.9, 0.2, 0));
    h2.set_value(KSV3_vec_3d(12.9, -0.3, 0));
    EXPECT_TRUE(small.minimum_approach(&g, &h1, &h2, large, true, false));
    expect_vec(h1.position, {-2, 0, 0});
    expect_vec(h2.position, {13, 0, 0});

    // Against a line the line's own pairs: over the plane, 5 from the axis.
    const KSV3_ray_3d over({7, 5, 3}, small_normal({1, 0, 0}));
    EXPECT_TRUE(small.minimum_approach(&g, &h1, &h2, over, false, false));
    expect_vec(h1.position, {0, 2, 0});
    expect_vec(h2.position, {0, 5, 3});

    // Circles in general position turn to the extremum pair nearest the
    // help points. With the circle of radius 1 in x = 5 about the x axis the
    // squared distance is 30 - 20 cos t - 4 sin t cos s: stationary at
    // tan t = 0.2 against s = 0, the nearest pair.
    const KSV3_cir_3d facing(&g, KSV3_vec_3d(5, 0, 0), small_normal({1, 0, 0}), 1.0);
    angle_help s1({1.9, 0.1, 0}, false);
    angle_help s2({5, 0.9, 0.2}, false);
    angle_help o1({0, 0, 0}, false);
    angle_help o2({0, 0, 0}, false);
    s1.tie_to(&g, &small);
    o1.tie_to(&g, &small);
    s2.tie_to(&g, &facing);
    o2.tie_to(&g, &facing);
    EXPECT_TRUE(small.turning_point(&g, &s1, facing, &s2, &o1, &o2, nullptr, false, nullptr));
    const double t = std::atan(0.2);
    EXPECT_NEAR(o1.position.x, 2 * std::cos(t), 1e-9);
    EXPECT_NEAR(o1.position.y, 2 * std::sin(t), 1e-9);
    EXPECT_NEAR(o2.position.y, 1.0, 1e-9);
    EXPECT_NEAR(o2.position.z, 0.0, 1e-9);
    // From near the other end of the first circle, the pair about (-2, 0, 0)
    // against s = pi/2: 30 + 20 = 50, at the top of the second circle.
    s1.set_value(KSV3_vec_3d(-1.95, 0.05, 0));
    s2.set_value(KSV3_vec_3d(5, 0.1, 0.95));
    EXPECT_TRUE(small.turning_point(&g, &s1, facing, &s2, &o1, &o2, nullptr, false, nullptr));
    EXPECT_NEAR(o1.position.x, -2.0, 1e-9);
    EXPECT_NEAR(o1.position.y, 0.0, 1e-9);
    EXPECT_NEAR(o2.position.z, 1.0, 1e-9);
}

} // namespace
