#include "bonded_g_node_fixture.h"
#include "solid/foundation/flagged.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node_kinds.h"
#include "solid/graph/h_node.h"
#include "solid/graph/identity_class.h"
#include "solid/graph/node_status_rules.h"
#include "solid/numerical/parallel_class.h"

namespace {

struct overdefined : graph_test::bonded_g_node_fixture {
    KSV3_flagged<KSV3_node> visited{&globals};

    KSV3_d_node* identity(KSV3_g_node& a, KSV3_g_node& b)
    {
        KSV3_d_node* d = bond(a, b, COINCIDENT);
        d->set_identity();
        return d;
    }
    KSV3_g_node& effectively_fixed_point()
    {
        KSV3_g_node& n = node(KSV3_GT_POINT);
        n.set_fixed_status(KSV3_FT_EFFECTIVELY_FIXED);
        return n;
    }
};

TEST_F(overdefined, CopyReportsItsOverDefinedOriginal)
{
    for (const bool copy_resolved : {true, false}) {
        SCOPED_TRACE(copy_resolved);
        KSV3_g_node& original = node(KSV3_GT_LINE);
        KSV3_g_node& copy = *original.create_superset_copy();
        original.set_status(KSV3_NS_UNRESOLVED);
        copy.set_status(copy_resolved ? KSV3_NS_WELL_DEFINED : KSV3_NS_UNSET);
        copy.post_process_statuses(visited);
        EXPECT_EQ(copy.output_status(), copy_resolved ? KSV3_G_OVER_DEFINED : KSV3_G_UNKNOWN);
        EXPECT_EQ(original.output_status(), copy_resolved ? KSV3_G_UNKNOWN : KSV3_G_OVER_DEFINED);
    }
    KSV3_g_node& original = node(KSV3_GT_LINE);
    KSV3_g_node& copy = *original.create_superset_copy();
    original.set_status(KSV3_NS_WELL_DEFINED);
    copy.post_process_statuses(visited);
    EXPECT_EQ(copy.output_status(), KSV3_G_UNKNOWN);
    EXPECT_EQ(original.output_status(), KSV3_G_UNKNOWN);
}

TEST_F(overdefined, OverDefinitionSpreadsThroughEffectivelyFixedBondsOnce)
{
    KSV3_g_node& a = effectively_fixed_point();
    KSV3_g_node& b = effectively_fixed_point();
    KSV3_g_node& fixed = node(KSV3_GT_POINT);
    KSV3_g_node& bystander = node(KSV3_GT_POINT);
    fixed.set_fixed_status(KSV3_FT_HOST_FIXED);
    KSV3_d_node* a_fixed = identity(a, fixed);
    KSV3_d_node* ab = bond(a, b, DISTANCE);
    KSV3_d_node* ba = bond(b, a, DISTANCE); // a cycle back to a
    KSV3_d_node* loose = bond(a, bystander, DISTANCE);
    a_fixed->end_a()->set_effective_fixed_active();
    ab->end_a()->set_effective_fixed_redundant();
    ba->end_a()->set_effective_fixed_redundant();

    a.propagate_overdefined(visited);
    EXPECT_EQ(a.output_status(), KSV3_G_OVER_DEFINED);
    EXPECT_EQ(b.output_status(), KSV3_G_OVER_DEFINED);
    EXPECT_EQ(a_fixed->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(ab->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(ba->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_NE(loose->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_NE(bystander.output_status(), KSV3_G_OVER_DEFINED);
}

TEST_F(overdefined, EffectivelyFixedNodeSpreadsOnlyWhenADimensionIsOverDefined)
{
    KSV3_g_node& a = effectively_fixed_point();
    KSV3_g_node& other = node(KSV3_GT_POINT);
    KSV3_d_node* d = bond(a, other, DISTANCE);
    a.set_status(KSV3_NS_WELL_DEFINED);
    a.post_process_statuses(visited);
    EXPECT_EQ(a.output_status(), KSV3_G_UNKNOWN);

    d->set_output_status(KSV3_D_OVER_DEFINED);
    KSV3_flagged<KSV3_node> fresh(&globals);
    a.post_process_statuses(fresh);
    EXPECT_EQ(a.output_status(), KSV3_G_OVER_DEFINED);

    // Not resolved: it spreads whatever its dimensions say.
    KSV3_g_node& unresolved = effectively_fixed_point();
    unresolved.post_process_statuses(fresh);
    EXPECT_EQ(unresolved.output_status(), KSV3_G_OVER_DEFINED);
    // A free node is left alone.
    KSV3_g_node& free_node = node(KSV3_GT_POINT);
    free_node.post_process_statuses(fresh);
    EXPECT_EQ(free_node.output_status(), KSV3_G_UNKNOWN);
}

TEST_F(overdefined, ListRuleRunsEveryMemberWithOneSharedMarkedSet)
{
    // A free copy on the list reports its unresolved, over-defined original.
    KSV3_g_node& original = node(KSV3_GT_LINE);
    KSV3_g_node& copy = *original.create_superset_copy();
    original.set_status(KSV3_NS_UNRESOLVED);
    copy.set_status(KSV3_NS_WELL_DEFINED);
    // An unresolved effectively fixed node spreads to its partner.
    KSV3_g_node& a = effectively_fixed_point();
    KSV3_g_node& b = effectively_fixed_point();
    KSV3_d_node* ab = bond(a, b, DISTANCE);
    ab->end_a()->set_effective_fixed_redundant();
    KSV3_g_node& free_node = node(KSV3_GT_POINT);

    KSV3_flagged<KSV3_node> marked(&globals);
    KSV3_post_process_statuses(&list, marked);
    EXPECT_EQ(copy.output_status(), KSV3_G_OVER_DEFINED);
    EXPECT_EQ(a.output_status(), KSV3_G_OVER_DEFINED);
    EXPECT_EQ(b.output_status(), KSV3_G_OVER_DEFINED);
    EXPECT_EQ(ab->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(free_node.output_status(), KSV3_G_UNKNOWN);
    // The marks persist: a second list pass over the same nodes adds nothing.
    EXPECT_TRUE(marked.contains(&a));
    EXPECT_TRUE(marked.contains(&b));
    EXPECT_FALSE(marked.contains(&free_node));
}

TEST_F(overdefined, AngularViewPassesItsStatusToTheWholeNode)
{
    KSV3_g_node& line = node(KSV3_GT_LINE);
    auto* angular = new KSV3_angular_g_node(&globals, &line, &list);
    angular->set_worse_output_status(KSV3_G_UNDER_DEFINED);
    EXPECT_EQ(angular->output_status(), KSV3_G_UNDER_DEFINED);
    EXPECT_EQ(line.output_status(), KSV3_G_UNDER_DEFINED);
    angular->set_worse_output_status(KSV3_D_OVER_DEFINED);
    EXPECT_EQ(line.output_status(), KSV3_G_OVER_DEFINED);
    angular->set_worse_output_status(KSV3_G_WELL_DEFINED); // ranks lower: no change
    EXPECT_EQ(line.output_status(), KSV3_G_OVER_DEFINED);
}

TEST_F(overdefined, FixingMovesTheNodeAmongTheFixedMembersOfItsClasses)
{
    KSV3_identity_class identities;
    KSV3_parallel_class parallels;
    KSV3_g_node& line = node(KSV3_GT_LINE);
    line.set_identity_class(&identities);
    line.set_parallel_class(&parallels);
    line.set_fixed_status(KSV3_FT_HOST_FIXED);
    ASSERT_EQ(identities.fixed_members().size(), 1u);
    EXPECT_EQ(parallels.fixed_members().size(), 1u);
    line.set_fixed_status(KSV3_FT_EFFECTIVELY_FIXED); // still fixed: kept once
    EXPECT_EQ(identities.fixed_members().size(), 1u);
    EXPECT_EQ(parallels.fixed_members().size(), 1u);
    line.set_fixed_status(KSV3_FT_FREE);
    EXPECT_TRUE(identities.fixed_members().empty());
    EXPECT_TRUE(parallels.fixed_members().empty());
}

} // namespace
