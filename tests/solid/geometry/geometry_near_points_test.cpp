#include "solid/geometry/geometry.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/geometry/dir_3d.h"
#include "test_help_point.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr KSV3_alias_type whole = KSV3_ALIAS_WHOLE;
using test_support::expect_vec;

struct near_points_fixture : test_support::geometry_host_fixture {};

TEST_F(near_points_fixture, NearPointsOfTwoGeometries)
{
    // Two skew lines: x axis and a line along y at height 3 over x = 2; the
    // common perpendicular runs from (2, 0, 0) to (2, 0, 3).
    auto a = on(host.add_line({-5, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto b = on(host.add_line({2, 7, 3}, {0, 1, 0}), KSV3_GT_LINE);
    KSV3_vec_3d p(0);
    KSV3_vec_3d q(0);
    ASSERT_TRUE(a->near_point(&p, &q, *b));
    expect_vec(p, {2, 0, 0});
    expect_vec(q, {2, 0, 3});
    // A point and a sphere: the sphere point on the way to the centre.
    auto point = on(host.add_point({0, 0, 10}), KSV3_GT_POINT);
    auto sphere = on(host.add_sphere({0, 0, 1}, 2), KSV3_GT_SPHERE);
    ASSERT_TRUE(sphere->near_point(&p, &q, *point));
    expect_vec(p, {0, 0, 3});
    expect_vec(q, {0, 0, 10});
}

// A circle and a plane: the lowest circle point over the plane, or a point
// where the circle cuts it; asked from either side.
TEST_F(near_points_fixture, NearPointsOfACircleAndAPlane)
{
    auto plane = on(host.add_plane({4, 4, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto above = on(host.add_circle({0, 0, 5}, {1, 0, 0}, 2), KSV3_GT_CIRCLE);
    KSV3_vec_3d p(0);
    KSV3_vec_3d q(0);
    ASSERT_TRUE(above->near_point(&p, &q, *plane));
    expect_vec(p, {0, 0, 3});
    expect_vec(q, {0, 0, 0});
    ASSERT_TRUE(plane->near_point(&p, &q, *above));
    expect_vec(p, {0, 0, 0});
    expect_vec(q, {0, 0, 3});
    auto cutting = on(host.add_circle({0, 0, 1}, {1, 0, 0}, 2), KSV3_GT_CIRCLE);
    ASSERT_TRUE(cutting->near_point(&p, &q, *plane));
    EXPECT_NEAR(p.z, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(p.y), std::sqrt(3.0), 1e-12);
    expect_vec(q, p);
}

TEST_F(near_points_fixture, ProjectedPoints)
{
    auto sphere = on(host.add_sphere({1, 2, 3}, 2), KSV3_GT_SPHERE);
    const KSV3_vec_3d on_sphere(1, 2, 5);
    // Alias 0 turns the sphere into its centre point.
    expect_vec(sphere->projected_point(on_sphere, KSV3_ALIAS_SELF), {1, 2, 3});
    expect_vec(sphere->projected_point(KSV3_vec_3d(1, 2, 13), whole), {1, 2, 5});
    auto cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);
    expect_vec(cylinder->projected_point(KSV3_vec_3d(0, 8, 4), whole), {0, 2, 4});
    expect_vec(cylinder->projected_point(KSV3_vec_3d(0, 8, 4), KSV3_ALIAS_CENTRE), {0, 0, 4});
    auto circle = on(host.add_circle({0, 0, 1}, {0, 0, 1}, 3), KSV3_GT_CIRCLE);
    expect_vec(circle->projected_point(KSV3_vec_3d(5, 0, 9), KSV3_ALIAS_PLANE), {5, 0, 1});
    expect_vec(circle->projected_point(KSV3_vec_3d(5, 0, 9), whole), {3, 0, 1});
    auto set = on(host.add_set(), KSV3_GT_SET);
    expect_vec(set->projected_point(KSV3_vec_3d(5, 0, 9), whole), {0, 0, 0});
}

TEST_F(near_points_fixture, ProjectedValues)
{
    auto z = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto plane = on(host.add_plane({4, 4, 1}, {0, 0, 1}), KSV3_GT_PLANE);
    auto crossing = on(host.add_line({0, 0, 6}, {1, 0, 1}), KSV3_GT_LINE);
    auto point = on(host.add_point({9, 9, -2}), KSV3_GT_POINT);
    auto cone = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, pi / 4), KSV3_GT_CONE);
    // From the plane (z = 1) to the line's base point (z = 6), along z.
    EXPECT_NEAR(plane->projected_value(*crossing, whole, whole, *z), 5.0, 1e-12);
    EXPECT_NEAR(crossing->projected_value(*plane, whole, whole, *z), -5.0, 1e-12);
    EXPECT_NEAR(point->projected_value(*plane, whole, whole, *z), 3.0, 1e-12);
    // A circle parallel to a plane is measured from its centre.
    auto circle = on(host.add_circle({0, 0, 4}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    EXPECT_NEAR(circle->projected_value(*plane, whole, whole, *z), -3.0, 1e-12);
    EXPECT_EQ(cone->projected_value(*point, whole, whole, *z), -99.0);
}

TEST_F(near_points_fixture, SurfaceNormals)
{
    test_support::parameter_help help;
    KSV3_dir_3d n;
    KSV3_vec_3d vector(0);
    auto cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);
    help.position = KSV3_vec_3d(0, -2, 5);
    ASSERT_TRUE(cylinder->surface_normal(&help, &n, whole, &vector));
    expect_vec(n.vec_3d(), {0, -1, 0});
    expect_vec(vector, {0, -2, 0});
    // On the axis the radial vector is too short.
    help.position = KSV3_vec_3d(0, 0, 5);
    EXPECT_FALSE(cylinder->surface_normal(&help, &n, whole, &vector));
    expect_vec(vector, {0, 0, 0});

    auto sphere = on(host.add_sphere({1, 1, 1}, 3), KSV3_GT_SPHERE);
    help.position = KSV3_vec_3d(1, 4, 1);
    ASSERT_TRUE(sphere->surface_normal(&help, &n, whole, nullptr));
    expect_vec(n.vec_3d(), {0, 1, 0});

    auto plane = on(host.add_plane({0, 0, 0}, {1, 0, 0}), KSV3_GT_PLANE);
    ASSERT_TRUE(plane->surface_normal(&help, &n, whole, &vector));
    expect_vec(vector, {1, 0, 0});

    // A torus at tube angle 0 on the outer equator: the normal points away
    // from the axis, along the frame's x at spine angle 0.
    auto torus = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS);
    help.u = 0.0;
    help.v = 0.0;
    ASSERT_TRUE(torus->surface_normal(&help, &n, whole, nullptr));
    const KSV3_vec_3d x = torus->x_axis().vec_3d();
    EXPECT_NEAR(std::fabs(n.vec_3d().x * x.x + n.vec_3d().y * x.y + n.vec_3d().z * x.z), 1.0, 1e-12);
    // A line has no surface.
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    EXPECT_FALSE(line->surface_normal(&help, &n, whole, nullptr));
}

} // namespace
