#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"
#include "tests/solid/geometry/expect_vec.h"
#include "tests/solid/geometry/ring_torus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Nearest and turning points of a ring torus about z (R = 3, r = 1, so
// P(u, v) = ((3 + cos u) cos v, (3 + cos u) sin v, -sin u)) with geometry
// placed where the answers can be worked out by hand.

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * pi;
constexpr double tight = 1e-9;

using test_support::parameter_help;

using test_support::expect_vec;

using test_support::angle_gap;

class tor_3d_near_point_test : public ::testing::Test {
protected:
    KSV3_dir_3d axis_dir(double x, double y, double z) { return normal(&globals, KSV3_vec_3d(x, y, z)); }
    KSV3_tor_3d ring(const KSV3_vec_3d& centre, double big, double small)
    {
        return test_support::ring_torus(&globals, centre, big, small);
    }
    KSV3_vec_3d at(double u, double v)
    {
        return KSV3_vec_3d((3.0 + std::cos(u)) * std::cos(v), (3.0 + std::cos(u)) * std::sin(v), -std::sin(u));
    }

    test_support::geometry_globals globals;
    KSV3_tor_3d t = ring(KSV3_vec_3d(0.0, 0.0, 0.0), 3.0, 1.0);
};

// Closed forms where the other geometry shares the axis or the spine, and
// the seed search for a plane and a torus apart. The flag says whether the
// pair is isolated.
TEST_F(tor_3d_near_point_test, nearest_pairs)
{
    // The centre: every inner-equator point is nearest; the one given lies
    // on the torus at R - r from the centre.
    KSV3_vec_3d p, q;
    EXPECT_TRUE(t.near_point(&globals, &p, &q, KSV3_pos_3d(KSV3_vec_3d(0.0, 0.0, 0.0)), false));
    expect_vec(q, KSV3_vec_3d(0.0, 0.0, 0.0), 0.0);
    EXPECT_NEAR(distance_to_vec(p, q), 2.0, tight);
    EXPECT_NEAR(p.z, 0.0, tight);

    // A coaxial circle of radius 5 at height 2: its point (5, 0, 2) and the
    // tube circle at v = 0 about (3, 0, 0).
    const KSV3_cir_3d coaxial_circle(&globals, KSV3_vec_3d(0.0, 0.0, 2.0), axis_dir(0.0, 0.0, 1.0), 5.0);
    const KSV3_ray_3d axis(KSV3_vec_3d(0.0, 0.0, 7.0), axis_dir(0.0, 0.0, -1.0));
    const KSV3_cyl_3d coaxial_cylinder(KSV3_ray_3d(KSV3_vec_3d(0.0, 0.0, 0.0), axis_dir(0.0, 0.0, 1.0)), 6.0);
    // A sphere on the axis about (0, 0, 1): its section in the plane y = 0
    // against the tube circle about (3, 0, 0), centres sqrt 10 apart.
    const KSV3_sph_3d sphere(KSV3_vec_3d(0.0, 0.0, 1.0), 1.0);
    const KSV3_vec_3d chord = KSV3_vec_3d(-3.0, 0.0, 1.0) / std::sqrt(10.0);
    const KSV3_tor_3d same_spine = ring(KSV3_vec_3d(0.0, 0.0, 0.0), 3.0, 0.5);
    const KSV3_pla_3d plane(KSV3_vec_3d(10.0, 2.0, 0.0), axis_dir(1.0, 0.0, 0.0));
    const KSV3_tor_3d apart = ring(KSV3_vec_3d(10.0, 0.0, 0.0), 3.0, 1.0);

    const struct {
        const char* name;
        const KSV3_geo_3d& other;
        bool isolated;
        KSV3_vec_3d p, q;
    } cases[] = {
        {"coaxial circle", coaxial_circle, false, KSV3_vec_3d(3.0 + 1.0 / std::sqrt(2.0), 0.0, 1.0 / std::sqrt(2.0)),
         KSV3_vec_3d(5.0, 0.0, 2.0)},
        {"axis", axis, false, KSV3_vec_3d(2.0, 0.0, 0.0), KSV3_vec_3d(0.0, 0.0, 0.0)},
        {"coaxial cylinder", coaxial_cylinder, false, KSV3_vec_3d(4.0, 0.0, 0.0), KSV3_vec_3d(6.0, 0.0, 0.0)},
        {"sphere on the axis", sphere, true, KSV3_vec_3d(3.0, 0.0, 0.0) + chord, KSV3_vec_3d(0.0, 0.0, 1.0) - chord},
        {"same spine", same_spine, false, KSV3_vec_3d(4.0, 0.0, 0.0), KSV3_vec_3d(3.5, 0.0, 0.0)},
        {"plane from seeds", plane, true, KSV3_vec_3d(4.0, 0.0, 0.0), KSV3_vec_3d(10.0, 0.0, 0.0)},
        {"torus from seeds", apart, true, KSV3_vec_3d(4.0, 0.0, 0.0), KSV3_vec_3d(6.0, 0.0, 0.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.near_point(&globals, &p, &q, c.other, false), c.isolated);
        expect_vec(p, c.p, tight);
        expect_vec(q, c.q, tight);
    }
}

// A cylinder of the tube's radius along a spine tangent touches the torus
// along the outer equator point there.
TEST_F(tor_3d_near_point_test, tangent_cylinder_touches_along_the_spine)
{
    const KSV3_cyl_3d cylinder(KSV3_ray_3d(KSV3_vec_3d(0.0, 3.0, 0.0), axis_dir(1.0, 0.0, 0.0)), 1.0);
    parameter_help h;
    parameter_help k;
    ASSERT_TRUE(t.near_point(&globals, &h, &k, cylinder, false));
    EXPECT_NEAR(angle_gap(h.u, 0.0), 0.0, tight);
    EXPECT_NEAR(angle_gap(h.v, pi / 2.0), 0.0, tight);
    expect_vec(k.position, KSV3_vec_3d(0.0, 4.0, 0.0), tight);
}

// Turning points with a closed form: H's start decides between the
// candidates, which lie in H's tube circle or on the side of the tube nearer
// H.
TEST_F(tor_3d_near_point_test, turning_points_in_closed_form)
{
    const KSV3_pla_3d across(KSV3_vec_3d(0.0, 0.0, 5.0), axis_dir(0.0, 0.0, 1.0));
    const KSV3_pos_3d on_spine(KSV3_vec_3d(0.0, 3.0, 0.0));
    const KSV3_sph_3d sphere_on_spine(KSV3_vec_3d(0.0, 3.0, 0.0), 0.5);
    const KSV3_cir_3d coaxial_circle(&globals, KSV3_vec_3d(0.0, 0.0, 2.0), axis_dir(0.0, 0.0, 1.0), 5.0);
    const KSV3_tor_3d above = ring(KSV3_vec_3d(0.0, 0.0, 5.0), 3.0, 1.0);
    const double top = 3.0 * pi / 2.0;
    const double bottom = pi / 2.0;
    const auto plane_foot = [](const KSV3_vec_3d& p) { return KSV3_vec_3d(p.x, p.y, 5.0); };

    const struct {
        const char* name;
        const KSV3_geo_3d& other;
        double u0, v0;       // H's start
        double k_u0, k_v0;   // K's start, for a torus
        KSV3_vec_3d k_point; // K's start position
        double u, v;         // H's answer
        KSV3_vec_3d partner; // K's answer as a point
    } cases[] = {
        {"plane, top nearer", across, 4.0, 0.3, 0, 0, {}, top, 0.3, plane_foot(at(top, 0.3))},
        {"plane, bottom nearer", across, 1.0, 0.3, 0, 0, {}, bottom, 0.3, plane_foot(at(bottom, 0.3))},
        {"plane, tie to top", across, pi, 0.3, 0, 0, {}, top, 0.3, plane_foot(at(top, 0.3))},
        {"point on spine", on_spine, 0.5, 0.2, 0, 0, {}, 0.5, pi / 2.0, KSV3_vec_3d(0.0, 3.0, 0.0)},
        {"sphere on spine",
         sphere_on_spine,
         0.5,
         0.2,
         0,
         0,
         {},
         0.5,
         pi / 2.0,
         KSV3_vec_3d(0.0, 3.0 + 0.5 * std::cos(0.5), -0.5 * std::sin(0.5))},
        {"coaxial circle", coaxial_circle, 0.3, 1.0, 0, 0, KSV3_vec_3d(0.0, 5.0, 2.0), 7.0 * pi / 4.0, pi / 2.0,
         KSV3_vec_3d(0.0, 5.0, 2.0)},
        {"coaxial circle, turned", coaxial_circle, 3.0, 1.0, 0, 0, KSV3_vec_3d(0.0, 5.0, 2.0), 3.0 * pi / 4.0, pi / 2.0,
         KSV3_vec_3d(0.0, 5.0, 2.0)},
        {"coaxial torus", above, 4.0, 0.7, 1.8, 2.0, {}, top, 0.7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parameter_help h;
        h.u = c.u0;
        h.v = c.v0;
        h.position = at(c.u0, c.v0);
        parameter_help k;
        k.u = c.k_u0;
        k.v = c.k_v0;
        k.position = c.k_point;
        parameter_help h_out;
        parameter_help k_out;
        ASSERT_TRUE(t.turning_point(&globals, &h, c.other, &k, &h_out, &k_out, nullptr, false, nullptr));
        EXPECT_NEAR(angle_gap(h_out.u, c.u), 0.0, tight);
        EXPECT_NEAR(angle_gap(h_out.v, c.v), 0.0, tight);
        if (c.other.type() == KSV3_GT_TORUS) {
            EXPECT_NEAR(angle_gap(k_out.u, bottom), 0.0, tight);
            EXPECT_NEAR(angle_gap(k_out.v, c.v), 0.0, tight);
        } else {
            expect_vec(k_out.position, c.partner, tight);
        }
    }
}

// A coaxial cone opening upwards at 45 degrees from radius 6 at z = 0: its
// generator in the plane y = 0 is x = 6 + z, whose nearest tube point is at
// u = pi / 4 and whose foot (4.5, 0, -1.5) is 1.5 sqrt 2 down the generator.
TEST_F(tor_3d_near_point_test, coaxial_cone_meets_the_tube_circle_of_h)
{
    const double s = std::sqrt(0.5);
    const KSV3_cir_3d base(&globals, KSV3_ray_3d(KSV3_vec_3d(0.0, 0.0, 0.0), axis_dir(0.0, 0.0, 1.0)), 6.0,
                           axis_dir(1.0, 0.0, 0.0), axis_dir(0.0, 1.0, 0.0));
    const KSV3_con_3d cone(base, s, s);
    parameter_help h;
    h.u = 0.5;
    h.v = 0.0;
    h.position = at(0.5, 0.0);
    parameter_help k;
    parameter_help h_out;
    parameter_help k_out;
    ASSERT_TRUE(t.turning_point(&globals, &h, cone, &k, &h_out, &k_out, nullptr, false, nullptr));
    EXPECT_NEAR(angle_gap(h_out.u, pi / 4.0), 0.0, tight);
    EXPECT_NEAR(angle_gap(h_out.v, 0.0), 0.0, tight);
    EXPECT_NEAR(k_out.u, 1.5 * std::sqrt(2.0), tight);
    EXPECT_NEAR(angle_gap(k_out.v, 0.0), 0.0, tight);
}

// Extrema with lines: the axis gives the inner and outer equator through one
// spine point (torus flags 1); a spine tangent touches the outer equator
// (both flags 1); a vertical line at x = 6 meets the tube across the nearest
// and farthest spine points, ordered by distance.
TEST_F(tor_3d_near_point_test, extrema_with_lines)
{
    KSV3_vec_3d on_torus[8];
    KSV3_vec_3d on_line[8];
    int tf[8] = {};
    int lf[8] = {};

    const KSV3_ray_3d axis(KSV3_vec_3d(0.0, 0.0, 4.0), axis_dir(0.0, 0.0, 1.0));
    ASSERT_EQ(t.extrema_ray(&globals, on_torus, on_line, tf, lf, axis), 2);
    EXPECT_NEAR(length(on_torus[0] - on_line[0]), 2.0, tight);
    EXPECT_NEAR(length(on_torus[1] - on_line[1]), 4.0, tight);
    expect_vec(on_line[0], KSV3_vec_3d(0.0, 0.0, 0.0), tight);
    EXPECT_NEAR(on_torus[0].z, 0.0, tight);
    EXPECT_EQ(tf[0] + tf[1], 2);
    EXPECT_EQ(lf[0] + lf[1], 0);

    const KSV3_ray_3d tangent(KSV3_vec_3d(3.0, -2.0, 0.0), axis_dir(0.0, 1.0, 0.0));
    ASSERT_GE(t.extrema_ray(&globals, on_torus, on_line, tf, lf, tangent), 1);
    expect_vec(on_torus[0], KSV3_vec_3d(4.0, 0.0, 0.0), tight);
    expect_vec(on_line[0], KSV3_vec_3d(3.0, 0.0, 0.0), tight);
    EXPECT_EQ(tf[0], 1);
    EXPECT_EQ(lf[0], 1);

    const KSV3_ray_3d vertical(KSV3_vec_3d(6.0, 0.0, 1.0), axis_dir(0.0, 0.0, 1.0));
    ASSERT_EQ(t.extrema_ray(&globals, on_torus, on_line, tf, lf, vertical), 4);
    const double xs[4] = {4.0, 2.0, -2.0, -4.0};
    for (int i = 0; i < 4; ++i) {
        expect_vec(on_torus[i], KSV3_vec_3d(xs[i], 0.0, 0.0), tight);
        expect_vec(on_line[i], KSV3_vec_3d(6.0, 0.0, 0.0), tight);
        EXPECT_EQ(tf[i] + lf[i], 0);
    }
}

// A coaxial cylinder of radius 6: its extrema with the torus are the outer
// and inner equator points, each a representative of a whole circle.
TEST_F(tor_3d_near_point_test, extrema_with_a_coaxial_cylinder)
{
    const KSV3_cyl_3d cylinder(KSV3_ray_3d(KSV3_vec_3d(0.0, 0.0, 0.0), axis_dir(0.0, 0.0, 1.0)), 6.0);
    KSV3_vec_3d on_torus[16];
    KSV3_vec_3d on_cylinder[16];
    int tf[16] = {};
    int cf[16] = {};
    ASSERT_EQ(t.extrema_cyl(&globals, on_torus, on_cylinder, tf, cf, cylinder), 2);
    EXPECT_NEAR(length(on_cylinder[0] - on_torus[0]), 2.0, tight);
    EXPECT_NEAR(length(on_cylinder[1] - on_torus[1]), 4.0, tight);
    EXPECT_NEAR(std::hypot(on_torus[0].x, on_torus[0].y), 4.0, tight);
    EXPECT_EQ(tf[0] + tf[1] + cf[0] + cf[1], 4);
}

} // namespace
