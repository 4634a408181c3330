#include "flat/utility/rxs_box2.h"
#include "flat/utility/rxs_cir2.h"
#include "flat/utility/rxs_ray2.h"
#include "flat/utility/rxs_resolution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expect_box(const RXS_box2& b, double xmin, double xmax, double ymin, double ymax)
{
    EXPECT_NEAR(b.xmin(), xmin, 1e-12);
    EXPECT_NEAR(b.xmax(), xmax, 1e-12);
    EXPECT_NEAR(b.ymin(), ymin, 1e-12);
    EXPECT_NEAR(b.ymax(), ymax, 1e-12);
}

bool is_unset(const RXS_box2& b)
{
    return !b.valid() && b.xmin() == 1e6 && b.xmax() == -1e6 && b.ymin() == 1e6 && b.ymax() == -1e6;
}

const RXS_resolution coarse(0.2, 1e-3);

TEST(Box2, AddAndSetBox)
{
    RXS_box2 b;
    EXPECT_TRUE(is_unset(b));
    b.add(RXS_vec2(1, 2));
    EXPECT_TRUE(b.valid());
    expect_box(b, 1, 1, 2, 2);
    b.add(RXS_vec2(-1, 5));
    expect_box(b, -1, 1, 2, 5);

    RXS_box2 s;
    s.set_box(0, 0, 1, 1, coarse);
    expect_box(s, -0.1, 0.9, 0.1, 1.1);
    s.set_box(2, 3, coarse);
    expect_box(s, 1.9, 1.9, 3.1, 3.1);
    expect_box(RXS_box2(0, 0, 1, 1, coarse), -0.1, 0.9, 0.1, 1.1);
    expect_box(RXS_box2(RXS_vec2(3, -1), RXS_vec2(1, 2)), 1, 3, -1, 2);

    s.set_infinite();
    expect_box(s, -1e6, 1e6, -1e6, 1e6);
    EXPECT_TRUE(s.valid());
    s.unset_box();
    EXPECT_TRUE(is_unset(s));
}

TEST(Box2, ExtendForms)
{
    RXS_box2 b;
    b.extend_box(RXS_vec2(1, 1), coarse);
    expect_box(b, 0.9, 1.1, 0.9, 1.1);
    b.extend_box(3, 1, coarse);
    expect_box(b, 0.9, 3.1, 0.9, 1.1);
    b.extend_box(RXS_cir2(RXS_vec2(0, 0), 2.0), coarse);
    expect_box(b, -2.1, 3.1, -2.1, 2.1);
    b.extend_box(coarse);
    expect_box(b, -2.2, 3.2, -2.2, 2.2);
    b.extend_box(0.8);
    expect_box(b, -3, 4, -3, 3);
    RXS_box2 c;
    c.extend_box(RXS_box2(RXS_vec2(5, 5), RXS_vec2(6, 7)));
    EXPECT_TRUE(c.valid());
    expect_box(c, 5, 6, 5, 7);
    RXS_box2 unset;
    unset.extend_box(1.0); // moves the sentinels, stays unset
    EXPECT_FALSE(unset.valid());
}

TEST(Box2, UnionScaleTranslateSquare)
{
    const RXS_box2 unit(RXS_vec2(0, 0), RXS_vec2(1, 1));
    const RXS_box2 unset;
    const RXS_box2 sum = unset + unit;
    EXPECT_TRUE(sum.valid());
    expect_box(sum, 0, 1, 0, 1);
    EXPECT_TRUE(is_unset(unset + unset));
    expect_box(unit + RXS_box2(RXS_vec2(2, -1), RXS_vec2(3, 0)), 0, 3, -1, 1);
    RXS_box2 acc;
    acc += unit;
    expect_box(acc, 0, 1, 0, 1);
    acc += unset;
    expect_box(acc, 0, 1, 0, 1);

    RXS_box2 s(RXS_vec2(0, 0), RXS_vec2(2, 4));
    s *= 2;
    expect_box(s, -1, 3, -2, 6);
    RXS_box2 u;
    u *= 2;
    EXPECT_TRUE(is_unset(u));
    s.translate(RXS_vec2(1, -1));
    expect_box(s, 0, 4, -3, 5);

    RXS_box2 wide(RXS_vec2(0, 0), RXS_vec2(4, 2));
    wide.square_box();
    expect_box(wide, 0, 4, -1, 3);
    RXS_box2 tall(RXS_vec2(0, 0), RXS_vec2(2, 6));
    tall.square_box();
    expect_box(tall, -2, 4, 0, 6);
}

TEST(Box2, IntersectionsAndMeasures)
{
    const RXS_box2 a(RXS_vec2(0, 0), RXS_vec2(1, 1));
    const RXS_box2 touching(RXS_vec2(1, 1), RXS_vec2(2, 2));
    const RXS_box2 apart(RXS_vec2(2, 2), RXS_vec2(3, 3));
    RXS_box2 i;
    EXPECT_TRUE(i.set_intersect_box(a, touching));
    EXPECT_TRUE(i.valid());
    expect_box(i, 1, 1, 1, 1);
    EXPECT_FALSE(i.set_intersect_box(a, apart));
    EXPECT_TRUE(is_unset(i));
    EXPECT_TRUE(i.set_intersect_box(a, RXS_box2(RXS_vec2(0.5, -1), RXS_vec2(3, 0.5))));
    expect_box(i, 0.5, 1, 0, 0.5);

    EXPECT_FALSE(a.intersect_box(touching));
    EXPECT_TRUE(a.intersect_box(RXS_box2(RXS_vec2(0.9, 0.9), RXS_vec2(2, 2))));
    EXPECT_FALSE(a.intersect_point(1, 0.5));
    EXPECT_TRUE(a.intersect_vec(RXS_vec2(0.5, 0.5)));

    const RXS_vec2 just_outside(1.1, 0.5); // resabs / 2 outside
    EXPECT_TRUE(a.contains(just_outside, coarse));
    EXPECT_FALSE(a.contains_exact(just_outside));
    EXPECT_FALSE(a.contains(RXS_vec2(1.2, 0.5), coarse));
    EXPECT_TRUE(a.contains_exact(RXS_vec2(1, 1)));

    const RXS_box2 big(RXS_vec2(-1, -1), RXS_vec2(2, 2));
    EXPECT_TRUE(big.contains_box(a, coarse));
    EXPECT_FALSE(big.contains_box(RXS_box2(RXS_vec2(-0.9, 0), RXS_vec2(1, 1)), coarse)); // margin 0.1
    EXPECT_TRUE(big.almost_contains_box(RXS_box2(RXS_vec2(-1.1, 0), RXS_vec2(1, 1)), coarse));
    EXPECT_FALSE(big.almost_contains_box(RXS_box2(RXS_vec2(-1.3, 0), RXS_vec2(1, 1)), coarse));

    const RXS_box2 m(RXS_vec2(1, 2), RXS_vec2(4, 6));
    EXPECT_EQ(m.width(), 3);
    EXPECT_EQ(m.height(), 4);
    EXPECT_EQ(m.max_side(), 4);
    EXPECT_EQ(m.min_side(), 3);
    EXPECT_DOUBLE_EQ(m.diagonal_length(), 5);
    EXPECT_EQ(m.centre().x, 2.5);
    EXPECT_EQ(m.centre().y, 4);
    EXPECT_EQ(m.bottom_right().x, 4);
    EXPECT_EQ(m.bottom_right().y, 2);
    EXPECT_EQ(m.top_left().x, 1);
    EXPECT_EQ(m.top_left().y, 6);
    EXPECT_EQ(m.bottom_left().y, 2);
    EXPECT_EQ(m.top_right().x, 4);
}

TEST(Interval, ExtendAndTouching)
{
    RXS_interval i;
    EXPECT_FALSE(i.valid());
    EXPECT_EQ(i.get_min(), -1e6);
    i.set(1, 2);
    EXPECT_TRUE(i.valid());
    i.extend(-1);
    i.extend(RXS_interval(0, 5));
    EXPECT_EQ(i.get_min(), -1);
    EXPECT_EQ(i.get_max(), 5);
    EXPECT_EQ(i.length(), 6);
    RXS_interval j;
    j.set_infinite();
    EXPECT_TRUE(j.valid());
    EXPECT_EQ(j.length(), 2e6);
    j.set(i);
    EXPECT_EQ(j.get_max(), 5);

    const RXS_resolution r(0.1, 1e-3);
    const RXS_interval base(0, 2);
    struct row {
        double lo, hi;
        RXS_BOX_TEST expected;
    };
    const row rows[] = {{2, 3, RXS_BOX_TOUCH},    {2.5, 3, RXS_BOX_APART},  {1, 3, RXS_BOX_OVERLAP},
                        {2.05, 3, RXS_BOX_TOUCH}, {1.95, 3, RXS_BOX_TOUCH}, {1.85, 3, RXS_BOX_OVERLAP}};
    for (const row& c : rows)
        EXPECT_EQ(RXS_interval(c.lo, c.hi).touching_box_test(base, r), c.expected) << c.lo;
}

TEST(RayBox2, Classes)
{
    const RXS_resolution r(1e-6, 1e-9);
    struct row {
        double dx, dy;
        int cls;
    };
    const row rows[] = {{1, 1e-12, 1}, {1, 1, 2},  {0, 1, 3},  {-1, 1, 4},    {-1, 0, 5},
                        {-1, -1, 6},   {0, -1, 7}, {1, -1, 8}, {1e-12, -1, 7}};
    for (const row& c : rows)
        EXPECT_EQ(RXS_ray_box2(RXS_ray2(RXS_vec2(), RXS_dir2(c.dx, c.dy)), r).direction_class(), c.cls)
            << c.dx << "," << c.dy;
    const RXS_ray_box2 unset;
    EXPECT_EQ(unset.direction_class(), 999);
    const RXS_box2 far(RXS_vec2(100, 100), RXS_vec2(101, 101));
    EXPECT_TRUE(unset.intersect_box(&far));
    EXPECT_EQ(unset.intersect_sign(&far), 1);
}

TEST(RayBox2, LineTestsAgreeWithCornerSigns)
{
    const RXS_resolution r(1e-6, 1e-9);
    const RXS_box2 box(RXS_vec2(0, 0), RXS_vec2(1, 1));
    // For many rays, the two-corner test equals the all-corner test: the
    // line meets the open box when the corners lie strictly on both sides.
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        const RXS_dir2 d(std::cos(a), std::sin(a));
        for (const RXS_vec2 o : {RXS_vec2(0.5, 0.5), RXS_vec2(2, 0.3), RXS_vec2(-1, 3.3), RXS_vec2(0.2, -2)}) {
            const RXS_ray_box2 ray(RXS_ray2(o, d), r);
            const RXS_vec2 corners[] = {box.bottom_left(), box.bottom_right(), box.top_left(), box.top_right()};
            bool below = false, above = false;
            for (const RXS_vec2& c : corners) {
                const double side = d * (c - o); // > 0: left of the ray
                below = below || side < -1e-12;
                above = above || side > 1e-12;
            }
            EXPECT_EQ(ray.intersect_box(&box), below && above) << k << " " << o.x << "," << o.y;
        }
    }
}

TEST(RayBox2, SignFromTheOrigin)
{
    const RXS_resolution r(1e-6, 1e-9);
    const RXS_box2 box(RXS_vec2(0, 0), RXS_vec2(1, 1));
    struct row {
        double ox, oy, dx, dy;
        bool line_hits;
        int sign;
    };
    const row rows[] = {
        {5, 0.5, 1, 0, true, -1}, {-5, 0.5, 1, 0, true, 1},   {0.5, 0.5, 1, 0, true, 0},
        {5, 0.5, -1, 0, true, 1}, {-5, 0.5, -1, 0, true, -1}, {0.5, 5, 0, -1, true, 1},
        {0.5, -5, 0, 1, true, 1}, {0.5, 5, 0, 1, true, -1},   {-1, -1, 1, 1, true, 1},
        {2, 2, 1, 1, true, -1},   {2, 2, -1, -1, true, 1},    {2, -1, -1, 1, true, 1},
        {-1, 2, 1, -1, true, 1},  {0.5, 3, 1, 0, false, 0},   {0.5, 3, -1, 0, false, 0},
        {3, 0.5, 0, 1, false, 0}, // only the coordinate the ray moves in counts
    };
    for (const row& c : rows) {
        RXS_ray_box2 ray;
        ray.set(RXS_ray2(RXS_vec2(c.ox, c.oy), RXS_dir2(c.dx, c.dy)), r);
        EXPECT_EQ(ray.intersect_box(&box), c.line_hits) << c.ox << "," << c.oy << " " << c.dx << "," << c.dy;
        EXPECT_EQ(ray.intersect_sign(&box), c.sign) << c.ox << "," << c.oy << " " << c.dx << "," << c.dy;
    }
}

} // namespace
