#include "flat/utility/ksv2_bs2_curve.h"
#include "flat/utility/ksv2_cc_curve.h"
#include "flat/utility/rxs_cir2.h"
#include "flat/utility/rxs_ell2.h"
#include "flat/utility/rxs_geom_utils.h"
#include "flat/utility/rxs_par.h"
#include "flat/utility/rxs_ray2.h"
#include "flat/utility/rxs_resolution.h"
#include "flat/utility/rxs_trans2.h"
#include "flat/utility/rxs_trans2_placement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const RXS_resolution res(1e-6, 1e-9);
constexpr double two_pi = 2 * M_PI;

TEST(Ell2, ParametersAndPoints)
{
    const RXS_ell2 e({0, 0}, RXS_dir2(1, 0), 2, 1);
    EXPECT_NEAR(e.parameter({0, 1}, res), M_PI / 2, 1e-15);
    EXPECT_NEAR(e.parameter({-2, 0}, res), M_PI, 1e-15);
    EXPECT_NEAR(e.parameter({2 * std::cos(-2.0), std::sin(-2.0)}, res), -2.0, 1e-14);
    RXS_vec2 d[3];
    const RXS_vec2 p = e.vec_from_parameter(M_PI / 2, 3, d);
    EXPECT_NEAR(p.x, 0, 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-15);
    EXPECT_NEAR(d[0].x, -2, 1e-15); // (−a sin t, b cos t)
    EXPECT_NEAR(d[1].y, -1, 1e-15);
    EXPECT_NEAR(d[2].x, 2, 1e-15);
    EXPECT_NEAR(e.parameter_resolution(0.0, res), 1e-6, 1e-20); // speed b = 1 at t = 0
    EXPECT_NEAR(e.parameter_resolution(M_PI / 2, res), 0.5e-6, 1e-20);
    EXPECT_EQ(RXS_ell2({0, 0}, RXS_dir2(1, 0), 1e-9, 1e-9).parameter_resolution(1.0, res), two_pi / 100);

    // A rotated, shifted ellipse: the parameter of a generated point comes back.
    const RXS_ell2 turned({1, -2}, RXS_dir2(1, 1), 3, 0.5);
    for (double t : {-3.0, -1.0, 0.2, 2.5}) {
        const RXS_vec2 X = turned.vec_from_parameter(t, 0, nullptr);
        EXPECT_NEAR(turned.parameter(X, res), t, 1e-13);
        EXPECT_TRUE(turned.coincident(X, res, false));
    }
    EXPECT_FALSE(turned.coincident({1, -2}, res, false));
}

TEST(Ell2, CollapsedRadiiAndSegments)
{
    const RXS_ell2 segment({0, 0}, RXS_dir2(1, 0), 2, 0);
    EXPECT_NEAR(segment.parameter({1, 0}, res), M_PI / 3, 1e-15);
    EXPECT_EQ(segment.parameter({3, 0}, res), 0.0);
    EXPECT_NEAR(segment.parameter({-3, 0}, res), M_PI, 1e-15);
    const RXS_ell2 upright({0, 0}, RXS_dir2(1, 0), 0, 2);
    EXPECT_NEAR(upright.parameter({0, 1}, res), M_PI / 6, 1e-15);
    EXPECT_NEAR(upright.parameter({0, -3}, res), 3 * M_PI / 2, 1e-15);
    EXPECT_EQ(RXS_ell2({0, 0}, RXS_dir2(1, 0), 0, 0).parameter({5, 5}, res), 0.0);

    const RXS_ell2 e({0, 0}, RXS_dir2(1, 0), 2, 1);
    const RXS_vec2 A = e.vec_from_parameter(3.0, 0, nullptr);  // near π
    const RXS_vec2 B = e.vec_from_parameter(-2.5, 0, nullptr); // past π, counter-clockwise
    EXPECT_TRUE(e.vec_in_seg(A, B, e.vec_from_parameter(-3.0, 0, nullptr), res));
    EXPECT_FALSE(e.vec_in_seg(A, B, e.vec_from_parameter(0.0, 0, nullptr), res));
    EXPECT_TRUE(e.vec_in_seg(A, B, A, res));
}

TEST(Par, MapsIntoRanges)
{
    struct Case {
        double got, expected;
    };
    const Case cases[] = {
        {RXS_par::map_periodic(-0.1, 0, two_pi), two_pi - 0.1},
        {RXS_par::map_periodic(7.0, 0, two_pi), 7.0 - two_pi},
        {RXS_par::map_periodic(two_pi, 0, two_pi), 0.0},
        {RXS_par::map_periodic(two_pi - 1e-12, 0, two_pi, 1e-9), 0.0},
        {RXS_par::map_periodic(-1e-12, 0, two_pi, 1e-9), -1e-12}, // within tol below base: stays
        {RXS_par::map_periodic(-0.5, 0, two_pi, 1e-9), two_pi - 0.5},
        {RXS_par::map_nearest_periodic(7.0, 0, two_pi), 7.0 - two_pi},
        {RXS_par::map_nearest_periodic(-4.0, 0, two_pi), two_pi - 4.0},
        {RXS_par::map_nearest_periodic(0.5, 10, 1.0), 10.5 - 1.0}, // [ref − P/2, ref + P/2)
        {RXS_par::map_open(5, 0, 1), 1},
        {RXS_par::map_open(-1, 0, 1), 0},
        {RXS_par::map_open(0.7, 1, 0), 0.5},
        {RXS_par::map_parameter(-1.0, 2.0, 5.0, true), 2.0}, // −1 is 2 modulo 3
        {RXS_par::map_parameter(-1.0, 2.0, 5.0, false), 2.0},
    };
    int i = 0;
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, 1e-14) << "case " << i++;
    EXPECT_TRUE(RXS_par::is_periodic_equal(0.01, two_pi - 0.01, two_pi, 0.03));
    EXPECT_FALSE(RXS_par::is_periodic_equal(0.01, two_pi - 0.01, two_pi, 0.01));
    EXPECT_TRUE(RXS_par::is_periodic_equal(1.0, 1.0 + 3 * two_pi, two_pi, 1e-12));
}

TEST(GeomUtils, EqualityWithinTolerances)
{
    EXPECT_TRUE(RXS_geom_utils::points_equal({1, 1}, {1, 1 + 0.9e-6}, res));
    EXPECT_FALSE(RXS_geom_utils::points_equal({1, 1}, {1, 1 + 1.1e-6}, res));
    EXPECT_TRUE(RXS_geom_utils::circles_equal(RXS_cir2({0, 0}, 1), RXS_cir2({0, 0}, 1 + 1e-7), res));
    EXPECT_FALSE(RXS_geom_utils::circles_equal(RXS_cir2({0, 0}, 1), RXS_cir2({0, 0}, 1.1), res));
    // Opposite directions along the same line are the same line.
    EXPECT_TRUE(RXS_geom_utils::lines_equal(RXS_ray2({0, 0}, RXS_dir2(1, 1)), RXS_ray2({3, 3}, RXS_dir2(-1, -1)), res));
    EXPECT_FALSE(
        RXS_geom_utils::lines_equal(RXS_ray2({0, 0}, RXS_dir2(1, 1)), RXS_ray2({3, 3.1}, RXS_dir2(1, 1)), res));

    const RXS_ell2 e({0, 0}, RXS_dir2(1, 0), 2, 1);
    EXPECT_TRUE(RXS_geom_utils::ellipses_equal(e, RXS_ell2({0, 0}, RXS_dir2(1, 0), 2 + 1e-7, 1), res));
    EXPECT_FALSE(RXS_geom_utils::ellipses_equal(e, RXS_ell2({0, 0}, RXS_dir2(-1, 0), 2, 1), res)); // sense
    EXPECT_TRUE(RXS_geom_utils::ellipses_equal(RXS_ell2({0, 0}, RXS_dir2(0, 1), 1, 1), RXS_cir2({0, 0}, 1), res));
    EXPECT_FALSE(RXS_geom_utils::ellipses_equal(e, RXS_cir2({0, 0}, 2), res));

    KSV2_cc_curve k1, k2;
    const RXS_vec2 points[3] = {{0, 0}, {1, 1}, {2, 0}};
    k1.create_bezier(0.3, 3, points);
    k2.create_bezier(0.3 + 1e-10, 3, points);
    EXPECT_TRUE(RXS_geom_utils::conics_equal(k1, k2, res));
    k2.set_cp(1, {1, 1 + 1e-12}); // control points compare without tolerance
    EXPECT_FALSE(RXS_geom_utils::conics_equal(k1, k2, res));
    k2.set_cp(1, {1, 1});
    k2.set_bezier(false);
    EXPECT_FALSE(RXS_geom_utils::conics_equal(k1, k2, res));

    KSV2_bs2_curve s1, s2;
    const double knots[] = {0, 0, 0, 1, 1, 1};
    const KSV2_bs2_wvec weighted[] = {{1, 0, 1}, {2, 2, 2}, {0, 1, 1}};
    s1.bf().set(2, 6, knots, nullptr);
    s1.set_cp(weighted);
    s2 = s1;
    EXPECT_TRUE(RXS_geom_utils::splines_equal(s1, s2, res, true));
    // The same Cartesian points with another middle weight: equal unless weights are compared.
    s2.cp(1) = {3, 3, 3};
    EXPECT_TRUE(RXS_geom_utils::splines_equal(s1, s2, res, false));
    EXPECT_FALSE(RXS_geom_utils::splines_equal(s1, s2, res, true));
    s2 = s1;
    s2.bf().knot(3) = 1 + 1e-12;
    EXPECT_FALSE(RXS_geom_utils::splines_equal(s1, s2, res, true));
    EXPECT_TRUE(RXS_geom_utils::splines_equal(s1, s2, res, false));
}

TEST(Placement, TransformsCarryOneGeometryOntoAnother)
{
    RXS_trans2 T(&res);
    ASSERT_TRUE(RXS_trans2_point_to_point({1, 2}, {4, -1}, &T));
    RXS_vec2 p(1, 2);
    T.apply(&p);
    EXPECT_NEAR(p.x, 4, 1e-15);
    EXPECT_NEAR(p.y, -1, 1e-15);

    const RXS_ray2 l1({1, 0}, RXS_dir2(1, 0)), l2({2, 3}, RXS_dir2(0, 1));
    ASSERT_TRUE(RXS_trans2_line_to_line(l1, l2, &T));
    RXS_vec2 on_l1 = l1.evaluate(2.0); // goes to l2's point plus 2·l2.d
    T.apply(&on_l1);
    EXPECT_NEAR(on_l1.x, 2, 1e-14);
    EXPECT_NEAR(on_l1.y, 5, 1e-14);

    ASSERT_TRUE(RXS_trans2_circle_to_circle(RXS_cir2({0, 0}, 1), RXS_cir2({1, 1}, 3), &T));
    EXPECT_EQ(T.offset_1(), 2.0);
    EXPECT_EQ(T.translation().x, 1.0);

    const RXS_ell2 e1({0, 0}, RXS_dir2(1, 0), 2, 1), e2({5, 5}, RXS_dir2(-1, 0), 3, 0.5);
    ASSERT_TRUE(RXS_trans2_ellipse_to_ellipse(e1, e2, &T));
    RXS_vec2 tip = e1.C + e1.u * e1.a; // the end of e1's major axis goes along e2's major direction
    T.apply(&tip);
    EXPECT_NEAR(tip.x, 3, 1e-14);
    EXPECT_NEAR(tip.y, 5, 1e-14);
    EXPECT_EQ(T.offset_1(), 1.0);
    EXPECT_EQ(T.offset_2(), -0.5);
}

} // namespace
