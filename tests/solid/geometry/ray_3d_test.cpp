#include "solid/freedom/residual.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double tight = 1e-12;
constexpr double resabs = 1e-8;
constexpr double resnor = 1e-11;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct ray_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    // The x axis, shifted along itself.
    KSV3_ray_3d x_axis{KSV3_vec_3d(5, 0, 0), dir(1, 0, 0)};
};

TEST_F(ray_3d_test, distances_between_lines)
{
    struct row {
        KSV3_ray_3d other;
        double distance;
        bool nearest;
        KSV3_vec_3d on_this, on_other;
    };
    // Lines against the x axis; closest points worked by hand.
    const row rows[] = {
        {{{0, 3, 4}, dir(0, 1, 0)}, 4.0, true, {0, 0, 0}, {0, 0, 4}},              // skew, 4 apart along z
        {{{2, 0, 0}, dir(0, 1, 1)}, 0.0, true, {2, 0, 0}, {2, 0, 0}},              // crossing at (2, 0, 0)
        {{{-7, 3, 4}, dir(1, 0, 0)}, 5.0, false, {5, 0, 0}, {5, 3, 4}},            // parallel: from P
        {{{-7, 3, 4}, dir(1, 0.5 * resnor, 0)}, 5.0, false, {5, 0, 0}, {5, 3, 4}}, // just below resnor: parallel
        {{{1, 1, 2}, dir(1, 0, 1)}, 1.0, true, {-1, 0, 0}, {-1, 1, 0}},            // skew, slanted
    };
    for (const row& r : rows) {
        EXPECT_NEAR(x_axis.distance_to_ray(g, r.other), r.distance, 1e-9);
        KSV3_vec_3d on_this, on_other;
        EXPECT_EQ(x_axis.nearest_vec_to_ray(g, &on_this, &on_other, r.other, KSV3_current_accuracy()), r.nearest);
        expect_vec(on_this, r.on_this, 1e-9);
        expect_vec(on_other, r.on_other, 1e-9);
    }
}

TEST_F(ray_3d_test, intersection_codes)
{
    struct row {
        KSV3_ray_3d other;
        int result;
        KSV3_vec_3d point;
    };
    const row rows[] = {
        {{{2, 3, 3}, dir(0, 1, 1)}, 0, {2, 0, 0}},                          // crossing
        {{{0, 3, 4}, dir(0, 1, 0)}, -1, {0, 0, 2}},                         // skew: mid-perpendicular
        {{{-1, 0, 0.5 * resabs}, dir(-1, 0, 0)}, 1, {2, 0, 0.25 * resabs}}, // the same line
        {{{-1, 0, 1}, dir(1, 0, 0)}, -1, {2, 0, 0.5}},                      // parallel, apart
    };
    for (const row& r : rows) {
        KSV3_vec_3d point;
        EXPECT_EQ(x_axis.intersect_ray(g, &point, r.other, KSV3_current_accuracy()), r.result);
        expect_vec(point, r.point, 1e-9);
    }
    // Coincident only to the resolution: the level drops to 2.
    int level = 5;
    KSV3_vec_3d point;
    x_axis.intersect_ray(g, &point, {{-1, 0, 0.5 * resabs}, dir(1, 0, 0)}, KSV3_current_accuracy(&level));
    EXPECT_EQ(level, 2);
}

TEST_F(ray_3d_test, directions_from_another_line)
{
    const KSV3_ray_3d crossing({0, 0, 3}, dir(0, 1, 0));
    const KSV3_dir_3d n = x_axis.canonical_direction(g, crossing);
    expect_vec(n.vec_3d(), {0, 0, 1});
    EXPECT_NEAR(x_axis.signed_distance_to_ray(g, crossing, nullptr), -3.0, tight);
    // Parallel lines: from the other line towards this one's point.
    const KSV3_ray_3d above({0, 0, 3}, dir(-1, 0, 0));
    expect_vec(x_axis.canonical_direction(g, above).vec_3d(), {0, 0, -1});
    EXPECT_NEAR(x_axis.signed_distance_to_ray(g, above, nullptr), 3.0, tight);
    EXPECT_NEAR(above.signed_distance_to_ray(g, x_axis, nullptr), 3.0, tight);
    const KSV3_dir_3d y = dir(0, 1, 0);
    EXPECT_NEAR(x_axis.signed_distance_to_ray(g, {{0, 2, 0}, dir(1, 0, 0)}, &y), -2.0, tight);

    expect_vec(x_axis.orthogonal_vec(g, {9, 0, -2}).vec_3d(), {0, 0, -1});
    const KSV3_dir_3d any = x_axis.orthogonal_vec(g, {9, 0, 0});
    EXPECT_NEAR(any.x(), 0.0, tight);
    EXPECT_NEAR(length(any.vec_3d()), 1.0, tight);
}

TEST_F(ray_3d_test, coincidence_coplanarity_and_symmetry)
{
    EXPECT_TRUE(x_axis.coincident(g, KSV3_vec_3d(-3, 0.5 * resabs, 0), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(x_axis.coincident(g, KSV3_vec_3d(-3, 2 * resabs, 0), KSV3_current_accuracy(), nullptr));
    struct line_row {
        KSV3_ray_3d other;
        bool coincident, coplanar;
    };
    const line_row lines[] = {
        {{{-4, 0, 0}, dir(-1, 0, 0)}, true, true},          {{{-4, 0, 0}, dir(1, 1e-9, 0)}, false, true},
        {{{-4, 0, 2 * resabs}, dir(1, 0, 0)}, false, true}, {{{0, 0, 3}, dir(0, 1, 0)}, false, false}, // skew
        {{{0, 3, 3}, dir(0, 1, 1)}, false, true}, // crossing at the origin
        {{{0, 1, 3}, dir(1, 1e-3, 0)}, false, false},
    };
    for (const line_row& r : lines) {
        EXPECT_EQ(x_axis.coincident(g, r.other, KSV3_current_accuracy(), nullptr), r.coincident);
        EXPECT_EQ(x_axis.coplanar(g, r.other, nullptr), r.coplanar);
    }
    KSV3_residual skew;
    x_axis.coplanar(g, {{0, 0, 3}, dir(0, 1, 0)}, &skew);
    EXPECT_NEAR(skew.angular(), 1.0, tight); // the parallel test's sine
    EXPECT_NEAR(skew.linear(), 3.0, tight);  // parallel to the plane z = 0, 3 above it

    // With a plane: the residual sees both errors even when the first fails.
    const KSV3_pla_3d tilted_floor({0, 0, 1}, dir(0.001, 0, 1));
    KSV3_residual residual;
    EXPECT_FALSE(x_axis.coincident(g, tilted_floor, KSV3_current_accuracy(), &residual));
    EXPECT_NEAR(residual.angular(), std::fabs(dir(0.001, 0, 1).x()), tight);
    EXPECT_GT(residual.linear(), 0.99);
    EXPECT_TRUE(x_axis.coincident(g, KSV3_pla_3d({0, 7, 0}, dir(0, 0, 1)), KSV3_current_accuracy(), nullptr));

    // Mirror in the plane y = 1: the x axis goes to the line y = 2.
    const KSV3_pla_3d mirror_plane({0, 1, 0}, dir(0, 1, 0));
    const KSV3_ray_3d image = x_axis.mirror(g, mirror_plane);
    EXPECT_NEAR(image.point().y, 2.0, tight);
    EXPECT_TRUE(x_axis.symmetric(g, KSV3_ray_3d({3, 2, 0}, dir(-1, 0, 0)), mirror_plane, nullptr));
    EXPECT_FALSE(x_axis.symmetric(g, KSV3_ray_3d({3, 2, 2 * resabs}, dir(1, 0, 0)), mirror_plane, nullptr));
    EXPECT_FALSE(x_axis.symmetric(g, KSV3_ray_3d({3, 2, 0}, dir(1, 0.01, 0)), mirror_plane, nullptr));
}

TEST_F(ray_3d_test, point_within_segment)
{
    const KSV3_vec_3d a(0, 0, 0), b(4, 0, 0);
    struct row {
        KSV3_vec_3d q;
        bool inside;
    };
    // (q - a) . (q - b) against resabs * 4.
    const row rows[] = {
        {{2, 0, 0}, true},
        {{4 + 0.5 * resabs, 0, 0}, true},
        {{4 + 2 * resabs, 0, 0}, false},
        {{-1, 0, 0}, false},
        {{2, 2, 0}, true},
        {{2, 2.1, 0}, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(x_axis.vec_in_seg(g, a, b, r.q), r.inside) << r.q.x << ", " << r.q.y;
    EXPECT_TRUE(x_axis.vec_in_seg(g, a, a, {0.5 * resabs, 0, 0}));
    EXPECT_FALSE(x_axis.vec_in_seg(g, a, a, {2 * resabs, 0, 0}));
}

TEST_F(ray_3d_test, dispatch_with_points_and_lines)
{
    const KSV3_pos_3d point(1, 2, 2);
    double distance = 0;
    EXPECT_TRUE(x_axis.measured_distance(g, point, &distance));
    EXPECT_NEAR(distance, std::sqrt(8.0), tight);
    EXPECT_TRUE(point.measured_distance(g, x_axis, &distance)); // handed over by the point
    EXPECT_NEAR(distance, std::sqrt(8.0), tight);
    const KSV3_ray_3d skew({0, 3, 4}, dir(0, 1, 0));
    EXPECT_TRUE(x_axis.measured_distance(g, skew, &distance));
    EXPECT_NEAR(distance, 4.0, tight);

    KSV3_vec_3d on_this, on_other;
    EXPECT_TRUE(x_axis.near_point(g, &on_this, &on_other, point, false));
    expect_vec(on_this, {1, 0, 0});
    expect_vec(on_other, {1, 2, 2});
    EXPECT_FALSE(x_axis.near_point(g, &on_this, &on_other, KSV3_ray_3d({0, 1, 0}, dir(1, 0, 0)), false));

    test_support::position_help h1, h2, h3, h4;
    EXPECT_TRUE(x_axis.turning_point(g, &h1, skew, &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {0, 0, 0});
    expect_vec(h4.position, {0, 0, 4});
    // Parallel lines: this line's point and its foot on the other.
    EXPECT_TRUE(
        x_axis.turning_point(g, &h1, KSV3_ray_3d({0, 1, 0}, dir(1, 0, 0)), &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {5, 0, 0});
    expect_vec(h4.position, {5, 1, 0});
    // A point hands the search to the line with the roles exchanged.
    EXPECT_TRUE(point.turning_point(g, &h1, x_axis, &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {1, 2, 2});
    expect_vec(h4.position, {1, 0, 0});
    EXPECT_TRUE(x_axis.minimum_approach(g, &h1, &h2, KSV3_ray_3d({0, 1, 0}, dir(1, 0, 0)), false, false));
    expect_vec(h2.position, {5, 1, 0});

    KSV3_vec_3d tangent;
    EXPECT_TRUE(x_axis.curve_tangent(g, &tangent, nullptr));
    expect_vec(tangent, {1, 0, 0});
    EXPECT_EQ(x_axis.type(), 1);
    EXPECT_EQ(x_axis.ray(), &x_axis);
}

TEST_F(ray_3d_test, pattern_values)
{
    EXPECT_TRUE(KSV3_lpt_3d(dir(1, 0, 0), 2.0).coincident(g, KSV3_lpt_3d(dir(-1, 0, 0), 2.0 + 0.5 * resabs), nullptr));
    EXPECT_FALSE(KSV3_lpt_3d(dir(1, 0, 0), 2.0).coincident(g, KSV3_lpt_3d(dir(1, 0, 0), 2.0 + 2 * resabs), nullptr));
    EXPECT_FALSE(KSV3_lpt_3d(dir(1, 0, 0), 2.0).coincident(g, KSV3_lpt_3d(dir(0, 1, 0), 2.0), nullptr));
    const KSV3_cpt_3d pattern(x_axis, 0.5);
    EXPECT_EQ(pattern.type(), 22);
    EXPECT_TRUE(pattern.coincident(g, KSV3_cpt_3d(KSV3_ray_3d({0, 0, 0}, dir(-1, 0, 0)), 0.5 + 0.5 * resnor), nullptr));
    EXPECT_FALSE(pattern.coincident(g, KSV3_cpt_3d(KSV3_ray_3d({0, 0, 0}, dir(1, 0, 0)), 0.5 + 2 * resnor), nullptr));
    EXPECT_FALSE(pattern.coincident(g, KSV3_cpt_3d(KSV3_ray_3d({0, 1, 0}, dir(1, 0, 0)), 0.5), nullptr));
    // A circular pattern meets a line as its axis does.
    KSV3_vec_3d on_this, on_other;
    EXPECT_TRUE(KSV3_ray_3d({0, 3, 4}, dir(0, 1, 0)).near_point(g, &on_this, &on_other, pattern, false));
    expect_vec(on_other, {0, 0, 0});
}

} // namespace
