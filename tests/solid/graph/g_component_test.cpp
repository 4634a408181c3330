// Geometry components: the counts of freedoms each set stands for, the
// queries the resolvability and type-class code ask, and the tables used
// when a dimension is added.
#include "solid/geometry/geometry_type.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_component.h"
#include "solid/journal/call_back_enums.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(g_component, FreedomCountsOfWholeGeometries)
{
    const struct {
        std::uint32_t bits;
        int ang, cen, pla, internal, iden;
        int type;
    } cases[] = {
        {32, 0, 3, 0, 0, 0, KSV3_GT_POINT},       {65, 2, 2, 0, 0, 0, KSV3_GT_LINE},
        {195, 2, 2, 1, 1, 0, KSV3_GT_CIRCLE},     {4295, 2, 2, 1, 2, 3, KSV3_GT_ELLIPSE},
        {129, 2, 0, 1, 0, 0, KSV3_GT_PLANE},      {67, 2, 2, 0, 1, 0, KSV3_GT_CYLINDER},
        {34, 0, 3, 0, 1, 0, KSV3_GT_SPHERE},      {199, 2, 2, 1, 2, 0, KSV3_GT_TORUS},
        {329, 2, 2, 0, 1, 1, KSV3_GT_CONE},       {2177, 2, 0, 1, 0, 2, KSV3_GT_PARAMETRIC_CURVE},
        {2048, 0, 0, 0, 0, 3, KSV3_GT_PARAMETRIC_CURVE}, {513, 3, 0, 0, 0, 2, KSV3_GT_SWEEP_SURFACE},
        {1089, 2, 2, 0, 0, 3, KSV3_GT_SPIN_SURFACE}, {262144, 3, 0, 0, 0, 3, KSV3_GT_SET},
        {49152, 3, 0, 0, 0, 3, KSV3_GT_RELATIVE_TRANSFORM}, {81, 2, 2, 0, 1, 0, KSV3_GT_CIRCULAR_PATTERN},
    };
    for (const auto& c : cases) {
        const KSV3_g_component g(c.bits);
        EXPECT_EQ(g.n_ang_con(), c.ang) << c.bits;
        EXPECT_EQ(g.n_cen_con(), c.cen) << c.bits;
        EXPECT_EQ(g.n_pla_con(), c.pla) << c.bits;
        EXPECT_EQ(g.n_if_con(), c.internal) << c.bits;
        EXPECT_EQ(g.n_iden_con(), c.iden) << c.bits;
        EXPECT_EQ(g.n_pos_con(), c.iden + c.internal + c.pla + c.cen) << c.bits;
        EXPECT_EQ(g.geometry_type(), c.type) << c.bits;
    }
    EXPECT_EQ(KSV3_g_component(195u).n_pos_con(), 4);
    EXPECT_EQ(KSV3_g_component(262144u).n_pos_con(), 3);
    EXPECT_EQ(KSV3_g_component(12345u).geometry_type(), 28);
}

TEST(g_component, QueriesOnParts)
{
    const KSV3_g_component circle(195u), cylinder(67u), cone(329u), sphere(34u);
    EXPECT_TRUE(cone.simple());
    EXPECT_FALSE(cylinder.simple());
    EXPECT_EQ(cone.centre_comp().bits(), 65u);
    EXPECT_EQ(sphere.centre_comp().bits(), 32u);
    EXPECT_EQ(circle.centre_comp().bits(), 65u);
    EXPECT_EQ(KSV3_g_component(256u).centre_comp().bits(), 0u);
    EXPECT_FALSE(circle.has_sub_component(KSV3_g_component(67u))) << "a circle's plane bars the cylinder part";
    EXPECT_TRUE(cylinder.has_sub_component(KSV3_g_component(67u)));
    EXPECT_TRUE(circle.has_sub_component(KSV3_g_component(65u)));
    EXPECT_EQ(circle.n_bits(), 4);
    EXPECT_TRUE(circle.non_circle_only_resolvable() == false);
    EXPECT_TRUE(KSV3_g_component(199u).non_circle_only_resolvable()) << "a torus adds its minor radius";
    EXPECT_TRUE(circle.non_centre_only_resolvable());
    EXPECT_FALSE(KSV3_g_component(65u).non_centre_only_resolvable());
    EXPECT_TRUE(circle.non_plane_only_resolvable());
    EXPECT_FALSE(KSV3_g_component(129u).non_plane_only_resolvable());
    EXPECT_TRUE(KSV3_g_component(65u).position_only_resolvable());
    EXPECT_FALSE(KSV3_g_component(1u).position_only_resolvable());

    const struct {
        std::uint32_t bits;
        KSV3_alias_type alias;
    } aliases[] = {{1, KSV3_ALIAS_SELF},   {32, KSV3_ALIAS_CENTRE}, {65, KSV3_ALIAS_CENTRE},
                   {129, KSV3_ALIAS_PLANE}, {194, KSV3_ALIAS_RIGID}, {4096, KSV3_ALIAS_MAJOR_AXIS},
                   {67, KSV3_ALIAS_WHOLE}};
    for (const auto& a : aliases)
        EXPECT_EQ(KSV3_g_component(a.bits).alias(), a.alias) << a.bits;

    EXPECT_EQ(KSV3_g_component(RADIUS).bits(), 2u);
    EXPECT_EQ(KSV3_g_component(MAJOR_RADIUS).bits(), 2u);
    EXPECT_EQ(KSV3_g_component(MINOR_RADIUS).bits(), 4u);
    EXPECT_EQ(KSV3_g_component(HALF_ANGLE).bits(), 8u);
    EXPECT_EQ(KSV3_g_component(PATTERN_VALUE_FREEDOM).bits(), 16u);
    EXPECT_EQ(KSV3_g_component(DISTANCE).bits(), 0u);
}

TEST(g_component, DimensionEndAliases)
{
    const struct {
        std::int32_t t, k;
        dimension_type d;
        std::int32_t o;
        KSV3_alias_type alias;
    } cases[] = {
        // A distance between a plane and a cylinder, dimension-to unknown.
        {KSV3_GT_PLANE, -1, DISTANCE, KSV3_GT_CYLINDER, KSV3_ALIAS_PLANE},
        {KSV3_GT_CYLINDER, -1, DISTANCE, KSV3_GT_PLANE, KSV3_ALIAS_WHOLE},
        // A parallel on an ellipse's major axis, and on its normal.
        {KSV3_GT_ELLIPSE, KSV3_DIMENSION_TO_MAJOR_AXIS, PARALLEL, KSV3_GT_LINE, KSV3_ALIAS_MAJOR_AXIS},
        {KSV3_GT_ELLIPSE, -1, PARALLEL, KSV3_GT_LINE, KSV3_ALIAS_SELF},
        // The component named by the dimension-to decides.
        {KSV3_GT_CIRCLE, KSV3_DIMENSION_TO_CENTRE_POINT, DISTANCE, KSV3_GT_POINT, KSV3_ALIAS_CENTRE},
        {KSV3_GT_CIRCLE, KSV3_DIMENSION_TO_PLANE, ANGLE, KSV3_GT_POINT, KSV3_ALIAS_PLANE},
        {KSV3_GT_TORUS, KSV3_DIMENSION_TO_SPINE, DISTANCE, KSV3_GT_POINT, KSV3_ALIAS_RIGID},
        {KSV3_GT_POINT, -1, DISTANCE, KSV3_GT_PLANE, KSV3_ALIAS_CENTRE},
        {KSV3_GT_CIRCULAR_PATTERN, -1, PATTERN_VALUE_FREEDOM, KSV3_GT_POINT, KSV3_ALIAS_CENTRE},
        {KSV3_GT_SPHERE, -1, CONCENTRIC, KSV3_GT_SPHERE, KSV3_ALIAS_CENTRE},
        {KSV3_GT_TORUS, -1, COINCIDENT_WITH_SPINE, KSV3_GT_POINT, KSV3_ALIAS_PLANE},
        {KSV3_GT_CIRCLE, -1, RADIUS, KSV3_GT_CIRCLE, KSV3_ALIAS_WHOLE},
        {KSV3_GT_LINE, -1, EQUAL_DIRECTION, KSV3_GT_LINE, KSV3_ALIAS_CENTRE},
        {KSV3_GT_ELLIPSE, -1, EQUAL_DIRECTION, KSV3_GT_LINE, KSV3_ALIAS_WHOLE},
        // Another type: a curve against a plane is seen by its plane.
        {KSV3_GT_CIRCLE, -1, static_cast<dimension_type>(13), KSV3_GT_PLANE, KSV3_ALIAS_PLANE},
        {KSV3_GT_CIRCLE, -1, static_cast<dimension_type>(13), KSV3_GT_CIRCLE, KSV3_ALIAS_WHOLE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KSV3_dimension_end_alias_type(c.t, c.k, c.d, c.o), c.alias) << c.t << " " << c.k << " " << c.d;
}

TEST(g_component, DefaultDimensionToAndStateMerge)
{
    const struct {
        dimension_type d;
        std::int32_t t;
        bool settled;
        std::int32_t k;
    } cases[] = {
        {CONCENTRIC, KSV3_GT_SPHERE, true, KSV3_DIMENSION_TO_CENTRE_POINT},
        {CONCENTRIC, KSV3_GT_CONE, true, KSV3_DIMENSION_TO_AXIS},
        {DISTANCE, KSV3_GT_CIRCLE, false, KSV3_DIMENSION_TO_EXTERIOR},
        {DISTANCE, KSV3_GT_PLANE, true, KSV3_DIMENSION_TO_EXTERIOR},
        {DISTANCE, KSV3_GT_CIRCULAR_PATTERN, true, KSV3_DIMENSION_TO_AXIS},
        {ANGLE, KSV3_GT_ELLIPSE, false, KSV3_DIMENSION_TO_EXTERIOR},
        {ANGLE, KSV3_GT_CIRCLE, true, KSV3_DIMENSION_TO_EXTERIOR},
        {COINCIDENT_WITH_SPINE, KSV3_GT_TORUS, true, KSV3_DIMENSION_TO_SPINE},
        {SURFACE_NORMAL, KSV3_GT_CYLINDER, true, KSV3_DIMENSION_TO_AXIS},
        {SURFACE_NORMAL, KSV3_GT_SPHERE, false, KSV3_DIMENSION_TO_EXTERIOR},
        {static_cast<dimension_type>(131), KSV3_GT_CIRCLE, true, KSV3_DIMENSION_TO_EXTERIOR},
    };
    for (const auto& c : cases) {
        std::int32_t k = -5;
        EXPECT_EQ(KSV3_default_dimension_to(c.d, c.t, &k), c.settled) << c.d << " " << c.t;
        EXPECT_EQ(k, c.k) << c.d << " " << c.t;
    }

    EXPECT_EQ(KSV3_merge_state(2, 2), 5);
    for (int b = 0; b <= 5; ++b) {
        EXPECT_EQ(KSV3_merge_state(0, b), b);
        EXPECT_EQ(KSV3_merge_state(5, b), 5);
    }
    EXPECT_EQ(KSV3_merge_state(1, 2), 2);
    EXPECT_EQ(KSV3_merge_state(1, 1), 1);
    EXPECT_EQ(KSV3_merge_state(1, 4), 5);
    EXPECT_EQ(KSV3_merge_state(4, 1), 4);
    EXPECT_EQ(KSV3_merge_state(3, 3), 3);
    EXPECT_EQ(KSV3_merge_state(3, 0), 3);
    EXPECT_EQ(KSV3_merge_state(3, 4), 5);
}

struct g_component_on_host : test_support::geometry_host_fixture {};

TEST_F(g_component_on_host, ComponentsOfAGeometryAndOfItsAliases)
{
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 2.0), KSV3_GT_CIRCLE);
    EXPECT_EQ(KSV3_g_component(KSV3_GT_CIRCLE, *circle).bits(), 195u);
    EXPECT_EQ(KSV3_g_component(KSV3_ALIAS_SELF, *circle).bits(), 1u);
    EXPECT_EQ(KSV3_g_component(KSV3_ALIAS_MAJOR_AXIS, *circle).bits(), 4096u);
    EXPECT_EQ(KSV3_g_component(KSV3_ALIAS_PLANE, *circle).bits(), 129u);
    EXPECT_EQ(KSV3_g_component(KSV3_ALIAS_WHOLE, *circle).bits(), 195u);
    EXPECT_EQ(KSV3_g_component(KSV3_GC_RADIUS).d_type(*circle), RADIUS);
    EXPECT_EQ(KSV3_g_component(KSV3_GC_HALF_ANGLE).d_type(*circle), HALF_ANGLE);
    EXPECT_EQ(KSV3_g_component(65u).d_type(*circle), DISTANCE);
    // A curve counts a plane when the geometry's type bits mark it planar:
    // a circle's do, a cylinder's do not.
    EXPECT_EQ(KSV3_g_component(KSV3_GT_SPLINE_CURVE, *circle).bits(), 2177u);
    std::unique_ptr<KSV3_geometry> cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CYLINDER);
    EXPECT_EQ(KSV3_g_component(KSV3_GT_SPLINE_CURVE, *cylinder).bits(), 2048u);
}

} // namespace
