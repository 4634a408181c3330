#include "solid/geometry/geometry.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/pla_3d.h"
#include "solid/graph/help_vector.h"
#include "test_help_point.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr KSV3_alias_type whole = KSV3_ALIAS_WHOLE;
using test_support::expect_vec;

struct tangency_fixture : test_support::geometry_host_fixture {};

TEST_F(tangency_fixture, CanBeTangent)
{
    auto cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);
    auto along = on(host.add_line({2, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    auto across = on(host.add_line({2, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    auto tilted = on(host.add_plane({2, 0, 0}, {1, 0, 1}), KSV3_GT_PLANE);
    auto side = on(host.add_plane({2, 0, 0}, {1, 0, 0}), KSV3_GT_PLANE);
    auto point = on(host.add_point({2, 0, 0}), KSV3_GT_POINT);
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    EXPECT_FALSE(along->can_be_tangent(*cylinder, whole, whole));
    EXPECT_TRUE(across->can_be_tangent(*cylinder, whole, whole));
    EXPECT_FALSE(cylinder->can_be_tangent(*tilted, whole, whole));
    EXPECT_TRUE(cylinder->can_be_tangent(*side, whole, whole));
    EXPECT_FALSE(point->can_be_tangent(*cylinder, whole, whole));
    EXPECT_FALSE(line->can_be_tangent(*across, whole, whole)); // neither a curve nor a surface
}

TEST_F(tangency_fixture, TangentAtNearPoints)
{
    auto small = on(host.add_sphere({0, 0, 0}, 1), KSV3_GT_SPHERE);
    auto touching = on(host.add_sphere({3, 0, 0}, 2), KSV3_GT_SPHERE);
    auto apart = on(host.add_sphere({3.1, 0, 0}, 2), KSV3_GT_SPHERE);
    EXPECT_TRUE(small->tangent(*touching, whole, whole));
    EXPECT_FALSE(small->tangent(*apart, whole, whole));

    // A circle in the y-z plane standing on the plane z = 0: its tangent at
    // the touching point runs along y, across the plane's normal.
    auto circle = on(host.add_circle({0, 0, 1}, {1, 0, 0}, 1), KSV3_GT_CIRCLE);
    auto ground = on(host.add_plane({5, 5, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    EXPECT_TRUE(circle->tangent(*ground, whole, whole));
    EXPECT_FALSE(circle->tangent(*ground)); // a circle is outside the restricted test
    // The same circle lying flat on the plane's normal direction cuts it.
    auto cutting = on(host.add_circle({0, 0, 0.5}, {1, 0, 0}, 1), KSV3_GT_CIRCLE);
    EXPECT_FALSE(cutting->tangent(*ground, whole, whole));
}

TEST_F(tangency_fixture, RestrictedTest)
{
    auto ground = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto resting = on(host.add_cylinder({0, 0, 2}, {1, 0, 0}, 2), KSV3_GT_CYLINDER);
    auto lifted = on(host.add_cylinder({0, 0, 3}, {1, 0, 0}, 2), KSV3_GT_CYLINDER);
    auto ball = on(host.add_sphere({4, 4, 1}, 1), KSV3_GT_SPHERE);
    EXPECT_TRUE(ground->tangent(*resting));
    EXPECT_FALSE(ground->tangent(*lifted));
    EXPECT_TRUE(ball->tangent(*ground));
}

// Both as themselves: the turning point of two spheres decides.
TEST_F(tangency_fixture, TangentFromTurningPoints)
{
    auto small = on(host.add_sphere({0, 0, 0}, 1), KSV3_GT_SPHERE);
    auto touching = on(host.add_sphere({0, 3, 0}, 2), KSV3_GT_SPHERE);
    auto apart = on(host.add_sphere({0, 3.5, 0}, 2), KSV3_GT_SPHERE);
    EXPECT_TRUE(small->tangent(*touching, false));
    EXPECT_FALSE(small->tangent(*apart, false));
    // Widened resolutions let the near miss pass.
    EXPECT_TRUE(small->tangent(*apart, 1.0, 1e-6));

    KSV3_help_point out1(&globals);
    KSV3_help_point out2(&globals);
    KSV3_set_help_vector(out1, KSV3_vec_3d(0));
    KSV3_set_help_vector(out2, KSV3_vec_3d(0));
    ASSERT_TRUE(small->turning_point(nullptr, *apart, nullptr, &out1, &out2, whole, whole, nullptr));
    // The stationary distance between the spheres lies on the line of
    // centres; either the near or the far pair.
    EXPECT_NEAR(std::fabs(out1.vector().y), 1.0, 1e-9);
    EXPECT_NEAR(std::fabs(out1.vector().x) + std::fabs(out1.vector().z), 0.0, 1e-9);
}

TEST_F(tangency_fixture, TangentPlanes)
{
    KSV3_pla_3d plane;
    auto sphere = on(host.add_sphere({1, 1, 1}, 2), KSV3_GT_SPHERE);
    EXPECT_FALSE(sphere->tangent_plane(nullptr, &plane, whole));
    test_support::parameter_help help;
    help.position = KSV3_vec_3d(1, 1, 3);
    ASSERT_TRUE(sphere->tangent_plane(&help, &plane, whole));
    expect_vec(*plane.vec(), {1, 1, 3});
    expect_vec(plane.dir()->vec_3d(), {0, 0, 1});
    auto flat = on(host.add_plane({0, 0, 4}, {0, 1, 0}), KSV3_GT_PLANE);
    ASSERT_TRUE(flat->tangent_plane(nullptr, &plane, whole));
    expect_vec(plane.dir()->vec_3d(), {0, 1, 0});
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    EXPECT_FALSE(line->tangent_plane(&help, &plane, whole));
}

// The torus and cone caches evaluate their surfaces in their own frame,
// away from discontinuities whatever sides are asked.
TEST_F(tangency_fixture, TorusAndConeSurfacesEvaluate)
{
    auto torus = on(host.add_torus({1, 2, 3}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS);
    const KSV3_vec_3d x = torus->x_axis().vec_3d();
    const KSV3_vec_3d y = torus->y_axis().vec_3d();
    const double u = 0.7;
    const double v = 2.1;
    KSV3_vec_3d p(0);
    torus->uv_evaluator(u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_LOWER, true,
                        true);
    const KSV3_vec_3d expected = KSV3_vec_3d(1, 2, 3) + (3 + std::cos(u)) * (std::cos(v) * x + std::sin(v) * y) -
                                 std::sin(u) * KSV3_vec_3d(0, 0, 1);
    expect_vec(p, expected, 1e-12);
    KSV3_parametric_type ut{};
    KSV3_parametric_type vt{};
    double ul = -1, uu = -1, vl = -1, vu = -1;
    torus->cache()->uv_limits(&ut, &ul, &uu, &vt, &vl, &vu);
    EXPECT_EQ(ul, 0.0);
    EXPECT_NEAR(uu, 2 * pi, 1e-15);

    auto cone = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, pi / 4), KSV3_GT_CONE);
    KSV3_vec_3d upper(0);
    KSV3_vec_3d plain(0);
    cone->uv_evaluator(0.3, 1.1, &upper, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER,
                       true, true);
    cone->uv_evaluator(0.3, 1.1, &plain, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                       KSV3_DS_NO_DISCONTINUITY, true, true);
    expect_vec(upper, plain, 0.0);
    // On a 45 degree cone the distance from the axis changes with the
    // height by the same amount.
    EXPECT_NEAR(std::fabs(std::hypot(plain.x, plain.y) - 1.0), std::fabs(plain.z), 1e-12);
}

} // namespace
