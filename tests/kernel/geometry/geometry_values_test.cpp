#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/half_range.h"
#include "kernel/geometry/transform3.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A quarter turn about z followed by a shift by (10, 0, 0).
QV_transform3 quarter_turn_and_shift()
{
    const double values[16] = {0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QV_transform3 t;
    t.set_transform(values);
    return t;
}

TEST(Transform3, PointsAndDirections)
{
    const QV_transform3 t = quarter_turn_and_shift();
    EXPECT_FALSE(t.am_i_logical_identity());
    EXPECT_FALSE(t.is_reflection());
    EXPECT_TRUE(t.is_rigid(1e-9));
    QV_vec3 p(1, 2, 3);
    t.apply(p);
    EXPECT_EQ(p, QV_vec3(8, 1, 3));
    t.apply_inverse(p);
    EXPECT_EQ(p, QV_vec3(1, 2, 3));
    QV_vec3 d(1, 0, 0);
    t.apply_rotation(d);
    EXPECT_EQ(d, QV_vec3(0, 1, 0));
    t.apply_inverse_rotation(d);
    EXPECT_EQ(d, QV_vec3(1, 0, 0));
    double out[16];
    t.output(out);
    EXPECT_EQ(out[3], 10.0);
    EXPECT_EQ(out[4], 1.0);
    EXPECT_TRUE(QV_transform3::is_identity(nullptr));
    const QV_transform3 identity;
    EXPECT_TRUE(QV_transform3::is_identity(&identity));
    EXPECT_FALSE(QV_transform3::is_identity(&t));
}

TEST(Transform3, CompositionReflectionAndRigidity)
{
    const QV_transform3 t = quarter_turn_and_shift();
    QV_transform3 twice = t;
    t.apply(twice); // a half turn about z, shifted by (10, 10, 0)
    QV_vec3 p(1, 0, 0);
    twice.apply(p);
    EXPECT_EQ(p, QV_vec3(9, 10, 0));
    t.apply_inverse(twice);
    EXPECT_TRUE(twice.same_transform(t, QV_resolution()));
    const double mirror[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QV_transform3 m;
    m.set_transform(mirror);
    EXPECT_TRUE(m.is_reflection());
    const double scale[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    QV_transform3 s;
    s.set_transform(scale);
    EXPECT_FALSE(s.is_rigid(1e-9));
    const double unit[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QV_transform3 i(QV_transform3::uninitialise);
    i.set_transform(unit);
    EXPECT_TRUE(i.am_i_logical_identity());
}

TEST(Xbox3, BoxSeenThroughAnotherTransform)
{
    const QV_resolution res;
    const QV_transform3 t = quarter_turn_and_shift();
    QV_box3 moving(QV_vec3(0, 0, 0), QV_vec3(1, 2, 3));
    QV_box3 target;
    QV_xbox3 seen(target, nullptr);
    QV_xbox3 other(moving, &t);
    EXPECT_TRUE(seen.transform_is_identity());
    EXPECT_FALSE(other.transform_is_identity());
    EXPECT_FALSE(other.transform_is_reflection());
    seen.set_box(other, res); // x' = 10 - y, y' = x
    EXPECT_EQ(target.min, QV_vec3(8, 0, 0));
    EXPECT_EQ(target.max, QV_vec3(10, 1, 3));
    QV_box3 same_frame(QV_vec3(-1, -1, -1), QV_vec3(0, 0, 0));
    QV_xbox3 back(same_frame, &t);
    back.extend_box(other, res); // the same transform: copied as it is
    EXPECT_EQ(same_frame.min, QV_vec3(-1, -1, -1));
    EXPECT_EQ(same_frame.max, QV_vec3(1, 2, 3));
}

TEST(Box2, RectangularTests)
{
    const QV_box2 unset;
    EXPECT_FALSE(unset.is_valid());
    EXPECT_EQ(unset.u_min(), DBL_MAX);
    const QV_box2 a(0, 0, 2, 1, true);
    struct Case {
        QV_box2 b;
        bool intersect;
        bool overlaps; // by more than 0.1
    };
    const Case cases[] = {{QV_box2(1, 0.5, 3, 2, true), true, true},
                          {QV_box2(2, 0, 3, 1, true), false, false},   // touching edge
                          {QV_box2(1.95, 0, 3, 1, true), true, false}, // overlap 0.05
                          {QV_box2(1.85, 0, 3, 1, true), true, true},
                          {QV_box2(0, 1.5, 2, 2, true), false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(a.intersect_box(c.b), c.intersect) << c.b.u_min();
        EXPECT_EQ(a.overlaps_box(c.b, 0.1), c.overlaps) << c.b.u_min();
    }
    EXPECT_DOUBLE_EQ(QV_box2(0, 0, 3, 4, true).diagonal_length(-1.0), 5.0);
    EXPECT_EQ(QV_box2(0, 0, 3, 4, false).diagonal_length(-1.0), -1.0);
    QV_box2 grown;
    grown.extend_box(1.0, 2.0, 1e-9);
    grown.extend_box(-1.0, 0.0, 1e-9);
    EXPECT_TRUE(grown.is_valid());
    EXPECT_EQ(grown.u_min(), -1.0);
    EXPECT_EQ(grown.v_max(), 2.0);
    EXPECT_TRUE(grown.intersect_point(0.0, 1.0, 1e-6));
    EXPECT_FALSE(grown.intersect_point(1.1, 1.0, 1e-6));
    EXPECT_TRUE(grown.contains_box(QV_box2(0, 0.5, 0.5, 1.5, true), 1e-6));
}

TEST(Box2, SphericalBoxesWrapThroughTwoPi)
{
    const QV_box2 unset(false);
    EXPECT_EQ(unset.u_min(), 2 * pi);
    EXPECT_EQ(unset.v_min(), pi);
    const QV_box2 wrapping(6.0, 0.5, 0.5, 1.0, false); // u runs 6.0 -> 2pi -> 0.5
    struct Case {
        QV_box2 b;
        bool meets;
    };
    const Case cases[] = {{QV_box2(0.2, 0.6, 0.3, 0.9, false), true},
                          {QV_box2(6.1, 0.6, 6.2, 0.9, false), true},
                          {QV_box2(1.0, 0.6, 5.0, 0.9, false), false},
                          {QV_box2(0.2, 1.0, 0.3, 2.0, false), false}}; // v ranges only touch
    for (const Case& c : cases) {
        EXPECT_EQ(wrapping.intersect_box(c.b), c.meets) << c.b.u_min();
        EXPECT_EQ(wrapping.overlaps_box(c.b, 100.0), c.meets) << c.b.u_min(); // tolerance ignored
    }
    QV_box2 all(false);
    all.set_box(0.1, 0.2, 0.3, 0.4);
    all.set_all_u();
    EXPECT_TRUE(all.is_all_u(1e-9));
    EXPECT_FALSE(wrapping.is_all_u(1e-9));
    QV_box2 point(false);
    point.set_box(-0.5, 4.0); // u reduced, v clamped
    EXPECT_NEAR(point.u_min(), 2 * pi - 0.5, 1e-15);
    EXPECT_EQ(point.v_max(), pi);
    point.extend_box(0.25, 1.0, 1e-9); // shorter way round: through 2pi
    EXPECT_NEAR(point.u_min(), 2 * pi - 0.5, 1e-15);
    EXPECT_EQ(point.u_max(), 0.25);
    EXPECT_TRUE(point.intersect_point(0.1, 2.0, 1e-9));
    EXPECT_FALSE(point.intersect_point(3.0, 2.0, 1e-9));
    QV_box2 infinite(false);
    infinite.set_infinite(1e6);
    EXPECT_EQ(infinite.v_min(), -1.0);
    EXPECT_EQ(infinite.v_max(), 4.0);
}

TEST(HalfRange, PullsByWholePeriods)
{
    const double cases[][3] = {{7.0, 0.0, 0.7168146928204138}, {-3.0, 3.0, 3.2831853071795862}, {1.0, 1.5, 1.0}};
    for (const auto& c : cases) {
        double value = c[0];
        QV_pull_into_half_range(value, c[1], 2 * pi);
        EXPECT_NEAR(value, c[2], 1e-14);
    }
}

} // namespace
