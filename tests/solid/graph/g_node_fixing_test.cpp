#include "g_node_test_fixture.h"
#include "solid/foundation/node_list.h"
#include "solid/graph/d_node.h"
#include "solid/graph/eff_node.h"
#include "solid/graph/h_node.h"

namespace {

using g_node_fixing = graph_test::g_node_fixture;

// Kinds after fix and after unfix from each starting kind, from the
// fixing rules: free to host-fixed, free drag to fixed drag and back;
// host- and spline-fixed unfix to free; other kinds stay.
TEST_F(g_node_fixing, FixAndUnfixMoveOnlyTheirKinds)
{
    struct kind_case {
        KSV3_fixed_type start, after_fix, after_unfix;
    };
    const kind_case cases[] = {
        {KSV3_FT_FREE, KSV3_FT_HOST_FIXED, KSV3_FT_FREE},
        {KSV3_FT_FREE_DRAGGED, KSV3_FT_FIXED_DRAGGED, KSV3_FT_FREE_DRAGGED},
        {KSV3_FT_HOST_FIXED, KSV3_FT_HOST_FIXED, KSV3_FT_FREE},
        {KSV3_FT_SPLINE_FIXED, KSV3_FT_SPLINE_FIXED, KSV3_FT_FREE},
        {KSV3_FT_FIXED_DRAGGED, KSV3_FT_FIXED_DRAGGED, KSV3_FT_FREE_DRAGGED},
        {KSV3_FT_EFFECTIVELY_FIXED, KSV3_FT_EFFECTIVELY_FIXED, KSV3_FT_EFFECTIVELY_FIXED},
        {KSV3_FT_TOGGLE_PROOF, KSV3_FT_TOGGLE_PROOF, KSV3_FT_TOGGLE_PROOF},
        {KSV3_FT_FREE_AFTER_DRAG, KSV3_FT_FREE_AFTER_DRAG, KSV3_FT_FREE_AFTER_DRAG},
    };
    for (const kind_case& c : cases) {
        SCOPED_TRACE(c.start);
        KSV3_g_node& line = node(KSV3_GT_LINE);
        line.set_fixed_status(c.start);
        line.fix();
        EXPECT_EQ(line.fixed_type(true), c.after_fix);
        EXPECT_EQ(line.geometry_dof(), -4); // a line has four freedoms
        line.set_fixed_status(c.start);
        line.unfix();
        EXPECT_EQ(line.fixed_type(true), c.after_unfix);
        EXPECT_EQ(line.geometry_dof(), 4);
    }
}

TEST_F(g_node_fixing, ToggleFixAnswersWhetherItActed)
{
    // Unfixing toggles send the node back to its start status.
    struct toggle_case {
        KSV3_fixed_type start;
        bool acted;
        KSV3_fixed_type after;
        bool restarted;
    };
    const toggle_case cases[] = {
        {KSV3_FT_FREE, true, KSV3_FT_HOST_FIXED, false},
        {KSV3_FT_FREE_DRAGGED, true, KSV3_FT_FIXED_DRAGGED, false},
        {KSV3_FT_HOST_FIXED, true, KSV3_FT_FREE, true},
        {KSV3_FT_SPLINE_FIXED, true, KSV3_FT_FREE, true},
        {KSV3_FT_FIXED_DRAGGED, true, KSV3_FT_FREE_DRAGGED, true},
        {KSV3_FT_SET_COPY_FIXED, false, KSV3_FT_SET_COPY_FIXED, false},
        {KSV3_FT_FREE_AFTER_DRAG, false, KSV3_FT_FREE_AFTER_DRAG, false},
        {KSV3_FT_EFFECTIVELY_FIXED, false, KSV3_FT_EFFECTIVELY_FIXED, false},
        {KSV3_FT_P_FIXED, false, KSV3_FT_P_FIXED, false},
        {KSV3_FT_TOGGLE_PROOF, false, KSV3_FT_TOGGLE_PROOF, false},
    };
    for (const toggle_case& c : cases) {
        SCOPED_TRACE(c.start);
        KSV3_g_node& point = node(KSV3_GT_POINT);
        point.set_fixed_status(c.start);
        point.set_status(KSV3_NS_WELL_DEFINED);
        EXPECT_EQ(point.toggle_fix(), c.acted);
        EXPECT_EQ(point.fixed_type(true), c.after);
        EXPECT_EQ(point.status(), c.restarted ? KSV3_NS_UNSET : KSV3_NS_WELL_DEFINED);
    }

    // A node the solver made for itself keeps its status when unfixed.
    KSV3_g_node& internal = node(KSV3_GT_PLANE);
    internal.set_system(true);
    internal.set_fixed_status(KSV3_FT_HOST_FIXED);
    internal.set_status(KSV3_NS_WELL_DEFINED);
    EXPECT_TRUE(internal.toggle_fix());
    EXPECT_EQ(internal.status(), KSV3_NS_WELL_DEFINED);
}

TEST_F(g_node_fixing, AnActiveMemberTakesTheHigherKindOfItsSet)
{
    struct set_case {
        KSV3_fixed_type own, of_set;
        bool still_in_set;
        KSV3_fixed_type expected;
        bool by_set;
    };
    const set_case cases[] = {
        {KSV3_FT_FREE, KSV3_FT_HOST_FIXED, true, KSV3_FT_HOST_FIXED, true},
        {KSV3_FT_FREE, KSV3_FT_HOST_FIXED, false, KSV3_FT_FREE, false},
        {KSV3_FT_HOST_FIXED, KSV3_FT_SPLINE_FIXED, true, KSV3_FT_HOST_FIXED, true},
        {KSV3_FT_SPLINE_FIXED, KSV3_FT_FREE, true, KSV3_FT_SPLINE_FIXED, false},
        {KSV3_FT_FREE, KSV3_FT_FREE_DRAGGED, true, KSV3_FT_FREE_DRAGGED, true},
    };
    for (const set_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << ' ' << c.of_set << ' ' << c.still_in_set);
        auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
        set.set_fixed_status(c.of_set);
        KSV3_g_node& member = node(KSV3_GT_CIRCLE);
        member.set_fixed_status(c.own);
        member.join_set(&set);
        if (!c.still_in_set)
            member.leave_set();
        EXPECT_EQ(member.fixed_type(false), c.expected);
        EXPECT_EQ(member.fixed_type(true), c.own);
        EXPECT_EQ(member.fixed_by_set(), c.by_set);
        EXPECT_EQ(member.fixed_type_in_original_set(nullptr), c.own > c.of_set ? c.own : c.of_set);
    }
}

TEST_F(g_node_fixing, DraggedKindsAreFixedButNotFixedNotDragged)
{
    KSV3_g_node& n = node(KSV3_GT_POINT);
    n.set_fixed_status(KSV3_FT_FIXED_DRAGGED);
    EXPECT_TRUE(n.fixed_dragged());
    EXPECT_TRUE(n.contains_fixed(false));
    EXPECT_FALSE(n.contains_fixed(true));
    n.save_fixed_status();
    n.set_fixed_status(KSV3_FT_HOST_FIXED);
    EXPECT_TRUE(n.contains_fixed(true));
    n.restore_fixed_status();
    EXPECT_EQ(n.fixed_type(true), KSV3_FT_FIXED_DRAGGED);
}

TEST_F(g_node_fixing, RelativeRigidityNeedsBothFixedOrOneSet)
{
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    auto& other_set = node<KSV3_set_g_node>(KSV3_GT_SET);
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_LINE);
    EXPECT_FALSE(a.simply_relatively_rigid(b));
    a.fix();
    EXPECT_FALSE(a.simply_relatively_rigid(b));
    b.fix();
    EXPECT_TRUE(a.simply_relatively_rigid(b));
    b.set_fixed_status(KSV3_FT_FIXED_DRAGGED);
    EXPECT_FALSE(a.simply_relatively_rigid(b));
    a.unfix();
    b.set_fixed_status(KSV3_FT_FREE);
    a.join_set(&set);
    b.join_set(&other_set);
    EXPECT_FALSE(a.simply_relatively_rigid(b));
    b.join_set(&set);
    EXPECT_TRUE(a.simply_relatively_rigid(b));
    b.leave_set();
    EXPECT_FALSE(a.simply_relatively_rigid(b));
}

} // namespace

namespace {

using g_node_eff_reasons = graph_test::g_node_fixture;

// The one entry of a node's effectively-fixed list that pairs it with other.
const KSV3_eff_node* entry_towards(const KSV3_g_node& n, const KSV3_g_node& other)
{
    if (n.eff_list() == nullptr)
        return nullptr;
    const KSV3_eff_node* found = nullptr;
    for (KSV3_node_iter it(n.eff_list()); it.cur() != nullptr; it.next()) {
        const auto* e = static_cast<const KSV3_eff_node*>(it.cur());
        if (e->partner() != nullptr && e->partner()->node() == &other) {
            EXPECT_EQ(found, nullptr) << "two entries towards one node";
            found = e;
        }
    }
    return found;
}

TEST_F(g_node_eff_reasons, AReasonIsOnePairActiveTowardsPassive)
{
    KSV3_g_node& fixed_one = node(KSV3_GT_POINT);
    KSV3_g_node& reason = node(KSV3_GT_PLANE);
    EXPECT_TRUE(fixed_one.add_effectively_fixed_reason(&reason));
    EXPECT_FALSE(fixed_one.add_effectively_fixed_reason(&reason));
    EXPECT_FALSE(reason.add_effectively_fixed_reason(&fixed_one)); // the pair is already there
    ASSERT_EQ(fixed_one.eff_list()->count(), 1);
    ASSERT_EQ(reason.eff_list()->count(), 1);

    const KSV3_eff_node* mine = entry_towards(fixed_one, reason);
    const KSV3_eff_node* theirs = entry_towards(reason, fixed_one);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->partner(), theirs);
    EXPECT_EQ(mine->state(), KSV3_eff_node::active);
    EXPECT_EQ(theirs->state(), KSV3_eff_node::passive);
    const KSV3_ef_status read = theirs->status();
    EXPECT_EQ(read, KSV3_eff_node::passive);
    EXPECT_TRUE(mine->effectively_fixed_active_passive());
    EXPECT_FALSE(theirs->effectively_fixed_active_passive());
}

TEST_F(g_node_eff_reasons, AStackOfReasonsStopsAtANullEntry)
{
    KSV3_g_node& n = node(KSV3_GT_LINE);
    KSV3_g_node& older = node(KSV3_GT_PLANE);
    KSV3_g_node& newer = node(KSV3_GT_PLANE);
    Tarvo::ksv3::zq_stl::stack<KSV3_g_node*, 4> reasons;
    reasons.push(&older);
    reasons.push(nullptr);
    reasons.push(&newer); // walked first
    EXPECT_TRUE(n.add_effectively_fixed_reason(reasons));
    EXPECT_NE(entry_towards(n, newer), nullptr);
    EXPECT_EQ(entry_towards(n, older), nullptr);
    EXPECT_FALSE(n.add_effectively_fixed_reason(reasons));
}

TEST_F(g_node_eff_reasons, ErasingANodeLeavesNoPartnerNamingItsEntries)
{
    KSV3_g_node& n = node(KSV3_GT_POINT);
    KSV3_g_node& gone = node(KSV3_GT_PLANE);
    ASSERT_TRUE(n.add_effectively_fixed_reason(&gone));
    gone.erase();
    ASSERT_EQ(n.eff_list()->count(), 1);
    const auto* left = static_cast<const KSV3_eff_node*>(n.eff_list()->head());
    EXPECT_EQ(left->partner(), nullptr);
    EXPECT_FALSE(left->effectively_fixed_active_passive());
}

} // namespace

namespace {

using g_node_connected_fixed = graph_test::g_node_fixture;

// A cycle start - a - b bonded by distances, searched from start once it is
// fixed; other fixed nodes come in through an active bond, a passive bond,
// the set's own bond and a fellow member of a's set.
TEST_F(g_node_connected_fixed, CountsOtherFixedNodesInReach)
{
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    auto bond = [&](KSV3_g_node& x, KSV3_g_node& y) {
        return new KSV3_d_node(&globals, &x, &y, &dimensions, DISTANCE);
    };
    KSV3_g_node& start = node(KSV3_GT_PLANE);
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& far = node(KSV3_GT_PLANE);
    bond(start, a);
    bond(a, b);
    bond(b, start); // a cycle is walked once

    KSV3_g_node* out = &a;
    EXPECT_FALSE(start.any_connected_fixed()); // not fixed itself
    EXPECT_FALSE(start.one_other_connected_fixed(out));
    EXPECT_EQ(out, nullptr);

    start.fix();
    EXPECT_FALSE(start.any_connected_fixed());
    bond(b, far);
    far.fix();
    EXPECT_TRUE(start.any_connected_fixed());
    EXPECT_TRUE(start.one_other_connected_fixed(out));
    EXPECT_EQ(out, &far);

    // Neither a passive bond nor the set's own bond is crossed.
    KSV3_g_node& behind_passive = node(KSV3_GT_POINT);
    behind_passive.fix();
    bond(a, behind_passive)->end_a()->passify();
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    KSV3_g_node& beyond = node(KSV3_GT_LINE);
    set.add_member(&a);
    bond(set, beyond);
    beyond.fix();
    EXPECT_TRUE(start.one_other_connected_fixed(out));
    EXPECT_EQ(out, &far);

    // A second fixed node reached as a fellow member of a's set.
    KSV3_g_node& member = node(KSV3_GT_LINE);
    set.add_member(&member);
    member.fix();
    EXPECT_TRUE(start.any_connected_fixed());
    EXPECT_FALSE(start.one_other_connected_fixed(out));
    EXPECT_EQ(out, nullptr);
    dimensions.erase_list_members();
}

} // namespace
