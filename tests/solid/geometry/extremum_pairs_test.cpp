#include "solid/foundation/geo_3d.h"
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
