#include "solid/freedom/residual.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tight = 1e-12;
constexpr double resabs = 1e-8;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct sph_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    // Radius 5 about (1, 1, 1).
    KSV3_sph_3d ball{KSV3_vec_3d(1, 1, 1), -5.0};
};

TEST_F(sph_3d_test, construction_projection_and_tests)
{
    EXPECT_EQ(ball.radius(), 5.0);
    EXPECT_EQ(ball.type(), 6);
    expect_vec(ball.projected_vec(g, {1, 1, 1}), {1, 1, 6});
    expect_vec(ball.projected_vec(g, {1, 4, 5}), {1, 4, 5});
    expect_vec(ball.projected_vec(g, {1, 7, 9}), {1, 4, 5}); // along (0, 6, 8)

    struct row {
        KSV3_sph_3d other;
        bool coincident;
    };
    const row rows[] = {
        {{{1, 1, 1 + 0.5 * resabs}, 5.0 + 0.5 * resabs}, true},
        {{{1, 1, 1}, 5.0 + 1.01 * resabs}, false},
        {{{1, 1, 1 + 1.01 * resabs}, 5.0}, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(ball.coincident(g, r.other, KSV3_current_accuracy(), nullptr), r.coincident);
    EXPECT_TRUE(ball.coincident(g, KSV3_vec_3d(1, 1, 6 + 0.5 * resabs), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(ball.coincident(g, KSV3_vec_3d(1, 1, 6 + 2 * resabs), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(ball.coincident(g, KSV3_ray_3d({0, 0, 0}, dir(1, 0, 0)), KSV3_current_accuracy(), nullptr));

    // Mirror in z = 3: centre (1, 1, 5), radius kept positive.
    const KSV3_pla_3d mirror_plane({0, 0, 3}, dir(0, 0, 1));
    const KSV3_sph_3d image = ball.mirror(g, mirror_plane);
    expect_vec(image.centre(), {1, 1, 5});
    EXPECT_EQ(image.radius(), 5.0);
    EXPECT_TRUE(ball.symmetric(g, image, mirror_plane, nullptr));
    // A radius difference of exactly resabs (2e-8 - 1e-8 is exact) passes
    // symmetry but not coincidence.
    const KSV3_sph_3d small({0, 0, 0}, resabs);
    const KSV3_sph_3d twice({0, 0, 0}, 2 * resabs);
    EXPECT_FALSE(small.coincident(g, twice, KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(small.symmetric(g, twice, KSV3_pla_3d({0, 0, 0}, dir(0, 0, 1)), nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(ball.symmetric(g, KSV3_sph_3d({1, 1, 5}, 6.0), mirror_plane, &residual));
    EXPECT_NEAR(residual.linear(), 1.0, tight);
}

TEST_F(sph_3d_test, line_intersection)
{
    const KSV3_root1 second(1);
    struct row {
        KSV3_ray_3d line;
        KSV3_vec_3d incoming;
        const KSV3_root1* root;
        int result;
        KSV3_vec_3d point;
    };
    const row rows[] = {
        // Through the centre along x: the incoming point picks the side.
        {{{1, 1, 1}, dir(1, 0, 0)}, {3, 1, 1}, nullptr, 0, {6, 1, 1}},
        {{{1, 1, 1}, dir(1, 0, 0)}, {1 + 0.5 * resabs, 1, 1}, nullptr, 0, {-4, 1, 1}},
        {{{1, 1, 1}, dir(1, 0, 0)}, {-9, 1, 1}, &second, 0, {6, 1, 1}},
        // 3 off the centre: chord half-length 4.
        {{{0, 4, 1}, dir(1, 0, 0)}, {0, 4, 1}, nullptr, 0, {-3, 4, 1}},
        // Tangent, and missing by 2 (the nearest sphere point).
        {{{0, 1, 6}, dir(1, 0, 0)}, {0, 0, 0}, nullptr, 0, {1, 1, 6}},
        {{{0, 1, 8}, dir(1, 0, 0)}, {0, 0, 0}, nullptr, -1, {1, 1, 6}},
    };
    for (const row& r : rows) {
        KSV3_vec_3d point = r.incoming;
        EXPECT_EQ(ball.intersect_ray(g, &point, r.line, r.root, KSV3_current_accuracy()), r.result);
        expect_vec(point, r.point);
    }
}

TEST_F(sph_3d_test, near_points)
{
    KSV3_vec_3d on_this, on_other;
    EXPECT_TRUE(ball.near_point(g, &on_this, &on_other, KSV3_pos_3d(1, 1, 11), false));
    expect_vec(on_this, {1, 1, 6});
    EXPECT_TRUE(ball.near_point(g, &on_this, &on_other, KSV3_pla_3d({0, 0, -9}, dir(0, 0, 1)), false));
    expect_vec(on_this, {1, 1, -4});
    expect_vec(on_other, {1, 1, -9});
    EXPECT_FALSE(ball.near_point(g, &on_this, &on_other, KSV3_ray_3d({0, 1, 1}, dir(1, 0, 0)), false));
    // A line hands the sphere case over, roles exchanged.
    EXPECT_TRUE(KSV3_ray_3d({0, 1, 9}, dir(1, 0, 0)).near_point(g, &on_other, &on_this, ball, false));
    expect_vec(on_this, {1, 1, 6});
    expect_vec(on_other, {1, 1, 9});

    struct row {
        KSV3_sph_3d other;
        bool result;
        KSV3_vec_3d p, q;
    };
    const row rows[] = {
        {{{1, 1, 14}, 3.0}, true, {1, 1, 6}, {1, 1, 11}}, // apart
        {{{1, 1, 4}, 1.0}, true, {1, 1, 6}, {1, 1, 5}},   // inside, the near sides
        {{{1, 1, 1}, 2.0}, false, {1, 1, 6}, {1, 1, 3}},  // concentric: ambiguous
    };
    for (const row& r : rows) {
        EXPECT_EQ(ball.near_point(g, &on_this, &on_other, r.other, false), r.result);
        expect_vec(on_this, r.p);
        expect_vec(on_other, r.q);
    }
}

TEST_F(sph_3d_test, turning_points)
{
    test_support::position_help h1, h2, h3, h4;
    h1.position = KSV3_vec_3d(1, 1, -10); // start near the bottom
    EXPECT_TRUE(ball.turning_point(g, &h1, KSV3_pos_3d(1, 1, 20), &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {1, 1, -4});
    expect_vec(h4.position, {1, 1, 20});
    EXPECT_TRUE(
        ball.turning_point(g, &h1, KSV3_pla_3d({0, 0, 9}, dir(0, 0, 1)), &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {1, 1, -4});
    expect_vec(h4.position, {1, 1, 9});
    h2.position = KSV3_vec_3d(1, 1, 100);
    EXPECT_TRUE(ball.turning_point(g, &h1, KSV3_sph_3d({1, 1, 21}, 2.0), &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {1, 1, -4});
    expect_vec(h4.position, {1, 1, 23});
    // A plane hands the sphere over, roles exchanged.
    h1.position = KSV3_vec_3d(0, 0, 0);
    h2.position = KSV3_vec_3d(1, 1, 20);
    EXPECT_TRUE(
        KSV3_pla_3d({0, 0, 9}, dir(0, 0, 1)).turning_point(g, &h1, ball, &h2, &h3, &h4, nullptr, false, nullptr));
    expect_vec(h3.position, {1, 1, 9});
    expect_vec(h4.position, {1, 1, 6});
}

} // namespace
