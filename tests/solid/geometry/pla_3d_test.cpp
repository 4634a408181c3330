#include "solid/freedom/residual.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tight = 1e-12;
constexpr double resabs = 1e-8;
constexpr double resnor = 1e-11;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct pla_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    // The plane z = 2.
    KSV3_pla_3d floor{KSV3_vec_3d(1, 1, 2), dir(0, 0, 1)};
};

TEST_F(pla_3d_test, distances_and_projection)
{
    EXPECT_NEAR(floor.distance_to_vec(g, {7, -3, -1}), 3.0, tight);
    expect_vec(floor.projected_vec(g, {7, -3, -1}), {7, -3, 2});
    EXPECT_EQ(floor.distance_to_ray(g, KSV3_ray_3d({100, 100, 100}, dir(0, 1, 1))), 0.0);
    EXPECT_NEAR(floor.distance_to_ray(g, KSV3_ray_3d({0, 0, 7}, dir(1, 1, 0))), 5.0, tight);
    EXPECT_EQ(floor.distance_to_plane(g, KSV3_pla_3d({0, 0, 9}, dir(0, 1e-9, 1))), 0.0);
    EXPECT_NEAR(floor.distance_to_plane(g, KSV3_pla_3d({0, 0, 9}, dir(0, 0, -1))), 7.0, tight);
}

TEST_F(pla_3d_test, line_intersection_codes)
{
    struct row {
        KSV3_ray_3d line;
        int result;
        KSV3_vec_3d point;
    };
    const KSV3_vec_3d untouched(-99, -99, -99);
    const row rows[] = {
        {{{0, 0, 5}, dir(0, 0, 1)}, 0, {0, 0, 2}},
        {{{1, 0, 0}, dir(1, 0, 1)}, 0, {3, 0, 2}},
        {{{0, 0, 2 + 0.5 * resabs}, dir(1, 1, 0)}, 1, untouched},
        {{{0, 0, 3}, dir(1, 1, 0)}, -1, untouched},
        {{{0, 0, 3}, dir(1, 0, 0.5 * resnor)}, -1, untouched},
    };
    for (const row& r : rows) {
        KSV3_vec_3d point = untouched;
        EXPECT_EQ(floor.intersect_ray(g, &point, r.line, KSV3_current_accuracy()), r.result);
        expect_vec(point, r.point);
    }
}

TEST_F(pla_3d_test, plane_intersection_codes)
{
    struct row {
        KSV3_pla_3d other;
        int result;
    };
    const row rows[] = {
        {{{5, 5, 2}, dir(0, 0, -1)}, 2},
        {{{5, 5, 2 + 2 * resabs}, dir(0, 0, 1)}, -1},
        {{{0, 3, 0}, dir(0, 1, 0)}, 1},
        {{{4, 0, 0}, dir(1, 0, 1)}, 1},
    };
    for (const row& r : rows) {
        KSV3_ray_3d line({-9, -9, -9}, KSV3_dir_3d(dir(1, 0, 0), 6, 6));
        EXPECT_EQ(floor.intersect_pla(g, &line, r.other, KSV3_current_accuracy()), r.result);
        if (r.result != 1) {
            EXPECT_EQ(line.point().x, -9.0); // not written
            continue;
        }
        // On both planes, along n x N.
        EXPECT_NEAR(floor.distance_to_vec(g, line.point()), 0.0, tight);
        EXPECT_NEAR(r.other.distance_to_vec(g, line.point()), 0.0, tight);
        const KSV3_vec_3d expected = small_normal(cross(floor.dir()->vec_3d(), r.other.dir()->vec_3d())).vec_3d();
        expect_vec(line.dir()->vec_3d(), expected);
        EXPECT_EQ(line.dir()->par_class(), 6);
        EXPECT_EQ(line.dir()->dir_class(), -1);
    }
}

TEST_F(pla_3d_test, coincidence_placement_and_symmetry)
{
    EXPECT_TRUE(floor.coincident(g, KSV3_pla_3d({9, 9, 2}, dir(0, 0, -1)), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(floor.coincident(g, KSV3_pla_3d({9, 9, 2.1}, dir(0, 0, 1)), KSV3_current_accuracy(), nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(floor.coincident(g, KSV3_pla_3d({1, 1, 5}, dir(0, 1, 1)), KSV3_current_accuracy(), &residual));
    EXPECT_NEAR(residual.angular(), std::sqrt(0.5), tight);
    EXPECT_NEAR(residual.linear(), 3.0 * std::sqrt(0.5), tight); // (1, 1, 2) from y + z = 6
    EXPECT_TRUE(floor.coincident(g, KSV3_vec_3d(-5, 0, 2), KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(floor.coincident(g, KSV3_ray_3d({0, 0, 2}, dir(1, 2, 0)), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(floor.coincident(g, KSV3_ray_3d({0, 0, 2}, dir(1, 2, 1)), KSV3_current_accuracy(), nullptr));

    struct row {
        double x;
        double expected_z;
    };
    // Q = (4, 4, 10) ends at signed distance x along the normal.
    const row rows[] = {{0.0, 10.0}, {3.0, 7.0}, {-3.0, 13.0}};
    for (const row& r : rows) {
        KSV3_pla_3d moved = floor;
        moved.from_one_point(g, {4, 4, 10}, r.x);
        EXPECT_NEAR(moved.point().z, r.expected_z, tight);
        expect_vec(moved.dir()->vec_3d(), {0, 0, 1});
    }

    // The mirror of z = 2 in the plane z = 5 is z = 8.
    const KSV3_pla_3d mirror_plane({0, 0, 5}, dir(0, 0, 1));
    EXPECT_NEAR(floor.mirror(g, mirror_plane).point().z, 8.0, tight);
    EXPECT_TRUE(floor.symmetric(g, KSV3_pla_3d({3, 3, 8}, dir(0, 0, 1)), mirror_plane, nullptr));
    // Twice the resolutions are allowed: 1.5 resabs passes, 2.5 does not.
    EXPECT_TRUE(floor.symmetric(g, KSV3_pla_3d({3, 3, 8 + 1.5 * resabs}, dir(0, 0, 1)), mirror_plane, nullptr));
    EXPECT_FALSE(floor.symmetric(g, KSV3_pla_3d({3, 3, 8 + 2.5 * resabs}, dir(0, 0, 1)), mirror_plane, nullptr));
    EXPECT_FALSE(floor.symmetric(g, KSV3_pla_3d({3, 3, 8}, dir(0, 1e-3, 1)), mirror_plane, nullptr));
    // The resolutions are restored afterwards.
    EXPECT_EQ(globals.resabs(), resabs);
    EXPECT_EQ(globals.resnor(), resnor);
}

TEST_F(pla_3d_test, dispatch_with_other_values)
{
    double distance = 0;
    EXPECT_TRUE(floor.measured_distance(g, KSV3_pos_3d(0, 0, -1), &distance));
    EXPECT_NEAR(distance, 3.0, tight);
    EXPECT_FALSE(floor.measured_distance(g, KSV3_ray_3d({0, 0, 3}, dir(0, 1, 1)), &distance));
    EXPECT_TRUE(floor.measured_distance(g, KSV3_ray_3d({0, 0, 3}, dir(0, 1, 0)), &distance));
    EXPECT_NEAR(distance, 1.0, tight);
    EXPECT_TRUE(KSV3_ray_3d({0, 0, 3}, dir(0, 1, 0)).measured_distance(g, floor, &distance)); // handed over
    EXPECT_NEAR(distance, 1.0, tight);
    EXPECT_FALSE(floor.measured_distance(g, KSV3_pla_3d({0, 0, 7}, dir(1, 0, 0)), &distance));
    EXPECT_TRUE(floor.measured_distance(g, KSV3_pla_3d({0, 0, 7}, dir(0, 0, 1)), &distance));
    EXPECT_NEAR(distance, 5.0, tight);

    KSV3_vec_3d on_this, on_other;
    EXPECT_FALSE(floor.near_point(g, &on_this, &on_other, KSV3_ray_3d({0, 0, 5}, dir(0, 0, 1)), false));
    expect_vec(on_this, {0, 0, 2});
    expect_vec(on_other, {0, 0, 2});
    EXPECT_FALSE(floor.near_point(g, &on_this, &on_other, KSV3_pla_3d({0, 0, 7}, dir(0, 0, 1)), false));
    expect_vec(on_this, {1, 1, 2});
    expect_vec(on_other, {1, 1, 7});
    EXPECT_FALSE(floor.near_point(g, &on_this, &on_other, KSV3_pla_3d({0, 4, 0}, dir(0, 1, 0)), false));
    EXPECT_NEAR(on_this.z, 2.0, tight);
    EXPECT_NEAR(on_this.y, 4.0, tight);
    expect_vec(on_other, on_this);
    // A line asks the plane, outputs exchanged.
    EXPECT_FALSE(KSV3_ray_3d({0, 0, 5}, dir(0, 0, 1)).near_point(g, &on_this, &on_other, floor, false));
    expect_vec(on_other, {0, 0, 2});

    test_support::position_help h1, h2, h3, h4;
    EXPECT_FALSE(
        floor.turning_point(g, &h1, KSV3_ray_3d({0, 0, 5}, dir(0, 0, 1)), &h2, &h3, &h4, nullptr, false, nullptr));
    EXPECT_TRUE(
        floor.turning_point(g, &h1, KSV3_ray_3d({0, 0, 5}, dir(0, 1, 0)), &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {0, 0, 2});
    expect_vec(h4.position, {0, 0, 5});
    EXPECT_FALSE(
        floor.turning_point(g, &h1, KSV3_pla_3d({0, 0, 7}, dir(0, 1, 1)), &h2, &h3, &h4, nullptr, false, nullptr));
    // A line hands the plane case over, roles exchanged.
    EXPECT_TRUE(
        KSV3_ray_3d({0, 0, 5}, dir(0, 1, 0)).turning_point(g, &h1, floor, &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {0, 0, 5});
    expect_vec(h4.position, {0, 0, 2});

    KSV3_dir_3d normal;
    EXPECT_TRUE(floor.surface_normal(g, nullptr, &normal));
    expect_vec(normal.vec_3d(), {0, 0, 1});
    EXPECT_EQ(floor.type(), 4);
}

} // namespace
