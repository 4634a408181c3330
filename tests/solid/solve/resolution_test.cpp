#include "solid/api/ksv3_partition_globals.h"
#include "solid/graph/delayed_resolve.h"
#include "solid/graph/g_node.h"
#include "solid/resolve/bias_heap.h"
#include "solid/resolve/resolve_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/resolvable_node_sorter.h"
#include "solid/solve/solver.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct resolution_fixture : ::testing::Test, solve_test::partition_fixture {
    KSV3_solver solver{&partition, &globals};

    KSV3_g_node* add_fixed()
    {
        auto* node = new KSV3_g_node(&globals, partition.unknown_list());
        node->set_geometry_type(0);
        node->fix();
        return node;
    }
    KSV3_resolve_node* waiting(KSV3_basic_g_node* node, KSV3_resolve_node_list* list, double strong_bias = 0.0)
    {
        KSV3_resolve_case c(node, KSV3_RESOLVE_LEVEL_1);
        c.set_bias(KSV3_RES_BIAS_STRONG, strong_bias);
        return new KSV3_resolve_node(&partition, list, c);
    }
};

TEST_F(resolution_fixture, FixedGeometryIsPlacedInOrderAndTheRestIsUnresolved)
{
    KSV3_g_node* first = add_fixed();
    KSV3_basic_g_node* free_node = add_node(0);
    KSV3_g_node* second = add_fixed();
    // Placement follows the unknown list.
    if (partition.unknown_list()->index(second) < partition.unknown_list()->index(first))
        std::swap(first, second);
    solver.resolve_geometries(0);

    EXPECT_TRUE(partition.resolved());
    EXPECT_TRUE(partition.unknown_list()->empty());
    EXPECT_TRUE(partition.level_res_list()->empty());
    EXPECT_TRUE(partition.level_0_list()->empty());
    EXPECT_EQ(partition.resolved_list()->count(), 2);
    EXPECT_EQ(free_node->owner(), partition.unresolved_list()) << "a node with no resolve case is unresolved";
    // The resolved list keeps the order of placement; the last placed is numbered 1.
    EXPECT_EQ(partition.resolved_list()->head(), first);
    EXPECT_EQ(first->resolve_number(), 2);
    EXPECT_EQ(second->resolve_number(), 1);
    EXPECT_TRUE(first->resolved());
    EXPECT_EQ(partition.balance().constraints, KSV3_constraint_count::not_counted)
        << "an unresolved node leaves the equations uncounted";
}

TEST_F(resolution_fixture, EmptyOrFullyPlacedModelCountsNoEquations)
{
    // Uncounted equations (negative) become 0, and stay 0 when everything is placed.
    solver.resolve_geometries(0);
    EXPECT_TRUE(partition.resolved());
    EXPECT_EQ(partition.balance().constraints, 0);

    add_fixed();
    partition.set_resolution_equations(KSV3_constraint_count::not_counted);
    solver.resolve_geometries(0);
    EXPECT_EQ(partition.balance().constraints, 0);
    EXPECT_EQ(partition.resolved_list()->count(), 1);
}

TEST_F(resolution_fixture, IncrementalPreparePlacesAddedFixedGeometryAlone)
{
    add_fixed();
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    ASSERT_TRUE(partition.computed());

    // A fixed point added since: placed on its own, no preprocessing.
    KSV3_g_node* added = add_fixed();
    {
        KSV3_solver next(&partition, &globals);
        EXPECT_TRUE(next.prepare(true));
    }
    EXPECT_TRUE(partition.resolved());
    EXPECT_TRUE(partition.partial_evaluate());
    EXPECT_EQ(added->owner(), partition.resolved_list());
    EXPECT_EQ(partition.resolved_list()->count(), 2);

    // A free point cannot be placed alone: the full path starts afresh.
    partition.mark_computed();
    KSV3_basic_g_node* free_node = add_node(0);
    {
        KSV3_solver next(&partition, &globals);
        EXPECT_TRUE(next.prepare(true));
    }
    EXPECT_TRUE(partition.pre_processed());
    EXPECT_TRUE(partition.full_evaluate());
    EXPECT_EQ(free_node->owner(), partition.unknown_list());
    EXPECT_EQ(partition.unknown_list()->count(), 3) << "initialisation brought the placed points home";
}

TEST_F(resolution_fixture, MinimumMoveDemotesLevelZeroGeometryToTheLevelOneHeap)
{
    KSV3_resolve_node_heap level_1(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap level_2(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap undesirable(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap biased(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    struct row {
        KSV3_solving_mode mode;
        int level_0;
        std::size_t level_1;
    };
    for (const row r : {row{KSV3_SOLVING_STANDARD, 1, 0}, row{KSV3_SOLVING_MINIMUM_MOVE, 0, 1}}) {
        SCOPED_TRACE(r.mode);
        KSV3_g_node* node = add_fixed();
        solver.set_solving_mode(r.mode);
        solver.empty_unknown_list(false, &level_1, &level_2, &undesirable, &biased);
        EXPECT_EQ(node->owner(), partition.level_res_list());
        EXPECT_EQ(partition.level_0_list()->count(), r.level_0);
        EXPECT_EQ(level_1.size(), r.level_1);
        // Placed from whichever level took it.
        const bool placed = r.level_0 == 1 ? solver.resolve_level_zero(partition.level_0_list())
                                           : solver.resolve_level_n(&level_1, partition.level_1_list(), true);
        EXPECT_TRUE(placed);
        EXPECT_EQ(node->owner(), partition.resolved_list());
        EXPECT_TRUE(level_1.empty());
        EXPECT_TRUE(partition.level_1_list()->empty()) << "a used entry is deleted from its list";
    }
}

TEST_F(resolution_fixture, StaleEntriesAreDeletedUnused)
{
    KSV3_resolve_node_heap heap(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    // The node left the waiting list: its entries are stale.
    KSV3_g_node* node = add_fixed();
    heap.insert(waiting(node, partition.level_1_list()));
    heap.insert(waiting(node, partition.level_1_list(), 1.0));
    EXPECT_FALSE(solver.resolve_level_n(&heap, partition.level_1_list(), true));
    EXPECT_TRUE(heap.empty());
    EXPECT_TRUE(partition.level_1_list()->empty());
    EXPECT_EQ(node->owner(), partition.unknown_list()) << "a stale entry never places its node";

    // A node with no way to be placed is sent to the unresolved list.
    KSV3_basic_g_node* free_node = add_node(0);
    free_node->move_to_list(partition.level_res_list());
    heap.insert(waiting(free_node, partition.level_1_list()));
    EXPECT_FALSE(solver.resolve_level_n(&heap, partition.level_1_list(), true));
    EXPECT_EQ(free_node->owner(), partition.unresolved_list());
}

TEST_F(resolution_fixture, HeapGivesTheBestCaseFirst)
{
    KSV3_resolve_node_heap heap(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_basic_g_node* old_node = add_node(0);
    KSV3_basic_g_node* new_node = add_node(0);
    old_node->set_creation_number(1);
    new_node->set_creation_number(2);
    KSV3_resolve_node* heavy = waiting(old_node, partition.level_1_list(), 2.0);
    KSV3_resolve_node* newer = waiting(new_node, partition.level_1_list());
    KSV3_resolve_node* older = waiting(old_node, partition.level_1_list());
    for (KSV3_resolve_node* entry : {heavy, newer, older})
        heap.insert(entry);
    // The smaller strong bias first; then the older node.
    EXPECT_EQ(heap.remove_top(), older);
    EXPECT_EQ(heap.remove_top(), newer);
    EXPECT_EQ(heap.remove_top(), heavy);
    EXPECT_EQ(heap.remove_top(), nullptr);
    for (KSV3_resolve_node* entry : {heavy, newer, older})
        entry->erase();
    EXPECT_TRUE(partition.level_1_list()->empty());
}

TEST_F(resolution_fixture, SorterRules)
{
    const KSV3_resolvable_node_sorter& sorter = partition.sorter();
    const double resabs = globals.resabs();
    KSV3_basic_g_node* a = add_node(0);
    KSV3_basic_g_node* b = add_node(0);
    a->set_creation_number(1);
    b->set_creation_number(2);
    KSV3_resolve_case ca(a, KSV3_RESOLVE_LEVEL_1);
    KSV3_resolve_case cb(b, KSV3_RESOLVE_LEVEL_1);

    // Biases within resabs are equal.
    cb.set_bias(KSV3_RES_BIAS_WEAK, 0.5 * resabs);
    EXPECT_EQ(sorter.bias_compare(ca, cb, KSV3_RES_BIAS_WEAK), 0);
    cb.set_bias(KSV3_RES_BIAS_WEAK, 2.0 * resabs);
    EXPECT_EQ(sorter.bias_compare(ca, cb, KSV3_RES_BIAS_WEAK), -1);
    EXPECT_EQ(sorter.bias_compare(cb, ca, KSV3_RES_BIAS_WEAK), 1);

    // Index values closer than resnor give no decision; a case without a value never decides.
    const double resnor = globals.resnor();
    EXPECT_EQ(sorter.s_index_compare(KSV3_s_index_data(KSV3_S_INDEX_CASE_4, 1.0),
                                     KSV3_s_index_data(KSV3_S_INDEX_CASE_4, 1.0 + 0.5 * resnor)),
              0);
    EXPECT_EQ(sorter.s_index_compare(KSV3_s_index_data(KSV3_S_INDEX_CASE_5, 2.0),
                                     KSV3_s_index_data(KSV3_S_INDEX_CASE_4, 1.0)),
              1);
    EXPECT_EQ(sorter.s_index_compare(KSV3_s_index_data(KSV3_S_INDEX_CASE_2, 2.0),
                                     KSV3_s_index_data(KSV3_S_INDEX_CASE_4, 1.0)),
              0);

    EXPECT_EQ(KSV3_resolvable_node_sorter::creation_order_compare(*a, *a), 0);
    EXPECT_EQ(KSV3_resolvable_node_sorter::creation_order_compare(*a, *b), 1);

    // Unset depths go last; of two set depths the smaller goes first.
    b->set_depth(3);
    EXPECT_EQ(KSV3_resolvable_node_sorter::depth_compare(cb, ca), 1);
    a->set_depth(2);
    EXPECT_EQ(KSV3_resolvable_node_sorter::depth_compare(ca, cb), 1);
    cb.set_tree_depth(1);
    EXPECT_EQ(KSV3_resolvable_node_sorter::depth_compare(ca, cb), -1) << "a tree depth below the node's counts";

    // Whole comparison: the larger index first in the index-first
    // configuration; in minimum move with positive depths, the depth decides.
    ca.set_s_index(KSV3_s_index_data(KSV3_S_INDEX_CASE_4, 1.0));
    cb.set_s_index(KSV3_s_index_data(KSV3_S_INDEX_CASE_4, 3.0));
    cb.set_tree_depth(-1);
    cb.set_bias(KSV3_RES_BIAS_WEAK, 0.0);
    // Owned by the list, which erases them at the end.
    const KSV3_resolve_node* na = new KSV3_resolve_node(&partition, partition.level_1_list(), ca);
    const KSV3_resolve_node* nb = new KSV3_resolve_node(&partition, partition.level_1_list(), cb);
    EXPECT_EQ(sorter.sort_criterion(na, nb), 1);
    EXPECT_EQ(sorter.sort_criterion(nb, na), -1);
    globals.ksv3_partition_globals()->set_solving_mode(KSV3_SOLVING_MINIMUM_MOVE);
    partition.sorter().new_solving_mode();
    EXPECT_TRUE(sorter.use_depth());
    EXPECT_EQ(sorter.sort_criterion(na, nb), -1) << "depth 2 before depth 3";
    // A set node leads a plain geometry node before the last unfix.
    globals.ksv3_partition_globals()->set_solving_mode(KSV3_SOLVING_STANDARD);
    partition.sorter().new_solving_mode();
    b->set_geometry_type(18);
    EXPECT_EQ(sorter.sort_criterion(na, nb), 1);
    partition.set_post_last_unfix(true);
    EXPECT_EQ(sorter.sort_criterion(na, nb), 1) << "after it, the index decides";
    cb.set_s_index(KSV3_s_index_data(KSV3_S_INDEX_CASE_4, 1.0));
    const KSV3_resolve_node* nc = new KSV3_resolve_node(&partition, partition.level_1_list(), cb);
    EXPECT_EQ(sorter.sort_criterion(na, nc), -1) << "the older node first";
    partition.level_1_list()->erase_list_members();
}

} // namespace

namespace {

TEST(bias_heap, HighestLevelThenSmallestValueFirst)
{
    KSV3_bias_heap heap;
    const KSV3_bias_entry entries[] = {{nullptr, 1, 0.5}, {nullptr, 2, 0.9}, {nullptr, 2, 0.1}, {nullptr, 0, 0.0}};
    for (const KSV3_bias_entry& e : entries)
        heap.add(e);
    const std::vector<std::pair<int, double>> expected = {{2, 0.1}, {2, 0.9}, {1, 0.5}, {0, 0.0}};
    for (const auto& [level, value] : expected) {
        ASSERT_FALSE(heap.empty());
        EXPECT_EQ(heap.top().level, level);
        EXPECT_EQ(heap.top().value, value);
        heap.remove_top();
    }
    EXPECT_TRUE(heap.empty());
}

TEST_F(resolution_fixture, DelayedNodesWaitAgainAndLoseTheirMark)
{
    KSV3_basic_g_node* node = add_node(0);
    node->move_to_list(partition.unresolved_list());
    new KSV3_delayed_resolve(partition.failed_until_drag_release(), node);
    ASSERT_NE(node->delayed_resolve(), nullptr);
    solver.rigid_bd_might_be_resolvable();
    EXPECT_EQ(node->owner(), partition.unknown_list());
    EXPECT_EQ(node->delayed_resolve(), nullptr);
    EXPECT_TRUE(partition.failed_until_drag_release()->empty());
    // Marked once however often asked; a fresh start forgets the marks and
    // the last unfix.
    partition.not_resolvable_until_drag_release(node);
    partition.not_resolvable_until_drag_release(node);
    EXPECT_EQ(partition.failed_until_drag_release()->count(), 1);
    partition.set_post_last_unfix(true);
    partition.initialise(true);
    EXPECT_TRUE(partition.failed_until_drag_release()->empty());
    EXPECT_EQ(node->delayed_resolve(), nullptr);
    EXPECT_FALSE(partition.post_last_unfix());
    // An entry still waiting when the partition goes is erased before its node.
    partition.not_resolvable_until_drag_release(node);
}

} // namespace
