#include "solid/geometry/cir_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr double tight = 1e-12;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct cir_3d_intersections_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    // Radius 5 about the origin in the xy plane.
    KSV3_cir_3d five{g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 5.0};
};

TEST_F(cir_3d_intersections_test, coplanar_line_both_points)
{
    // Lines along x at height e: crossings at x = +-sqrt(25 - e^2).
    struct row {
        double e;
        int result;
        KSV3_vec_3d p1, p2;
        std::int32_t level;
    } rows[] = {
        {0.0, 1, {5, 0, 0}, {-5, 0, 0}, 4},
        {3.0, 1, {4, 3, 0}, {-4, 3, 0}, 4},
        {-4.0, 1, {3, -4, 0}, {-3, -4, 0}, 4},
        {5.0, 0, {0, 5, 0}, {0, 5, 0}, 4},
        {5.0 + 5e-9, 0, {0, 5 + 5e-9, 0}, {0, 5 + 5e-9, 0}, 2},
        {6.0, -1, {0, 5, 0}, {0, 5, 0}, 5},
    };
    for (const auto& r : rows) {
        std::int32_t level = 5;
        KSV3_vec_3d p1, p2;
        const KSV3_ray_3d line(KSV3_vec_3d(7, r.e, 0), dir(1, 0, 0));
        EXPECT_EQ(five.intersect_coplanar_ray(g, &p1, &p2, line, KSV3_current_accuracy(&level)), r.result) << r.e;
        expect_vec(p1, r.p1);
        expect_vec(p2, r.p2);
        EXPECT_EQ(level, r.level) << r.e;
    }
}

TEST_F(cir_3d_intersections_test, coplanar_line_guided_point)
{
    const KSV3_ray_3d line(KSV3_vec_3d(0, 3, 0), dir(-1, 0, 0));
    KSV3_vec_3d p(10, 0, 0); // behind along the line's direction
    EXPECT_EQ(five.intersect_coplanar_ray(g, &p, line, KSV3_current_accuracy()), 0);
    expect_vec(p, KSV3_vec_3d(4, 3, 0));
    p = KSV3_vec_3d(-10, 0, 0);
    EXPECT_EQ(five.intersect_coplanar_ray(g, &p, line, KSV3_current_accuracy()), 0);
    expect_vec(p, KSV3_vec_3d(-4, 3, 0));
}

TEST_F(cir_3d_intersections_test, planes)
{
    KSV3_vec_3d p1, p2;
    // x = 3 cuts the circle at y = +-4.
    EXPECT_EQ(five.intersect_pla(g, &p1, &p2, KSV3_pla_3d(KSV3_vec_3d(3, 9, 9), dir(1, 0, 0)), KSV3_current_accuracy()),
              1);
    EXPECT_NEAR(p1.x, 3.0, tight);
    EXPECT_NEAR(p2.x, 3.0, tight);
    EXPECT_NEAR(std::fabs(p1.y), 4.0, tight);
    EXPECT_NEAR(p1.y + p2.y, 0.0, tight);
    // A plane at 45 degrees through the y axis: x = z, so in z = 0 it is x = 0.
    EXPECT_EQ(
        five.intersect_pla(g, &p1, &p2, KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), dir(1, 0, -1)), KSV3_current_accuracy()), 1);
    EXPECT_NEAR(std::fabs(p1.y), 5.0, tight);
    EXPECT_NEAR(p1.x, 0.0, tight);
    // Touching, containing and apart.
    KSV3_vec_3d p(0, 0, 0);
    EXPECT_EQ(five.intersect_pla(g, &p, KSV3_pla_3d(KSV3_vec_3d(5, 0, 0), dir(1, 0, 0)), KSV3_current_accuracy()), 0);
    expect_vec(p, KSV3_vec_3d(5, 0, 0));
    EXPECT_EQ(five.intersect_pla(g, &p, KSV3_pla_3d(KSV3_vec_3d(1, 1, 0), dir(0, 0, -1)), KSV3_current_accuracy()), 2);
    EXPECT_EQ(five.intersect_pla(g, &p, KSV3_pla_3d(KSV3_vec_3d(1, 1, 1), dir(0, 0, 1)), KSV3_current_accuracy()), -1);
    EXPECT_EQ(five.intersect_pla(g, &p, KSV3_pla_3d(KSV3_vec_3d(6, 0, 0), dir(1, 0, 0)), KSV3_current_accuracy()), -1);
}

TEST_F(cir_3d_intersections_test, lines_in_space)
{
    struct row {
        const char* name;
        KSV3_ray_3d line;
        KSV3_vec_3d guide;
        int result;
        KSV3_vec_3d point;
    } rows[] = {
        {"pierces the circle", {{3, 4, 7}, dir(0, 0, 1)}, {0, 0, 0}, 0, {3, 4, 0}},
        {"slanted through a circle point", {{0, 5, -5}, dir(0, 0, 1)}, {0, 0, 0}, 0, {0, 5, 0}},
        {"pierces inside", {{3, 3, 7}, dir(0, 0, 1)}, {0, 0, 0}, -1, {}},
        {"in the plane, guide picks", {{0, 3, 0}, dir(1, 0, 0)}, {-9, 3, 0}, 0, {-4, 3, 0}},
        {"parallel above", {{0, 3, 1}, dir(1, 0, 0)}, {0, 0, 0}, -1, {}},
    };
    for (const row& r : rows) {
        KSV3_vec_3d p = r.guide;
        EXPECT_EQ(five.intersect_ray(g, &p, r.line, KSV3_current_accuracy()), r.result) << r.name;
        if (r.result == 0)
            expect_vec(p, r.point);
    }
}

TEST_F(cir_3d_intersections_test, coplanar_circles)
{
    const KSV3_cir_3d three(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 3.0);
    struct row {
        const char* name;
        KSV3_vec_3d centre;
        double radius;
        int result;
        KSV3_vec_3d point;
    } rows[] = {
        {"inner touching", {2, 0, 0}, 1.0, 0, {3, 0, 0}},
        {"outer touching", {0, -5, 0}, 2.0, 0, {0, -3, 0}},
        {"apart", {0, 7, 0}, 2.0, -1, {}},
        {"inside", {0.5, 0, 0}, 1.0, -1, {}},
        {"concentric unequal", {0, 0, 0}, 2.0, -1, {}},
    };
    for (const row& r : rows) {
        KSV3_vec_3d p(0, 0, 0);
        const KSV3_cir_3d other(g, r.centre, dir(0, 0, 1), r.radius);
        EXPECT_EQ(three.intersect_coplanar_cir(g, &p, other, nullptr, KSV3_current_accuracy()), r.result) << r.name;
        if (r.result == 0)
            expect_vec(p, r.point);
    }
    // Equal and concentric: the guide projected onto the circle.
    KSV3_vec_3d p(0, 7, 0);
    EXPECT_EQ(three.intersect_coplanar_cir(g, &p, KSV3_cir_3d(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, -1), 3.0), nullptr,
                                           KSV3_current_accuracy()),
              1);
    expect_vec(p, KSV3_vec_3d(0, 3, 0));
}

TEST_F(cir_3d_intersections_test, two_crossings_chosen_by_guide_or_root)
{
    // Radius 5 about the origin and about (8, 0, 0) cross at (4, +-3, 0).
    const KSV3_cir_3d other(g, KSV3_vec_3d(8, 0, 0), dir(0, 0, 1), 5.0);
    for (const double side : {1.0, -1.0}) {
        KSV3_vec_3d p(4, 10 * side, 0);
        EXPECT_EQ(five.intersect_coplanar_cir(g, &p, other, nullptr, KSV3_current_accuracy()), 0);
        expect_vec(p, KSV3_vec_3d(4, 3 * side, 0));
        // The root of a point gives that point back.
        const KSV3_root1 root = five.intersect_coplanar_cir_root(g, p, other);
        KSV3_vec_3d again(0, 0, 0);
        EXPECT_EQ(five.intersect_coplanar_cir(g, &again, other, &root, KSV3_current_accuracy()), 0);
        expect_vec(again, p);
    }
    // The two roots give the two different points.
    KSV3_vec_3d first(0, 0, 0), second(0, 0, 0);
    const KSV3_root1 zero(0), one(1);
    five.intersect_coplanar_cir(g, &first, other, &zero, KSV3_current_accuracy());
    five.intersect_coplanar_cir(g, &second, other, &one, KSV3_current_accuracy());
    EXPECT_NEAR(std::fabs(first.y - second.y), 6.0, tight);
    EXPECT_EQ(five.intersect_coplanar_cir_root(g, first, other).number(), 0);
    EXPECT_EQ(five.intersect_coplanar_cir_root(g, second, other).number(), 1);
}

TEST_F(cir_3d_intersections_test, circles_in_space)
{
    // In the plane x = 3, radius 4 about (3, 0, 0): through (3, +-4, 0).
    const KSV3_cir_3d two_points(g, KSV3_vec_3d(3, 0, 0), dir(1, 0, 0), 4.0);
    KSV3_vec_3d p(3, 10, 0);
    EXPECT_EQ(five.intersect_cir(g, &p, two_points, KSV3_current_accuracy()), 0);
    expect_vec(p, KSV3_vec_3d(3, 4, 0));
    p = KSV3_vec_3d(3, -10, 0);
    EXPECT_EQ(five.intersect_cir(g, &p, two_points, KSV3_current_accuracy()), 0);
    expect_vec(p, KSV3_vec_3d(3, -4, 0));

    // In the tangent plane x = 5, radius 2 about (5, 0, 2): only (5, 0, 0).
    const KSV3_cir_3d one_point(g, KSV3_vec_3d(5, 0, 2), dir(1, 0, 0), 2.0);
    for (const KSV3_vec_3d& guide : {KSV3_vec_3d(5, 9, 9), KSV3_vec_3d(-5, -9, -9)}) {
        p = guide;
        EXPECT_EQ(five.intersect_cir(g, &p, one_point, KSV3_current_accuracy()), 0);
        expect_vec(p, KSV3_vec_3d(5, 0, 0), 1e-9);
    }

    // Just off the tangent plane: the circles still touch when the miss is
    // below resabs, and not when it is above.
    for (const double miss : {0.1, 10.0}) {
        const double x = 5.0 + miss * g->resabs();
        p = KSV3_vec_3d(5, 9, 9);
        const int result =
            five.intersect_cir(g, &p, KSV3_cir_3d(g, KSV3_vec_3d(x, 0, 2), dir(1, 0, 0), 2.0), KSV3_current_accuracy());
        EXPECT_EQ(result, miss < 1.0 ? 0 : -1) << miss;
        if (result == 0)
            expect_vec(p, KSV3_vec_3d(5, 0, 0), 1e-6);
    }

    // Linked but apart, and coplanar and equal.
    p = KSV3_vec_3d(0, 0, 0);
    EXPECT_EQ(
        five.intersect_cir(g, &p, KSV3_cir_3d(g, KSV3_vec_3d(3, 0, 10), dir(1, 0, 0), 1.0), KSV3_current_accuracy()),
        -1);
    p = KSV3_vec_3d(9, 0, 0);
    EXPECT_EQ(five.intersect_cir(g, &p, five, KSV3_current_accuracy()), 1);
    expect_vec(p, KSV3_vec_3d(5, 0, 0));
}

TEST_F(cir_3d_intersections_test, nearest_points_to_lines)
{
    struct row {
        const char* name;
        KSV3_ray_3d line;
        bool result;
        KSV3_vec_3d on_circle;
        KSV3_vec_3d on_line;
    } rows[] = {
        // Parallel to the axis: the circle point towards the line.
        {"parallel outside", {{8, 0, 3}, dir(0, 0, 1)}, true, {5, 0, 0}, {8, 0, 0}},
        {"parallel inside", {{0, -2, 3}, dir(0, 0, -1)}, true, {0, -5, 0}, {0, -2, 0}},
        // Piercing the circle: the piercing point.
        {"piercing", {{3, 2, -2}, dir(0, 1, 1)}, true, {3, 4, 0}, {3, 4, 0}},
    };
    for (const row& r : rows) {
        KSV3_vec_3d p, q;
        EXPECT_EQ(five.nearest_vec_to_ray(g, &p, &q, r.line, KSV3_current_accuracy()), r.result) << r.name;
        expect_vec(p, r.on_circle);
        expect_vec(q, r.on_line);
    }
    EXPECT_NEAR(five.distance_to_ray(g, KSV3_ray_3d(KSV3_vec_3d(8, 0, 3), dir(0, 0, 1))), 3.0, tight);
    // Along the axis: no isolated pair.
    KSV3_vec_3d p, q;
    EXPECT_FALSE(
        five.nearest_vec_to_ray(g, &p, &q, KSV3_ray_3d(KSV3_vec_3d(0, 0, 1), dir(0, 0, 1)), KSV3_current_accuracy()));
    EXPECT_NEAR(length(p), 5.0, tight);
    // In the plane: perpendicular to the axis, so not isolated; still the
    // nearest pair.
    EXPECT_FALSE(
        five.nearest_vec_to_ray(g, &p, &q, KSV3_ray_3d(KSV3_vec_3d(0, 7, 0), dir(1, 0, 0)), KSV3_current_accuracy()));
    expect_vec(p, KSV3_vec_3d(0, 5, 0));
    expect_vec(q, KSV3_vec_3d(0, 7, 0));
}

TEST_F(cir_3d_intersections_test, near_points)
{
    KSV3_vec_3d p, q;
    // A point on the axis: not isolated.
    EXPECT_FALSE(five.near_point(g, &p, &q, KSV3_pos_3d(0, 0, 4), false));
    EXPECT_NEAR(length(p), 5.0, tight);
    expect_vec(q, KSV3_vec_3d(0, 0, 4));
    // A line in the plane through the centre: the minus candidate.
    const KSV3_ray_3d through(KSV3_vec_3d(-3, 0, 0), dir(1, 0, 0));
    EXPECT_TRUE(five.near_point(g, &p, &q, through, false));
    expect_vec(q, KSV3_vec_3d(0, 0, 0));
    expect_vec(p, KSV3_vec_3d(0, -5, 0)); // O - r (N x d), N x d = (0, 1, 0)
    // Coaxial circles: along X, not isolated.
    const KSV3_cir_3d above(g, KSV3_vec_3d(0, 0, 2), dir(0, 0, 1), 1.0);
    EXPECT_FALSE(five.near_point(g, &p, &q, above, false));
    EXPECT_NEAR(length(cross(p, q - KSV3_vec_3d(0, 0, 2))), 0.0, tight);
    // Axes crossing near both centres: the pair lies in the plane of the axes.
    const KSV3_cir_3d crossing(g, KSV3_vec_3d(0, 0, 0.5), dir(1, 0, 0), 2.0);
    EXPECT_TRUE(five.near_point(g, &p, &q, crossing, false));
    EXPECT_NEAR(p.y, 0.0, tight);
    EXPECT_NEAR(q.y, 0.0, tight);
    EXPECT_NEAR(five.distance_to_vec(g, p), 0.0, tight);
    EXPECT_NEAR(crossing.distance_to_vec(g, q), 0.0, tight);
    // Skew axes: a pair of distance extrema reached from the help points at
    // parameter 0: on both circles, and the chord between them normal to both
    // tangents.
    const KSV3_cir_3d skew(g, KSV3_vec_3d(8, 0.5, 0), dir(0, 1, 0), 1.0);
    EXPECT_TRUE(five.near_point(g, &p, &q, skew, false));
    EXPECT_NEAR(five.distance_to_vec(g, p), 0.0, 1e-9);
    EXPECT_NEAR(skew.distance_to_vec(g, q), 0.0, 1e-9);
    const KSV3_vec_3d chord = q - p;
    EXPECT_NEAR(dot(chord, cross(KSV3_vec_3d(0, 0, 1), p)), 0.0, 1e-9);
    EXPECT_NEAR(dot(chord, cross(KSV3_vec_3d(0, 1, 0), q - KSV3_vec_3d(8, 0.5, 0))), 0.0, 1e-9);
    // A circle of radius 0 is its centre.
    const KSV3_cir_3d dot_circle(g, KSV3_vec_3d(1, 2, 3), dir(0, 0, 1), 0.0);
    EXPECT_TRUE(dot_circle.near_point(g, &p, &q, KSV3_pos_3d(4, 5, 6), false));
    expect_vec(p, KSV3_vec_3d(1, 2, 3));
}

} // namespace
