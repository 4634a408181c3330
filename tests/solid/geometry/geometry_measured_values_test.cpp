#include "solid/geometry/geometry.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/freedom/residual.h"
#include "solid/graph/dimension_type.h"
#include "solid/index/perpendicular_table.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr KSV3_alias_type whole = KSV3_ALIAS_WHOLE;
using test_support::expect_vec;

struct measures_fixture : test_support::geometry_host_fixture {};

TEST_F(measures_fixture, Angles)
{
    auto a = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto opposite = on(host.add_line({0, 0, 0}, {-1, 0, 0}), KSV3_GT_LINE);
    auto diagonal = on(host.add_line({0, 0, 0}, {1, 1, 0}), KSV3_GT_LINE);
    auto z = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto minus_z = on(host.add_plane({0, 0, 0}, {0, 0, -1}), KSV3_GT_PLANE);
    double angle = 0.0;
    EXPECT_TRUE(a->measured_angle(*opposite, &angle, nullptr, whole, whole, whole));
    EXPECT_NEAR(angle, pi, 1e-12);
    EXPECT_TRUE(a->measured_angle(*opposite, &angle, z.get(), whole, whole, whole));
    EXPECT_NEAR(angle, pi, 1e-12);
    // Signed about the third direction: a quarter of a half turn one way,
    // seven quarters the other.
    EXPECT_TRUE(a->measured_angle(*diagonal, &angle, z.get(), whole, whole, whole));
    EXPECT_NEAR(angle, pi / 4, 1e-12);
    EXPECT_TRUE(a->measured_angle(*diagonal, &angle, minus_z.get(), whole, whole, whole));
    EXPECT_NEAR(angle, 2 * pi - pi / 4, 1e-12);
    // A third direction along the first: written, but false.
    EXPECT_FALSE(a->measured_angle(*diagonal, &angle, a.get(), whole, whole, whole));
    double value = 0.0;
    EXPECT_TRUE(a->measured_value(ANGLE, *diagonal, whole, whole, &value));
    EXPECT_NEAR(value, pi / 4, 1e-12);
}

TEST_F(measures_fixture, Distances)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto level = on(host.add_line({0, 0, 3}, {1, 0, 0}), KSV3_GT_LINE);
    auto crossing = on(host.add_line({0, 0, 3}, {1, 0, 1}), KSV3_GT_LINE);
    auto point = on(host.add_point({3, 4, 0}), KSV3_GT_POINT);
    auto sphere = on(host.add_sphere({0, 0, 12}, 2), KSV3_GT_SPHERE);
    double d = -1.0;
    KSV3_vec_3d v(0);
    EXPECT_TRUE(level->measured_distance(*plane, &d, whole, whole, &v));
    EXPECT_NEAR(d, 3.0, 1e-12);
    expect_vec(v, {0, 0, -3});
    EXPECT_FALSE(plane->can_measure_distance(*crossing, whole, whole));
    EXPECT_FALSE(crossing->measured_distance(*plane, &d, whole, whole, nullptr));
    EXPECT_TRUE(point->measured_distance(*sphere, &d, whole, whole, nullptr));
    EXPECT_NEAR(d, 13.0 - 2.0, 1e-12); // |(3, 4, -12)| less the radius
    EXPECT_TRUE(point->measured_value(DISTANCE, *sphere, whole, whole, &d));
    EXPECT_NEAR(d, 11.0, 1e-12);
    EXPECT_NEAR(sphere->measured_radius_diff(*point), 2.0, 0.0);
}

TEST_F(measures_fixture, EffectiveDistances)
{
    KSV3_perpendicular_table table;
    auto plane = on(host.add_plane({0, 0, 1}, {0, 0, 1}), KSV3_GT_PLANE);
    auto parallel = on(host.add_circle({5, 5, 4}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    auto tilted = on(host.add_circle({5, 5, 4}, {1, 0, 0}, 2), KSV3_GT_CIRCLE);
    double d = 0.0;
    // A parallel circle by its centre.
    EXPECT_TRUE(parallel->measured_effective_distance(&table, *plane, &d));
    EXPECT_NEAR(d, 3.0, 1e-12);
    // A tilted circle by its axis, which lies along the plane: true.
    EXPECT_TRUE(tilted->measured_effective_distance(&table, *plane, &d));
    EXPECT_NEAR(d, 3.0, 1e-12);
    auto steep = on(host.add_circle({5, 5, 4}, {1, 0, 1}, 2), KSV3_GT_CIRCLE);
    EXPECT_FALSE(steep->measured_effective_distance(&table, *plane, &d));
    // Two cylinders by their axes.
    auto c1 = on(host.add_cylinder({0, 0, 0}, {1, 0, 0}, 1), KSV3_GT_CYLINDER);
    auto c2 = on(host.add_cylinder({0, 0, 7}, {0, 1, 0}, 3), KSV3_GT_CYLINDER);
    EXPECT_TRUE(c1->measured_effective_distance(&table, *c2, &d));
    EXPECT_NEAR(d, 7.0, 1e-12);
    EXPECT_TRUE(c1->measured_effective_value(&table, DISTANCE, *c2, &d));
    EXPECT_NEAR(d, 7.0, 1e-12);
}

TEST_F(measures_fixture, VectorsSidesAndIntersections)
{
    auto p = on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    auto line = on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    auto other_line = on(host.add_cylinder({5, 0, 9}, {0, 0, -1}, 1), KSV3_GT_CYLINDER); // parallel
    expect_vec(p->measured_vector(*line), {-1, -2, 0});
    expect_vec(line->measured_vector(*p), {1, 2, 0});
    expect_vec(line->measured_vector(*other_line), {5, 0, 0});
    auto plane = on(host.add_plane({0, 0, 5}, {0, 0, 1}), KSV3_GT_PLANE);
    auto behind = on(host.add_point({0, 0, 5 - 2e-8}), KSV3_GT_POINT);
    auto on_plane = on(host.add_point({7, 7, 5}), KSV3_GT_POINT);
    EXPECT_EQ(plane->half_space(*behind), 1);
    EXPECT_EQ(plane->half_space(*on_plane), 0);
    EXPECT_TRUE(behind->below(*plane));
    EXPECT_FALSE(on_plane->below(*plane));

    // The z axis meets the circle of radius 2 about (2, 0, 4) normal to y.
    auto circle = on(host.add_circle({2, 0, 4}, {0, 1, 0}, 2), KSV3_GT_CIRCLE);
    KSV3_vec_3d where(0);
    EXPECT_TRUE(line->intersect(*circle, whole, whole, &where));
    expect_vec(where, {0, 0, 4});
    auto x_line = on(host.add_line({0, 0, 4}, {1, 0, 0}), KSV3_GT_LINE);
    EXPECT_TRUE(line->intersect(*x_line));
    auto skew = on(host.add_line({0, 1, 4}, {1, 0, 0}), KSV3_GT_LINE);
    EXPECT_FALSE(line->intersect(*skew));
    EXPECT_FALSE(line->intersect(*plane));
}

TEST_F(measures_fixture, RelativeRank)
{
    auto p = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto q = on(host.add_point({2e-8, 0, 0}), KSV3_GT_POINT);
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto steep = on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    EXPECT_EQ(p->relative_rank(*line), 1);
    EXPECT_EQ(line->relative_rank(*p), -1);
    EXPECT_EQ(q->relative_rank(*p), 1);
    EXPECT_EQ(p->relative_rank(*q), -1);
    EXPECT_EQ(p->relative_rank(*p), 0);
    EXPECT_EQ(line->relative_rank(*steep), 1); // larger |x| first
    auto s1 = on(host.add_set(), KSV3_GT_SET);
    auto s2 = on(host.add_set(), KSV3_GT_SET);
    EXPECT_EQ(s1->relative_rank(*s2), 0);
}

// A point or sphere centre and another point are equally far from a third
// point; the residual keeps the difference of the two distances.
TEST_F(measures_fixture, Midpoint)
{
    auto a = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto b = on(host.add_sphere({2, 0, 0}, 7), KSV3_GT_SPHERE);
    struct row {
        KSV3_vec_3d m;
        bool expected;
        double residual;
    } rows[] = {
        {{1, 0, 0}, true, 0.0},
        {{1, 5, -3}, true, 0.0},
        {{1.1, 0, 0}, false, 0.2}, // 1.1 against 0.9
        {{0, 0, 0}, false, 2.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.m.x + r.m.y);
        auto m = on(host.add_point({r.m.x, r.m.y, r.m.z}), KSV3_GT_POINT);
        KSV3_residual residual;
        EXPECT_EQ(a->midpoint(*b, *m, &residual), r.expected);
        EXPECT_NEAR(residual.linear(), r.residual, 1e-12);
        EXPECT_EQ(b->midpoint(*a, *m, nullptr), r.expected);
    }
    // Only points and spheres have a midpoint; the residual is left alone.
    auto m = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    auto line = on(host.add_line({2, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    KSV3_residual residual;
    EXPECT_FALSE(a->midpoint(*line, *m, &residual));
    EXPECT_FALSE(line->midpoint(*a, *m, &residual));
    EXPECT_EQ(residual.linear_state(), KSV3_RESIDUAL_NONE);
}

} // namespace
