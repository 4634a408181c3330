#include "solid/freedom/residual.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/root1.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tight = 1e-12;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct cyl_3d_intersections_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    // Radius 2 about the z axis.
    KSV3_ray_3d z_axis{KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)};
    KSV3_cyl_3d cylinder{z_axis, 2.0};
};

TEST_F(cyl_3d_intersections_test, planes)
{
    KSV3_cir_3d circle;
    EXPECT_EQ(cylinder.intersect_parallel_plane(g, &circle, KSV3_pla_3d(KSV3_vec_3d(4, 4, 5), dir(0, 0, -1))), 1);
    expect_vec(circle.centre(), KSV3_vec_3d(0, 0, 5));
    EXPECT_EQ(circle.radius(), 2.0);
    EXPECT_EQ(cylinder.intersect_parallel_plane(g, &circle, KSV3_pla_3d(KSV3_vec_3d(0, 0, 5), dir(0, 1, 1))), -1);

    // Planes along the axis at distance a cut at +-sqrt(r^2 - a^2).
    struct row {
        double a;
        int result;
        double half_chord;
    } rows[] = {{0.0, 2, 2.0}, {1.0, 2, std::sqrt(3.0)}, {2.0, 1, 0.0}, {2.0 + 5e-9, 1, 0.0}, {3.0, -1, 0.0}};
    for (const row& r : rows) {
        KSV3_ray_3d line1, line2;
        const KSV3_pla_3d plane(KSV3_vec_3d(r.a, 9, 9), dir(1, 0, 0));
        ASSERT_EQ(cylinder.intersect_perp_plane(g, &line1, &line2, plane), r.result) << r.a;
        if (r.result < 1)
            continue;
        for (const KSV3_ray_3d* line : {&line1, &line2}) {
            EXPECT_NEAR(line->point().x, r.a, tight);
            EXPECT_NEAR(std::fabs(line->point().y), r.half_chord, 1e-7);
            EXPECT_NEAR(std::fabs(line->dir()->z()), 1.0, tight);
        }
        EXPECT_NEAR(line1.point().y + line2.point().y, 0.0, tight);
    }
    KSV3_ray_3d line1, line2;
    EXPECT_EQ(cylinder.intersect_perp_plane(g, &line1, &line2, KSV3_pla_3d(KSV3_vec_3d(1, 0, 0), dir(1, 0, 1))), -1);
}

// An oblique plane cuts an ellipse of minor radius r and major radius
// r / cos(theta) along the axis's shadow; every point of it is on both.
TEST_F(cyl_3d_intersections_test, oblique_planes)
{
    for (const double theta : {0.0, 0.3, 1.2}) {
        const KSV3_pla_3d plane(KSV3_vec_3d(0, 0, 5), dir(0, std::sin(theta), std::cos(theta)));
        KSV3_ell_3d ellipse;
        ASSERT_EQ(cylinder.intersect_non_perp_plane(g, &ellipse, plane), 1) << theta;
        expect_vec(ellipse.centre(), KSV3_vec_3d(0, 0, 5));
        EXPECT_NEAR(ellipse.minor_radius(), 2.0, tight);
        EXPECT_NEAR(ellipse.major_radius(), 2.0 / std::cos(theta), tight);
        EXPECT_NEAR(std::fabs(ellipse.direction().vec_3d().z), std::cos(theta), tight);
        const KSV3_vec_3d major = ellipse.major_axis_dir().vec_3d();
        // Along (0, cos, -sin) up to sense; across the axis when theta is 0.
        EXPECT_NEAR(major.x * major.x + major.y * major.y + major.z * major.z, 1.0, tight);
        if (theta > 0.0)
            expect_vec(major * (major.y > 0 ? 1.0 : -1.0), KSV3_vec_3d(0, std::cos(theta), -std::sin(theta)));
        else
            EXPECT_NEAR(major.z, 0.0, tight);
        for (const double t : {0.0, 0.7, 2.0, 4.1}) {
            KSV3_vec_3d p;
            ellipse.curve_evaluator(g, t, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
            EXPECT_NEAR(p.x * p.x + p.y * p.y, 4.0, 1e-11) << theta << ' ' << t;
            EXPECT_NEAR(plane.distance_to_vec(g, p), 0.0, 1e-12);
        }
    }
    KSV3_ell_3d ellipse;
    EXPECT_EQ(cylinder.intersect_non_perp_plane(g, &ellipse, KSV3_pla_3d(KSV3_vec_3d(1, 0, 0), dir(1, 0, 0))), -1);
}

TEST_F(cyl_3d_intersections_test, parallel_cylinders)
{
    struct row {
        const char* name;
        double d;
        double other_radius;
        int result;
    } rows[] = {
        {"equal, crossing", 3.0, 2.0, 2},
        {"unequal, crossing", 2.5, 1.0, 2},
        {"unequal, other larger", 4.0, 3.0, 2},
        {"touching", 4.0, 2.0, 1},
        {"apart", 5.0, 2.0, -1},
    };
    for (const row& r : rows) {
        const KSV3_cyl_3d other(KSV3_ray_3d(KSV3_vec_3d(r.d, 0, 7), dir(0, 0, -1)), r.other_radius);
        KSV3_ray_3d line1, line2;
        ASSERT_EQ(cylinder.intersect_parallel_cylinder(g, &line1, &line2, other, nullptr), r.result) << r.name;
        if (r.result < 1)
            continue;
        // Every line found lies on both cylinders.
        const int lines = r.result;
        for (const KSV3_ray_3d* line : {&line1, &line2}) {
            if (line == &line2 && lines < 2)
                break;
            EXPECT_NEAR(z_axis.distance_to_vec(g, line->point()), 2.0, 1e-9) << r.name;
            EXPECT_NEAR(other.axis().distance_to_vec(g, line->point()), r.other_radius, 1e-9) << r.name;
        }
        if (lines == 2) {
            EXPECT_NEAR(line1.point().y, -line2.point().y, tight);
            KSV3_ray_3d chosen, unused;
            const KSV3_vec_3d hint(0, line2.point().y * 10, 0);
            EXPECT_EQ(cylinder.intersect_parallel_cylinder(g, &chosen, &unused, other, &hint), 2);
            EXPECT_NEAR(chosen.point().y, line2.point().y, tight);
        }
    }
    KSV3_ray_3d line1, line2;
    EXPECT_EQ(cylinder.intersect_parallel_cylinder(
                  g, &line1, &line2, KSV3_cyl_3d(KSV3_ray_3d(KSV3_vec_3d(1, 0, 0), dir(0, 1, 1)), 2.0), nullptr),
              -1);
}

TEST_F(cyl_3d_intersections_test, spheres_centred_on_the_axis)
{
    KSV3_cir_3d circle;
    EXPECT_EQ(cylinder.intersect_concentric_sphere(g, &circle, KSV3_sph_3d(KSV3_vec_3d(0, 0, 1), 2.0), nullptr,
                                                   KSV3_current_accuracy()),
              1);
    expect_vec(circle.centre(), KSV3_vec_3d(0, 0, 1));
    // R = sqrt(8): the circles sqrt(8 - 4) = 2 either side of the centre.
    const KSV3_sph_3d wide(KSV3_vec_3d(0, 0, 1), std::sqrt(8.0));
    EXPECT_EQ(cylinder.intersect_concentric_sphere(g, &circle, wide, nullptr, KSV3_current_accuracy()), 1);
    expect_vec(circle.centre(), KSV3_vec_3d(0, 0, 3));
    EXPECT_EQ(circle.radius(), 2.0);
    const KSV3_root1 below(0);
    EXPECT_EQ(cylinder.intersect_concentric_sphere(g, &circle, wide, &below, KSV3_current_accuracy()), 1);
    expect_vec(circle.centre(), KSV3_vec_3d(0, 0, -1));
    EXPECT_EQ(cylinder.intersect_concentric_sphere(g, &circle, KSV3_sph_3d(KSV3_vec_3d(0, 0, 1), 1.0), nullptr,
                                                   KSV3_current_accuracy()),
              -1);
    // A circle lies on a sphere when its axis passes through the centre.
    const KSV3_cir_3d ring(g, KSV3_vec_3d(0, 0, 1), dir(0, 0, 1), 2.0);
    EXPECT_TRUE(
        ring.coincident(g, KSV3_sph_3d(KSV3_vec_3d(0, 0, 0), std::sqrt(5.0)), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(ring.coincident(g, KSV3_sph_3d(KSV3_vec_3d(0, 0, 0), 3.0), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(
        ring.coincident(g, KSV3_sph_3d(KSV3_vec_3d(0.5, 0, 0), std::sqrt(5.25)), KSV3_current_accuracy(), nullptr));
}

TEST_F(cyl_3d_intersections_test, lines)
{
    struct row {
        const char* name;
        KSV3_ray_3d line;
        KSV3_vec_3d guide;
        int result;
        KSV3_vec_3d point;
    } rows[] = {
        {"across, guide ahead", {{5, 0, 3}, dir(1, 0, 0)}, {10, 0, 3}, 0, {2, 0, 3}},
        {"across, guide behind", {{5, 0, 3}, dir(1, 0, 0)}, {-10, 0, 3}, 0, {-2, 0, 3}},
        {"slanted", {{0, 0, 0}, dir(1, 0, 1)}, {9, 0, 9}, 0, {2, 0, 2}},
        {"tangent", {{0, 2, 3}, dir(1, 0, 0)}, {9, 9, 9}, 0, {0, 2, 3}},
        {"missing", {{0, 3, 3}, dir(1, 0, 0)}, {9, 9, 9}, -1, {0, 2, 3}},
        {"along, on the surface", {{0, 2, 0}, dir(0, 0, 1)}, {1, 9, 5}, 1, {0, 2, 5}},
        {"along, apart", {{0, 4, 0}, dir(0, 0, 1)}, {1, 9, 5}, -1, {0, 2, 5}},
    };
    for (const row& r : rows) {
        KSV3_vec_3d p = r.guide;
        EXPECT_EQ(cylinder.intersect_ray(g, &p, r.line, nullptr, KSV3_current_accuracy(), false), r.result) << r.name;
        expect_vec(p, r.point, 1e-9);
    }
    const KSV3_root1 minus(0);
    KSV3_vec_3d p(10, 0, 3);
    EXPECT_EQ(cylinder.intersect_ray(g, &p, KSV3_ray_3d(KSV3_vec_3d(5, 0, 3), dir(1, 0, 0)), &minus,
                                     KSV3_current_accuracy(), false),
              0);
    expect_vec(p, KSV3_vec_3d(-2, 0, 3));
}

TEST_F(cyl_3d_intersections_test, spheres)
{
    struct row {
        const char* name;
        KSV3_sph_3d sphere;
        KSV3_vec_3d guide;
        int result;
    } rows[] = {
        {"far", {{10, 0, 0}, 1.0}, {0, 0, 0}, -1},
        {"touching outside", {{5, 0, 0}, 3.0}, {0, 0, 0}, 0},
        {"inside", {{0.5, 0, 0}, 1.0}, {0, 0, 0}, -1},
        {"touching inside", {{1, 0, 4}, 1.0}, {0, 0, 0}, 0},
        {"on the axis, same radius", {{0, 0, 1}, 2.0}, {0, 5, 1}, 1},
        {"crossing", {{3, 0, 0}, 2.0}, {2, 0, 5}, 1},
        {"crossing, generator misses", {{3, 0, 0}, 2.0}, {0, 2, 0}, 1},
    };
    for (const row& r : rows) {
        KSV3_vec_3d p = r.guide;
        ASSERT_EQ(cylinder.intersect_sphere(g, &p, r.sphere, nullptr, KSV3_current_accuracy()), r.result) << r.name;
        if (r.result < 0)
            continue;
        EXPECT_NEAR(z_axis.distance_to_vec(g, p), 2.0, 1e-9) << r.name;
        EXPECT_NEAR(length(p - r.sphere.centre()), r.sphere.radius(), 1e-9) << r.name;
    }
    KSV3_vec_3d p(0, 5, 1);
    cylinder.intersect_sphere(g, &p, KSV3_sph_3d(KSV3_vec_3d(0, 0, 1), 2.0), nullptr, KSV3_current_accuracy());
    expect_vec(p, KSV3_vec_3d(0, 2, 1));
    p = KSV3_vec_3d(2, 0, 5);
    cylinder.intersect_sphere(g, &p, KSV3_sph_3d(KSV3_vec_3d(3, 0, 0), 2.0), nullptr, KSV3_current_accuracy());
    expect_vec(p, KSV3_vec_3d(2, 0, std::sqrt(3.0)), 1e-9);
}

TEST_F(cyl_3d_intersections_test, near_points)
{
    KSV3_vec_3d p, q;
    EXPECT_FALSE(cylinder.near_point(g, &p, &q, KSV3_pos_3d(0, 0, 3), false));
    EXPECT_TRUE(cylinder.near_point(g, &p, &q, KSV3_pos_3d(0, 5, 3), false));
    expect_vec(p, KSV3_vec_3d(0, 2, 3));
    // Along the axis: not isolated, at radius r.
    EXPECT_FALSE(cylinder.near_point(g, &p, &q, KSV3_ray_3d(KSV3_vec_3d(0, 0, 9), dir(0, 0, -1)), false));
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.0, tight);
    // Crossing the axis at right angles: along the common normal.
    EXPECT_FALSE(cylinder.near_point(g, &p, &q, KSV3_ray_3d(KSV3_vec_3d(7, 0, 4), dir(1, 0, 0)), false));
    expect_vec(q, KSV3_vec_3d(0, 0, 4));
    EXPECT_NEAR(std::fabs(p.y), 2.0, tight);
    EXPECT_NEAR(p.x, 0.0, tight);
    // Skew: the nearest pair.
    EXPECT_TRUE(cylinder.near_point(g, &p, &q, KSV3_ray_3d(KSV3_vec_3d(5, 3, 1), dir(0, 1, 0)), false));
    expect_vec(p, KSV3_vec_3d(2, 0, 1));
    expect_vec(q, KSV3_vec_3d(5, 0, 1));
    // A plane along the axis.
    EXPECT_FALSE(cylinder.near_point(g, &p, &q, KSV3_pla_3d(KSV3_vec_3d(7, 3, 3), dir(1, 0, 0)), false));
    expect_vec(p, KSV3_vec_3d(2, 0, 0));
    expect_vec(q, KSV3_vec_3d(7, 0, 0));
    // A parallel cylinder: across the line of centres.
    cylinder.near_point(g, &p, &q, KSV3_cyl_3d(KSV3_ray_3d(KSV3_vec_3d(10, 0, 0), dir(0, 0, 1)), 3.0), false);
    EXPECT_NEAR(p.x, 2.0, tight);
    EXPECT_NEAR(q.x, 7.0, tight);
    EXPECT_NEAR(p.z, q.z, tight);
}

} // namespace
