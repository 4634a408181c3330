#include "solid/freedom/residual.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"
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

struct cyl_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    // Radius 2 about the z axis.
    KSV3_cyl_3d cylinder{KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)), -2.0};

    // Runs the turning point from the two starts; writes the results.
    bool turn(const KSV3_geo_3d& other, const KSV3_vec_3d& start, const KSV3_vec_3d& other_start, KSV3_vec_3d* on_this,
              KSV3_vec_3d* on_other, KSV3_vec_3d* other_start_after = nullptr)
    {
        test_support::position_help h1, h2, out1, out2;
        h1.set_value(start);
        h2.set_value(other_start);
        const bool result = cylinder.turning_point(g, &h1, other, &h2, &out1, &out2, nullptr, false, nullptr);
        *on_this = out1.vector();
        *on_other = out2.vector();
        if (other_start_after)
            *other_start_after = h2.vector();
        return result;
    }
};

TEST_F(cyl_3d_test, value_and_projection)
{
    EXPECT_EQ(cylinder.type(), KSV3_GT_CYLINDER);
    EXPECT_EQ(cylinder.radius(), 2.0);
    expect_vec(cylinder.projected_vec(g, KSV3_vec_3d(3, 4, 7)), KSV3_vec_3d(1.2, 1.6, 7));
    const KSV3_vec_3d on_axis = cylinder.projected_vec(g, KSV3_vec_3d(0, 0, -3));
    EXPECT_NEAR(std::hypot(on_axis.x, on_axis.y), 2.0, tight);
    EXPECT_NEAR(on_axis.z, -3.0, tight);
    test_support::position_help help;
    help.set_value(KSV3_vec_3d(3, 4, 7));
    KSV3_vec_3d radial;
    ASSERT_TRUE(cylinder.surface_normal_vector(g, &help, &radial));
    expect_vec(radial, KSV3_vec_3d(3, 4, 0));
    EXPECT_FALSE(
        cylinder.coincident(g, KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)), KSV3_current_accuracy(), nullptr));

    // Through a circle: its axis, and the circle's points lie on it.
    const KSV3_cir_3d circle(g, KSV3_vec_3d(1, 2, 3), dir(1, 1, 0), 1.5);
    const KSV3_cyl_3d through(circle);
    EXPECT_EQ(through.radius(), 1.5);
    KSV3_vec_3d p;
    circle.curve_evaluator(g, 0.8, &p, nullptr, nullptr, nullptr, KSV3_discontinuity_side{});
    expect_vec(through.projected_vec(g, p), p);
    EXPECT_TRUE(through.coincident(g, circle, KSV3_current_accuracy(), nullptr));
}

TEST_F(cyl_3d_test, coincidence)
{
    struct row {
        const char* name;
        KSV3_ray_3d axis;
        double radius;
        bool expected;
        std::int32_t level;
    } rows[] = {
        // The axis test caps the level at 4; disagreeing radii stop before it.
        {"same", {{0, 0, 5}, dir(0, 0, -1)}, 2.0, true, 4},
        {"radius within resabs", {{0, 0, 5}, dir(0, 0, 1)}, 2.0 + 5e-9, true, 2},
        {"radius off", {{0, 0, 5}, dir(0, 0, 1)}, 2.0 + 2e-8, false, 5},
        {"axis shifted", {{0, 1e-6, 0}, dir(0, 0, 1)}, 2.0, false, 4},
        {"axis tilted", {{0, 0, 0}, dir(0, 1e-6, 1)}, 2.0, false, 4},
    };
    for (const row& r : rows) {
        std::int32_t level = 5;
        EXPECT_EQ(cylinder.coincident(g, KSV3_cyl_3d(r.axis, r.radius), KSV3_current_accuracy(&level), nullptr),
                  r.expected)
            << r.name;
        EXPECT_EQ(level, r.level) << r.name;
    }
    // Circles against the cylinder.
    EXPECT_TRUE(cylinder.coincident(g, KSV3_cir_3d(g, KSV3_vec_3d(0, 0, 9), dir(0, 0, -1), 2.0),
                                    KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(cylinder.coincident(g, KSV3_cir_3d(g, KSV3_vec_3d(0, 0, 9), dir(0, 0.1, 1), 2.0),
                                     KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(cylinder.coincident(g, KSV3_cir_3d(g, KSV3_vec_3d(0.1, 0, 9), dir(0, 0, 1), 2.0),
                                     KSV3_current_accuracy(), nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(cylinder.coincident(g, KSV3_cir_3d(g, KSV3_vec_3d(0, 0, 9), dir(0, 0, 1), 2.5),
                                     KSV3_current_accuracy(), &residual));
    EXPECT_NEAR(residual.linear(), 0.5, tight);
}

TEST_F(cyl_3d_test, mirror_and_symmetry)
{
    const KSV3_pla_3d plane(KSV3_vec_3d(3, 0, 0), dir(1, 0, 0));
    const KSV3_cyl_3d image = cylinder.mirror(g, plane);
    EXPECT_EQ(image.radius(), 2.0);
    EXPECT_NEAR(image.axis().distance_to_vec(g, KSV3_vec_3d(6, 0, 0)), 0.0, tight);
    EXPECT_TRUE(cylinder.symmetric(g, image, plane, nullptr));
    EXPECT_FALSE(cylinder.symmetric(g, cylinder, plane, nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(cylinder.symmetric(g, KSV3_cyl_3d(image.axis(), 3.0), plane, &residual));
    EXPECT_EQ(residual.linear_state(), KSV3_RESIDUAL_NONE);
}

TEST_F(cyl_3d_test, turning_point_against_points_and_lines)
{
    struct row {
        const char* name;
        KSV3_geo_3d* other;
        KSV3_vec_3d start;
        KSV3_vec_3d on_this;
        KSV3_vec_3d on_other;
    };
    KSV3_pos_3d point(5, 0, 0);
    KSV3_ray_3d crossing(KSV3_vec_3d(7, 0, 4), dir(1, 0, 0)); // meets the axis at (0, 0, 4)
    KSV3_ray_3d skew(KSV3_vec_3d(5, 3, 1), dir(0, 1, 0));     // nearest the axis at (0, 0, 1)
    const row rows[] = {
        {"point, near side", &point, {1.9, 0.3, 0}, {2, 0, 0}, {5, 0, 0}},
        {"point, far side", &point, {-1, 0, 0}, {-2, 0, 0}, {5, 0, 0}},
        {"crossing line", &crossing, {0, -5, 0}, {0, -2, 4}, {0, 0, 4}},
        {"crossing line, other side", &crossing, {0, 5, 9}, {0, 2, 4}, {0, 0, 4}},
        {"skew line", &skew, {-1, 0, 0}, {-2, 0, 1}, {5, 0, 1}},
    };
    for (const row& r : rows) {
        KSV3_vec_3d on_this, on_other;
        EXPECT_TRUE(turn(*r.other, r.start, r.start, &on_this, &on_other)) << r.name;
        expect_vec(on_this, r.on_this);
        expect_vec(on_other, r.on_other);
    }
    // A point on the axis: one of the two points across it, nearer the start.
    KSV3_vec_3d on_this, on_other;
    const KSV3_vec_3d start(0.5, 0.5, 3);
    EXPECT_TRUE(turn(KSV3_pos_3d(0, 0, 3), start, start, &on_this, &on_other));
    EXPECT_NEAR(length(on_this - KSV3_vec_3d(0, 0, 3)), 2.0, tight);
    EXPECT_LE(length(on_this - start), length(KSV3_vec_3d(0, 0, 6) - on_this - start));
}

TEST_F(cyl_3d_test, turning_point_against_planes)
{
    KSV3_vec_3d on_this, on_other, moved;
    // Perpendicular to the axis: no stationary pair, both projections written.
    EXPECT_FALSE(turn(KSV3_pla_3d(KSV3_vec_3d(0, 0, 10), dir(0, 0, 1)), KSV3_vec_3d(5, 0, 1), KSV3_vec_3d(3, 3, 3),
                      &on_this, &on_other));
    expect_vec(on_this, KSV3_vec_3d(2, 0, 1));
    expect_vec(on_other, KSV3_vec_3d(3, 3, 10));
    // Parallel to the axis.
    const KSV3_pla_3d side(KSV3_vec_3d(7, 0, 0), dir(1, 0, 0));
    EXPECT_TRUE(turn(side, KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(7, 3, 2), &on_this, &on_other));
    expect_vec(on_this, KSV3_vec_3d(2, 0, 2));
    expect_vec(on_other, KSV3_vec_3d(7, 0, 2));
    // The other start far along the axis is pulled back by its distance.
    EXPECT_TRUE(turn(side, KSV3_vec_3d(-1, 0, 0), KSV3_vec_3d(7, 0, 5000), &on_this, &on_other, &moved));
    expect_vec(moved, KSV3_vec_3d(7, 0, 0));
    expect_vec(on_this, KSV3_vec_3d(-2, 0, 0));
    expect_vec(on_other, KSV3_vec_3d(7, 0, 0));
}

TEST_F(cyl_3d_test, turning_point_against_cylinders)
{
    KSV3_vec_3d on_this, on_other;
    // Parallel axes 10 apart: the pair on the line of centres.
    const KSV3_cyl_3d parallel(KSV3_ray_3d(KSV3_vec_3d(10, 0, 0), dir(0, 0, 1)), 3.0);
    EXPECT_TRUE(turn(parallel, KSV3_vec_3d(1, 0, 4), KSV3_vec_3d(8, 0, 4), &on_this, &on_other));
    EXPECT_NEAR(on_this.x, 2.0, tight);
    EXPECT_NEAR(on_this.y, 0.0, tight);
    EXPECT_NEAR(on_other.x, 7.0, tight);
    EXPECT_NEAR(on_other.y, 0.0, tight);
    EXPECT_TRUE(turn(parallel, KSV3_vec_3d(-1, 0, 4), KSV3_vec_3d(12, 0, 4), &on_this, &on_other));
    EXPECT_NEAR(on_this.x, -2.0, tight);
    EXPECT_NEAR(on_other.x, 13.0, tight);

    // Axes crossing at right angles at (0, 0, 6): along their common normal y.
    const KSV3_cyl_3d crossing(KSV3_ray_3d(KSV3_vec_3d(0, 0, 6), dir(1, 0, 0)), 1.0);
    EXPECT_TRUE(turn(crossing, KSV3_vec_3d(0, 1, 6), KSV3_vec_3d(0, -1, 6), &on_this, &on_other));
    expect_vec(on_this, KSV3_vec_3d(0, 2, 6));
    expect_vec(on_other, KSV3_vec_3d(0, -1, 6));

    // Coaxial: the bisector of the two starts' radial directions.
    const KSV3_cyl_3d outer(KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)), 5.0);
    EXPECT_TRUE(turn(outer, KSV3_vec_3d(2, 0, 1), KSV3_vec_3d(0, 5, 1), &on_this, &on_other));
    const double h = std::sqrt(0.5);
    EXPECT_NEAR(on_this.x, 2 * h, tight);
    EXPECT_NEAR(on_this.y, 2 * h, tight);
    EXPECT_NEAR(on_other.x, 5 * h, tight);
    EXPECT_NEAR(on_other.y, 5 * h, tight);
}

TEST_F(cyl_3d_test, points_and_rulings_on_the_surface)
{
    // Radius 2 about the z axis.
    struct point_row {
        KSV3_vec_3d p;
        bool on;
        double error;
    };
    const point_row points[] = {
        {{2, 0, 5}, true, 0.0},
        {{0, -2, -9}, true, 0.0},
        {{2.1, 0, 0}, false, 0.1},
        {{0, 0, 1}, false, 2.0},
    };
    for (const point_row& r : points) {
        KSV3_residual residual;
        EXPECT_EQ(cylinder.coincident(g, r.p, KSV3_current_accuracy(), &residual), r.on);
        EXPECT_NEAR(residual.linear(), r.error, tight);
    }
    struct line_row {
        KSV3_ray_3d line;
        bool on;
    };
    const line_row lines[] = {
        {KSV3_ray_3d({0, 2, 0}, dir(0, 0, 1)), true},
        {KSV3_ray_3d({-2, 0, 4}, dir(0, 0, -1)), true},
        {KSV3_ray_3d({0, 2, 0}, dir(0, 1, 1)), false}, // through a surface point, not a ruling
        {KSV3_ray_3d({0, 3, 0}, dir(0, 0, 1)), false},
    };
    for (const line_row& r : lines)
        EXPECT_EQ(cylinder.coincident(g, r.line, KSV3_current_accuracy(), nullptr), r.on);
    // On within resabs but not to the floating-point limit: level 2.
    std::int32_t level = 5;
    EXPECT_TRUE(
        cylinder.coincident(g, KSV3_ray_3d({2 + 1e-9, 0, 0}, dir(0, 0, 1)), KSV3_current_accuracy(&level), nullptr));
    EXPECT_EQ(level, 2);
}

} // namespace
