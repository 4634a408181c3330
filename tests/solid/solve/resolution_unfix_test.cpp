#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/node_list_compute_rules.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr std::int32_t point = 0;
constexpr std::int32_t set_type = 18;

struct unfix_fixture : ::testing::Test, solve_test::partition_fixture {
    KSV3_solver solver{&partition, &globals};

    ~unfix_fixture() override { partition.dimension_list()->erase_list_members(); }

    // A point node on list; resolved when placed.
    KSV3_g_node* g(KSV3_node_list* list, bool placed = false, std::int32_t type = point)
    {
        auto* node = new KSV3_g_node(&globals, list);
        node->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, type, nullptr));
        if (placed)
            node->set_status(KSV3_NS_RESOLVED);
        return node;
    }
    KSV3_set_g_node* set(KSV3_node_list* list)
    {
        auto* node = new KSV3_set_g_node(&globals, list);
        node->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, set_type, nullptr));
        return node;
    }
    void bond(KSV3_g_node* a, KSV3_g_node* b) { new KSV3_d_node(&globals, a, b, partition.dimension_list(), DISTANCE); }
};

TEST_F(unfix_fixture, ADraggedNodeLetGoSendsItsWaitingPartnersBack)
{
    KSV3_g_node* dragged = g(partition.resolved_list(), true);
    dragged->fix();
    dragged->set_fixed_status(KSV3_FT_FREE_DRAGGED); // held for the drag, its freedoms negative
    ASSERT_LT(dragged->geometry_dof(), 0);
    KSV3_g_node* waiting = g(partition.unresolved_list());
    KSV3_g_node* placed = g(partition.resolved_list(), true);
    bond(dragged, waiting);
    bond(placed, dragged);

    EXPECT_TRUE(solver.unfix_node(dragged));
    EXPECT_EQ(dragged->fixed_type(true), KSV3_FT_FREE_AFTER_DRAG);
    EXPECT_EQ(dragged->geometry_dof(), 3) << "a free point has three freedoms again";
    EXPECT_EQ(waiting->owner(), partition.unknown_list());
    EXPECT_EQ(placed->owner(), partition.resolved_list()) << "a placed partner stays placed";
    EXPECT_EQ(dragged->owner(), partition.resolved_list());
}

TEST_F(unfix_fixture, OnlyANodeHeldForADragIsUnfixed)
{
    for (const KSV3_fixed_type kind : {KSV3_FT_FREE, KSV3_FT_FIXED_DRAGGED, KSV3_FT_HOST_FIXED}) {
        SCOPED_TRACE(kind);
        KSV3_g_node* node = g(partition.resolved_list(), true);
        node->set_fixed_status(kind);
        node->unfix_for_dragging();
        EXPECT_EQ(node->fixed_type(true), kind);
    }
}

TEST_F(unfix_fixture, FixedUnresolvedSetsSendTheirWaitingMembersBackOutsideRelaxation)
{
    struct row {
        KSV3_solving_mode mode;
        bool fixed_set;
        bool members_back;
    };
    for (const row r : {row{KSV3_SOLVING_STANDARD, true, true}, row{KSV3_SOLVING_RELAXATION, true, false},
                        row{KSV3_SOLVING_STANDARD, false, false}}) {
        SCOPED_TRACE(testing::Message() << r.mode << " fixed " << r.fixed_set);
        KSV3_set_g_node* s = set(partition.unresolved_list());
        if (r.fixed_set)
            s->fix();
        KSV3_g_node* waiting = g(partition.unresolved_list());
        KSV3_g_node* placed = g(partition.resolved_list(), true);
        s->add_member(waiting);
        s->add_member(placed);
        solver.set_solving_mode(r.mode);
        solver.update_unknown_after_unfix();
        EXPECT_EQ(waiting->owner(),
                  r.members_back ? partition.unknown_list() : partition.unresolved_list());
        EXPECT_EQ(placed->owner(), partition.resolved_list());
        EXPECT_EQ(s->owner(), partition.unresolved_list()) << "the set itself stays";
    }
}

TEST_F(unfix_fixture, ADraggedSetLetGoSendsItsWaitingMembersBack)
{
    KSV3_set_g_node* s = set(partition.resolved_list());
    s->set_fixed_status(KSV3_FT_FREE_DRAGGED);
    KSV3_g_node* waiting = g(partition.unresolved_list());
    s->add_member(waiting);
    EXPECT_TRUE(solver.unfix_node(s));
    EXPECT_EQ(s->fixed_type(true), KSV3_FT_FREE_AFTER_DRAG);
    EXPECT_EQ(waiting->owner(), partition.unknown_list());
}

TEST_F(unfix_fixture, ASetAndItsMembersUndoDynamicallyTogether)
{
    for (const bool one_member_dynamic : {true, false}) {
        SCOPED_TRACE(one_member_dynamic);
        KSV3_set_g_node* s = set(partition.unknown_list());
        KSV3_g_node* a = g(partition.resolved_list(), true);
        KSV3_g_node* b = g(partition.resolved_list(), true);
        KSV3_g_node* outside = g(partition.unresolved_list());
        s->add_member(a);
        s->add_member(b);
        s->add_member(outside);
        if (one_member_dynamic)
            b->use_dynamic_undo();
        KSV3_rationalise_dynamic_undo(partition.resolved_list());
        EXPECT_EQ(s->geometry()->dynamic_undo(), one_member_dynamic);
        EXPECT_EQ(a->geometry()->dynamic_undo(), one_member_dynamic);
        EXPECT_EQ(outside->geometry()->dynamic_undo(), one_member_dynamic) << "every member follows its set";
        partition.resolved_list()->erase_list_members();
    }
}

TEST_F(unfix_fixture, ResolutionSettlesDynamicUndoOfPlacedSetMembers)
{
    // A fixed member is placed at level 0; its set then undoes as it does.
    KSV3_set_g_node* s = set(partition.dormant_list());
    KSV3_g_node* fixed_member = g(partition.unknown_list());
    KSV3_g_node* other = g(partition.dormant_list());
    fixed_member->fix();
    s->add_member(fixed_member);
    s->add_member(other);
    fixed_member->use_dynamic_undo();
    solver.resolve_geometries(0);
    ASSERT_EQ(fixed_member->owner(), partition.resolved_list());
    EXPECT_TRUE(s->geometry()->dynamic_undo());
    EXPECT_TRUE(other->geometry()->dynamic_undo());
}

} // namespace
