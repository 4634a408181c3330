#include "solid/solve/partition.h"

#include "solve_test_support.h"
#include "solid/graph/basic_g_node.h"

#include <gtest/gtest.h>

namespace {

struct partition_test : ::testing::Test, solve_test::partition_fixture {};

TEST_F(partition_test, StartsInitialisedWithEmptyLists)
{
    EXPECT_TRUE(partition.initialised());
    EXPECT_FALSE(partition.resolved_state());
    EXPECT_FALSE(partition.ever_evaluated());
    EXPECT_EQ(partition.evaluate_state(), 0u);
    // The model size of the default resolutions is 1e-8 / 1e-11 = 1000.
    EXPECT_DOUBLE_EQ(partition.near_wild_box_size(), 1000.0);
    EXPECT_DOUBLE_EQ(partition.wild_box_size(), 10000.0);
}

TEST_F(partition_test, InitialiseBringsEveryNodeHomeOnlyWhenForcedOrNotInitialised)
{
    KSV3_basic_g_node* placed = add_node();
    KSV3_basic_g_node* failed = add_node();
    KSV3_basic_g_node* ignored = add_node();
    KSV3_basic_g_node* waiting = add_node();
    placed->move_to_list(partition.resolved_list());
    failed->move_to_list(partition.unresolved_list());
    ignored->move_to_list(partition.ignore_list());
    partition.add_evaluate_state(KSV3_partition::type_classes_set_bit);

    partition.initialise(false);
    EXPECT_EQ(placed->owner(), partition.resolved_list()) << "an initialised partition is left alone";
    EXPECT_TRUE(partition.evaluate_state() != 0u);

    partition.initialise(true);
    EXPECT_TRUE(partition.resolved_list()->empty());
    EXPECT_TRUE(partition.unresolved_list()->empty());
    EXPECT_TRUE(partition.ignore_list()->empty());
    EXPECT_EQ(partition.unknown_list()->count(), 4);
    EXPECT_EQ(partition.unknown_list()->head(), waiting) << "the nodes that came home follow the waiting ones";
    EXPECT_EQ(partition.evaluate_state(), 0u);

    // A partition that is not initialised resets without force.
    placed->move_to_list(partition.resolved_list());
    partition.mark_computed();
    partition.initialise(false);
    EXPECT_EQ(placed->owner(), partition.unknown_list());
    EXPECT_TRUE(partition.initialised());
}

TEST_F(partition_test, StatusPredicates)
{
    struct status_case {
        void (KSV3_partition::*mark)();
        bool resolved_or_better, resolved_state, drag_computed_or_undone;
    };
    const status_case cases[] = {
        {&KSV3_partition::mark_raw, false, false, false},
        {&KSV3_partition::mark_half_cocked, false, true, false},
        {&KSV3_partition::mark_prepared, false, true, false},
        {&KSV3_partition::mark_pre_processed, false, true, false},
        {&KSV3_partition::mark_resolved, true, true, false},
        {&KSV3_partition::mark_computed, true, true, false},
        {&KSV3_partition::mark_drag_computed, true, true, true},
        {&KSV3_partition::mark_undone, true, true, false},
        {&KSV3_partition::mark_drag_undone, true, true, true},
        {&KSV3_partition::mark_at_previous, true, true, false},
    };
    for (const status_case& c : cases) {
        (partition.*c.mark)();
        SCOPED_TRACE(partition.status());
        EXPECT_EQ(partition.resolved_or_better(), c.resolved_or_better);
        EXPECT_EQ(partition.resolved_state(), c.resolved_state);
        EXPECT_EQ(partition.drag_computed_or_undone(), c.drag_computed_or_undone);
    }
}

TEST_F(partition_test, EvaluationTypePredicates)
{
    struct type_case {
        KSV3_eval_type type;
        bool full, partial, partial_or_re, full_drag, dragging, move, first_compute;
    };
    const type_case cases[] = {
        {KSV3_EVAL_FULL, true, false, false, false, false, false, true},
        {KSV3_EVAL_PREPARING, false, false, true, false, false, false, false},
        {KSV3_EVAL_PARTIAL, false, true, true, false, false, false, false},
        {KSV3_EVAL_FULL_DRAG, false, false, false, true, true, false, true},
        {KSV3_EVAL_DRAG, false, false, false, false, true, false, false},
        {KSV3_EVAL_MOVE_AND_EVALUATE, false, false, false, false, false, true, false},
    };
    for (const type_case& c : cases) {
        partition.set_evaluation_type(c.type);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(partition.full_evaluate(), c.full);
        EXPECT_EQ(partition.partial_evaluate(), c.partial);
        EXPECT_EQ(partition.partial_or_re_evaluation(), c.partial_or_re);
        EXPECT_EQ(partition.full_drag_evaluate(), c.full_drag);
        EXPECT_EQ(partition.dragging(), c.dragging);
        EXPECT_EQ(partition.move_and_eval_type(), c.move);
        EXPECT_EQ(partition.first_compute(), c.first_compute);
    }
}

TEST_F(partition_test, ToggleWithStartAndInter)
{
    struct toggle_case {
        void (KSV3_partition::*mark)();
        KSV3_ds_status with_start;
        KSV3_ds_status with_inter;
    };
    const toggle_case cases[] = {
        {&KSV3_partition::mark_computed, KSV3_DS_UNDONE, KSV3_DS_AT_PREVIOUS},
        {&KSV3_partition::mark_undone, KSV3_DS_COMPUTED, KSV3_DS_UNDONE},
        {&KSV3_partition::mark_drag_computed, KSV3_DS_DRAG_UNDONE, KSV3_DS_DRAG_COMPUTED},
        {&KSV3_partition::mark_drag_undone, KSV3_DS_DRAG_COMPUTED, KSV3_DS_DRAG_UNDONE},
        {&KSV3_partition::mark_at_previous, KSV3_DS_UNDONE, KSV3_DS_AT_PREVIOUS},
        {&KSV3_partition::mark_resolved, KSV3_DS_UNDONE, KSV3_DS_RESOLVED},
        {&KSV3_partition::mark_half_cocked, KSV3_DS_UNDONE, KSV3_DS_HALF_COCKED},
        {&KSV3_partition::mark_prepared, KSV3_DS_DRAG_UNDONE, KSV3_DS_PREPARED},
        {&KSV3_partition::mark_raw, KSV3_DS_DRAG_UNDONE, KSV3_DS_RAW},
    };
    for (const toggle_case& c : cases) {
        (partition.*c.mark)();
        SCOPED_TRACE(partition.status());
        partition.toggle_with_start();
        EXPECT_EQ(partition.status(), c.with_start);
        (partition.*c.mark)();
        partition.toggle_with_inter();
        EXPECT_EQ(partition.status(), c.with_inter);
    }
    partition.initialise(true);
    partition.toggle_with_start();
    EXPECT_TRUE(partition.initialised());
}

TEST_F(partition_test, EvaluateStateBitsAndCounters)
{
    partition.add_evaluate_state(KSV3_partition::incremental_bit);
    EXPECT_FALSE(partition.incremental_fopa());
    partition.add_evaluate_state(KSV3_partition::in_fopa_bit | KSV3_partition::in_resolving_bit);
    EXPECT_TRUE(partition.incremental_fopa());
    EXPECT_TRUE(partition.in_resolving());
    partition.remove_evaluate_state(KSV3_partition::incremental_bit);
    EXPECT_FALSE(partition.incremental_fopa());
    EXPECT_TRUE(partition.in_resolving());

    EXPECT_EQ(partition.next_equal_size_class(), 1);
    EXPECT_EQ(partition.next_equal_size_class(), 2);
    partition.set_reason_for_exit(3);
    EXPECT_TRUE(partition.early_ksv_termination());
    partition.add_to_degree_of_singularity(2);
    partition.reset_flags_and_ints();
    EXPECT_FALSE(partition.early_ksv_termination());
    EXPECT_EQ(partition.degree_of_singularity(), 0);
}

TEST_F(partition_test, SolveSignatureCountsTheLastSolve)
{
    EXPECT_EQ(partition.solve_signature()[0], 8);
    for (int i = 0; i < 2; ++i)
        new KSV3_basic_g_node(&globals, partition.unresolved_list());
    new KSV3_basic_g_node(&globals, partition.dormant_list());
    partition.add_to_degree_of_singularity(3);
    partition.increment_not_resolvable_subdiagrams();
    partition.update_solve_signature();
    const KSV3_partition::solve_signature_record& signature = partition.solve_signature();
    EXPECT_EQ(signature[8], 3);
    EXPECT_EQ(signature[9], 1);
    EXPECT_EQ(signature[14], 2) << "unresolved geometry";
    EXPECT_EQ(signature[15], 1) << "dormant geometry";
    EXPECT_EQ(signature[16], 0) << "no user dimensions";
    EXPECT_EQ(signature[0], 8) << "entries not counted here are left alone";
    EXPECT_EQ(signature[10], 0);
}

TEST_F(partition_test, OutputStatusesAreRecordedAndRestored)
{
    EXPECT_EQ(partition.worst_status(), KSV3_D_SOLVED) << "nothing to be worse than solved";
    KSV3_basic_g_node* node = add_node(0);
    node->set_output_status(KSV3_G_WELL_DEFINED);
    partition.record_previous_output_statuses();
    node->set_output_status(KSV3_G_OVER_DEFINED);
    partition.restore_previous_output_statuses();
    EXPECT_EQ(node->output_status(), KSV3_G_WELL_DEFINED);

    EXPECT_TRUE(partition.cache_locking_disabled()) << "an initialised partition";
    partition.mark_computed();
    EXPECT_FALSE(partition.cache_locking_disabled());
    partition.set_cache_update_status(5);
    EXPECT_EQ(partition.get_cache_update_status(), 5);
}

} // namespace
