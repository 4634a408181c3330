#include "solid/geometry/geometry.h"

#include "geometry_host_fixture.h"
#include "solid/geometry/geometry_relations.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr KSV3_alias_type whole = KSV3_ALIAS_WHOLE;

struct curve_tangency_fixture : test_support::geometry_host_fixture {
    struct answer {
        bool tangent;
        int equal_case;
        int side;
    };
    answer ask(const KSV3_geometry& a, const KSV3_geometry& b)
    {
        answer r{false, -7, -7};
        r.tangent = a.surfaces_tangent_at_curve(whole, b, whole, &r.equal_case, &r.side);
        return r;
    }
};

TEST_F(curve_tangency_fixture, PlaneAndCylinder)
{
    auto ground = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto resting = on(host.add_cylinder({0, 5, 2}, {1, 0, 0}, 2), KSV3_GT_CYLINDER);
    auto tilted = on(host.add_plane({0, 0, 0}, {0, 0.1, 1}), KSV3_GT_PLANE);
    const answer r = ask(*ground, *resting);
    EXPECT_TRUE(r.tangent);
    EXPECT_EQ(r.side, -1); // the axis is above the plane
    EXPECT_EQ(r.equal_case, KSV3_ERC_NONE);
    // Asked the other way round, the pair is turned back.
    EXPECT_TRUE(ask(*resting, *ground).tangent);
    EXPECT_FALSE(ask(*tilted, *resting).tangent);
}

TEST_F(curve_tangency_fixture, SphereInCylinder)
{
    auto cylinder = on(host.add_cylinder({1, 1, 0}, {0, 0, 1}, 5), KSV3_GT_CYLINDER);
    auto fits = on(host.add_sphere({1, 1, 7}, 5), KSV3_GT_SPHERE);
    auto large = on(host.add_sphere({1, 1, 7}, 5.1), KSV3_GT_SPHERE);
    auto aside = on(host.add_sphere({1, 2, 7}, 5), KSV3_GT_SPHERE);
    const answer r = ask(*fits, *cylinder);
    EXPECT_TRUE(r.tangent);
    EXPECT_EQ(r.equal_case, KSV3_ERC_SPHERE_IN_CYLINDER);
    EXPECT_TRUE(ask(*cylinder, *fits).tangent);
    EXPECT_FALSE(ask(*large, *cylinder).tangent);
    EXPECT_FALSE(ask(*aside, *cylinder).tangent);
}

// A torus of radii 5 and 1 about the z axis; spheres about its centre touch
// the tube where their radius plus or minus the tube radius reaches the
// spine: 4 from within the ring, 6 around it.
TEST_F(curve_tangency_fixture, SphereAndCoaxialTorus)
{
    auto torus = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 5, 1), KSV3_GT_TORUS);
    auto inner = on(host.add_sphere({0, 0, 0}, 4), KSV3_GT_SPHERE);
    auto outer = on(host.add_sphere({0, 0, 0}, 6), KSV3_GT_SPHERE);
    auto loose = on(host.add_sphere({0, 0, 0}, 4.5), KSV3_GT_SPHERE);
    EXPECT_EQ(ask(*inner, *torus).side, -1);
    EXPECT_TRUE(ask(*inner, *torus).tangent);
    EXPECT_EQ(ask(*outer, *torus).side, 1);
    EXPECT_FALSE(ask(*loose, *torus).tangent);
    EXPECT_TRUE(ask(*torus, *inner).tangent);
    // A sphere centred on the spine with the tube's radius.
    auto on_spine = on(host.add_sphere({0, 5, 0}, 1), KSV3_GT_SPHERE);
    const answer r = ask(*on_spine, *torus);
    EXPECT_TRUE(r.tangent);
    EXPECT_EQ(r.equal_case, KSV3_ERC_TORUS_TUBE_OTHER);
    EXPECT_EQ(ask(*torus, *on_spine).equal_case, KSV3_ERC_TORUS_TUBE_THIS);
}

TEST_F(curve_tangency_fixture, CoaxialTori)
{
    // Equal spines 3 apart along the axis, tubes 1 and 2: they touch.
    auto low = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 5, 1), KSV3_GT_TORUS);
    auto high = on(host.add_torus({0, 0, 3}, {0, 0, 1}, 5, 2), KSV3_GT_TORUS);
    EXPECT_TRUE(low->surfaces_tangent_at_curve(whole, *high, whole, nullptr, nullptr));
    // Asked for the case, only tori about one centre are told.
    EXPECT_FALSE(ask(*low, *high).tangent);
    // About one centre: spines 5 and 8, tubes 1 and 2.
    auto wide = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 8, 2), KSV3_GT_TORUS);
    const answer r = ask(*low, *wide);
    EXPECT_TRUE(r.tangent);
    EXPECT_EQ(r.side, -1);
}

TEST_F(curve_tangency_fixture, Cones)
{
    const double alpha = pi / 4;
    auto cone = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, alpha), KSV3_GT_CONE);
    const KSV3_vec_3d apex = cone->cone_apex();
    // A plane through the apex whose normal leans from the axis by the
    // complement of the half angle holds a generator.
    const double s = std::sin(alpha);
    const double c = std::cos(alpha);
    auto holding = on(host.add_plane({apex.x, apex.y, apex.z}, {c, 0, -s}), KSV3_GT_PLANE);
    auto other_angle = on(host.add_plane({apex.x, apex.y, apex.z}, {0.5, 0, -std::sqrt(0.75)}), KSV3_GT_PLANE);
    auto shifted = on(host.add_plane({apex.x + 0.1, apex.y, apex.z}, {c, 0, -s}), KSV3_GT_PLANE);
    const bool first = ask(*holding, *cone).tangent;
    auto holding_other = on(host.add_plane({apex.x, apex.y, apex.z}, {c, 0, s}), KSV3_GT_PLANE);
    EXPECT_TRUE(first || ask(*holding_other, *cone).tangent);
    EXPECT_FALSE(ask(*other_angle, *cone).tangent);
    EXPECT_FALSE(ask(*shifted, *cone).tangent);
    EXPECT_EQ(ask(*cone, *holding).tangent, first);

    auto coaxial = on(host.add_cone({0, 0, 5}, {0, 0, 1}, 2, pi / 3), KSV3_GT_CONE);
    EXPECT_FALSE(ask(*cone, *coaxial).tangent);
}

} // namespace
