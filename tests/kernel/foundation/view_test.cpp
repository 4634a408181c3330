#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/box2.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

void expect_near(const QV_vec3& a, const QV_vec3& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class ViewTest : public ::testing::Test {
protected:
    // The unit direction at angle a from U towards V, in the view plane.
    QV_vec3 in_plane(double a) const { return std::cos(a) * view.axis_u + std::sin(a) * view.axis_v; }

    QV_resolution res;
    QV_view view{&res};
};

TEST_F(ViewTest, DefaultViewAxesAndProjection)
{
    const double n = std::sqrt(7.25); // |(1, -2, 1.5)|
    expect_near(view.direction, QV_vec3(1 / n, -2 / n, 1.5 / n), 1e-15);
    // U: the x axis less its component along D, made unit.
    const QV_vec3 u(1 - 1 / 7.25, 2 / 7.25, -1.5 / 7.25);
    expect_near(view.axis_u, u * (1 / u.length()), 1e-15);
    expect_near(view.axis_v, QV_vec3(0, -0.6, -0.8), 1e-15);
    EXPECT_EQ(view.eye_distance, -1.0);
    double pu, pv;
    ASSERT_TRUE(view.project(QV_vec3(1, 0, 0), pu, pv));
    EXPECT_NEAR(pu, u.length(), 1e-15);
    EXPECT_NEAR(pv, 0.0, 1e-15);
    ASSERT_TRUE(view.project(QV_vec3(0, 0, 1), pu, pv));
    EXPECT_NEAR(pu, -1.5 / 7.25 / u.length(), 1e-15);
    EXPECT_NEAR(pv, -0.8, 1e-15);
    EXPECT_NEAR(view.depth(QV_vec3(0, 0, 1)), -1.5 / n, 1e-15);
}

TEST_F(ViewTest, SetViewAnswersWhetherItChanged)
{
    const QV_vec3 d = view.direction;
    EXPECT_EQ(view.set_view(d * 2.0, false), 0);
    expect_near(view.direction, d, 0.0);
    EXPECT_EQ(view.set_view(-d, false), 1);
    expect_near(view.direction, -d, 1e-15);
    EXPECT_EQ(view.set_view(QV_vec3(0, 0, 0), true), 1); // eye at the origin
    EXPECT_EQ(view.direction, QV_vec3(1, 0, 0));
    EXPECT_EQ(view.set_view(QV_vec3(0, 0, 0.5e-6), true), 0); // within resabs of the eye
    EXPECT_EQ(view.set_view(QV_vec3(0, 0, 10), true), 1);
    EXPECT_EQ(view.eye_distance, 10.0);
    EXPECT_EQ(view.direction, QV_vec3(0, 0, 1));
}

TEST_F(ViewTest, PerspectiveProjectionAndDepth)
{
    view.set_view(QV_vec3(0, 0, 10), true);
    double pu, pv;
    EXPECT_FALSE(view.project(QV_vec3(1, 1, 10 - 0.5e-6), pu, pv)); // at the eye plane
    EXPECT_FALSE(view.project(QV_vec3(1, 1, 20), pu, pv));          // behind the eye
    ASSERT_TRUE(view.project(QV_vec3(1, 2, 5), pu, pv));            // scaled by 10 / (10 - 5)
    EXPECT_DOUBLE_EQ(std::hypot(pu, pv), 2.0 * std::hypot(1.0, 2.0));
    EXPECT_DOUBLE_EQ(view.depth(QV_vec3(0, 3, 6)), 5.0);
    QV_vec3 to_eye;
    ASSERT_TRUE(view.direction_to_eye(QV_vec3(0, 0, 4), to_eye));
    EXPECT_EQ(to_eye, QV_vec3(0, 0, 1));
    EXPECT_FALSE(view.direction_to_eye(QV_vec3(0, 0, 10), to_eye));
    // Points on one line of sight through the eye coincide in the view.
    EXPECT_TRUE(view.coincident_in_view(QV_vec3(1, 1, 5), QV_vec3(2, 2, 0)));
    EXPECT_FALSE(view.coincident_in_view(QV_vec3(1, 1, 5), QV_vec3(2, 2.1, 0)));
    EXPECT_FALSE(view.behind_in_view(QV_vec3(1, 1, 5), QV_vec3(2, 2, 0))); // p is in front of q
    EXPECT_TRUE(view.behind_in_view(QV_vec3(2, 2, 0), QV_vec3(1, 1, 5)));
    QV_box2 box;
    view.point_box(box, QV_vec3(0, 0, 11));
    EXPECT_EQ(box.u_max(), res.infinity());
    EXPECT_TRUE(view.point_in_box(QV_box2(0, 0, 1, 1, true), QV_vec3(0, 0, 11))); // unprojectable counts inside
}

TEST_F(ViewTest, ParallelRayAndSegmentBoxes)
{
    view.set_view(QV_vec3(0, 0, 1), false); // D = z; U = x, V = x cross z = -y
    EXPECT_EQ(view.axis_u, QV_vec3(1, 0, 0));
    EXPECT_EQ(view.axis_v, QV_vec3(0, -1, 0));
    QV_ray2 ray2;
    ASSERT_TRUE(view.project_ray(ray2, QV_ray3(QV_vec3(1, 2, 3), QV_vec3(0, 3, 4))));
    EXPECT_EQ(ray2.point.x, 1.0);
    EXPECT_EQ(ray2.point.y, -2.0);
    EXPECT_EQ(ray2.direction.y, -1.0);
    EXPECT_FALSE(view.project_ray(ray2, QV_ray3(QV_vec3(1, 2, 3), QV_vec3(0, 0, 1)))); // along the sight
    QV_box2 box;
    view.segment_box(box, QV_vec3(0, 0, 0), QV_vec3(2, -3, 7));
    EXPECT_EQ(box.u_min(), 0.0);
    EXPECT_EQ(box.u_max(), 2.0);
    EXPECT_EQ(box.v_max(), 3.0);
    view.thick_segment_box(box, QV_vec3(0, 0, 0), QV_vec3(2, -3, 7), 0.5);
    EXPECT_EQ(box.u_min(), -0.5);
    EXPECT_TRUE(view.ray_meets_box(QV_box2(4, 4, 5, 5, true), QV_ray3(QV_vec3(0, 0, 0), QV_vec3(1, -1, 0))));
    EXPECT_FALSE(view.ray_meets_box(QV_box2(4, 6, 5, 7, true), QV_ray3(QV_vec3(0, 0, 0), QV_vec3(1, -1, 0))));
    QV_box3 cube(QV_vec3(-1, -1, -1), QV_vec3(1, 1, 1));
    QV_xbox3 xcube(cube, nullptr);
    view.xbox_box(box, xcube);
    EXPECT_DOUBLE_EQ(box.u_max(), 1.0 + res.resabs());
    double lo = 1e300, hi = -1e300;
    view.depth_range(lo, hi, xcube);
    EXPECT_EQ(lo, -1.0);
    EXPECT_EQ(hi, 1.0);
    QV_pla3 plane;
    ASSERT_TRUE(view.sight_plane(plane, QV_ray3(QV_vec3(0, 0, 0), QV_vec3(1, 0, 0))));
    EXPECT_EQ(plane.normal, QV_vec3(0, -1, 0)); // x cross z
}

TEST_F(ViewTest, DirectionMasks)
{
    struct Case {
        double angle; // from U towards V
        std::uint32_t mask;
    };
    const double sector = pi / 32;
    const Case cases[] = {{0.0, 1u << 0},      {sector, 1u << 1},
                          {pi / 2, 1u << 16},  {pi / 2 + pi, 1u << 16}, // undirected
                          {-sector, 1u << 31}, {sector * 10.2, 1u << 10}};
    for (const Case& c : cases)
        EXPECT_EQ(view.direction_mask(in_plane(c.angle)), c.mask) << c.angle;
    EXPECT_EQ(std::popcount(view.direction_mask(in_plane(sector / 2))), 2); // on a sector boundary
    EXPECT_EQ(view.direction_mask(view.direction), 0u);
    const std::uint32_t wrap = (1u << 30) | (1u << 31) | 1u | (1u << 1) | (1u << 2);
    EXPECT_EQ(view.direction_range_mask(in_plane(-2 * sector), in_plane(2 * sector)), wrap);
    const std::uint32_t plain = (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5);
    EXPECT_EQ(view.direction_range_mask(in_plane(5 * sector), in_plane(2 * sector)), plain);
    view.set_view(QV_vec3(0, 0, 10), true);
    EXPECT_EQ(view.direction_mask(QV_vec3(1, 0, 0)), 0u);
}

TEST_F(ViewTest, SphericalProjection)
{
    view.set_view(QV_vec3(0, 0, 10), true);
    view.choose_spherical_projection(QV_box3(QV_vec3(-1, -1, -1), QV_vec3(1, 1, 1))); // in front of the eye
    EXPECT_FALSE(view.spherical);
    view.choose_spherical_projection(QV_box3(QV_vec3(-20, -20, -20), QV_vec3(20, 20, 20)));
    ASSERT_TRUE(view.spherical);
    EXPECT_EQ(view.axis_u, QV_vec3(0, 0, 1));
    EXPECT_EQ(view.axis_v, QV_vec3(1, 0, 0));
    EXPECT_EQ(view.axis_w, QV_vec3(0, 1, 0));
    double pu, pv;
    ASSERT_TRUE(view.project(QV_vec3(0, 3, 10), pu, pv)); // along W, on the equator
    EXPECT_NEAR(pu, pi / 2, 1e-15);
    EXPECT_NEAR(pv, pi / 2, 1e-15);
    ASSERT_TRUE(view.project(QV_vec3(0, -3, 10), pu, pv));
    EXPECT_NEAR(pu, 3 * pi / 2, 1e-15); // moved into [0, 2pi)
    EXPECT_FALSE(view.project(QV_vec3(0, 0, 10), pu, pv));
    ASSERT_TRUE(view.project(QV_vec3(0, 0, 12), pu, pv)); // along U
    EXPECT_EQ(pv, 0.0);
    QV_box2 match(true);
    view.match_box_kind(match);
    EXPECT_FALSE(match.is_rectangular());
    view.choose_spherical_projection(QV_box3(QV_vec3(-1, -1, -1), QV_vec3(1, 1, 1)));
    EXPECT_FALSE(view.spherical);
    EXPECT_EQ(view.axis_u, QV_vec3(1, 0, 0));                                          // restored by build_axes
    view.choose_spherical_projection(QV_box3(QV_vec3(-1, -1, 20), QV_vec3(1, 1, 30))); // behind the eye
    ASSERT_TRUE(view.spherical);
    expect_near(view.axis_v, QV_vec3(0, 0, -1), 1e-15); // towards the eye from the box centre
    EXPECT_NEAR(view.axis_u % view.axis_v, 0.0, 1e-15);
    EXPECT_NEAR(view.axis_w % view.axis_v, 0.0, 1e-15);
}

} // namespace
