#include "solid/foundation/resolutions.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double tight = 1e-12;
constexpr double pi = std::numbers::pi;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct cir_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    const KSV3_vec_3d o{1, 2, 3};
    // Radius 2 about (1, 2, 3) in a plane parallel to xy, with X = x and Y = y.
    KSV3_cir_3d flat{g, KSV3_ray_3d(o, dir(0, 0, 1)), 2.0, dir(1, 0, 0), dir(0, 1, 0)};
};

TEST_F(cir_3d_test, evaluator_follows_the_closed_form)
{
    for (const double t : {0.0, 0.3, pi / 2, 2.5, pi, 4.0, 6.0}) {
        const double c = std::cos(t);
        const double s = std::sin(t);
        KSV3_vec_3d p, f1, f2, f3, wrapped;
        flat.curve_evaluator(g, t, &p, &f1, &f2, &f3, KSV3_discontinuity_side{});
        expect_vec(p, KSV3_vec_3d(1 + 2 * c, 2 + 2 * s, 3));
        expect_vec(f1, KSV3_vec_3d(-2 * s, 2 * c, 0));
        expect_vec(f2, KSV3_vec_3d(-2 * c, -2 * s, 0));
        expect_vec(f3, KSV3_vec_3d(2 * s, -2 * c, 0));
        flat.curve_evaluator(g, t + 2 * pi, &wrapped, nullptr, nullptr, nullptr, KSV3_discontinuity_side{});
        expect_vec(wrapped, p, 1e-12);
    }
    double lower = -1, upper = -1;
    EXPECT_EQ(flat.parametric_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(lower, 0.0);
    EXPECT_DOUBLE_EQ(upper, 2 * pi);
    EXPECT_DOUBLE_EQ(flat.parametric_accuracy(), 2 * pi * 2.220446049250313e-15);
}

TEST_F(cir_3d_test, parameter_of_a_point_lies_in_zero_to_two_pi)
{
    struct row {
        KSV3_vec_3d point;
        double t;
    } rows[] = {
        {{3, 2, 3}, 0.0},      {{-1, 2, 3}, pi},
        {{1, 0, 3}, 1.5 * pi}, {{2, 3, 7}, pi / 4}, // above the plane: same angle
        {{1, 1, 3}, 1.5 * pi},
    };
    for (const row& r : rows)
        EXPECT_NEAR(flat.parameter_point(g, r.point), r.t, tight);
}

TEST_F(cir_3d_test, projection_onto_the_circle)
{
    KSV3_vec_3d out;
    // Above the plane, at 45 degrees: the circle point at the same angle.
    EXPECT_TRUE(flat.projected_vec(g, &out, KSV3_vec_3d(4, 5, 10)));
    expect_vec(out, KSV3_vec_3d(1 + std::sqrt(2.0), 2 + std::sqrt(2.0), 3));
    EXPECT_NEAR(flat.distance_to_vec(g, KSV3_vec_3d(4, 5, 10)), std::hypot(3 * std::sqrt(2.0) - 2, 7.0), 1e-12);
    // On the axis: some point of the circle, and false.
    EXPECT_FALSE(flat.projected_vec(g, &out, KSV3_vec_3d(1, 2, -4)));
    EXPECT_NEAR(length(out - o), 2.0, tight);
    EXPECT_NEAR(out.z, 3.0, tight);
}

TEST_F(cir_3d_test, default_axes_are_a_right_handed_frame)
{
    const KSV3_dir_3d n = dir(1, -2, 2);
    const KSV3_cir_3d c(g, o, n, -1.5);
    EXPECT_EQ(c.radius(), 1.5);
    const KSV3_vec_3d& x = c.x_axis().vec_3d();
    const KSV3_vec_3d& y = c.y_axis().vec_3d();
    EXPECT_NEAR(length(x), 1.0, tight);
    EXPECT_NEAR(dot(x, n.vec_3d()), 0.0, tight);
    expect_vec(y, cross(n.vec_3d(), x));
    EXPECT_EQ(c.geometry(), nullptr);
    EXPECT_EQ(c.type(), KSV3_GT_CIRCLE);
    expect_vec(*c.vec(), o);
    expect_vec(c.pla()->point(), o);
}

TEST_F(cir_3d_test, turning_the_normal_carries_the_axes)
{
    KSV3_cir_3d c = flat;
    c.set_direction(g, dir(1, 0, 0));
    // A quarter turn about y takes x to -z.
    expect_vec(c.x_axis().vec_3d(), KSV3_vec_3d(0, 0, -1));
    expect_vec(c.y_axis().vec_3d(), KSV3_vec_3d(0, 1, 0));
    expect_vec(c.pla()->dir()->vec_3d(), KSV3_vec_3d(1, 0, 0));
    // Turned over: X stays, Y flips.
    KSV3_cir_3d over = flat;
    over.set_direction(g, dir(0, 0, -1));
    expect_vec(over.x_axis().vec_3d(), KSV3_vec_3d(1, 0, 0));
    expect_vec(over.y_axis().vec_3d(), KSV3_vec_3d(0, -1, 0));
}

TEST_F(cir_3d_test, coincidence_with_circles)
{
    struct row {
        const char* name;
        KSV3_vec_3d centre;
        KSV3_dir_3d normal;
        double radius;
        bool expected;
        std::int32_t level; // after the test, from 5
    } rows[] = {
        {"same", o, dir(0, 0, 1), 2.0, true, 4},
        {"opposite normal", o, dir(0, 0, -1), 2.0, true, 4},
        {"radius within resabs", o, dir(0, 0, 1), 2.0 + 5e-9, true, 2},
        {"radius off", o, dir(0, 0, 1), 2.0 + 2e-8, false, 4},
        {"centre off", {1, 2, 3.001}, dir(0, 0, 1), 2.0, false, 4},
        {"tilted", o, dir(0, 0.01, 1), 2.0, false, 4},
    };
    for (const row& r : rows) {
        const KSV3_cir_3d other(g, r.centre, r.normal, r.radius);
        std::int32_t level = 5;
        EXPECT_EQ(flat.coincident(g, other, KSV3_current_accuracy(&level), nullptr), r.expected) << r.name;
        EXPECT_EQ(level, r.level) << r.name;
        KSV3_residual residual;
        EXPECT_EQ(flat.coincident(g, other, KSV3_current_accuracy(), &residual), r.expected) << r.name;
        EXPECT_EQ(residual.linear_state(), KSV3_RESIDUAL_HELD);
        EXPECT_GE(residual.linear(), std::fabs(r.radius - 2.0)) << r.name;
    }
}

TEST_F(cir_3d_test, a_residual_collects_every_discrepancy)
{
    // Radius and centre both wrong: the residual sees the larger one.
    const KSV3_cir_3d other(g, KSV3_vec_3d(1, 2, 3.5), dir(0, 1, 0), 2.25);
    KSV3_residual residual;
    EXPECT_FALSE(flat.coincident(g, other, KSV3_current_accuracy(), &residual));
    EXPECT_NEAR(residual.linear(), 0.5, tight);
    EXPECT_NEAR(residual.angular(), 1.0, tight);
}

TEST_F(cir_3d_test, coincidence_with_points_planes_and_lines)
{
    EXPECT_TRUE(flat.coincident(g, KSV3_vec_3d(1, 4, 3), KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(
        flat.coincident(g, KSV3_vec_3d(1 + std::sqrt(2.0), 2 - std::sqrt(2.0), 3), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(flat.coincident(g, KSV3_vec_3d(1, 4 + 1e-6, 3), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(flat.coincident(g, KSV3_vec_3d(1, 4, 3 + 1e-6), KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(
        flat.coincident(g, KSV3_pla_3d(KSV3_vec_3d(7, -8, 3), dir(0, 0, -1)), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(
        flat.coincident(g, KSV3_pla_3d(KSV3_vec_3d(7, -8, 3), dir(0, 1, 1)), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(flat.coincident(g, KSV3_ray_3d(o, dir(0, 0, 1)), KSV3_current_accuracy(), nullptr));
}

TEST_F(cir_3d_test, mirror_and_symmetry)
{
    const KSV3_pla_3d mirror_plane(KSV3_vec_3d(0, 0, 0), dir(1, 0, 0));
    const KSV3_cir_3d tilted(g, o, dir(1, 1, 0), 2.0);
    const KSV3_cir_3d image = tilted.mirror(g, mirror_plane);
    expect_vec(image.centre(), KSV3_vec_3d(-1, 2, 3));
    EXPECT_NEAR(std::fabs(dot(image.direction().vec_3d(), dir(-1, 1, 0).vec_3d())), 1.0, tight);
    EXPECT_EQ(image.radius(), 2.0);
    EXPECT_TRUE(tilted.symmetric(g, image, mirror_plane, nullptr));
    EXPECT_FALSE(tilted.symmetric(g, tilted, mirror_plane, nullptr));
    const KSV3_cir_3d bigger(g, image.axis(), 2.5);
    EXPECT_FALSE(tilted.symmetric(g, bigger, mirror_plane, nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(tilted.symmetric(g, bigger, mirror_plane, &residual));
    EXPECT_GE(residual.linear(), 0.5);
}

TEST_F(cir_3d_test, tangency_of_two_circles)
{
    const KSV3_vec_3d origin(0, 0, 0);
    const KSV3_cir_3d unit_circle(g, origin, dir(0, 0, 1), 1.0);
    struct row {
        const char* name;
        KSV3_vec_3d centre;
        KSV3_dir_3d normal;
        double radius;
        bool expected;
    } rows[] = {
        {"outside", {3, 0, 0}, dir(0, 0, 1), 2.0, true},
        {"outside within resabs", {3 + 5e-9, 0, 0}, dir(0, 0, 1), 2.0, true},
        {"gap", {3 + 1e-6, 0, 0}, dir(0, 0, 1), 2.0, false},
        {"inside", {0, 1, 0}, dir(0, 0, -1), 2.0, true},
        {"concentric equal", {0, 0, 0}, dir(0, 0, 1), 1.0, true},
        {"concentric unequal", {0, 0, 0}, dir(0, 0, 1), 2.0, false},
        {"crossing", {1, 0, 0}, dir(0, 0, 1), 1.0, false},
        // The plane x = 1 touches the unit circle at (1, 0, 0); a circle in
        // it touches the same line there, or one along it.
        {"crossing planes, same point", {1, 0, 2}, dir(1, 0, 0), 2.0, true},
        {"crossing planes, shifted", {1, 0.5, 2}, dir(1, 0, 0), 2.0, false},
        {"parallel planes", {0, 0, 1}, dir(0, 0, 1), 1.0, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(unit_circle.tangent(g, KSV3_cir_3d(g, r.centre, r.normal, r.radius)), r.expected) << r.name;
}

TEST_F(cir_3d_test, tangency_with_a_line)
{
    EXPECT_TRUE(flat.tangent(g, KSV3_ray_3d(KSV3_vec_3d(0, 4, 3), dir(1, 0, 0)), nullptr));
    EXPECT_FALSE(flat.tangent(g, KSV3_ray_3d(KSV3_vec_3d(0, 3, 3), dir(1, 0, 0)), nullptr));
    // At distance 2 from the centre but out of the plane.
    const KSV3_ray_3d outside(KSV3_vec_3d(0, 2 + 1.2, 3 + 1.6), dir(1, 0, 0));
    EXPECT_FALSE(flat.tangent(g, outside, nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(flat.tangent(g, outside, &residual));
    EXPECT_EQ(residual.linear_state(), KSV3_RESIDUAL_HELD);
    EXPECT_GT(residual.linear(), 1.0);
}

TEST_F(cir_3d_test, point_against_a_chord)
{
    const KSV3_cir_3d c(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 1.0);
    const KSV3_vec_3d s(1, 0, 0), e(0, 1, 0);
    // (e - s) x N = (1, 1, 0): the side away from the centre.
    EXPECT_TRUE(c.vec_in_seg(g, s, e, KSV3_vec_3d(0, 0, 0)));
    EXPECT_TRUE(c.vec_in_seg(g, s, e, KSV3_vec_3d(0.5, 0.5, 0)));
    EXPECT_FALSE(c.vec_in_seg(g, s, e, KSV3_vec_3d(1, 1, 0)));
    EXPECT_FALSE(c.vec_in_seg(g, e, s, KSV3_vec_3d(0, 0, 0)));
    EXPECT_TRUE(c.vec_in_seg(g, s, s, KSV3_vec_3d(5, 5, 0)));
}

TEST_F(cir_3d_test, box_and_tangent)
{
    KSV3_geometry_box box(&globals.resolutions(), false);
    flat.add_to_box(&box);
    EXPECT_TRUE(box.valid());
    EXPECT_DOUBLE_EQ(box.max_side(), 4.0);

    test_support::position_help help;
    help.set_value(KSV3_vec_3d(1, 4, 3)); // t = pi / 2
    KSV3_vec_3d tangent;
    ASSERT_TRUE(flat.curve_tangent(g, &tangent, &help));
    expect_vec(tangent, KSV3_vec_3d(-2, 0, 0));
    help.set_value(KSV3_vec_3d(1, 4.1, 3));
    EXPECT_FALSE(flat.curve_tangent(g, &tangent, &help));
}

} // namespace
