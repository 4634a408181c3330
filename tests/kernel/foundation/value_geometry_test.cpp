#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/direction_con2.h"
#include "kernel/foundation/interval.h"
#include "kernel/foundation/numeric_constants.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/tangent_range.h"
#include "kernel/foundation/vec3.h"
#include "kernel/foundation/vec_and_parameters.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

TEST(Vec3, CrossProductAndNormalising)
{
    struct Case {
        QV_vec3 a, b, cross;
    };
    const Case cases[] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                          {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
                          {{2, 0, 0}, {3, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        QV_vec3 v = c.a;
        v *= c.b;
        EXPECT_EQ(v, c.cross);
    }
    QV_vec3 tiny(1e-21, 0, 0);
    EXPECT_FALSE(tiny.normalise());
    EXPECT_EQ(tiny, QV_vec3(1e-21, 0, 0));
    QV_vec3 v(3, 0, 4);
    ASSERT_TRUE(v.normalise());
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.z, 0.8);
    EXPECT_EQ(QV_unit_vector(QV_vec3(0, 0, 1e-21)), QV_vec3(1, 0, 0));
    double three[3];
    QV_vec3(1, 2, 3).array_out(three);
    const float floats[3] = {0.5f, 1.5f, 2.5f};
    QV_vec3 w;
    w.array_in(floats);
    EXPECT_EQ(w, QV_vec3(0.5, 1.5, 2.5));
    EXPECT_EQ(three[2], 3.0);
}

TEST(Vec3, PerpendicularUnitVectors)
{
    const QV_vec3 inputs[] = {{1, 0, 0}, {0, 0, 5}, {1, 1, 1}, {-2, 0.1, 7}};
    for (const QV_vec3& a : inputs) {
        const QV_vec3 p = !a;
        EXPECT_NEAR(p.length(), 1.0, 1e-15);
        EXPECT_NEAR(p % a, 0.0, 1e-14);
    }
    const QV_vec3 c = QV_unit_cross(QV_vec3(2, 0, 0), QV_vec3(5, 0, 0)); // parallel: perpendicular to a
    EXPECT_NEAR(c.length(), 1.0, 1e-15);
    EXPECT_NEAR(c.x, 0.0, 1e-15);
    EXPECT_EQ(QV_unit_cross(QV_vec3(2, 0, 0), QV_vec3(0, 3, 0)), QV_vec3(0, 0, 1));
}

TEST(NumericConstants, MachineEpsilonAndGoldenRatio)
{
    EXPECT_EQ(QV_machine_epsilon, std::ldexp(1.0, -52));
    EXPECT_DOUBLE_EQ(QV_golden_ratio * QV_golden_ratio, QV_golden_ratio + 1.0); // phi^2 = phi + 1
}

TEST(Box3, UnsetAndCornerBoxes)
{
    const QV_box3 unset;
    EXPECT_FALSE(unset.is_valid());
    EXPECT_EQ(unset.centre(), QV_vec3());
    EXPECT_EQ(unset.size(), 0.0);
    EXPECT_TRUE(std::isinf(unset.diagonal_length()));
    const QV_box3 reversed(QV_vec3(1, 1, 1), QV_vec3(0, 0, 0)); // kept as given
    EXPECT_TRUE(reversed.is_valid());
    EXPECT_EQ(reversed.min, QV_vec3(1, 1, 1));
    const double six[6] = {0, 0, 0, 2, 4, 4};
    const QV_box3 box(six);
    EXPECT_EQ(box.centre(), QV_vec3(1, 2, 2));
    EXPECT_DOUBLE_EQ(box.size(), 6.0);
    EXPECT_DOUBLE_EQ(box.diagonal_length_square(), 36.0);
    int axis = 0;
    EXPECT_EQ(box.min_side(&axis), 2.0);
    EXPECT_EQ(axis, 1);
    EXPECT_EQ(box.max_side(), 4.0);
}

TEST(Box3, ExtendingShrinkingAndUnion)
{
    QV_box3 box;
    box.extend_box(QV_vec3(1, 2, 3));
    EXPECT_TRUE(box.is_valid());
    EXPECT_EQ(box.min, QV_vec3(1, 2, 3));
    EXPECT_EQ(box.max, QV_vec3(1, 2, 3));
    box.extend_box(QV_vec3(-1, 5, 3));
    EXPECT_EQ(box.min, QV_vec3(-1, 2, 3));
    EXPECT_EQ(box.max, QV_vec3(1, 5, 3));
    box.extend_box(0.5);
    EXPECT_EQ(box.min, QV_vec3(-1.5, 1.5, 2.5));
    box.shrink_box(0.25, 0.5); // x (3) and y (4) exceed 1.5 and shrink; z (1) does not
    EXPECT_EQ(box.min, QV_vec3(-1.25, 1.75, 2.5));
    EXPECT_EQ(box.max, QV_vec3(1.25, 5.25, 3.5));
    const QV_box3 none;
    EXPECT_FALSE((none + none).is_valid());
    const QV_box3 sum = none + QV_box3(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1));
    EXPECT_TRUE(sum.is_valid());
    EXPECT_EQ(sum.max, QV_vec3(1, 1, 1));
    QV_box3 infinite;
    infinite.set_infinite(7);
    EXPECT_EQ(infinite.min, QV_vec3(-7, -7, -7));
}

TEST(Interval, StrictToleranceTests)
{
    const QV_interval i(1.0, 2.0);
    struct Case {
        double a;
        bool contained;
    };
    // With tol 0.5 the ends reach to 0.5 and 2.5, exclusive.
    const Case cases[] = {{1.5, true}, {0.5, false}, {0.5000001, true}, {2.5, false}, {2.4, true}, {3.0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(i.contains(c.a, 0.5), c.contained) << c.a;
    EXPECT_FALSE(i.overlaps(QV_interval(3.0, 4.0), 1.0)); // gap exactly tol
    EXPECT_TRUE(i.overlaps(QV_interval(2.9, 4.0), 1.0));
    EXPECT_TRUE(i.max_does_not_exceed_min_of(QV_interval(2.0, 3.0), 0.1));
    EXPECT_FALSE(i.max_does_not_exceed_min_of(QV_interval(1.9, 3.0), 0.1));
    EXPECT_TRUE(i.min_exceeds_max_of(QV_interval(0.0, 0.5), 0.25));
    EXPECT_FALSE(i.min_exceeds_max_of(QV_interval(0.0, 0.75), 0.25));
    // d = 1 - o's maximum.
    EXPECT_EQ(i.touching_box_test(QV_interval(0.0, 0.5), 0.25), TPX_BOX_TEST_SEPARATE);
    EXPECT_EQ(i.touching_box_test(QV_interval(0.0, 0.75), 0.25), TPX_BOX_TEST_TOUCH);   // d == tol
    EXPECT_EQ(i.touching_box_test(QV_interval(0.0, 1.25), 0.25), TPX_BOX_TEST_OVERLAP); // d == -tol
    EXPECT_EQ(i.touching_box_test(QV_interval(0.0, 1.1), 0.25), TPX_BOX_TEST_TOUCH);
}

TEST(Interval, ExtendAndValidity)
{
    QV_interval i(5.0);
    EXPECT_FALSE(i.is_valid());
    i.extend(1.0);
    EXPECT_TRUE(i.is_valid());
    EXPECT_EQ(i.get_min(), -5.0);
    EXPECT_EQ(i.get_max(), 5.0);
    i.extend(7.0);
    EXPECT_EQ(i.get_max(), 7.0);
    QV_interval j(1.0);
    j.extend(QV_interval(-3.0, 0.0));
    EXPECT_FALSE(j.is_valid());
    EXPECT_EQ(j.get_min(), -3.0);
    EXPECT_EQ(j.get_max(), 1.0);
    EXPECT_EQ(j.length(), 4.0);
}

TEST(AnalyticValues, ConeApexAndTorusTypes)
{
    // Half angle 45 degrees: the apex lies one radius below the reference circle.
    const double s = std::sqrt(0.5);
    const QV_con3 cone(QV_vec3(0, 0, 5), 2.0, QV_vec3(0, 0, 1), s, s);
    EXPECT_NEAR(cone.apex().z, 3.0, 1e-15);
    EXPECT_EQ(cone.radius(), 2.0);
    const QV_resolution res;
    struct Case {
        double major, minor;
        bool flag;
        QV_tor3::torus_type type;
    };
    const Case cases[] = {{5, 1, false, QV_tor3::ring},        {1, 5, false, QV_tor3::lemon},
                          {1, 5, true, QV_tor3::apple},        {2, 2, true, QV_tor3::horn},
                          {2 + 5e-7, 2, false, QV_tor3::horn}, {2 + 2e-6, 2, false, QV_tor3::ring}};
    for (const Case& c : cases) {
        const QV_tor3 torus(QV_vec3(), QV_vec3(0, 0, 1), c.major, c.minor, c.flag, res);
        EXPECT_EQ(torus.type(), c.type) << c.major << " " << c.minor;
    }
}

TEST(VecAndParameters, OptionalParameters)
{
    QV_vec_and_parameters p(QV_vec3(1, 2, 3));
    double out = 42.0;
    EXPECT_FALSE(p.u(&out));
    EXPECT_EQ(out, 42.0);
    EXPECT_EQ(p.get_u(), -999.0);
    p.set_v(0.25);
    p.swap_u_and_v();
    EXPECT_TRUE(p.u(&out));
    EXPECT_EQ(out, 0.25);
    EXPECT_FALSE(p.v());
    EXPECT_EQ(p.get_v(), -999.0);
    const QV_vec_and_parameters q(QV_vec3(), 3.0);
    EXPECT_TRUE(q.u());
    EXPECT_FALSE(q.v());
}

TEST(TangentRange, CountsAndStrictIntersection)
{
    QV_tangent_range none;
    EXPECT_FALSE(none.valid());
    QV_tangent_range one, all, some;
    one.set(0x4u, 0);
    all.set(0xffffffffu, -1);
    some.set(0x6u, 5); // a given count is kept
    EXPECT_EQ(one.count(), 1);
    EXPECT_EQ(all.count(), 32);
    EXPECT_EQ(some.count(), 5);
    EXPECT_TRUE(one.intersect(all));
    EXPECT_FALSE(one.intersect_strict(all));
    EXPECT_FALSE(all.intersect_strict(one));
    EXPECT_TRUE(all.intersect_strict(all));
    EXPECT_TRUE(one.intersect_strict(some));
    some.count_bits();
    EXPECT_EQ(some.count(), 2);
    QV_tangent_range empty;
    empty.set(0u, 0);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_TRUE(empty.valid());
}

TEST(DirectionCone, ClashTests)
{
    const QV_resolution res; // resabs 1e-6; at d = 1e-3 it subtends 1e-3 radians
    const QV_direction_con2 full;
    EXPECT_TRUE(full.clash(QV_direction_con2(-1, 0, 0), res, 1.0));
    const QV_direction_con2 east(1, 0, 0.1);
    const QV_direction_con2 north(0, 1, 0.1);
    EXPECT_FALSE(east.clash(north, res, 1.0)); // 0.2 + 1e-6 < pi/2
    EXPECT_TRUE(east.clash(QV_direction_con2(0, 1, pi / 2 - 0.1 + 1e-4), res, 1.0));
    EXPECT_FALSE(east.clash(QV_direction_con2(-1, 0, 0.1), res, 1.0));
    EXPECT_TRUE(east.clash_double(QV_direction_con2(-1, 0, 0.1), res, 1.0)); // opposite, unsigned
    EXPECT_TRUE(east.clash(std::cos(0.1005), std::sin(0.1005), res, 1e-3));  // within 0.1 + 1e-3
    EXPECT_FALSE(east.clash(std::cos(0.102), std::sin(0.102), res, 1e-3));
}

} // namespace
