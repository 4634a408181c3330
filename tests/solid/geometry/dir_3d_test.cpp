#include "solid/freedom/residual.h"
#include "solid/geometry/dir_3d.h"
#include "solid/index/perpendicular_table.h"
#include "solid/numerical/directions_table.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double resnor = 1e-11;
constexpr double tight = 1e-12;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

KSV3_dir_3d classed(double x, double y, double z, int par_class, int dir_class)
{
    return KSV3_dir_3d(dir(x, y, z), par_class, dir_class);
}

void expect_dir(const KSV3_dir_3d& d, double x, double y, double z, double tolerance = tight)
{
    EXPECT_NEAR(d.x(), x, tolerance);
    EXPECT_NEAR(d.y(), y, tolerance);
    EXPECT_NEAR(d.z(), z, tolerance);
}

// The angle between two unit directions, by the arc cosine.
double angle_between(const KSV3_dir_3d& a, const KSV3_dir_3d& b)
{
    return std::acos(std::clamp(dot(a.vec_3d(), b.vec_3d()), -1.0, 1.0));
}

struct dir_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    const KSV3_dir_3d& x = x_dir();
    const KSV3_dir_3d& y = y_dir();
    const KSV3_dir_3d& z = z_dir();
};

TEST_F(dir_3d_test, class_keeping_copy_and_normalisation)
{
    KSV3_dir_3d target = classed(1, 0, 0, 7, 3);
    target = dir(0, 1, 0); // no classes: the parallel class stays
    expect_dir(target, 0, 1, 0, 0);
    EXPECT_EQ(target.par_class(), 7);
    EXPECT_EQ(target.dir_class(), -1);
    target = classed(0, 0, 1, 9, 4);
    EXPECT_EQ(target.par_class(), 9);
    EXPECT_EQ(target.dir_class(), 4);
    const KSV3_dir_3d copy(target); // construction copies all five fields
    EXPECT_EQ(copy.par_class(), 9);

    KSV3_dir_3d d = classed(1, 0, 0, 7, 3);
    const KSV3_vec_3d zero(0);
    EXPECT_EQ(normal(zero, &d), 0.0);
    expect_dir(d, 0, 0, 1, 0);
    EXPECT_EQ(d.par_class(), 7);
    EXPECT_EQ(d.dir_class(), -1);
    EXPECT_DOUBLE_EQ(normal(KSV3_vec_3d(0, 3, 4), &d), 5.0);
    expect_dir(d, 0, 0.6, 0.8);
    EXPECT_DOUBLE_EQ(normal(KSV3_vec_3d(0, 3, 4), nullptr), 5.0);

    EXPECT_FALSE(is_valid(KSV3_dir_3d().vec_3d()));
    EXPECT_FALSE(classed(1, 0, 0, 0, 5).defined());
    EXPECT_TRUE(classed(1, 0, 0, 1, -1).defined());
    const KSV3_dir_3d negated = -classed(1, 2, 2, 5, 6);
    expect_dir(negated, -1.0 / 3, -2.0 / 3, -2.0 / 3);
    EXPECT_EQ(negated.par_class(), 5);
    EXPECT_EQ(negated.dir_class(), 6);
}

TEST_F(dir_3d_test, parallel_perpendicular_and_aligned)
{
    const double small = 0.5 * resnor;
    const double large = 10 * resnor;
    struct row {
        KSV3_dir_3d a, b;
        bool parallel, aligned, perpendicular;
    };
    const row rows[] = {
        {dir(1, 2, 3), dir(1, 2, 3), true, true, false},      {dir(1, 2, 3), dir(-1, -2, -3), true, false, false},
        {dir(1, 0, 0), dir(1, small, 0), true, true, false},  {dir(1, 0, 0), dir(1, large, 0), false, false, false},
        {dir(1, 0, 0), dir(small, 1, 0), false, false, true}, {dir(1, 0, 0), dir(large, 1, 0), false, false, false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.a.parallel(g, r.b, KSV3_current_accuracy(), nullptr, 0.0), r.parallel);
        EXPECT_EQ(r.a.aligned(g, r.b, false, KSV3_current_accuracy(), nullptr), r.aligned);
        EXPECT_EQ(r.a.perpendicular(g, r.b, KSV3_current_accuracy(), -1.0, nullptr), r.perpendicular);
    }
    // The extra tolerance widens the parallel test.
    EXPECT_TRUE(dir(1, 0, 0).parallel(g, dir(1, large, 0), KSV3_current_accuracy(), nullptr, 20 * resnor));
    // With a residual the sine is measured even for perpendicular directions.
    KSV3_residual residual;
    EXPECT_FALSE(x.parallel(g, dir(1, 1, 0), KSV3_current_accuracy(), &residual, 0.0));
    EXPECT_NEAR(residual.angular(), std::sqrt(0.5), tight);
    // A pass at resnor but not at the floating-point limit lowers the level.
    int level = 5;
    EXPECT_TRUE(x.parallel(g, dir(1, small, 0), KSV3_current_accuracy(&level), nullptr, 0.0));
    EXPECT_EQ(level, 2);
    // An explicit perpendicular tolerance.
    EXPECT_TRUE(x.perpendicular(g, dir(0.01, 1, 0), KSV3_current_accuracy(), 0.02, nullptr));
    // Strict alignment needs the floating-point limit.
    EXPECT_FALSE(x.aligned(g, dir(1, 1e-13, 0), true, KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(x.aligned(g, dir(1, 1e-13, 0), false, KSV3_current_accuracy(), nullptr));
    // The line through two points.
    EXPECT_TRUE(x.parallel(g, KSV3_vec_3d(5, 1, 1), KSV3_vec_3d(-5, 1, 1), 0.0));
    EXPECT_FALSE(x.parallel(g, KSV3_vec_3d(5, 1, 1), KSV3_vec_3d(5, 1, 1), 0.0));
}

TEST_F(dir_3d_test, is_aligned_marks_opposite_senses)
{
    struct row {
        KSV3_dir_3d other;
        bool wanted, result, misaligned;
    };
    const row rows[] = {
        {dir(0, 0, 1), true, true, false},  {dir(0, 0, 1), false, false, false}, {dir(0, 0, -1), true, false, true},
        {dir(0, 0, -1), false, true, true}, {dir(0, 1, 1), true, false, false},
    };
    for (const row& r : rows) {
        KSV3_residual residual;
        EXPECT_EQ(z.is_aligned(g, r.other, r.wanted, KSV3_current_accuracy(), &residual), r.result);
        EXPECT_EQ(residual.angular_state() == KSV3_RESIDUAL_MISALIGNED, r.misaligned);
    }
}

TEST_F(dir_3d_test, symmetry_mirror_and_measured_angle)
{
    // The mirror of (1, 1, 0) in the plane x = 0 is (-1, 1, 0).
    expect_dir(dir(1, 1, 0).mirror(g, x), -std::sqrt(0.5), std::sqrt(0.5), 0);
    EXPECT_TRUE(dir(1, -1, 0).symmetric(g, dir(1, 1, 0), x, nullptr)); // parallel either sense
    EXPECT_FALSE(dir(1, 1, 0).symmetric(g, dir(1, 1, 0), x, nullptr));

    struct row {
        KSV3_dir_3d from, to, reference;
        double angle;
        bool normal_to_both;
    };
    const row rows[] = {
        {dir(1, 0, 0), dir(0, 1, 0), dir(0, 0, 1), pi / 2, true},
        {dir(1, 0, 0), dir(0, 1, 0), dir(0, 0, -1), 3 * pi / 2, true},
        {dir(1, 0, 0), dir(-1, 1, 0), dir(0, 0, 1), 3 * pi / 4, true},
        {dir(1, 0, 0), dir(1, 0, 0), dir(0, 0, 1), 0.0, true},
        {dir(1, 0, 0), dir(0, 1, 0), dir(1, 0, 1), pi / 2, false},
    };
    for (const row& r : rows) {
        double angle = -1.0;
        EXPECT_EQ(r.from.measured_angle(g, r.to, &angle, r.reference), r.normal_to_both);
        EXPECT_NEAR(angle, r.angle, tight);
    }
}

TEST_F(dir_3d_test, from_one_angle)
{
    struct row {
        KSV3_dir_3d start;
        double angle;
        int result;
        KSV3_dir_3d expected;
    };
    // Turns about the z axis in the plane of z and the start value.
    const row rows[] = {
        {dir(1, 0, 1), pi / 2, 1, dir(1, 0, 0)},      {dir(1, 0, 1), pi / 3, 1, dir(std::sin(pi / 3), 0, 0.5)},
        {dir(0, 1, 5), 3 * pi / 2, 2, dir(0, -1, 0)}, {dir(0, 1, 5), 0.0, 2, dir(0, 0, 1)},
        {dir(0, 1, 5), pi, 2, dir(0, 0, -1)},         {dir(0, 1, 5), -pi / 2, 2, dir(0, -1, 0)},
    };
    for (const row& r : rows) {
        KSV3_dir_3d d = r.start;
        EXPECT_EQ(d.from_one_angle(g, z, r.angle, nullptr, KSV3_current_accuracy()), r.result);
        expect_dir(d, r.expected.x(), r.expected.y(), r.expected.z());
    }
    // Along the axis: the reference, when perpendicular to the axis, sets the
    // plane of the turn (towards reference x axis); otherwise any perpendicular.
    KSV3_dir_3d d = z;
    const KSV3_dir_3d reference = dir(0, 1, 0);
    EXPECT_EQ(d.from_one_angle(g, z, pi / 2, &reference, KSV3_current_accuracy()), 1);
    expect_dir(d, 1, 0, 0);
    KSV3_dir_3d free_turn = z;
    free_turn.from_one_angle(g, z, pi / 2, nullptr, KSV3_current_accuracy());
    EXPECT_NEAR(free_turn.z(), 0.0, tight);
    EXPECT_NEAR(length(free_turn.vec_3d()), 1.0, tight);
}

TEST_F(dir_3d_test, from_two_angles)
{
    const KSV3_dir_3d a = x;
    const KSV3_dir_3d b = dir(1, 1, 0); // 45 degrees apart
    struct row {
        double angle_a, angle_b;
        int choice;
        int result;
        double z_sign; // sign of the out-of-plane component, 0 when in plane
    };
    const row rows[] = {
        {pi / 3, pi / 3, 0, 2, 1},      // two solutions, above the plane
        {pi / 3, pi / 3, 1, 2, -1},     // and below it
        {pi / 2, pi / 4, 0, 2, 0},      // the cones touch: in the plane
        {pi / 8, pi / 8, 0, 2, 0},      // touching, between a and b
        {pi / 8, 5 * pi / 8, 0, -1, 0}, // cones apart
    };
    for (const row& r : rows) {
        KSV3_dir_3d d = z;
        const int result =
            d.from_two_angles(g, a, b, r.angle_a, r.angle_b, KSV3_root1(r.choice), KSV3_current_accuracy());
        EXPECT_EQ(result, r.result);
        if (result < 0)
            continue;
        EXPECT_NEAR(angle_between(d, a), r.angle_a, 1e-9);
        EXPECT_NEAR(angle_between(d, b), r.angle_b, 1e-9);
        if (r.z_sign == 0)
            EXPECT_NEAR(d.z(), 0.0, 1e-9);
        else
            EXPECT_GT(d.z() * r.z_sign, 0.1);
        // The root chooser gives back the side just built.
        EXPECT_EQ(d.from_two_angles_root(g, a, b).number(), r.z_sign < 0 ? 1 : 0);
        EXPECT_EQ(d.from_two_angles_root(g, a, b).nbits(), 1);
    }
    // Parallel a and b: one cone when the angles agree.
    KSV3_dir_3d same = dir(1, 0, 1);
    EXPECT_EQ(same.from_two_angles(g, x, x, pi / 2, pi / 2, KSV3_root1(), KSV3_current_accuracy()), 1);
    expect_dir(same, 0, 0, 1);
    KSV3_dir_3d opposite = dir(1, 0, 1);
    EXPECT_EQ(opposite.from_two_angles(g, x, -x, pi / 3, 2 * pi / 3, KSV3_root1(), KSV3_current_accuracy()), 1);
    EXPECT_NEAR(angle_between(opposite, x), pi / 3, tight);
    EXPECT_EQ(opposite.from_two_angles(g, x, -x, pi / 3, pi / 3, KSV3_root1(), KSV3_current_accuracy()), -1);
}

TEST_F(dir_3d_test, orthogonal_and_common_normals)
{
    const KSV3_dir_3d cases[] = {x, y, z, dir(3, -4, 12),
                                 dir(1.1198765432198765, 0.22298765432198767, 0.33339876543219876)};
    for (const KSV3_dir_3d& d : cases) {
        const KSV3_dir_3d o = d.orthogonal(g);
        EXPECT_NEAR(length(o.vec_3d()), 1.0, tight);
        EXPECT_NEAR(dot(o.vec_3d(), d.vec_3d()), 0.0, tight);
        EXPECT_EQ(o.par_class(), -1);
        KSV3_dir_3d u, w;
        EXPECT_NEAR(KSV3_orthonormal_completion(g, d, &u, &w), 1.0, tight);
        // d, u, w form a right-handed orthonormal frame: w = d x u.
        const KSV3_vec_3d expected_w = cross(d.vec_3d(), u.vec_3d());
        expect_dir(w, expected_w.x, expected_w.y, expected_w.z);
    }
    expect_dir(common_normal(g, x, y), 0, 0, 1);
    const KSV3_dir_3d along = common_normal(g, x, x);
    EXPECT_NEAR(dot(along.vec_3d(), x.vec_3d()), 0.0, tight);

    KSV3_dir_3d result = classed(1, 0, 0, 8, 2);
    EXPECT_NEAR(common_normal(g, x, dir(1, 1, 0), &result), std::sqrt(0.5), tight);
    expect_dir(result, 0, 0, 1);
    EXPECT_EQ(result.par_class(), 8);
    EXPECT_EQ(result.dir_class(), -1);
    EXPECT_EQ(common_normal(g, y, y, &result), 0.0);
    expect_dir(result, 0, 0, 1, 0);
    EXPECT_NEAR(KSV3_cross_length(x, dir(1, 1, 0)), std::sqrt(0.5), tight);
}

TEST_F(dir_3d_test, unit_vector_derivatives)
{
    // v(t) = (cos t, sin t, 0) * (2 + t): n(t) = (cos t, sin t, 0), so
    // n' = (-sin t, cos t, 0) and n'' = (-cos t, -sin t, 0).
    const double t = 0.7;
    const double size = 2 + t;
    const KSV3_vec_3d radial(std::cos(t), std::sin(t), 0);
    const KSV3_vec_3d tangent(-std::sin(t), std::cos(t), 0);
    const KSV3_vec_3d dv = radial + size * tangent;
    const KSV3_vec_3d ddv = 2.0 * tangent - size * radial;
    const KSV3_dir_3d n = small_normal(radial);
    const KSV3_vec_3d first = KSV3_unit_vector_derivative(n, size, dv);
    const KSV3_vec_3d second = KSV3_unit_vector_second_derivative(n, size, dv, ddv);
    EXPECT_NEAR(first.x, tangent.x, tight);
    EXPECT_NEAR(first.y, tangent.y, tight);
    EXPECT_NEAR(second.x, -radial.x, tight);
    EXPECT_NEAR(second.y, -radial.y, tight);
    EXPECT_NEAR(second.z, 0.0, tight);
    EXPECT_EQ(length(KSV3_unit_vector_derivative(n, 0.0, dv)), 0.0);
    EXPECT_EQ(length(KSV3_unit_vector_second_derivative(n, 0.0, dv, ddv)), 0.0);
}

TEST_F(dir_3d_test, logical_tests_from_class_numbers)
{
    KSV3_perpendicular_table table;
    table.add_perpendicular(3, 5);
    table.add_perpendicular(3, 6);
    table.add_perpendicular(3, 7);
    struct row {
        KSV3_dir_3d a, b;
        bool parallel, perpendicular;
    };
    // Components are irrelevant: only the classes decide.
    const row rows[] = {
        {classed(1, 0, 0, 5, -1), classed(0, 1, 0, 5, -1), true, false},
        {classed(1, 0, 0, 5, 2), classed(1, 0, 0, 6, 2), false, false},
        {classed(1, 0, 0, -1, 2), classed(0, 1, 0, 4, 2), true, false},
        {classed(1, 0, 0, -1, -1), classed(1, 0, 0, -1, -1), false, false},
        {classed(1, 0, 0, 3, -1), classed(1, 0, 0, 5, -1), false, true},
        {classed(1, 0, 0, -1, 3), classed(1, 0, 0, -1, 5), false, false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.a.logically_parallel(r.b), r.parallel);
        EXPECT_EQ(KSV3_logically_parallel(r.a, r.b), r.parallel);
        EXPECT_EQ(r.a.logically_perpendicular(&table, r.b), r.perpendicular);
    }
    EXPECT_FALSE(classed(1, 0, 0, 3, -1).logically_perpendicular(nullptr, classed(1, 0, 0, 5, -1)));
    table.set_direction_classes(true);
    EXPECT_TRUE(classed(1, 0, 0, -1, 3).logically_perpendicular(&table, classed(1, 0, 0, -1, 5)));

    KSV3_directions_table ring;
    ring.add_class(9);
    EXPECT_FALSE(KSV3_logically_coplanar(&table, &ring, classed(1, 0, 0, 5, -1), classed(1, 0, 0, 6, -1),
                                         classed(1, 0, 0, 7, -1))); // a single class
    ring.add_class(3);
    EXPECT_TRUE(KSV3_logically_coplanar(&table, &ring, classed(1, 0, 0, 5, -1), classed(1, 0, 0, 6, -1),
                                        classed(1, 0, 0, 7, -1)));
    EXPECT_FALSE(KSV3_logically_coplanar(&table, &ring, classed(1, 0, 0, 5, -1), classed(1, 0, 0, 6, -1),
                                         classed(1, 0, 0, 9, -1)));
    EXPECT_FALSE(KSV3_logically_coplanar(&table, &ring, classed(1, 0, 0, 5, -1), classed(1, 0, 0, 6, -1),
                                         classed(1, 0, 0, -1, -1)));
    EXPECT_FALSE(KSV3_logically_coplanar(nullptr, &ring, classed(1, 0, 0, 5, -1), classed(1, 0, 0, 6, -1),
                                         classed(1, 0, 0, 7, -1)));
}

TEST(Dir3d, DefaultsAndConstants)
{
    const KSV3_dir_3d d;
    EXPECT_TRUE(std::isnan(d.x()));
    EXPECT_EQ(d.par_class(), -1);
    EXPECT_EQ(d.dir_class(), -1);
    EXPECT_FALSE(d.defined());
    EXPECT_EQ(x_dir().x(), 1.0);
    EXPECT_EQ(y_dir().y(), 1.0);
    EXPECT_EQ(z_dir().z(), 1.0);
    EXPECT_EQ(z_dir().x(), 0.0);
    const KSV3_dir_3d classed(z_dir(), 4, 9);
    EXPECT_TRUE(classed.defined());
    const KSV3_dir_3d down = -classed;
    EXPECT_EQ(down.z(), -1.0);
    EXPECT_EQ(down.par_class(), 4);
    EXPECT_EQ(down.dir_class(), 9);
}

TEST(Dir3d, ClassKeepingCopy)
{
    KSV3_dir_3d target(x_dir(), 4, 9);
    target = KSV3_dir_3d(y_dir(), -1, 2);
    EXPECT_EQ(target.y(), 1.0);
    EXPECT_EQ(target.par_class(), 4); // the source has none: kept
    EXPECT_EQ(target.dir_class(), 2);
    target = KSV3_dir_3d(z_dir(), 6, -1);
    EXPECT_EQ(target.par_class(), 6);
    EXPECT_EQ(target.dir_class(), -1);
}

TEST(Dir3d, NormalisationOfVectors)
{
    KSV3_dir_3d d(x_dir(), 3, 3);
    EXPECT_DOUBLE_EQ(normal(KSV3_vec_3d(3, 4, 0), &d), 5.0);
    EXPECT_DOUBLE_EQ(d.x(), 0.6);
    EXPECT_DOUBLE_EQ(d.y(), 0.8);
    EXPECT_EQ(d.par_class(), 3);
    EXPECT_DOUBLE_EQ(normal(KSV3_vec_3d(0, 0, -2), nullptr), 2.0);
    // The zero vector gives z with no direction class, keeping the parallel class.
    EXPECT_EQ(normal(KSV3_vec_3d(0, 0, 0), &d), 0.0);
    EXPECT_EQ(d.x(), 0.0);
    EXPECT_EQ(d.z(), 1.0);
    EXPECT_EQ(d.par_class(), 3);
    EXPECT_EQ(d.dir_class(), -1);
    const KSV3_dir_3d fresh = normal(nullptr, KSV3_vec_3d(0, -5, 0));
    EXPECT_EQ(fresh.y(), -1.0);
    EXPECT_EQ(fresh.par_class(), -1);
}

} // namespace
