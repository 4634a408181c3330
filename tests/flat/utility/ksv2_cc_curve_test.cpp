#include "flat/utility/ksv2_cc_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

KSV2_cc_curve quarter_circle()
{
    KSV2_cc_curve curve;
    curve.set_accuracies(1e-15, 1e-9, 1e-11);
    const RXS_vec2 points[3] = {{1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(curve.create_bezier(std::sqrt(2.0) / (2.0 + std::sqrt(2.0)), 3, points));
    curve.set_circular(true);
    return curve;
}

TEST(CcCurve, EndsAndFootParameters)
{
    const KSV2_cc_curve curve = quarter_circle();
    EXPECT_TRUE(curve.bezier());
    const RXS_vec2 start = curve.start(), end = curve.end();
    EXPECT_NEAR(start.x, 1.0, 1e-15);
    EXPECT_NEAR(start.y, 0.0, 1e-15);
    EXPECT_NEAR(end.x, 0.0, 1e-15);
    EXPECT_NEAR(end.y, 1.0, 1e-15);
    struct Case {
        RXS_vec2 p;
        double t;
    };
    const Case cases[] = {
        {{0.5, 0.5}, 0.5}, // on the bisector: the arc's middle
        {{1, 0}, 0.0},
        {{-1, 2}, 1.0}, // beyond the end: the search stops there
        {{2, 2}, 0.0},  // equally far from both ends: the start wins
        // Near the arc (the search converges while the distance is below the radius):
        // checked below against the point's angle.
        {{1.2 * std::cos(0.35), 1.2 * std::sin(0.35)}, -1},
        {{0.9 * std::cos(1.2), 0.9 * std::sin(1.2)}, -1},
    };
    for (const Case& c : cases) {
        double t = -7;
        curve.parameter(c.p, &t);
        if (c.t >= 0) {
            EXPECT_NEAR(t, c.t, 1e-9) << c.p.x << " " << c.p.y;
            continue;
        }
        // The foot lies on the ray from the centre through p.
        RXS_vec2 foot;
        curve.evaluate(t, &foot, nullptr, nullptr, nullptr);
        EXPECT_NEAR(foot * c.p, 0.0, 1e-9);
        EXPECT_GT(foot % c.p, 0.0);
    }
}

TEST(CcCurve, CreateBezierNeedsThreePoints)
{
    KSV2_cc_curve curve = quarter_circle();
    const RXS_vec2 two[2] = {{5, 5}, {6, 6}};
    EXPECT_FALSE(curve.create_bezier(0.3, 2, two));
    EXPECT_EQ(curve.conic_n_points(), 3);
    EXPECT_EQ(curve.cp(1).x, 1.0);
    EXPECT_TRUE(curve.circular());

    curve.set_n_control_points(5);
    const RXS_vec2 three[3] = {{0, 0}, {1, 1}, {2, 0}};
    EXPECT_TRUE(curve.create_bezier(0.3, 3, three));
    EXPECT_EQ(curve.n_cp(), 3);
    EXPECT_EQ(curve.bezier_rho(), 0.3);
    EXPECT_FALSE(curve.circular());
}

TEST(CcCurve, ScaleTransformAndCopies)
{
    KSV2_cc_curve curve = quarter_circle();
    const KSV2_cc_curve original = curve;
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    curve.transform(identity);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(curve.cp(i).x, original.cp(i).x);
        EXPECT_EQ(curve.cp(i).y, original.cp(i).y);
    }
    curve.scale(2.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(curve.cp(i).x, 2 * original.cp(i).x);
        EXPECT_EQ(curve.cp(i).y, 2 * original.cp(i).y);
    }
    EXPECT_EQ(curve.bezier_rho(), original.bezier_rho());

    // A shift by (3, 4): the host matrix's last column.
    const double shift[3][3] = {{1, 0, 3}, {0, 1, 4}, {0, 0, 1}};
    KSV2_cc_curve moved = original;
    moved.transform(shift);
    EXPECT_EQ(moved.cp(0).x, 4.0);
    EXPECT_EQ(moved.cp(0).y, 4.0);

    KSV2_cc_curve copy(original);
    copy.set_cp(0, {9, 9});
    EXPECT_EQ(original.cp(0).x, 1.0);
    KSV2_cc_curve assigned;
    assigned = original;
    assigned.conic_update_control_point(2, {7, 7});
    EXPECT_EQ(original.cp(2).x, 0.0);
    EXPECT_EQ(assigned.resabs(), 1e-9);

    const RXS_vec2 fresh[3] = {{0, 0}, {0, 1}, {1, 1}};
    copy.update_control_point_positions(fresh);
    EXPECT_EQ(copy.cp_array()[1].y, 1.0);
    copy.clear();
    EXPECT_EQ(copy.cp_array(), nullptr);
    EXPECT_EQ(copy.conic_n_points(), 3);
}

TEST(CcCurve, ForwardsGeometricQuestions)
{
    const KSV2_cc_curve curve = quarter_circle();
    RXS_dir2 dir;
    ASSERT_TRUE(curve.direction(&dir));
    RXS_vec2 vertex, focus;
    double e = -1;
    EXPECT_NE(curve.conic_information(dir, &vertex, &focus, &e), 0u);
    EXPECT_EQ(e, 0.0);
    EXPECT_NEAR(focus.length(), 0.0, 1e-14);
}

} // namespace
