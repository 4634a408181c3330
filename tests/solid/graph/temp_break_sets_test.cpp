// Rigid sets broken for one computation, and nodes made to follow their own
// transform, each put back when its scope ends.

#include "g_node_test_fixture.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/temp_break_sets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct break_sets : graph_test::g_node_fixture {
    break_sets() { globals.set_apply_transforms(KSV3_AT_STATUS_1); }

    // A set solved as a rigid body (or not) with two point members, the set
    // translated by (0, 0, 5).
    KSV3_set_g_node& set_of_two(bool rigid)
    {
        auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
        set.set_solved_as_rigid_body(rigid);
        set.geometry()->set_transform(shift(5));
        for (int i = 0; i < 2; ++i) {
            KSV3_g_node& member = node(KSV3_GT_POINT);
            set.add_member(&member);
            member.geometry()->set_current_transformp_and_rigidity(false);
        }
        return set;
    }
    static KSV3_transform_3d shift(double z)
    {
        const double rows[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, z}, {0, 0, 0, 1}};
        KSV3_transform_3d t;
        t.set_transform(rows);
        return t;
    }
    bool flag() const { return globals.g3_partition_globals()->independent_set_members(); }
    static bool independent(const KSV3_g_node* g) { return g->geometry()->independent_transform(); }
    static double z_of(const KSV3_g_node* g)
    {
        KSV3_vec_3d v(0, 0, 0);
        g->geometry()->apply_transform_to(v);
        return v.z;
    }
};

TEST_F(break_sets, MembersOfARigidSetFollowTheirOwnTransformStartedWhereTheSetWas)
{
    KSV3_set_g_node& set = set_of_two(true);
    const std::vector<KSV3_g_node*> members = set.members();
    ASSERT_FALSE(independent(members[0]));
    {
        const KSV3_temp_break_set_rigidity guard(&globals, &set);
        EXPECT_TRUE(flag());
        for (const KSV3_g_node* m : members) {
            EXPECT_TRUE(independent(m));
            EXPECT_DOUBLE_EQ(z_of(m), 5.0);
        }
        members[0]->geometry()->set_transform(shift(9));
        EXPECT_DOUBLE_EQ(z_of(members[0]), 9.0);
        EXPECT_DOUBLE_EQ(z_of(members[1]), 5.0);
    }
    EXPECT_FALSE(flag());
    for (const KSV3_g_node* m : members) {
        EXPECT_FALSE(independent(m));
        EXPECT_DOUBLE_EQ(z_of(m), 5.0) << "with its set again";
    }
}

TEST_F(break_sets, ASetThatIsNotRigidIsLeftAlone)
{
    KSV3_set_g_node& set = set_of_two(false);
    {
        const KSV3_temp_break_set_rigidity guard(&globals, &set);
        EXPECT_FALSE(flag());
    }
    EXPECT_FALSE(flag());
    const KSV3_temp_break_set_rigidity none(&globals, nullptr);
    EXPECT_FALSE(flag());
}

TEST_F(break_sets, OneMemberAloneOrEveryMemberForANodeOfAnotherSet)
{
    KSV3_set_g_node& set = set_of_two(true);
    KSV3_set_g_node& other = set_of_two(true);
    KSV3_g_node* own = set.members()[0];
    {
        const KSV3_temp_break_set_rigidity single(&globals, &set, own);
        own->geometry()->set_transform(shift(1));
        EXPECT_DOUBLE_EQ(z_of(own), 1.0);
    }
    {
        const KSV3_temp_break_set_rigidity all(&globals, &set, other.members()[0]);
        for (const KSV3_g_node* m : set.members())
            EXPECT_DOUBLE_EQ(z_of(m), 5.0) << "every member took the set's transform";
    }
    EXPECT_DOUBLE_EQ(z_of(own), 5.0);
}

TEST_F(break_sets, NestedGuardsRestoreTheOuterFlag)
{
    KSV3_set_g_node& first = set_of_two(true);
    KSV3_set_g_node& second = set_of_two(true);
    {
        const KSV3_temp_break_set_rigidity outer(&globals, &first);
        {
            const KSV3_temp_break_set_rigidity inner(&globals, &second);
            EXPECT_TRUE(flag());
        }
        EXPECT_TRUE(flag()) << "the outer guard is still in force";
    }
    EXPECT_FALSE(flag());
}

TEST_F(break_sets, BreakingAllSetsSkipsFixedMembersAndPutsTheRestBack)
{
    KSV3_set_g_node& set = set_of_two(true);
    const std::vector<KSV3_set_g_node*> sets{&set};
    {
        const KSV3_temp_break_sets guard(&globals, &partition, &sets);
        EXPECT_TRUE(flag());
        EXPECT_TRUE(independent(set.members()[0]));
        EXPECT_DOUBLE_EQ(z_of(set.members()[0]), 5.0);
    }
    EXPECT_FALSE(flag());
    EXPECT_FALSE(independent(set.members()[0]));
}

TEST_F(break_sets, AppliedRigidityStartsFromTheSetAndEndsWithIt)
{
    KSV3_set_g_node& set = set_of_two(true);
    KSV3_g_node* member = set.members()[0];
    {
        const KSV3_temp_apply_rigidity guard(member, nullptr, nullptr);
        EXPECT_TRUE(independent(member));
        EXPECT_DOUBLE_EQ(z_of(member), 5.0);
        member->geometry()->set_transform(shift(2));
        EXPECT_DOUBLE_EQ(z_of(member), 2.0);
    }
    EXPECT_FALSE(independent(member));
    EXPECT_DOUBLE_EQ(z_of(member), 5.0);
}

} // namespace
