#include "solid/freedom/residual.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double tight = 1e-12;
constexpr double pi = std::numbers::pi;
const double sqrt3 = std::sqrt(3.0);

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

struct con_3d_coincidence_test : ::testing::Test {
    con_3d_coincidence_test() { globals.set_g3_graph_globals(&graph); }

    KSV3_con_3d cone_at(const KSV3_vec_3d& centre, const KSV3_dir_3d& axis, double r, double alpha)
    {
        return KSV3_con_3d(KSV3_cir_3d(g, centre, axis, r), std::sin(alpha), std::cos(alpha));
    }

    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    KSV3_g3_graph_globals graph;
    // 30 degrees on the radius 2 circle about the origin: apex (0, 0, -2 sqrt(3)).
    KSV3_con_3d cone = cone_at(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0, pi / 6);
};

TEST_F(con_3d_coincidence_test, cones)
{
    struct row {
        const char* name;
        KSV3_con_3d other;
        bool finite;
        bool infinite;
    } rows[] = {
        {"same", cone_at(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0, pi / 6), true, true},
        // Radius 2 + 1 tan 30 one unit up the axis is the same surface.
        {"reference circle moved", cone_at(KSV3_vec_3d(0, 0, 1), dir(0, 0, 1), 2.0 + 1.0 / sqrt3, pi / 6), true, true},
        {"wrong height", cone_at(KSV3_vec_3d(0, 0, 1), dir(0, 0, 1), 2.0, pi / 6), false, false},
        {"other angle", cone_at(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0, pi / 5), false, false},
        // The mirror nappe: the same lines, the other half cone.
        {"opposite axis", cone_at(KSV3_vec_3d(0, 0, 0), dir(0, 0, -1), 2.0, pi / 6), false, true},
        {"tilted axis", cone_at(KSV3_vec_3d(0, 0, 0), dir(0, 0.01, 1), 2.0, pi / 6), false, false},
    };
    for (const row& r : rows) {
        graph.set_infinite_cones(false);
        EXPECT_EQ(cone.coincident(g, r.other, KSV3_current_accuracy(), nullptr), r.finite) << r.name;
        KSV3_residual residual;
        EXPECT_EQ(cone.coincident(g, r.other, KSV3_current_accuracy(), &residual), r.finite) << r.name;
        graph.set_infinite_cones(true);
        EXPECT_EQ(cone.coincident(g, r.other, KSV3_current_accuracy(), nullptr), r.infinite) << r.name;
    }
    // Cylinders: the same axis line and radius.
    const KSV3_con_3d tube = cone_at(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0, 0.0);
    EXPECT_TRUE(
        tube.coincident(g, cone_at(KSV3_vec_3d(0, 0, 9), dir(0, 0, -1), 2.0, 0.0), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(
        tube.coincident(g, cone_at(KSV3_vec_3d(0, 0, 9), dir(0, 0, 1), 2.5, 0.0), KSV3_current_accuracy(), nullptr));
    std::int32_t level = 5;
    EXPECT_TRUE(tube.coincident(g, cone_at(KSV3_vec_3d(0, 0, 9), dir(0, 0, 1), 2.0 + 5e-9, 0.0),
                                KSV3_current_accuracy(&level), nullptr));
    EXPECT_EQ(level, 2);
}

TEST_F(con_3d_coincidence_test, circles_lines_and_points)
{
    // The section at height -sqrt(3) has radius 1.
    EXPECT_TRUE(cone.coincident(g, KSV3_cir_3d(g, KSV3_vec_3d(0, 0, -sqrt3), dir(0, 0, -1), 1.0),
                                KSV3_current_accuracy(), nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(cone.coincident(g, KSV3_cir_3d(g, KSV3_vec_3d(0, 0, -sqrt3), dir(0, 0, 1), 1.5),
                                 KSV3_current_accuracy(), &residual));
    // The nearest the generator at v = 0 comes to a radius 1.5 circle there
    // is 0.5 cos 30 degrees.
    EXPECT_NEAR(residual.linear(), 0.5 * sqrt3 / 2, 1e-9);
    EXPECT_FALSE(cone.coincident(g, KSV3_cir_3d(g, KSV3_vec_3d(0.1, 0, -sqrt3), dir(0, 0, 1), 1.0),
                                 KSV3_current_accuracy(), nullptr));

    // A generator through the apex and (0, 2, 0).
    const KSV3_vec_3d apex(0, 0, -2 * sqrt3);
    EXPECT_TRUE(cone.coincident(g, KSV3_ray_3d(apex, dir(0, 2, 2 * sqrt3)), KSV3_current_accuracy(), nullptr));
    KSV3_residual angle_residual;
    EXPECT_FALSE(cone.coincident(g, KSV3_ray_3d(apex, dir(0, 1, 1)), KSV3_current_accuracy(), nullptr));
    // Steeper than the cone, off the axis: no generator is parallel; the
    // residual takes the angle error, 10 against 30 degrees.
    const double steep = pi / 18;
    EXPECT_FALSE(cone.coincident(g, KSV3_ray_3d(KSV3_vec_3d(5, 0, 0), dir(0, std::sin(steep), std::cos(steep))),
                                 KSV3_current_accuracy(), &angle_residual));
    EXPECT_NEAR(angle_residual.angular(), pi / 6 - steep, 1e-12);

    EXPECT_TRUE(cone.coincident(g, KSV3_vec_3d(0, -1, -sqrt3), KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(cone.coincident(g, KSV3_vec_3d(0, 3, sqrt3), KSV3_current_accuracy(), nullptr)); // above the circle
    EXPECT_FALSE(cone.coincident(g, KSV3_vec_3d(0, -1.1, -sqrt3), KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(cone.coincident(g, apex, KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(cone.coincident(g, KSV3_vec_3d(0, 0, 1), KSV3_current_accuracy(), nullptr));
}

TEST_F(con_3d_coincidence_test, symmetry)
{
    const KSV3_pla_3d plane(KSV3_vec_3d(5, 0, 0), dir(1, 0, 0));
    const KSV3_con_3d image = cone_at(KSV3_vec_3d(10, 0, 0), dir(0, 0, 1), 2.0, pi / 6);
    EXPECT_TRUE(cone.symmetric(g, image, plane, nullptr));
    EXPECT_FALSE(cone.symmetric(g, cone_at(KSV3_vec_3d(10, 0, 0), dir(0, 0, 1), 2.0, pi / 7), plane, nullptr));
}

TEST_F(con_3d_coincidence_test, sections)
{
    KSV3_cir_3d circle;
    EXPECT_TRUE(cone.intersect_parallel_pla(g, &circle, KSV3_pla_3d(KSV3_vec_3d(3, 3, 3), dir(0, 0, 1)),
                                            KSV3_current_accuracy()));
    EXPECT_NEAR(circle.centre().z, 3.0, tight);
    EXPECT_NEAR(circle.radius(), 2.0 + 3.0 / sqrt3, tight);
    // Beyond the apex: a negative radius and false, unless cones are infinite.
    const KSV3_pla_3d below(KSV3_vec_3d(0, 0, -4 * sqrt3), dir(0, 0, 1));
    EXPECT_FALSE(cone.intersect_parallel_pla(g, &circle, below, KSV3_current_accuracy()));
    EXPECT_NEAR(circle.radius(), -2.0, tight);
    graph.set_infinite_cones(true);
    EXPECT_TRUE(cone.intersect_parallel_pla(g, &circle, below, KSV3_current_accuracy()));
    EXPECT_NEAR(circle.radius(), 2.0, tight);
    EXPECT_FALSE(cone.intersect_parallel_pla(g, &circle, KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), dir(0, 1, 1)),
                                             KSV3_current_accuracy()));

    // A coaxial cylinder of radius 3 meets the cone sqrt(3) above the centre.
    const KSV3_cyl_3d tube(KSV3_ray_3d(KSV3_vec_3d(0, 0, -7), dir(0, 0, 1)), 3.0);
    ASSERT_TRUE(cone.intersect_concentric_cyl(g, &circle, tube, KSV3_vec_3d(0, 0, 0)));
    EXPECT_NEAR(circle.centre().z, sqrt3, tight);
    EXPECT_EQ(circle.radius(), 3.0);
    const KSV3_con_3d straight = cone_at(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 3.0, 0.0);
    ASSERT_TRUE(straight.intersect_concentric_cyl(g, &circle, tube, KSV3_vec_3d(1, 1, 4)));
    EXPECT_NEAR(circle.centre().z, 4.0, tight);
    EXPECT_FALSE(straight.intersect_concentric_cyl(g, &circle, KSV3_cyl_3d(tube.axis(), 2.0), KSV3_vec_3d(0, 0, 0)));
}

TEST_F(con_3d_coincidence_test, rigid_symmetry_about_a_plane)
{
    // The image of a cone of radius 2 at z = 3 about z in the plane z = 0 has
    // its reference circle at z = -3, axis -z.
    const KSV3_pla_3d floor(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1));
    const KSV3_con_3d other = cone_at(KSV3_vec_3d(0, 0, 3), dir(0, 0, 1), 2.0, std::asin(0.6));
    // A steeper cone whose radius 2 lies at z = -3: with sin 0.28, cos 0.96
    // a reference radius of 2 + 0.28 / 0.96 at z = -2 does.
    const double alpha = std::asin(0.28);
    struct row {
        const char* what;
        KSV3_vec_3d centre;
        KSV3_dir_3d axis;
        double r;
        bool symmetric;
    };
    const row rows[] = {
        {"the same circle, another half angle", {0, 0, -3}, dir(0, 0, 1), 2.0, true},
        {"radius 2 one unit lower", {0, 0, -2}, dir(0, 0, 1), 2.0 + 0.28 / 0.96, true},
        {"radius 2 at z = -2", {0, 0, -2}, dir(0, 0, 1), 2.0, false},
        {"a tilted axis", {0, 0, -3}, dir(1, 0, 1), 2.0, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(cone_at(r.centre, r.axis, r.r, alpha).rigidly_symmetric(g, other, floor, nullptr), r.symmetric);
        KSV3_residual residual;
        EXPECT_EQ(cone_at(r.centre, r.axis, r.r, alpha).rigidly_symmetric(g, other, floor, &residual), r.symmetric);
    }
    // Two cylinders: equal radii on one axis; the residual keeps the radius
    // difference.
    const KSV3_con_3d tube = cone_at(KSV3_vec_3d(0, 0, 3), dir(0, 0, 1), 2.0, 0.0);
    EXPECT_TRUE(cone_at(KSV3_vec_3d(0, 0, -7), dir(0, 0, 1), 2.0, 0.0).rigidly_symmetric(g, tube, floor, nullptr));
    EXPECT_FALSE(cone_at(KSV3_vec_3d(0, 0, -7), dir(0, 0, 1), 2.5, 0.0).rigidly_symmetric(g, tube, floor, nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(cone_at(KSV3_vec_3d(0, 0, -7), dir(0, 0, 1), 2.5, 0.0).rigidly_symmetric(g, tube, floor, &residual));
    EXPECT_NEAR(residual.linear(), 0.5, tight);
}

} // namespace
