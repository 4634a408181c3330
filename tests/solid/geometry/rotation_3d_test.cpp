#include "solid/freedom/residual.h"
#include "solid/geometry/rotation_3d.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tight = 1e-12;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

KSV3_rotation_3d from_rows(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                           double m21, double m22)
{
    const double rows[3][4] = {{m00, m01, m02, 99}, {m10, m11, m12, 99}, {m20, m21, m22, 99}};
    KSV3_rotation_3d r;
    r.set_rotation(rows);
    return r;
}

void expect_matrix(const KSV3_rotation_3d& a, const KSV3_rotation_3d& b, double tolerance = tight)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(a(i, j), b(i, j), tolerance) << i << ", " << j;
}

struct rotation_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    const KSV3_resolutions* res = &globals.resolutions();

    KSV3_rotation_3d about(const KSV3_dir_3d& axis, double angle) const
    {
        KSV3_rotation_3d r;
        r.set_rotation(res, axis, std::sin(angle), std::cos(angle));
        return r;
    }
};

TEST_F(rotation_3d_test, axis_and_angle_turn_clockwise_seen_from_the_tip)
{
    const KSV3_rotation_3d quarter = about(dir(0, 0, 1), pi / 2);
    expect_vec(quarter * KSV3_vec_3d(1, 0, 0), {0, -1, 0});
    expect_vec(quarter * KSV3_vec_3d(0, 1, 0), {1, 0, 0});
    // Only the ratio of s and c matters.
    KSV3_rotation_3d scaled;
    scaled.set_rotation(res, dir(0, 0, 1), 2.0, 0.0);
    expect_matrix(scaled, quarter);
    // A third of a turn about -(1, 1, 1) in the right-handed sense cycles x, z, y.
    const KSV3_rotation_3d third = about(dir(1, 1, 1), 2 * pi / 3);
    expect_vec(third * KSV3_vec_3d(1, 0, 0), {0, 0, 1});
    expect_vec(third * KSV3_vec_3d(0, 1, 0), {1, 0, 0});
    EXPECT_NEAR(third.determinant(), 1.0, tight);
    // A direction keeps its parallel class and loses its direction class.
    KSV3_dir_3d d(dir(1, 0, 0), 4, 9);
    quarter.apply(d);
    expect_vec(d.vec_3d(), {0, -1, 0});
    EXPECT_EQ(d.par_class(), 4);
    EXPECT_EQ(d.dir_class(), -1);
    EXPECT_EQ((quarter * KSV3_dir_3d(dir(1, 0, 0), 4, 9)).par_class(), -1);
}

// The axis-and-angle form turns by the right-hand rule about the negated
// axis: passing the negated sine gives the right-handed turn about the axis
// itself (Rodrigues: v cos a + (n x v) sin a + n (n . v)(1 - cos a)).
TEST_F(rotation_3d_test, negated_sine_turns_right_handed_about_the_axis)
{
    const KSV3_vec_3d n = KSV3_vec_3d(2, -1, 2) / 3.0;
    const KSV3_vec_3d v(0.3, 1.7, -0.4);
    for (const double a : {0.7, 2.5, -1.2}) {
        SCOPED_TRACE(a);
        const KSV3_vec_3d nxv(n.y * v.z - n.z * v.y, n.z * v.x - n.x * v.z, n.x * v.y - n.y * v.x);
        const double nv = n.x * v.x + n.y * v.y + n.z * v.z;
        const KSV3_vec_3d right = v * std::cos(a) + nxv * std::sin(a) + n * (nv * (1 - std::cos(a)));
        const KSV3_vec_3d left = v * std::cos(a) - nxv * std::sin(a) + n * (nv * (1 - std::cos(a)));
        KSV3_rotation_3d r;
        r.set_rotation(res, dir(n.x, n.y, n.z), -std::sin(a), std::cos(a));
        expect_vec(r * v, right, tight);
        expect_vec(about(dir(n.x, n.y, n.z), a) * v, left, tight);
    }
}

TEST_F(rotation_3d_test, components_give_back_axis_and_angle)
{
    struct row {
        KSV3_dir_3d axis;
        double angle;
        int status;
        bool reliable;
    };
    const row rows[] = {
        {dir(0, 0, 1), pi / 2, KSV3_AXIS_FROM_SKEW, true},
        {dir(1, 2, 2), 0.3, KSV3_AXIS_FROM_SKEW, true},
        {dir(-3, 0, 4), 2.5, KSV3_AXIS_FROM_SKEW, true},
        {dir(0, 1, 0), 0.0005, KSV3_AXIS_FROM_SMALL_SKEW, false},
        {dir(0, 3, 4), pi - 0.0005, KSV3_AXIS_NEAR_HALF_TURN, false},
        {dir(2, -1, 2), pi - 0.0005, KSV3_AXIS_NEAR_HALF_TURN, false},
    };
    for (const row& r : rows) {
        KSV3_dir_3d axis;
        double s = 0, c = 0;
        int status = -1;
        EXPECT_EQ(about(r.axis, r.angle).rotation_components(g, &axis, &s, &c, false, &status), r.reliable);
        EXPECT_EQ(status, r.status);
        expect_vec(axis.vec_3d(), r.axis.vec_3d(), 1e-8);
        EXPECT_NEAR(s, std::sin(r.angle), 1e-12);
        EXPECT_NEAR(c, std::cos(r.angle), 1e-12);
    }
    struct exact_row {
        KSV3_rotation_3d matrix;
        int status;
        KSV3_vec_3d axis;
        double s, c;
    };
    const exact_row exact[] = {
        {from_rows(1, 0, 0, 0, -1, 0, 0, 0, -1), KSV3_AXIS_HALF_TURN, {1, 0, 0}, 0, -1},
        {from_rows(-1, 0, 0, 0, -1, 0, 0, 0, 1), KSV3_AXIS_HALF_TURN, {0, 0, 1}, 0, -1},
        {KSV3_rotation_3d(), KSV3_AXIS_IDENTITY, {0, 0, 1}, 0, 1},
    };
    for (const exact_row& r : exact) {
        KSV3_dir_3d axis;
        double s = 9, c = 9;
        int status = -1;
        EXPECT_FALSE(r.matrix.rotation_components(g, &axis, &s, &c, false, &status));
        EXPECT_EQ(status, r.status);
        expect_vec(axis.vec_3d(), r.axis);
        EXPECT_EQ(s, r.s);
        EXPECT_EQ(c, r.c);
    }
}

TEST_F(rotation_3d_test, turning_one_direction_onto_another)
{
    struct row {
        KSV3_dir_3d from, to;
    };
    const row rows[] = {
        {dir(1, 0, 0), dir(0, 0, 1)},    {dir(1, 2, 3), dir(-2, 0.5, 1)},   {dir(1, 2, 3), dir(1, 2, 3)},
        {dir(1, 2, 3), dir(-1, -2, -3)}, {dir(0, 0, 1), dir(0, 1e-13, -1)},
    };
    for (const row& r : rows) {
        KSV3_rotation_3d m;
        m.set_rotation(g, r.from, r.to);
        expect_vec(m * r.from.vec_3d(), r.to.vec_3d(), 1e-10);
        EXPECT_NEAR(m.determinant(), 1.0, tight);
        // A proper rotation: M M^T = I.
        expect_matrix(m * from_rows(m(0, 0), m(1, 0), m(2, 0), m(0, 1), m(1, 1), m(2, 1), m(0, 2), m(1, 2), m(2, 2)),
                      KSV3_rotation_3d());
    }
    KSV3_rotation_3d same;
    same.set_rotation(g, dir(1, 2, 3), dir(1, 2, 3));
    expect_matrix(same, KSV3_rotation_3d(), 0);
    // Opposite, with a hint: the half turn about the hint.
    KSV3_rotation_3d flip;
    const KSV3_dir_3d y = dir(0, 1, 0);
    flip.set_rotation(g, dir(1, 0, 0), dir(-1, 0, 0), &y);
    expect_matrix(flip, from_rows(-1, 0, 0, 0, 1, 0, 0, 0, -1));
    KSV3_dir_3d axis;
    EXPECT_TRUE(flip.am_i_a_flip_rotation(g, &axis));
    EXPECT_NEAR(std::fabs(axis.y()), 1.0, tight);
    EXPECT_FALSE(about(dir(0, 0, 1), 0.3).am_i_a_flip_rotation(g, &axis));
    // The common normal stays put.
    KSV3_rotation_3d general;
    general.set_rotation(g, dir(1, 0, 0), dir(1, 1, 0));
    expect_vec(general * KSV3_vec_3d(0, 0, 1), {0, 0, 1});
    EXPECT_FALSE(general.am_i_rotating(g, dir(0, 0, 1)));
    EXPECT_TRUE(general.am_i_rotating(g, dir(1, 0, 0)));
}

TEST_F(rotation_3d_test, three_pairs_inverse_and_products)
{
    const KSV3_rotation_3d known = about(dir(1, -2, 2), 1.1);
    const KSV3_dir_3d a1 = dir(1, 0, 0), a2 = dir(0, 1, 0), a3 = dir(0, 0, 1);
    KSV3_rotation_3d m;
    m.set_rotation(g, a1, known * a1, a2, known * a2, a3, known * a3);
    expect_matrix(m, known);
    // A frame that is not the coordinate frame.
    const KSV3_dir_3d f1 = dir(1, 1, 0), f2 = dir(-1, 1, 0), f3 = dir(0, 0, 1);
    m.set_rotation(g, f1, known * f1, f2, known * f2, f3, known * f3);
    expect_matrix(m, known);

    expect_matrix(known * known.inverse_rotation(), KSV3_rotation_3d());
    // A reflection's inverse is its negated transpose; H is symmetric.
    KSV3_rotation_3d h;
    h.set_reflection_axis(dir(1, 2, 2));
    const KSV3_rotation_3d inverse = h.inverse_rotation();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(inverse(i, j), -h(j, i), tight);
    EXPECT_NEAR(h.determinant(), 1.0, tight);

    // Products compose: (A B) v = A (B v).
    const KSV3_rotation_3d b = about(dir(0, 1, 1), 0.4);
    const KSV3_vec_3d v(0.3, -1.2, 2.0);
    expect_vec((known * b) * v, known * (b * v));
    KSV3_rotation_3d x = b;
    known.apply(x);
    expect_matrix(x, known * b);
    double rows[3][4] = {{0, 0, 0, 7}, {0, 0, 0, 7}, {0, 0, 0, 7}};
    known.get_rotation(rows);
    EXPECT_EQ(rows[1][2], known(1, 2));
    EXPECT_EQ(rows[2][3], 7.0);

    KSV3_rotation_3d negated;
    negated.set_anti_aligning_identity_rotation();
    expect_vec(negated * v, -v);
}

TEST_F(rotation_3d_test, identity_test_and_its_boundaries)
{
    EXPECT_TRUE(KSV3_rotation_3d().am_i_identity_rotation(g, true, KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(
        from_rows(1, 0, 0, 0, -1, 0, 0, 0, -1).am_i_identity_rotation(g, false, KSV3_current_accuracy(), nullptr));
    // An off-diagonal sum equal to resnor squared passes; a little more does not.
    KSV3_residual residual;
    EXPECT_TRUE(
        from_rows(1, 1e-11, 0, 0, 1, 0, 0, 0, 1).am_i_identity_rotation(g, false, KSV3_current_accuracy(), &residual));
    EXPECT_DOUBLE_EQ(residual.linear(), 1e-11);
    EXPECT_FALSE(
        from_rows(1, 1.01e-11, 0, 0, 1, 0, 0, 0, 1).am_i_identity_rotation(g, false, KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(
        from_rows(1, 1e-11, 0, 0, 1, 0, 0, 0, 1).am_i_identity_rotation(g, true, KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(about(dir(0, 0, 1), 1e-3).equal(g, about(dir(0, 0, 1), 1e-3 + 1e-7), 1e-6));
    EXPECT_FALSE(about(dir(0, 0, 1), 1e-3).equal(g, about(dir(0, 0, 1), 1e-3 + 1e-5), 1e-6));
    EXPECT_FALSE(KSV3_rotation_3d().equal(g, about(dir(0, 0, 1), pi), 1e-6));
}

TEST_F(rotation_3d_test, averages_reflections_and_euler_angles)
{
    const KSV3_dir_3d z = dir(0, 0, 1);
    KSV3_rotation_3d average;
    average.set_average_rotation(g, about(z, pi / 6), about(z, pi / 2));
    expect_matrix(average, about(z, pi / 3));
    average.set_average_rotation(g, about(dir(1, 0, 0), pi / 2), KSV3_rotation_3d());
    expect_matrix(average, about(dir(1, 0, 0), pi / 4));
    // About different axes: the average is half-way, equally far from both.
    const KSV3_rotation_3d a = about(dir(1, 0, 0), 0.8);
    const KSV3_rotation_3d b = about(dir(0, 1, 0), 0.6);
    average.set_average_rotation(g, a, b);
    auto angle_between = [&](const KSV3_rotation_3d& p, const KSV3_rotation_3d& q) {
        KSV3_dir_3d axis;
        double s = 0, c = 0;
        (p.inverse_rotation() * q).rotation_components(g, &axis, &s, &c, false, nullptr);
        return std::atan2(s, c);
    };
    EXPECT_NEAR(angle_between(average, a), angle_between(a, b) / 2, 1e-12);
    EXPECT_NEAR(angle_between(average, b), angle_between(a, b) / 2, 1e-12);
    // A half turn apart: the identity.
    average.set_average_rotation(g, KSV3_rotation_3d(), about(dir(1, 2, 0), pi));
    expect_matrix(average, KSV3_rotation_3d());

    KSV3_rotation_3d h;
    h.set_reflection_axis(dir(1, 2, 2));
    KSV3_dir_3d n;
    EXPECT_TRUE(h.reflection_axis(g, &n));
    EXPECT_NEAR(std::fabs(dot(n.vec_3d(), dir(1, 2, 2).vec_3d())), 1.0, tight);
    EXPECT_FALSE(about(dir(1, 2, 2), 0.7).reflection_axis(g, &n));

    double first = 0, second = 0, third = 0;
    about(dir(1, 0, 0), 0.4).euler_angles(&first, &second, &third);
    EXPECT_NEAR(first, -0.4, tight);
    EXPECT_NEAR(second, 0.0, tight);
    EXPECT_NEAR(third, 0.0, tight);
    about(z, 0.4).euler_angles(&first, &second, &third);
    EXPECT_NEAR(first, 0.0, tight);
    EXPECT_NEAR(third, -0.4, tight);
}

} // namespace
