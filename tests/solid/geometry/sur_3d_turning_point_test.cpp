#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/nr_data.h"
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

// Turning points of a closed-form surface (a ring torus about z through the
// origin, R = 3, r = 1, so P(u, v) = ((3 + cos u) cos v, (3 + cos u) sin v,
// -sin u)) against other geometry. The answers are the feet of normals
// worked out by hand.

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * pi;
constexpr double tight = 1e-9;

using test_support::parameter_help;

using test_support::expect_vec;

using test_support::angle_gap;

class sur_3d_turning_point_test : public ::testing::Test {
protected:
    KSV3_tor_3d ring(const KSV3_vec_3d& centre, double big, double small)
    {
        return test_support::ring_torus(&globals, centre, big, small);
    }
    KSV3_vec_3d point_at(const KSV3_tor_3d& t, double u, double v)
    {
        KSV3_vec_3d p;
        t.uv_evaluator(&globals, u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                       KSV3_DS_NO_DISCONTINUITY);
        return p;
    }
    // Runs the search from (u0, v0) on the torus and the other start given.
    bool search(const KSV3_tor_3d& t, const KSV3_geo_3d& other, double u0, double v0, parameter_help* on_this,
                parameter_help* on_other, KSV3_nr_data_manager* manager = nullptr)
    {
        parameter_help start;
        start.u = u0;
        start.v = v0;
        start.position = point_at(t, u0, v0);
        return t.turning_point(&globals, &start, other, &other_start, on_this, on_other, nullptr, false, manager);
    }

    test_support::geometry_globals globals;
    parameter_help other_start;
};

// Points, lines, planes, spheres and cylinders: the foot on the torus and
// the partner the search writes.
TEST_F(sur_3d_turning_point_test, feet_on_a_closed_form_surface)
{
    const KSV3_tor_3d t = ring(KSV3_vec_3d(0.0, 0.0, 0.0), 3.0, 1.0);
    const KSV3_dir_3d z = normal(&globals, KSV3_vec_3d(0.0, 0.0, 1.0));
    const KSV3_dir_3d x = normal(&globals, KSV3_vec_3d(1.0, 0.0, 0.0));

    // A point off the tube in the plane y = 0: the foot lies on the tube
    // circle about (3, 0, 0) towards the point, u = -atan(0.5 / 2).
    const KSV3_pos_3d q(KSV3_vec_3d(5.0, 0.0, 0.5));
    const double uq = two_pi - std::atan2(0.5, 2.0);
    const KSV3_vec_3d foot_q = KSV3_vec_3d(3.0, 0.0, 0.0) + KSV3_vec_3d(2.0, 0.0, 0.5) / std::sqrt(4.25);
    // A vertical line at x = 6: the outer equator point (4, 0, 0) and (6, 0, 0).
    const KSV3_ray_3d line(KSV3_vec_3d(6.0, 0.0, -2.0), z);
    // The plane x = 10: normal along x at u = 0, v = 0.
    const KSV3_pla_3d plane(KSV3_vec_3d(10.0, 5.0, 1.0), x);
    // A sphere about (6, 0, 0) of radius 1 and a vertical cylinder on the
    // same axis: the torus end (4, 0, 0), the other end (5, 0, 0).
    const KSV3_sph_3d sphere(KSV3_vec_3d(6.0, 0.0, 0.0), 1.0);
    const KSV3_cyl_3d cylinder(KSV3_ray_3d(KSV3_vec_3d(6.0, 0.0, 3.0), z), 1.0);

    const struct {
        const char* name;
        const KSV3_geo_3d& other;
        double u, v;
        KSV3_vec_3d partner;
    } cases[] = {
        {"point", q, uq, 0.0, q},
        {"line", line, 0.0, 0.0, KSV3_vec_3d(6.0, 0.0, 0.0)},
        {"plane", plane, 0.0, 0.0, KSV3_vec_3d(10.0, 0.0, 0.0)},
        {"sphere", sphere, 0.0, 0.0, KSV3_vec_3d(5.0, 0.0, 0.0)},
        {"cylinder", cylinder, 0.0, 0.0, KSV3_vec_3d(5.0, 0.0, 0.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        other_start.position = c.partner + KSV3_vec_3d(0.1, 0.2, -0.1);
        parameter_help on_this;
        parameter_help on_other;
        ASSERT_TRUE(search(t, c.other, c.u + 0.2, c.v - 0.15, &on_this, &on_other));
        EXPECT_NEAR(angle_gap(on_this.u, c.u), 0.0, tight);
        EXPECT_NEAR(angle_gap(on_this.v, c.v), 0.0, tight);
        expect_vec(on_other.position, c.partner, tight);
    }
    parameter_help on_this;
    parameter_help on_other;
    ASSERT_TRUE(search(t, q, uq + 0.2, 0.1, &on_this, &on_other));
    expect_vec(point_at(t, on_this.u, on_this.v), foot_q, tight);
}

// Curves and surfaces: both ends move. A circle in the plane y = 0 about
// (8, 0, 0) meets the search at (7, 0, 0), parameter 0 with its x axis
// along -x; a second torus about (10, 0, 0) at its outer equator point
// facing the first, (6, 0, 0), (u, v) = (0, pi).
TEST_F(sur_3d_turning_point_test, curves_and_surfaces_move_both_ends)
{
    const KSV3_tor_3d t = ring(KSV3_vec_3d(0.0, 0.0, 0.0), 3.0, 1.0);
    const KSV3_ray_3d circle_axis(KSV3_vec_3d(8.0, 0.0, 0.0), normal(&globals, KSV3_vec_3d(0.0, 1.0, 0.0)));
    const KSV3_cir_3d circle(&globals, circle_axis, 1.0, normal(&globals, KSV3_vec_3d(-1.0, 0.0, 0.0)),
                             normal(&globals, KSV3_vec_3d(0.0, 0.0, 1.0)));
    other_start.t = 0.2;
    parameter_help on_this;
    parameter_help on_other;
    ASSERT_TRUE(search(t, circle, 0.15, -0.1, &on_this, &on_other));
    EXPECT_NEAR(angle_gap(on_this.u, 0.0), 0.0, tight);
    EXPECT_NEAR(angle_gap(on_this.v, 0.0), 0.0, tight);
    EXPECT_NEAR(angle_gap(on_other.t, 0.0), 0.0, tight);

    const KSV3_tor_3d other = ring(KSV3_vec_3d(10.0, 0.0, 0.0), 3.0, 1.0);
    other_start.u = -0.1;
    other_start.v = pi + 0.1;
    ASSERT_TRUE(search(t, other, 0.1, 0.1, &on_this, &on_other));
    expect_vec(point_at(t, on_this.u, on_this.v), KSV3_vec_3d(4.0, 0.0, 0.0), tight);
    expect_vec(point_at(other, on_other.u, on_other.v), KSV3_vec_3d(6.0, 0.0, 0.0), tight);
}

// A manager serves one pair of surfaces: its record, made for the first
// pair, answers the second call too, so the second torus is not searched.
TEST_F(sur_3d_turning_point_test, manager_keeps_the_first_surface_pair)
{
    const KSV3_tor_3d t = ring(KSV3_vec_3d(0.0, 0.0, 0.0), 3.0, 1.0);
    const KSV3_tor_3d near_one = ring(KSV3_vec_3d(10.0, 0.0, 0.0), 3.0, 1.0);
    const KSV3_tor_3d far_one = ring(KSV3_vec_3d(10.0, 0.0, 4.0), 3.0, 1.0);
    KSV3_nr_data_manager manager;
    other_start.u = 0.0;
    other_start.v = pi;
    parameter_help on_this;
    parameter_help on_other;
    ASSERT_TRUE(search(t, near_one, 0.1, 0.1, &on_this, &on_other, &manager));
    ASSERT_NE(manager.data(), nullptr);
    ASSERT_TRUE(search(t, far_one, 0.1, 0.1, &on_this, &on_other, &manager));
    expect_vec(point_at(near_one, on_other.u, on_other.v), KSV3_vec_3d(6.0, 0.0, 0.0), tight);

    // Without the manager the second torus is searched for itself: its
    // nearest points no longer lie in the plane z = 0.
    ASSERT_TRUE(search(t, far_one, 0.1, 0.1, &on_this, &on_other));
    EXPECT_GT(std::fabs(point_at(far_one, on_other.u, on_other.v).z), 0.1);
}

} // namespace
