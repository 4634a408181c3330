#include "solid/geometry/resolvable_component.h"
#include "solid/graph/g_component.h"

#include <gtest/gtest.h>

namespace {

using rc = KSV3_resolvable_component;

rc set(std::uint32_t bits)
{
    return rc(static_cast<KSV3_res_comp>(bits));
}

TEST(resolvable_component, from_and_to_geometry_components)
{
    struct row {
        std::uint32_t g;
        std::uint32_t bits;
        std::uint32_t back;
    };
    const row rows[] = {
        {0x0001, 0x01, 0x8001}, {0x1000, 0x05, 0xFF01}, {0x0080, 0x40, 0x0080},
        {0x0020, 0x02, 0x0060}, {0x0008, 0x10, 0x7F1A}, {0x0004, 0x20, 0x7F04},
        {0x0100, 0x04, 0x7F00}, {0x0000, 0x00, 0x0000}, {0x0061, 0x03, 0x8061},
    };
    for (const row& r : rows) {
        const rc c{KSV3_g_component(r.g)};
        EXPECT_EQ(static_cast<std::uint32_t>(static_cast<KSV3_res_comp>(c)), r.bits) << r.g;
        EXPECT_EQ(c.g_comp().bits(), r.back) << r.g;
    }
}

TEST(resolvable_component, queries_and_set_operations)
{
    const rc direction = KSV3_RES_COMP_DIRECTION;
    const rc centre = KSV3_RES_COMP_CENTRE;
    const rc plane = KSV3_RES_COMP_PLANE;
    EXPECT_TRUE(rc().complete());
    EXPECT_TRUE(rc().not_resolvable());
    EXPECT_EQ(static_cast<KSV3_res_comp>(!direction), 0x76u);
    EXPECT_TRUE(rc(KSV3_RES_COMP_IF1).has_identity());
    EXPECT_FALSE((direction + centre + plane).has_identity());
    EXPECT_EQ(static_cast<KSV3_res_comp>((centre + plane).resolve_tree()), KSV3_RES_COMP_CENTRE);
    EXPECT_EQ(static_cast<KSV3_res_comp>(plane.resolve_tree()), KSV3_RES_COMP_IDENTITY);
    EXPECT_EQ(static_cast<KSV3_res_comp>((direction + centre).resolve_tree()), KSV3_RES_COMP_DIRECTION);
    rc both = direction;
    EXPECT_EQ(static_cast<KSV3_res_comp>(both += centre), 0x03u);
    EXPECT_EQ(static_cast<KSV3_res_comp>(both -= direction), 0x02u);
    EXPECT_TRUE(both.position_only());
    EXPECT_TRUE(plane.non_centre_only());
    EXPECT_FALSE(centre.non_centre_only());
    EXPECT_TRUE(direction.subcomponent_of(direction + centre));
    EXPECT_FALSE((direction + centre).subcomponent_of(direction));
    EXPECT_TRUE(direction.no_intersection(centre));
    EXPECT_EQ(static_cast<KSV3_res_comp>((direction + centre).intersection(centre + plane)), 0x02u);
    EXPECT_TRUE((centre + plane).has(KSV3_RES_COMP_PLANE));
    // Partial bits that s lacks are dropped; identity and freedoms remain.
    EXPECT_TRUE((direction + centre).omit_when_resolving(plane));
    EXPECT_FALSE((direction + centre).omit_when_resolving(centre));
    EXPECT_FALSE(set(0x10).omit_when_resolving(rc()));
    EXPECT_TRUE(centre.split_if1());
    EXPECT_FALSE(direction.split_if1());
    EXPECT_FALSE(set(0x12).split_if1());
    EXPECT_TRUE(set(0x12).split_if2());
}

TEST(g_component, set_operations)
{
    const KSV3_g_component empty;
    const KSV3_g_component a(0x20u), ab(0x60u), c(0x100u);
    EXPECT_TRUE(empty.sub_component(empty));
    EXPECT_TRUE(empty.sub_component(a));
    EXPECT_FALSE(a.sub_component(empty));
    EXPECT_TRUE(a.sub_component(ab));
    EXPECT_FALSE(ab.sub_component(a));
    EXPECT_FALSE(a.any_common_components(c));
    EXPECT_TRUE(ab.any_common_components(ab));
    EXPECT_FALSE(empty.any_common_components(empty));
    EXPECT_EQ((a + c).bits(), 0x120u);
    EXPECT_EQ((ab - a).bits(), 0x40u);
    EXPECT_EQ(ab.common_components(a).bits(), 0x20u);
    EXPECT_EQ(ab.bits(), 0x60u); // unchanged by the value forms
    KSV3_g_component x = ab;
    EXPECT_EQ(x.keep(empty).bits(), 0u);
    x = ab;
    EXPECT_EQ(x.remove(ab).bits(), 0u);
    EXPECT_EQ(x.add(c).bits(), 0x100u);
    EXPECT_TRUE(ab.has(a));
    EXPECT_FALSE(a.has(ab));
}

} // namespace
