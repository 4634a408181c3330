// The small state words of a geometry node: positional-fix bits, the
// host-fixed test, freedom in the set it was given to, type comparison.

#include "g_node_test_fixture.h"

#include <gtest/gtest.h>

namespace {

using g_node_state = graph_test::g_node_fixture;

TEST_F(g_node_state, PositionalFixBitsAccumulateAndClearTogether)
{
    KSV3_g_node& n = node(KSV3_GT_POINT);
    n.set_num_pos_fix_status(1u);
    n.set_num_pos_fix_status(4u);
    n.set_num_pos_fix_status(1u);
    EXPECT_EQ(n.num_pos_fix_status(), 5u);
    n.reset_num_pos_fix_status();
    EXPECT_EQ(n.num_pos_fix_status(), 0u);
}

TEST_F(g_node_state, OnlyTheHostsOwnFixingIsIndependentOfTheSet)
{
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    set.set_fixed_status(KSV3_FT_HOST_FIXED);
    KSV3_g_node& member = node(KSV3_GT_LINE);
    member.join_set(&set);
    EXPECT_FALSE(member.fixed_independent_of_set()) << "fixed through its set only";
    EXPECT_FALSE(member.free_in_original_set());
    for (KSV3_fixed_type own : {KSV3_FT_EFFECTIVELY_FIXED, KSV3_FT_P_FIXED, KSV3_FT_HOST_FIXED}) {
        member.set_fixed_status(own);
        EXPECT_EQ(member.fixed_independent_of_set(), own == KSV3_FT_HOST_FIXED) << own;
    }
    KSV3_g_node& loose = node(KSV3_GT_LINE);
    EXPECT_TRUE(loose.free_in_original_set());
    loose.set_fixed_status(KSV3_FT_FREE_DRAGGED);
    EXPECT_FALSE(loose.free_in_original_set());
}

TEST_F(g_node_state, SameTypeComparesGeometryTypes)
{
    KSV3_g_node& a = node(KSV3_GT_CIRCLE);
    EXPECT_TRUE(a.same_type(node(KSV3_GT_CIRCLE)));
    EXPECT_FALSE(a.same_type(node(KSV3_GT_PLANE)));
}

} // namespace
