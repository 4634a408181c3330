#include "g_node_test_fixture.h"

#include <vector>

namespace {

using components = graph_test::g_node_fixture;

TEST_F(components, SubClassesAndWholeComponentByType)
{
    struct row {
        std::int32_t type;
        std::vector<std::uint32_t> sub_classes;
        std::uint32_t whole;
    } rows[] = {
        {KSV3_GT_POINT, {32}, 32},
        {KSV3_GT_CIRCLE, {1, 65, 129, 195}, 195},
        {KSV3_GT_ELLIPSE, {1, 4096, 65, 129, 4295}, 4295},
        {KSV3_GT_SPHERE, {32, 34}, 34},
        {KSV3_GT_SPIN_SPLINE_SURFACE, {1, 65, 1089}, 1089},
        {KSV3_GT_CIRCULAR_PATTERN, {1, 65, 81}, 81},
        {KSV3_GT_SET, {}, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        KSV3_g_node& n = node(r.type);
        std::vector<std::uint32_t> found;
        for (std::int32_t i = 0; i < n.n_sub_classes(); ++i)
            found.push_back(n.sub_class(i));
        EXPECT_EQ(found, r.sub_classes);
        EXPECT_EQ(n.sub_class(n.n_sub_classes()), 0u);
        EXPECT_EQ(n.g_comp(), r.whole);
    }
}

TEST_F(components, UnderDefinedBitsOfAComponent)
{
    struct row {
        std::int32_t type;
        std::uint32_t component;
        std::int32_t bits;
    } rows[] = {
        {KSV3_GT_POINT, 32, 0x2},          // whole point: its position
        {KSV3_GT_LINE, 65, 0x3},           // direction and position
        {KSV3_GT_CIRCLE, 195, 0x27},       // direction, position, plane, radius
        {KSV3_GT_TORUS, 199, 0xC7},        // and both radii
        {KSV3_GT_CONE, 329, 0x103},        // and the half angle
        {KSV3_GT_LINEAR_PATTERN, 17, 0x401},
        {KSV3_GT_LINE, 1, 0x1},
        {KSV3_GT_LINE, 0, 0},
        {KSV3_GT_LINE, 0x148, 0x106},
        {KSV3_GT_CIRCLE, 0x2, 0x60},
        {KSV3_GT_LINE, 0xC3, 0x6},
        {KSV3_GT_CIRCLE, 0xC3, 0x27}, // its whole component comes first
        {KSV3_GT_CIRCLE, 0x40, 0x2},
        {KSV3_GT_CIRCLE, 0x7777, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << ' ' << r.component);
        EXPECT_EQ(node(r.type).solved_status_component_bits(r.component), r.bits);
    }
}

TEST_F(components, CentreRigidComponentsAndCanonicalAlias)
{
    struct row {
        std::int32_t type;
        std::uint32_t centre;
        std::uint32_t rigid;
        KSV3_alias_type alias;
    } rows[] = {
        {KSV3_GT_POINT, 32, 32, KSV3_ALIAS_RIGID},    // whole = rigid = a point
        {KSV3_GT_LINE, 65, 65, KSV3_ALIAS_RIGID},     // direction and axis
        {KSV3_GT_CIRCLE, 65, 195, KSV3_ALIAS_RIGID},  // its rigid alias is itself
        {KSV3_GT_ELLIPSE, 4289, 4295, KSV3_ALIAS_RIGID},
        {KSV3_GT_PLANE, 129, 129, KSV3_ALIAS_PLANE},   // a plane before anything else
        {KSV3_GT_SPHERE, 32, 32, KSV3_ALIAS_WHOLE},    // the radius is in neither
        {KSV3_GT_CYLINDER, 65, 65, KSV3_ALIAS_WHOLE},
        {KSV3_GT_TORUS, 65, 195, KSV3_ALIAS_WHOLE},
        {KSV3_GT_CONE, 65, 195, KSV3_ALIAS_WHOLE},
        {KSV3_GT_SPIN_SURFACE, 1089, 195, KSV3_ALIAS_CENTRE}, // rigid alias a circle, no internal freedom
        {KSV3_GT_LINEAR_PATTERN, 1, 65, KSV3_ALIAS_WHOLE},
        {28, 0, 8192, KSV3_ALIAS_WHOLE}, // whole and centre both empty
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        const KSV3_g_node& n = node(r.type);
        EXPECT_EQ(n.g_comp_centre(), r.centre);
        EXPECT_EQ(n.g_comp_rigid(), r.rigid);
        EXPECT_EQ(n.position_only_partner(), nullptr);
        EXPECT_EQ(n.canonical_alias_type(), r.alias);
    }
}

} // namespace
