#include "solid/freedom/residual.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double resabs = 1e-8;
constexpr double tight = 1e-12;

void expect_vec(const KSV3_vec_3d& v, double x, double y, double z, double tolerance = tight)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

struct vec_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    int level = 5;
    KSV3_current_accuracy accuracy{&level};
    // The plane z = 1 and the x axis.
    KSV3_pla_3d plane{KSV3_vec_3d(3.0, -2.0, 1.0), dir(0, 0, 1)};
    KSV3_ray_3d x_axis{KSV3_vec_3d(5.0, 0.0, 0.0), dir(1, 0, 0)};
};

TEST_F(vec_3d_test, construction_and_arithmetic)
{
    EXPECT_FALSE(is_valid(KSV3_vec_3d()));
    const int zero = 0;
    expect_vec(KSV3_vec_3d(zero), 0, 0, 0, 0);
    const KSV3_vec_3d v(1.5, -2.0, 4.0);
    EXPECT_EQ(component(v, 0), 1.5);
    EXPECT_EQ(component(v, 1), -2.0);
    EXPECT_EQ(component(v, 2), 4.0);
    EXPECT_EQ(component(v, 7), 1.5);
    expect_vec(-v, -1.5, 2.0, -4.0, 0);
    EXPECT_DOUBLE_EQ(dot(v, KSV3_vec_3d(2, 1, 0.5)), 3.0);
    expect_vec(cross(KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(0, 1, 0)), 0, 0, 1, 0);
    expect_vec(cross(KSV3_vec_3d(1, 2, 3), KSV3_vec_3d(4, 5, 6)), -3, 6, -3, 0);
    EXPECT_DOUBLE_EQ(length(KSV3_vec_3d(3, 4, 12)), 13.0);
    EXPECT_DOUBLE_EQ(distance_to_vec(KSV3_vec_3d(1, 1, 1), KSV3_vec_3d(4, 5, 1)), 5.0);
    KSV3_vec_3d w(1, 2, 3);
    w += KSV3_vec_3d(1, 1, 1);
    w *= 2.0;
    w -= KSV3_vec_3d(0, 0, 8);
    w /= 4.0;
    expect_vec(w, 1.0, 1.5, 0.0, 0);
    expect_vec(vec_3d_origin(), 0, 0, 0, 0);
}

TEST_F(vec_3d_test, length_tests_are_strict)
{
    EXPECT_TRUE(zero_length(KSV3_vec_3d(0.5 * resabs, 0, 0), g));
    EXPECT_FALSE(zero_length(KSV3_vec_3d(resabs, 0, 0), g));
    EXPECT_TRUE(unit_vector(KSV3_vec_3d(0, 1 + 0.5e-11, 0), g));
    EXPECT_FALSE(unit_vector(KSV3_vec_3d(0, 1 + 2e-11, 0), g));
}

TEST_F(vec_3d_test, point_coincidence_against_resabs)
{
    struct row {
        KSV3_vec_3d point;
        bool on_plane;
        bool on_axis;
        double plane_error;
    };
    // Heights above z = 1 and distances from the x axis worked by hand.
    const row rows[] = {
        {{7.0, 0.0, 1.0}, true, false, 0.0},
        {{7.0, 0.0, 1.0 - 0.5 * resabs}, true, false, 0.5 * resabs},
        {{7.0, 0.0, 1.0 - 10 * resabs}, false, false, 10 * resabs},
        {{-4.0, 0.3 * resabs, 0.4 * resabs}, false, true, 1.0 - 0.4 * resabs},
        {{-4.0, 3 * resabs, 4 * resabs}, false, false, 1.0 - 4 * resabs},
    };
    for (const row& r : rows) {
        KSV3_residual residual;
        EXPECT_EQ(coincident(r.point, g, plane, KSV3_current_accuracy(), &residual), r.on_plane);
        EXPECT_NEAR(residual.linear(), r.plane_error, 1e-15);
        EXPECT_EQ(coincident(r.point, g, x_axis, KSV3_current_accuracy(), nullptr), r.on_axis);
    }
    // A pass at the resolution but not at the floating-point limit lowers the level.
    coincident(KSV3_vec_3d(7.0, 0.0, 1.0 + 0.5 * resabs), g, plane, accuracy, nullptr);
    EXPECT_EQ(level, 2);
    int exact_level = 5;
    coincident(KSV3_vec_3d(7.0, 0.0, 1.0), g, plane, KSV3_current_accuracy(&exact_level), nullptr);
    EXPECT_EQ(exact_level, 5);
    EXPECT_FALSE(coincident(KSV3_vec_3d(0, 0, 0), g, KSV3_vec_3d(resabs, 0, 0), KSV3_current_accuracy(), nullptr));
}

TEST_F(vec_3d_test, placement_from_one_plane_point_and_line)
{
    KSV3_vec_3d p(4.0, 5.0, 9.0);
    from_one_plane(p, g, plane, -2.0, accuracy);
    expect_vec(p, 4.0, 5.0, -1.0);
    EXPECT_EQ(level, 4);

    KSV3_vec_3d q(1.0, 2.0, 3.0);
    from_one_point(q, g, KSV3_vec_3d(1.0, 5.0, 7.0), 10.0, KSV3_current_accuracy());
    expect_vec(q, 1.0, -1.0, -1.0); // 10 along (0, -3, -4) / 5
    KSV3_vec_3d on_centre(1.0, 5.0, 7.0);
    from_one_point(on_centre, g, KSV3_vec_3d(1.0, 5.0, 7.0), 2.0, KSV3_current_accuracy());
    expect_vec(on_centre, 3.0, 5.0, 7.0);

    struct row {
        KSV3_vec_3d start;
        double distance;
        const KSV3_dir_3d* reference;
        KSV3_vec_3d expected;
    };
    const KSV3_dir_3d minus_z = dir(0, 0, -1);
    const KSV3_dir_3d slanted = dir(1, 1, 0); // not perpendicular to the axis: ignored
    const row rows[] = {
        {{2.0, 3.0, 4.0}, 10.0, nullptr, {2.0, 6.0, 8.0}},   {{2.0, 3.0, 4.0}, -10.0, nullptr, {2.0, -6.0, -8.0}},
        {{2.0, 3.0, 4.0}, 2.0, &minus_z, {2.0, 0.0, -2.0}},  {{2.0, 3.0, 4.0}, 5.0, &slanted, {2.0, 3.0, 4.0}},
        {{2.0, 3.0, 4.0}, 1e-14, &minus_z, {2.0, 0.0, 0.0}},
    };
    for (const row& r : rows) {
        KSV3_vec_3d v = r.start;
        from_one_ray(v, g, x_axis, r.distance, r.reference, KSV3_current_accuracy());
        expect_vec(v, r.expected.x, r.expected.y, r.expected.z);
    }
    // On the line: any perpendicular, at the distance.
    KSV3_vec_3d on_line(9.0, 0.0, 0.0);
    from_one_ray(on_line, g, x_axis, 3.0, nullptr, KSV3_current_accuracy());
    EXPECT_NEAR(on_line.x, 9.0, tight);
    EXPECT_NEAR(std::hypot(on_line.y, on_line.z), 3.0, tight);
}

TEST_F(vec_3d_test, placement_from_plane_and_point)
{
    // Plane z = 1 moved by offset 1 to z = 2; the centre point (0, 0, 5) is 3 above it.
    const KSV3_vec_3d centre(0.0, 0.0, 5.0);
    const KSV3_dir_3d along_y = dir(0, 1, 0);
    struct row {
        double distance;
        const KSV3_dir_3d* reference;
        int result;
        KSV3_vec_3d expected;
    };
    const row rows[] = {
        {5.0, nullptr, 2, {4.0, 0.0, 2.0}},  // towards the start (10, 0, 0)
        {-5.0, nullptr, 2, {4.0, 0.0, 2.0}}, // the sign matters only with a reference
        {5.0, &along_y, 2, {0.0, 4.0, 2.0}},
        {-5.0, &along_y, 2, {0.0, -4.0, 2.0}},
        {3.0, nullptr, 3, {0.0, 0.0, 2.0}},
        {3.0 - 0.5 * resabs, nullptr, 3, {0.0, 0.0, 2.0}},
        {3.0 - 2 * resabs, nullptr, -1, {10.0, 0.0, 0.0}},
    };
    for (const row& r : rows) {
        KSV3_vec_3d v(10.0, 0.0, 0.0);
        EXPECT_EQ(from_plane_and_point(v, g, plane, centre, 1.0, r.distance, r.reference, KSV3_current_accuracy()),
                  r.result);
        expect_vec(v, r.expected.x, r.expected.y, r.expected.z);
    }
}

TEST_F(vec_3d_test, shortest_vectors)
{
    const KSV3_vec_3d v(3.0, 4.0, 7.0);
    const KSV3_vec_3d z(0.0, 0.0, 1.0);
    const KSV3_vec_3d origin(0);
    expect_vec(vec_to_line(v, origin, z), -3.0, -4.0, 0.0);
    expect_vec(vec_to_plane(v, origin, z), 0.0, 0.0, -7.0);
    // Circle of radius 10 about the z axis in z = 0: nearest point (6, 8, 0).
    expect_vec(vec_to_circle(v, g, origin, z, 10.0), 3.0, 4.0, -7.0);
    expect_vec(vec_to_cylinder(v, g, origin, z, 10.0), 3.0, 4.0, 0.0);
    // Sphere of radius 13 about (0, 0, -5): the point is 13 away, so on it.
    expect_vec(vec_to_sphere(KSV3_vec_3d(3.0, 4.0, 7.0), g, KSV3_vec_3d(0, 0, -5), 13.0), 0, 0, 0);
    expect_vec(vec_to_sphere(v, g, origin, 1.0), -3.0 * (1 - 1 / std::sqrt(74.0)), -4.0 * (1 - 1 / std::sqrt(74.0)),
               -7.0 * (1 - 1 / std::sqrt(74.0)));
    expect_vec(vec_to_sphere(origin, g, origin, 2.5), -2.5, 0.0, 0.0, 0);
    // A point on the axis goes to some point of the circle.
    const KSV3_vec_3d to_rim = vec_to_circle(KSV3_vec_3d(0, 0, 2), g, origin, z, 3.0);
    EXPECT_NEAR(to_rim.z, -2.0, tight);
    EXPECT_NEAR(std::hypot(to_rim.x, to_rim.y), 3.0, tight);
}

TEST_F(vec_3d_test, mirror_colinear_and_orthogonal)
{
    expect_vec(mirror(KSV3_vec_3d(1, 2, 4), g, plane), 1, 2, -2);
    EXPECT_TRUE(colinear(KSV3_vec_3d(1, 1, 1), g, KSV3_vec_3d(3, 3, 3), KSV3_vec_3d(-2, -2, -2)));
    EXPECT_FALSE(colinear(KSV3_vec_3d(1, 1, 1), g, KSV3_vec_3d(3, 3, 3), KSV3_vec_3d(-2, -2, -1.9)));
    EXPECT_FALSE(colinear(KSV3_vec_3d(1, 1, 1), g, KSV3_vec_3d(1, 1, 1), KSV3_vec_3d(5, 5, 5)));

    const KSV3_vec_3d cases[] = {
        {0, 0, 1}, {1, 0, 0}, {3, -4, 12}, {1.1198765432198765, 0.22298765432198767, 0.33339876543219876}};
    for (const KSV3_vec_3d& v : cases) {
        const KSV3_vec_3d o = orthogonal(g, v);
        EXPECT_NEAR(length(o), 1.0, tight);
        EXPECT_NEAR(dot(o, v), 0.0, tight);
    }
    // The first skew direction is parallel to itself: the second one serves,
    // so the result is also orthogonal to the second skew triple.
    const KSV3_vec_3d s1(1.1198765432198765, 0.22298765432198767, 0.33339876543219876);
    const KSV3_vec_3d s2(0.11987654321987655, -1.2229876543219877, -0.33339876543219876);
    EXPECT_NEAR(dot(orthogonal(g, s1), s2), 0.0, tight);
}

TEST_F(vec_3d_test, floating_point_bounds)
{
    const KSV3_vec_3d v(1, 2, 3);
    const KSV3_vec_3d o(-1, 1, 2);
    // (|2||2| + |1||3|)^2 + (|1||2| + |1||1|)^2 + (|1||3| + |2||1|)^2 = 49 + 9 + 25.
    EXPECT_DOUBLE_EQ(cross_tolerance_squared(v, o), 83.0 * 8.881784197001252e-15);
    EXPECT_DOUBLE_EQ(accuracy_for_direction_between(v, g, o, 1e-14, 2.0), 1000.0);
    EXPECT_DOUBLE_EQ(accuracy_for_direction_between(v, g, o, 0.5, 2.0), std::sqrt(14.0) * 2.220446049250313e-15 * 4.0);
}

} // namespace
