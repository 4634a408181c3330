#include "flat/utility/rxs_cir2.h"
#include "flat/utility/rxs_ray2.h"
#include "flat/utility/rxs_resolution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const RXS_resolution res(1e-6, 1e-9);

void expect_point(const RXS_vec2& p, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

TEST(Ray2, ParametersAndDistances)
{
    const RXS_ray2 x_axis({0, 0}, RXS_dir2(1, 0));
    EXPECT_EQ(x_axis.parameter({0, 0}, {-2, 5}), -2.0);
    EXPECT_EQ(x_axis.parameter({1, 0}, {-2, 5}), -3.0);
    EXPECT_EQ(x_axis.distance_to_vec({-2, 5}), 5.0);
    expect_point(x_axis.closest_vec({-2, 5}), -2, 0);
    expect_point(x_axis.evaluate(1.5), 1.5, 0);
    EXPECT_TRUE(x_axis.coincident({3, 0.5e-6}, res, false));
    EXPECT_FALSE(x_axis.coincident({3, 0.5e-6}, res, true));
    EXPECT_FALSE(x_axis.coincident({3, 1e-6}, res, false)); // exactly resabs is not zero
    RXS_vec2 derivs[2] = {{9, 9}, {9, 9}};
    expect_point(x_axis.vec_from_parameter({1, 1}, 2, 2, derivs), 3, 1);
    expect_point(derivs[0], 1, 0);
    expect_point(derivs[1], 0, 0);
    EXPECT_EQ(x_axis.parameter_resolution(res), 1e-6);

    EXPECT_TRUE(x_axis.vec_in_seg({0, 0}, {2, 0}, {1, 0}, res));
    EXPECT_TRUE(x_axis.vec_in_seg({0, 0}, {2, 0}, {2 + 1e-7, 0}, res));
    EXPECT_FALSE(x_axis.vec_in_seg({0, 0}, {2, 0}, {2.1, 0}, res));
    EXPECT_TRUE(x_axis.vec_in_seg({1, 0}, {1, 0}, {1 + 1e-7, 0}, res)); // a point-like segment
    EXPECT_FALSE(x_axis.vec_in_seg({1, 0}, {1, 0}, {1.1, 0}, res));
}

TEST(Ray2, Intersections)
{
    const RXS_ray2 x_axis({0, 0}, RXS_dir2(1, 0));
    struct Case {
        RXS_ray2 other;
        int answer;
        RXS_vec2 out;
    };
    const Case cases[] = {
        {RXS_ray2({1, 1}, RXS_dir2(0, 1)), 1, {1, 0}},
        {RXS_ray2({0, 1}, RXS_dir2(1, 0)), 0, {0, 0.5}},   // parallel and apart
        {RXS_ray2({3, 0}, RXS_dir2(-1, 0)), -1, {1.5, 0}}, // the same line
        {RXS_ray2({2, -1}, RXS_dir2(1, 1)), 1, {3, 0}},
        // Directions 1e-5 radians apart: x² = 1e-10 < resnor, parallel.
        {RXS_ray2({0, 1}, RXS_dir2(std::cos(1e-5), std::sin(1e-5))), 0, {0, 0.5}},
    };
    for (const Case& c : cases) {
        RXS_vec2 out;
        EXPECT_EQ(x_axis.intersect_ray(&out, c.other, res), c.answer) << c.other.P.x << " " << c.other.P.y;
        expect_point(out, c.out.x, c.out.y);
    }
}

TEST(Cir2, ParametersWrapJustBeforeTheReference)
{
    const RXS_cir2 unit({0, 0}, 1.0);
    const double h = 1e-7; // resabs/10 on the unit circle
    EXPECT_NEAR(unit.parameter(RXS_vec2(1, 0), RXS_vec2(0, -1), res), 3 * M_PI / 2, 1e-15);
    EXPECT_NEAR(unit.parameter(RXS_vec2(1, 0), RXS_vec2(std::cos(-h), std::sin(-h)), res), -h, 1e-15);
    EXPECT_NEAR(unit.parameter(RXS_dir2(0, 1), RXS_vec2(-3, 0), res), M_PI / 2, 1e-15);
    EXPECT_NEAR(unit.parameter(RXS_dir2(0, 1), RXS_dir2(1, 0), res), 3 * M_PI / 2, 1e-15);
    EXPECT_EQ(unit.parameter_resolution(res), 1e-6);
    EXPECT_EQ(RXS_cir2({0, 0}, 0.0).parameter_resolution(res), 1e6);

    const RXS_cir2 shifted({1, 2}, 2.0);
    RXS_vec2 d[2];
    // Reference point straight above the centre; a quarter turn goes to the left.
    expect_point(shifted.vec_from_parameter({1, 5}, M_PI / 2, 2, d), -1, 2);
    expect_point(d[0], 0, -2);
    expect_point(d[1], 2, 0);
    EXPECT_TRUE(shifted.coincident({3, 2}, res, true));
    EXPECT_FALSE(shifted.coincident({3.1, 2}, res, false));
}

TEST(Cir2, ArcMembership)
{
    const RXS_cir2 unit({0, 0}, 1.0);
    const RXS_vec2 A(1, 0), B(0, 1);
    const double s = std::sqrt(0.5);
    struct Case {
        RXS_vec2 X;
        int sense;
        bool in;
    };
    const Case cases[] = {
        {{s, s}, 1, true},  {{-1, 0}, 1, false}, {{0, -1}, 1, false},
        {{-1, 0}, 0, true}, {{s, s}, 0, false},  {{1, 0}, 1, true}, // an end
        {{0, 1}, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unit.vec_in_seg(A, B, c.X, res, c.sense), c.in) << c.X.x << " " << c.X.y << " sense " << c.sense;
    EXPECT_TRUE(unit.vec_in_seg(A, A, {-1, 0}, res, -1)); // equal ends: the full circle
    EXPECT_FALSE(unit.vec_in_seg(A, A, {-1, 0}, res, 1));
    // A large arc: from (1, 0) counter-clockwise to (0, −1) contains (−1, 0) and (0, 1).
    EXPECT_TRUE(unit.vec_in_seg(A, {0, -1}, {-1, 0}, res, 1));
    EXPECT_FALSE(unit.vec_in_seg(A, {0, -1}, {s, -s}, res, 1));
}

TEST(Cir2, Intersections)
{
    const RXS_cir2 unit({0, 0}, 1.0);
    RXS_vec2 p1, p2;
    EXPECT_EQ(unit.intersect_ray(&p1, &p2, RXS_ray2({5, 1}, RXS_dir2(1, 0)), res), 1);
    expect_point(p1, 0, 1);
    EXPECT_EQ(unit.intersect_ray(&p1, &p2, RXS_ray2({5, 0}, RXS_dir2(1, 0)), res), 2);
    expect_point(p1, -1, 0);
    expect_point(p2, 1, 0);
    EXPECT_EQ(unit.intersect_ray(nullptr, nullptr, RXS_ray2({0, 2}, RXS_dir2(1, 0)), res), 0);

    struct Case {
        RXS_cir2 other;
        int answer;
        RXS_vec2 out1, out2;
    };
    const double h = std::sqrt(3.0) / 2.0;
    const Case cases[] = {
        {RXS_cir2({1, 0}, 1.0), 2, {0.5, h}, {0.5, -h}},
        {RXS_cir2({2, 0}, 1.0), 1, {1, 0}, {}},   // touching from outside
        {RXS_cir2({0.5, 0}, 0.5), 1, {1, 0}, {}}, // touching from inside
        {RXS_cir2({0, 0}, 1.0), -1, {}, {}},      // the same circle
        {RXS_cir2({0, 0}, 2.0), 0, {}, {}},       // concentric
        {RXS_cir2({5, 0}, 1.0), 0, {}, {}},       // apart
        {RXS_cir2({0.1, 0}, 0.2), 0, {}, {}},     // inside
        {RXS_cir2({0, 2}, std::sqrt(2.0)), 2, {-std::sqrt(7.0) / 4, 0.75}, {std::sqrt(7.0) / 4, 0.75}}, // y = ¾
    };
    for (const Case& c : cases) {
        RXS_vec2 o1, o2;
        const int n = unit.intersect_cir2(&o1, &o2, c.other, res);
        EXPECT_EQ(n, c.answer) << c.other.C.x << " " << c.other.C.y;
        if (n >= 1)
            expect_point(o1, c.out1.x, c.out1.y, 1e-12);
        if (n == 2)
            expect_point(o2, c.out2.x, c.out2.y, 1e-12);
    }
}

} // namespace
