// Whether dimension nodes join fixed geometry or geometry of one rigid set.

#include "graph_test_globals.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

struct rigid_sets_fixture : ::testing::Test {
    ~rigid_sets_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_g_node* g() { return new KSV3_g_node(&globals, &geometry); }
    KSV3_set_g_node* set() { return new KSV3_set_g_node(&globals, &geometry); }
    KSV3_d_node* d(KSV3_g_node* a, KSV3_g_node* b) { return new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE); }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
};

TEST_F(rigid_sets_fixture, EndsStillInOneSetKeepTheNodeInside)
{
    KSV3_set_g_node* s = set();
    KSV3_set_g_node* other = set();
    KSV3_g_node* a = g();
    KSV3_g_node* b = g();
    a->join_set(s);
    b->join_set(s);
    KSV3_d_node* node = d(a, b);
    EXPECT_EQ(node->still_inside_set(), s);
    EXPECT_EQ(node->was_inside_set(), s);
    EXPECT_TRUE(node->still_between_rigid(true));
    EXPECT_FALSE(node->should_be_split());
    EXPECT_FALSE(node->unresolvable_renormalised_bond());

    // A third end outside the set takes the node out; inside, it stays.
    KSV3_g_node* outside = g();
    outside->join_set(other);
    node->create_h3_node(outside);
    EXPECT_EQ(node->still_inside_set(), nullptr);
    EXPECT_TRUE(node->should_be_split());
    KSV3_g_node* inside = g();
    inside->join_set(s);
    node->create_h3_node(inside);
    EXPECT_EQ(node->still_inside_set(), s);

    // An end the set let go of is no longer inside it, nor rigid with the other.
    b->leave_set();
    EXPECT_EQ(node->still_inside_set(), nullptr);
    EXPECT_FALSE(node->still_between_rigid(true));
    EXPECT_EQ(node->was_inside_set(), s); // still a member as first given
}

TEST_F(rigid_sets_fixture, FixedEndsAreRigidWithoutASet)
{
    const struct {
        const char* what;
        KSV3_fixed_type a, b;
        bool still_rigid, was_rigid_first_sets, was_rigid, was_fixed, superset;
    } rows[] = {
        {"both host-fixed", KSV3_FT_HOST_FIXED, KSV3_FT_HOST_FIXED, true, true, true, true, true},
        {"host-fixed and free", KSV3_FT_HOST_FIXED, KSV3_FT_FREE, false, false, false, false, false},
        {"effectively fixed", KSV3_FT_EFFECTIVELY_FIXED, KSV3_FT_HOST_FIXED, true, false, true, false, true},
        {"parameter-fixed", KSV3_FT_P_FIXED, KSV3_FT_HOST_FIXED, false, false, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_g_node* a = g();
        KSV3_g_node* b = g();
        a->set_fixed_status(r.a);
        b->set_fixed_status(r.b);
        KSV3_d_node* node = d(a, b);
        EXPECT_EQ(node->still_between_rigid(true), r.still_rigid);
        EXPECT_EQ(node->was_between_rigid(true), r.was_rigid_first_sets);
        EXPECT_EQ(node->was_between_rigid(false), r.was_rigid);
        EXPECT_EQ(node->was_between_fixed(), r.was_fixed);
        EXPECT_EQ(node->superset_was_between_rigid(), r.superset);
        EXPECT_EQ(node->still_inside_set(), nullptr);
    }
}

TEST_F(rigid_sets_fixture, OriginalEndsDecideWhatWasRigid)
{
    KSV3_set_g_node* s = set();
    KSV3_g_node* a = g();
    KSV3_g_node* b = g();
    a->join_set(s);
    b->join_set(s);
    KSV3_d_node* node = d(a, b);
    // End o moved to a free node outside the set.
    node->end_o()->reassign(g());
    EXPECT_EQ(node->still_inside_set(), nullptr);
    EXPECT_EQ(node->was_inside_set(), s);
    EXPECT_TRUE(node->was_between_rigid(true));
    EXPECT_TRUE(node->was_between_rigid(false));
    EXPECT_TRUE(node->superset_was_between_rigid());

    // A set fixed by the host makes each member fixed by its first set.
    KSV3_set_g_node* fixed_set = set();
    fixed_set->set_fixed_status(KSV3_FT_HOST_FIXED);
    KSV3_g_node* c = g();
    c->join_set(fixed_set);
    KSV3_g_node* host_fixed = g();
    host_fixed->set_fixed_status(KSV3_FT_HOST_FIXED);
    KSV3_d_node* across = d(c, host_fixed);
    EXPECT_TRUE(across->was_between_rigid(true));
    EXPECT_FALSE(across->was_between_fixed());
    // A third end that is free keeps two fixed ends from being between fixed.
    KSV3_g_node* f1 = g();
    KSV3_g_node* f2 = g();
    f1->set_fixed_status(KSV3_FT_HOST_FIXED);
    f2->set_fixed_status(KSV3_FT_HOST_FIXED);
    KSV3_d_node* three = d(f1, f2);
    EXPECT_TRUE(three->was_between_fixed());
    three->create_h3_node(g());
    EXPECT_FALSE(three->was_between_fixed());
}

} // namespace
