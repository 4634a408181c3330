#include "solid/geometry/direction_placement.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/droot.h"
#include "solid/index/perpendicular_table.h"
#include "solid/index/s_index_data.h"
#include "tests/solid/geometry/geometry_test_globals.h"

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

void expect_dir(const KSV3_dir_3d& d, const KSV3_vec_3d& e, double tolerance = 1e-10)
{
    EXPECT_NEAR(d.x(), e.x, tolerance);
    EXPECT_NEAR(d.y(), e.y, tolerance);
    EXPECT_NEAR(d.z(), e.z, tolerance);
}

struct direction_placement_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    KSV3_perpendicular_table table;
    const KSV3_dir_3d x = dir(1, 0, 0);
    const KSV3_dir_3d y = dir(0, 1, 0);
};

TEST_F(direction_placement_test, two_angles_with_relaxation)
{
    const double h = std::sqrt(0.5);
    struct row {
        const char* name;
        KSV3_dir_3d a, b;
        double angle_a, angle_b;
        bool a_minimum;
        int result;
        KSV3_vec_3d expected;
    };
    const row rows[] = {
        {"both cones meet", x, y, pi / 3, pi / 3, false, 1, {0.5, 0.5, h}},
        {"cones apart", x, y, pi / 8, pi / 8, false, -6, {0, 0, 0}},
        // a is a minimum: d is put in the plane of a and b at 60 degrees to
        // y, on the side of x where d started.
        {"minimum relaxed", x, y, pi / 8, pi / 3, true, 1, {std::sqrt(0.75), 0.5, 0}},
        // Parallel references, a a minimum: one angle to b.
        {"parallel references", x, x, pi / 8, pi / 3, true, 1, {0.5, 0, std::sqrt(0.75)}},
    };
    for (const row& r : rows) {
        KSV3_dir_3d d = dir(1, 1, 1);
        if (r.name == std::string("parallel references"))
            d = dir(1, 0, 1);
        EXPECT_EQ(KSV3_dir_from_two_angles_relaxed(g, &table, &d, r.a, r.b, r.angle_a, r.angle_b, r.a_minimum, false,
                                                   KSV3_root1(), KSV3_current_accuracy()),
                  r.result)
            << r.name;
        if (r.result == 1)
            expect_dir(d, r.expected);
    }
    // Cones apart while d is already logically perpendicular to both.
    table.add_perpendicular(3, 5);
    table.add_perpendicular(3, 6);
    KSV3_dir_3d d(dir(0, 0, 1), 3, -1);
    EXPECT_EQ(KSV3_dir_from_two_angles_relaxed(g, &table, &d, KSV3_dir_3d(x, 5, -1), KSV3_dir_3d(y, 6, -1), pi / 8,
                                               pi / 8, false, false, KSV3_root1(), KSV3_current_accuracy()),
              -7);

    EXPECT_EQ(KSV3_two_angles_root(g, dir(0, 0, 1), KSV3_dir_3d(x, 4, -1), KSV3_dir_3d(x, 4, -1)).number(), -2);
    EXPECT_EQ(KSV3_two_angles_root(g, dir(0, 0, -1), x, y).number(), 1);
    EXPECT_EQ(KSV3_two_angles_root(g, dir(0, 0, 1), x, y).number(), 0);
}

TEST_F(direction_placement_test, symmetry_normal_and_mirror)
{
    KSV3_droot plain;
    plain.symmetry_default();
    struct row {
        KSV3_dir_3d a, b, start;
        int code;
        int expected_case;
        KSV3_vec_3d expected;
    };
    const double one_degree = pi / 180;
    const row rows[] = {
        {x, y, dir(0, 0, 1), 1, 0, {std::sqrt(0.5), -std::sqrt(0.5), 0}},
        {x, x, dir(1, 1, 0), 1, 1, {0, 1, 0}},
        {x, dir(-1, 0, 0), dir(0, 0, 1), 1, 2, {1, 0, 0}},
        {x, dir(-1, 0, 0), dir(0, 0, 1), 3, 2, {-1, 0, 0}}, // second sign -1
        {x, dir(-1, 0, 0), dir(0, 1, 0), 2, 1, {0, 1, 0}},  // first sign -1: b' = x
        {x,
         dir(std::cos(one_degree), std::sin(one_degree), 0),
         dir(0, 0, 1),
         1,
         0,
         {std::sin(one_degree / 2), -std::cos(one_degree / 2), 0}},
    };
    for (const row& r : rows) {
        KSV3_droot root;
        root.set_root(r.code, 0, KSV3_DROOT_SYMMETRY);
        KSV3_dir_3d d = r.start;
        int symmetry_case = -1;
        EXPECT_EQ(KSV3_dir_symmetry_normal(g, &d, r.a, r.b, root, &symmetry_case, KSV3_current_accuracy()), 1);
        EXPECT_EQ(symmetry_case, r.expected_case);
        expect_dir(d, r.expected, 1e-12);
    }

    const KSV3_pla_3d mirror_plane({0, 0, 0}, x);
    KSV3_dir_3d d;
    EXPECT_EQ(KSV3_dir_mirror_in_plane(g, &d, dir(1, 1, 0), mirror_plane, 1), 1);
    expect_dir(d, {-std::sqrt(0.5), std::sqrt(0.5), 0}, tight);
    KSV3_dir_mirror_in_plane(g, &d, dir(1, 1, 0), mirror_plane, -1);
    expect_dir(d, {std::sqrt(0.5), -std::sqrt(0.5), 0}, tight);
}

TEST(s_index_data, case_from_single_number)
{
    struct row {
        double x;
        int expected;
    };
    const row rows[] = {{-3, 0}, {-1.5, 3}, {-2, 2}, {-0.6, 2}, {-1.0, 2}, {2, 5}, {0, 4}, {1.5, 4}, {-0.5, 4}};
    for (const row& r : rows) {
        KSV3_s_index_data s;
        s.define_from_single_double(r.x);
        EXPECT_EQ(s.index_case(), r.expected) << r.x;
        EXPECT_EQ(s.value(), r.x);
    }
}

TEST(droot, signs_from_the_packed_word)
{
    KSV3_droot root;
    root.set_root(1, 2, KSV3_DROOT_DISTANCE);
    EXPECT_EQ(root.word(), 1 + 128 + 4096);
    EXPECT_EQ(root.distance1_sign(), 1);
    EXPECT_EQ(root.distance2_sign(), -1);
    root.negative_distance();
    EXPECT_EQ(root.distance1_sign(), -1);
    const int expected1[8] = {-1, 1, -1, 1, -1, 1, -1, 1};
    const int expected2[8] = {-1, 1, 1, -1, -1, 1, 1, -1};
    for (int code = 0; code < 8; ++code) {
        root.set_root(code, 0, KSV3_DROOT_SYMMETRY);
        EXPECT_EQ(root.symmetry1_sign(), expected1[code]) << code;
        EXPECT_EQ(root.symmetry2_sign(), expected2[code]) << code;
    }
}

} // namespace
