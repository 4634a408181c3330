#include "solid/geometry/geometry.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

namespace {

struct implied_fixture : test_support::geometry_host_fixture {};

// |a x b| / |b|: the distance of a from a line along b, or the sine between
// two unit directions.
double across(const KSV3_vec_3d& a, const KSV3_vec_3d& b)
{
    return length(cross(a, b)) / length(b);
}

TEST_F(implied_fixture, ACylinderGivesItsAxis)
{
    const KSV3_vec_3d centre(1, 2, 3);
    const KSV3_vec_3d axis(0, 1, 1);
    auto cylinder = on(host.add_cylinder({1, 2, 3}, {0, 1, 1}, 2), KSV3_GT_CYLINDER);
    const std::unique_ptr<KSV3_internal_line> line = cylinder->alias_internal_line();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(across(line->line_point() - centre, axis), 0.0, 1e-12);
    EXPECT_NEAR(across(line->line_direction().vec_3d(), axis), 0.0, 1e-12);
    // A point has no line of its own.
    auto point = on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    EXPECT_EQ(point->alias_internal_line(), nullptr);
}

TEST_F(implied_fixture, LineThroughTwoPoints)
{
    auto a = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    auto b = on(host.add_point({1, 3, 4}), KSV3_GT_POINT);
    const std::unique_ptr<KSV3_internal_line> line = a->implied_line_of_pair(b.get());
    ASSERT_NE(line, nullptr);
    test_support::expect_vec(line->line_point(), KSV3_vec_3d(1, 0, 0));
    EXPECT_NEAR(std::fabs(dot(line->line_direction().vec_3d(), KSV3_vec_3d(0, 0.6, 0.8))), 1.0, 1e-12);
    auto same = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    EXPECT_EQ(a->implied_line_of_pair(same.get()), nullptr);
}

// Two parallel lines one apart along y in z = 0: mode 1 gives the plane
// holding both (normal z), mode 2 the plane across their offset (normal y).
TEST_F(implied_fixture, PlanesOfTwoParallelLines)
{
    auto first = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto second = on(host.add_line({5, 1, 0}, {1, 0, 0}), KSV3_GT_LINE);
    const std::unique_ptr<KSV3_internal_plane> holding = first->implied_plane_of_pair(second.get());
    ASSERT_NE(holding, nullptr);
    EXPECT_NEAR(std::fabs(holding->plane_normal().vec_3d().z), 1.0, 1e-12);
    EXPECT_NEAR(holding->plane_point().z, 0.0, 1e-12);
    const std::unique_ptr<KSV3_internal_plane> offset = first->implied_direction_plane_of_pair(second.get());
    ASSERT_NE(offset, nullptr);
    EXPECT_NEAR(std::fabs(offset->plane_normal().vec_3d().y), 1.0, 1e-12);
    // One line twice is no pair.
    auto again = on(host.add_line({2, 0, 0}, {-1, 0, 0}), KSV3_GT_LINE);
    EXPECT_EQ(first->implied_plane_of_pair(again.get()), nullptr);
}

// The plane x + y + z = 1 through the three unit points.
TEST_F(implied_fixture, PlaneOfThreePoints)
{
    auto x = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    auto y = on(host.add_point({0, 1, 0}), KSV3_GT_POINT);
    auto z = on(host.add_point({0, 0, 1}), KSV3_GT_POINT);
    const std::unique_ptr<KSV3_internal_plane> plane = x->implied_plane_of_three(y.get(), z.get());
    ASSERT_NE(plane, nullptr);
    const KSV3_vec_3d n = plane->plane_normal().vec_3d();
    EXPECT_NEAR(std::fabs(dot(n, KSV3_vec_3d(1, 1, 1))), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(dot(plane->plane_point(), KSV3_vec_3d(1, 1, 1)), 1.0, 1e-12);
    // Three coincident points give no plane.
    auto x2 = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    auto x3 = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    EXPECT_EQ(x->implied_plane_of_three(x2.get(), x3.get()), nullptr);
}

} // namespace
