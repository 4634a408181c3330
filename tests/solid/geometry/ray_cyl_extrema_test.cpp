// Stationary-distance pairs of a line or a cylinder with a circle or a
// torus. Every pair is checked against the stationarity conditions
// themselves: the joining vector is normal to both values at its ends.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tight = 1e-9;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

// The torus's turning points are not needed here; a concrete value is.
class torus : public KSV3_tor_3d {
public:
    using KSV3_tor_3d::KSV3_tor_3d;
    bool turning_point(KSV3_g3_globals*, KSV3_help_point*, const KSV3_geo_3d&, KSV3_help_point*, KSV3_help_point*,
                       KSV3_help_point*, KSV3_nr_info*, bool, KSV3_nr_data_manager*) const override
    {
        return false;
    }
};

void expect_vec(const KSV3_vec_3d& v, const KSV3_vec_3d& e, double tolerance = tight)
{
    EXPECT_NEAR(v.x, e.x, tolerance);
    EXPECT_NEAR(v.y, e.y, tolerance);
    EXPECT_NEAR(v.z, e.z, tolerance);
}

struct extrema_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    // Radius 2 about the origin in z = 0.
    KSV3_cir_3d circle{g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0};

    // q lies on the circle and q - p is normal to the circle's tangent there.
    static void expect_on_circle_and_normal(const KSV3_cir_3d& c, const KSV3_vec_3d& p, const KSV3_vec_3d& q)
    {
        const KSV3_vec_3d& n = c.direction().vec_3d();
        EXPECT_NEAR(length(q - c.centre()), c.radius(), tight);
        EXPECT_NEAR(dot(q - c.centre(), n), 0.0, tight);
        EXPECT_NEAR(dot(q - p, cross(n, q - c.centre())), 0.0, tight);
    }
    // The pair is stationary for the line and the circle.
    void expect_line_stationary(const KSV3_ray_3d& line, const KSV3_vec_3d& p, const KSV3_vec_3d& q) const
    {
        EXPECT_NEAR(line.distance_to_vec(g, p), 0.0, tight);
        EXPECT_NEAR(dot(q - p, line.dir()->vec_3d()), 0.0, tight);
        expect_on_circle_and_normal(circle, p, q);
    }
    // p on the cylinder with q - p along its radial direction.
    void expect_cylinder_normal(const KSV3_cyl_3d& cylinder, const KSV3_vec_3d& p, const KSV3_vec_3d& q) const
    {
        const KSV3_vec_3d radial = p - cylinder.axis().projected_vec(g, p);
        EXPECT_NEAR(length(radial), cylinder.radius(), tight);
        EXPECT_NEAR(length(cross(q - p, radial)), 0.0, tight);
    }
    static void expect_ordered(const KSV3_vec_3d* a, const KSV3_vec_3d* b, int n)
    {
        for (int i = 1; i < n; ++i)
            EXPECT_LE(length(a[i - 1] - b[i - 1]), length(a[i] - b[i]) + 1e-12);
    }
};

TEST_F(extrema_test, line_and_circle_in_every_configuration)
{
    struct row {
        const char* what;
        KSV3_ray_3d line;
        int count;
    };
    const row rows[] = {
        {"along the axis off it", {{3, 0, -1}, dir(0, 0, 1)}, 2},
        {"crossing the axis", {{0, 0, 1}, dir(1, 0, 1)}, 4},
        {"parallel to the plane, over the circle", {{-5, 1, 3}, dir(1, 0, 0)}, 4},
        {"parallel to the plane, outside it", {{-5, 3, 3}, dir(1, 0, 0)}, 2},
        {"general position", {{1, 0.5, 2}, dir(1, 2, 3)}, 0},
        {"general position, skew and steep", {{4, -1, 0}, dir(0.2, 1, -3)}, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_vec_3d p[4], q[4];
        int fp[4] = {7, 7, 7, 7}, fq[4] = {7, 7, 7, 7};
        const int n = r.line.extrema_cir(g, p, q, fp, fq, circle);
        if (r.count > 0)
            EXPECT_EQ(n, r.count);
        else
            EXPECT_GE(n, 2); // a closed curve has a nearest and a farthest pair
        EXPECT_LE(n, 4);
        for (int i = 0; i < n; ++i) {
            expect_line_stationary(r.line, p[i], q[i]);
            EXPECT_EQ(fp[i], 0);
            EXPECT_EQ(fq[i], 0);
        }
        if (r.count == 0)
            expect_ordered(p, q, n);
    }
    // Over the circle at height 3 and 1 from its centre: the shadow crosses
    // the circle at x = -+sqrt(3).
    KSV3_vec_3d p[4], q[4];
    int fp[4], fq[4];
    KSV3_ray_3d({-5, 1, 3}, dir(1, 0, 0)).extrema_cir(g, p, q, fp, fq, circle);
    EXPECT_NEAR(std::fabs(q[0].x), std::sqrt(3.0), tight);
    EXPECT_NEAR(q[0].y, 1.0, tight);
    expect_vec(p[0], {q[0].x, 1, 3});
}

TEST_F(extrema_test, the_circles_axis_and_the_circle_side)
{
    KSV3_vec_3d p[4], q[4];
    int fp[4], fq[4];
    const KSV3_ray_3d axis({0, 0, 7}, dir(0, 0, -1));
    ASSERT_EQ(axis.extrema_cir(g, p, q, fp, fq, circle), 1);
    expect_vec(p[0], {0, 0, 0});
    EXPECT_NEAR(length(q[0]), 2.0, tight);
    EXPECT_EQ(fp[0], 0);
    EXPECT_EQ(fq[0], 1);
    // The circle's form gives the same pairs with the roles exchanged.
    KSV3_vec_3d a[4], b[4];
    int fa[4], fb[4];
    ASSERT_EQ(circle.extrema_ray(g, a, b, fa, fb, axis), 1);
    expect_vec(a[0], q[0]);
    expect_vec(b[0], p[0]);
    EXPECT_EQ(fa[0], 1);
    EXPECT_EQ(fb[0], 0);
}

TEST_F(extrema_test, cylinder_and_circle)
{
    const KSV3_cyl_3d cylinder(KSV3_ray_3d({0, 0, 0}, dir(0, 0, 1)), 1.0);
    KSV3_vec_3d p[8], q[8];
    int fp[8], fq[8];
    // Coaxial: one representative pair, radially outward.
    const KSV3_cir_3d coaxial(g, KSV3_vec_3d(0, 0, 5), dir(0, 0, 1), 3.0);
    ASSERT_EQ(cylinder.extrema_cir(g, p, q, fp, fq, coaxial), 1);
    EXPECT_EQ(fp[0], 1);
    EXPECT_EQ(fq[0], 1);
    expect_vec(p[0], KSV3_vec_3d(0, 0, 5) + (q[0] - KSV3_vec_3d(0, 0, 5)) / 3.0);

    // A circle in a plane through the axis, centred on it: for each of its
    // four stationary points both sides of the cylinder.
    const KSV3_cir_3d upright(g, KSV3_vec_3d(0, 0, 0), dir(1, 0, 0), 2.0);
    ASSERT_EQ(cylinder.extrema_cir(g, p, q, fp, fq, upright), 8);
    for (int i = 0; i < 8; ++i) {
        expect_cylinder_normal(cylinder, p[i], q[i]);
        expect_on_circle_and_normal(upright, p[i], q[i]);
    }
    expect_ordered(p, q, 8);
    // A tilted circle off the axis.
    const KSV3_cir_3d tilted(g, KSV3_vec_3d(3, 1, 2), dir(1, 1, 2), 1.5);
    const int n = cylinder.extrema_cir(g, p, q, fp, fq, tilted);
    EXPECT_GE(n, 4);
    for (int i = 0; i < n; ++i) {
        expect_cylinder_normal(cylinder, p[i], q[i]);
        expect_on_circle_and_normal(tilted, p[i], q[i]);
    }
}

TEST_F(extrema_test, cylinder_and_torus)
{
    const KSV3_cyl_3d cylinder(KSV3_ray_3d({0, 0, 0}, dir(0, 0, 1)), 1.0);
    KSV3_vec_3d p[16], q[16];
    int fp[16], fq[16];
    struct row {
        double spine;
        double inner_radius; // where the first torus point lies from the axis
    };
    // The inner tube point first when the spine is larger than the cylinder.
    const row rows[] = {{5, 4}, {0.5, 1.5}};
    for (const row& r : rows) {
        const torus coaxial(KSV3_cir_3d(g, KSV3_vec_3d(0, 0, 3), dir(0, 0, 1), r.spine), 1.0);
        ASSERT_EQ(cylinder.extrema_tor(g, p, q, fp, fq, coaxial), 2);
        EXPECT_NEAR(length(KSV3_vec_3d(q[0].x, q[0].y, 0)), r.inner_radius, tight);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(fp[i], 1);
            EXPECT_EQ(fq[i], 1);
            expect_cylinder_normal(cylinder, p[i], q[i]);
        }
    }
    // A torus whose spine stands across the axis: each stationary pair
    // joins points whose normals both lie along it.
    const KSV3_cir_3d spine(g, KSV3_vec_3d(4, 0, 1), dir(1, 0, 0), 2.0);
    const torus standing(spine, 0.5);
    const int n = cylinder.extrema_tor(g, p, q, fp, fq, standing);
    EXPECT_EQ(n % 4, 0);
    EXPECT_GE(n, 8);
    for (int i = 0; i < n; ++i) {
        expect_cylinder_normal(cylinder, p[i], q[i]);
        const KSV3_vec_3d on_spine = spine.projected_vec(g, q[i]);
        EXPECT_NEAR(length(q[i] - on_spine), 0.5, tight);
        EXPECT_NEAR(length(cross(q[i] - p[i], q[i] - on_spine)), 0.0, tight);
    }
    expect_ordered(p, q, n);
}

TEST_F(extrema_test, near_and_turning_pairs_taken_from_the_extrema)
{
    // A line over the plane, 5 from the axis, missing the circle: the
    // nearest pair is (2, 0, 0) and the line's (5, 0, 3).
    const KSV3_ray_3d over({5, 7, 3}, dir(0, 1, 0));
    KSV3_vec_3d p, q;
    EXPECT_TRUE(circle.near_point(g, &p, &q, over, false));
    expect_vec(p, {2, 0, 0});
    expect_vec(q, {5, 0, 3});

    // The turning pair follows the circle's help point: from near (-2, 0)
    // the far pair.
    test_support::position_help h1, h2, out1, out2;
    h1.position = KSV3_vec_3d(-1.9, 0.3, 0);
    h2.position = KSV3_vec_3d(5, 1, 3);
    EXPECT_TRUE(circle.turning_point(g, &h1, over, &h2, &out1, &out2, nullptr, false, nullptr));
    expect_vec(out1.position, {-2, 0, 0});
    expect_vec(out2.position, {5, 0, 3});

    // A cylinder and a circle beside it: radially across the gap.
    const KSV3_cyl_3d cylinder(KSV3_ray_3d({0, 0, 0}, dir(0, 0, 1)), 1.0);
    const KSV3_cir_3d beside(g, KSV3_vec_3d(5, 0, 0), dir(0, 0, 1), 1.0);
    EXPECT_TRUE(cylinder.near_point(g, &p, &q, beside, false));
    expect_vec(p, {1, 0, 0});
    expect_vec(q, {4, 0, 0});
}

} // namespace
