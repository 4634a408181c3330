#include "solid/solve/solver.h"

#include "solid/api/ksv3_partition_globals.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver_factory.h"
#include "solid/solve/solver_stage.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stage = KSV3_i_current_solver_stage::stage;
using seen_list = std::vector<std::pair<stage, KSV3_ds_status>>;

struct solver_fixture : ::testing::Test, solve_test::partition_fixture {
    solve_test::scripted_abort_controller controller{&partition};

    solver_fixture() { partition.set_abort_controller(&controller); }
    ~solver_fixture() override { partition.set_abort_controller(nullptr); }

    // Two points that the solve cannot place yet.
    std::vector<KSV3_basic_g_node*> two_points() { return {add_node(0), add_node(0)}; }
};

TEST_F(solver_fixture, EmptyModelEndsComputedWithoutPreprocessing)
{
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_TRUE(partition.computed());
    EXPECT_TRUE(partition.ever_evaluated());
    EXPECT_FALSE(partition.last_solve_was_aborted());
    // Nothing to solve: no stage before compute is entered. The last
    // question is the abort statistics' at the end of the solve.
    EXPECT_EQ(controller.seen, (seen_list{{stage::started, KSV3_DS_INITIALISED},
                                          {stage::started, KSV3_DS_COMPUTED},
                                          {stage::compute, KSV3_DS_COMPUTED},
                                          {stage::status_compute, KSV3_DS_COMPUTED}}));
    // The solver is gone: nothing registered, no stage.
    EXPECT_EQ(partition.solver_stage(), nullptr);
    EXPECT_EQ(globals.ksv3_partition.solver_globals(), nullptr);
}

TEST_F(solver_fixture, StagesRunInOrderAndUnplacedGeometryIsReported)
{
    const std::vector<KSV3_basic_g_node*> nodes = two_points();
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    // Resolution leaves both points, so the resolve-more loop asks before
    // each of its two further seeks.
    EXPECT_EQ(controller.seen, (seen_list{{stage::started, KSV3_DS_INITIALISED},
                                          {stage::preprocessing, KSV3_DS_PRE_PROCESSED},
                                          {stage::resolving, KSV3_DS_PRE_PROCESSED},
                                          {stage::resolving, KSV3_DS_PRE_PROCESSED},
                                          {stage::resolving, KSV3_DS_RESOLVED},
                                          {stage::compute, KSV3_DS_RESOLVED},
                                          {stage::status_compute, KSV3_DS_COMPUTED}}));
    EXPECT_TRUE(partition.computed());
    EXPECT_EQ(controller.log.n_abort, 7);
    // The counts are taken before the statistics' own question.
    EXPECT_EQ(partition.last_solve_aborted_call_log().n_abort, 6) << "the controller's counts reach the partition";
    for (KSV3_basic_g_node* node : nodes) {
        EXPECT_EQ(node->status(), KSV3_NS_UNRESOLVED);
        EXPECT_EQ(node->output_status(), node->ksv_status());
        EXPECT_EQ(node->owner(), partition.unresolved_list());
    }
    // Resolution sorted both points off the unknown list; the next full
    // solve's initialisation brings them home.
    EXPECT_TRUE(partition.unknown_list()->empty());
    EXPECT_EQ(partition.unresolved_list()->count(), 2);
    EXPECT_TRUE(partition.resolved_list()->empty());
    partition.initialise(true);
    EXPECT_EQ(partition.unknown_list()->count(), 2);
}

TEST_F(solver_fixture, AbortStopsTheSolveWhereItIsAsked)
{
    struct abort_case {
        int abort_from;          // question answered aborted first
        std::size_t questions;   // questions asked in all, the abort statistics' last
        stage aborted_in;        // stage at the first question answered aborted
    };
    const abort_case cases[] = {
        {1, 2, stage::started},       // before anything
        {2, 4, stage::preprocessing}, // after preprocessing, asked again after resolution
        {3, 6, stage::resolving},     // in the resolve-more loop, which stops seeking
        {5, 6, stage::resolving},     // after resolution
        {6, 7, stage::compute},       // in computation
    };
    for (const abort_case& c : cases) {
        SCOPED_TRACE(c.abort_from);
        solve_test::partition_fixture fresh;
        solve_test::scripted_abort_controller aborting(&fresh.partition);
        fresh.partition.set_abort_controller(&aborting);
        KSV3_basic_g_node* node = fresh.add_node(0);
        aborting.abort_from = c.abort_from;
        fresh.partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
        EXPECT_TRUE(fresh.partition.half_cocked());
        EXPECT_TRUE(fresh.partition.last_solve_was_aborted());
        ASSERT_EQ(aborting.seen.size(), c.questions);
        EXPECT_EQ(aborting.seen[static_cast<std::size_t>(c.abort_from - 1)].first, c.aborted_in);
        EXPECT_EQ(node->output_status(), KSV3_G_UNKNOWN) << "no status reaches the host after an abort";
        EXPECT_EQ(fresh.partition.solver_stage(), nullptr);

        // The next request starts again from initialisation and completes.
        aborting.abort_from = 0;
        fresh.partition.reset_abort_statistics();
        fresh.partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
        EXPECT_TRUE(fresh.partition.computed());
        EXPECT_FALSE(fresh.partition.last_solve_was_aborted());
        EXPECT_EQ(node->status(), KSV3_NS_UNRESOLVED);
        EXPECT_NE(node->output_status(), KSV3_G_UNKNOWN);
        EXPECT_EQ(node->output_status(), node->ksv_status());
        fresh.partition.set_abort_controller(nullptr);
    }
}

TEST_F(solver_fixture, HostIsAskedOnlyWhenGeometryIsLeftAfterResolution)
{
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_TRUE(controller.host_asked_in.empty()) << "nothing to place: the host is not asked";

    KSV3_basic_g_node* node = add_node(0);
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_EQ(controller.host_asked_in, (std::vector<stage>{stage::resolving}));
    EXPECT_TRUE(partition.computed());
    EXPECT_EQ(node->status(), KSV3_NS_UNRESOLVED);

    // The host says stop: the solve ends half-cocked after resolution, no
    // stage after it runs and no status is set.
    controller.host_asked_in.clear();
    controller.seen.clear();
    controller.host_says_stop = true;
    const KSV3_g_node_status before = node->output_status();
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_EQ(controller.host_asked_in, (std::vector<stage>{stage::resolving}));
    EXPECT_TRUE(partition.half_cocked());
    EXPECT_TRUE(partition.last_solve_was_aborted());
    EXPECT_EQ(node->output_status(), before);
    for (const auto& [asked_in, status] : controller.seen)
        EXPECT_NE(asked_in, stage::compute) << "computation never starts after the host stopped the solve";
    EXPECT_EQ(node->owner(), partition.unknown_list()) << "unplaced geometry waits for the next solve";

    // The next evaluation resets the controller first, as the evaluation
    // strategies do, and completes once the host lets it.
    controller.host_says_stop = false;
    partition.abort_controller()->reset();
    partition.reset_abort_statistics();
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_TRUE(partition.computed());
}

TEST_F(solver_fixture, FixedGeometryIsReportedFixed)
{
    KSV3_basic_g_node* free_node = add_node(0);
    auto* fixed_node = new KSV3_g_node(&globals, partition.unknown_list());
    fixed_node->fix();
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_EQ(fixed_node->output_status(), KSV3_G_FIXED);
    EXPECT_NE(free_node->output_status(), KSV3_G_FIXED);
    EXPECT_NE(free_node->output_status(), KSV3_G_UNKNOWN);
}

TEST_F(solver_fixture, ReEvaluationIsIncrementalOnlyFromASettledSameModeSolve)
{
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    EXPECT_EQ(partition.re_evaluate(false, KSV3_EVALUATE_STANDARD, 0, nullptr), KSV3_INCREMENTAL);
    EXPECT_TRUE(partition.computed());
    EXPECT_TRUE(partition.partial_evaluate());

    EXPECT_EQ(partition.re_evaluate(false, KSV3_EVALUATE_RELAXATION, 0, nullptr), KSV3_FULL) << "mode changed";
    EXPECT_EQ(partition.last_evaluate_mode(), KSV3_EVALUATE_RELAXATION);
    EXPECT_EQ(partition.re_evaluate(false, KSV3_EVALUATE_RELAXATION, 0, nullptr), KSV3_INCREMENTAL);

    partition.mark_half_cocked();
    EXPECT_EQ(partition.re_evaluate(false, KSV3_EVALUATE_RELAXATION, 0, nullptr), KSV3_FULL) << "half-cocked";

    KSV3_basic_g_node* nodes[1] = {nullptr};
    EXPECT_EQ(partition.re_evaluate(false, KSV3_EVALUATE_RELAXATION, 1, nodes), KSV3_FULL) << "soft references";

    EXPECT_EQ(partition.move_and_evaluate(0, nullptr, KSV3_MOVE_EVAL_STANDARD, nullptr), KSV3_M_AND_E_SOLVED_EXACTLY);
    EXPECT_EQ(partition.re_evaluate(false, KSV3_EVALUATE_STANDARD, 0, nullptr), KSV3_FULL) << "after a move";
    EXPECT_TRUE(partition.computed());

    two_points();
    EXPECT_EQ(partition.re_evaluate(false, KSV3_EVALUATE_STANDARD, 0, nullptr), KSV3_FULL) << "geometry waiting";
    EXPECT_TRUE(partition.computed());
}

TEST_F(solver_fixture, NextReEvaluateTypeAnswersWithoutSolving)
{
    struct type_case {
        void (KSV3_partition::*mark)();
        KSV3_evaluate_mode asked;
        int count;
        KSV3_solve_type expected;
    };
    const type_case cases[] = {
        {&KSV3_partition::mark_computed, KSV3_EVALUATE_STANDARD, 0, KSV3_INCREMENTAL},
        {&KSV3_partition::mark_undone, KSV3_EVALUATE_STANDARD, 0, KSV3_INCREMENTAL},
        {&KSV3_partition::mark_at_previous, KSV3_EVALUATE_STANDARD, 0, KSV3_INCREMENTAL},
        {&KSV3_partition::mark_computed, KSV3_EVALUATE_NO_PROPAGATION, 0, KSV3_FULL},
        {&KSV3_partition::mark_raw, KSV3_EVALUATE_STANDARD, 0, KSV3_FULL},
        {&KSV3_partition::mark_drag_computed, KSV3_EVALUATE_STANDARD, 0, KSV3_FULL},
        {&KSV3_partition::mark_computed, KSV3_EVALUATE_STANDARD, 1, KSV3_FULL},
    };
    KSV3_basic_g_node* nodes[1] = {nullptr};
    for (const type_case& c : cases) {
        (partition.*c.mark)();
        const KSV3_ds_status before = partition.status();
        EXPECT_EQ(partition.next_re_evaluate_type(c.count, nodes, c.asked), c.expected);
        EXPECT_EQ(partition.status(), before);
    }
    EXPECT_FALSE(partition.ever_evaluated());
}

TEST_F(solver_fixture, MoveAndEvaluateOutcomes)
{
    KSV3_m_and_e_outcome outcomes[2] = {KSV3_M_AND_E_SOLVED, KSV3_M_AND_E_SOLVED};
    KSV3_basic_g_node* none[2] = {nullptr, nullptr};

    // A negative count fails without touching anything.
    EXPECT_EQ(partition.move_and_evaluate(-1, none, KSV3_MOVE_EVAL_STANDARD, outcomes), KSV3_M_AND_E_FAILED);
    EXPECT_EQ(outcomes[0], KSV3_M_AND_E_SOLVED);
    EXPECT_TRUE(partition.initialised());
    EXPECT_FALSE(partition.ever_evaluated());

    // Nothing to place: solved exactly, computed, no question asked.
    EXPECT_EQ(partition.move_and_evaluate(2, none, KSV3_MOVE_EVAL_STANDARD, outcomes), KSV3_M_AND_E_SOLVED_EXACTLY);
    EXPECT_EQ(outcomes[0], KSV3_M_AND_E_SOLVED_EXACTLY);
    EXPECT_EQ(outcomes[1], KSV3_M_AND_E_SOLVED_EXACTLY);
    EXPECT_TRUE(partition.computed());
    EXPECT_TRUE(partition.move_and_eval_type());
    // Only the statistics ask, once for the refused move and once here.
    EXPECT_EQ(controller.seen,
              (seen_list{{stage::started, KSV3_DS_INITIALISED}, {stage::started, KSV3_DS_COMPUTED}}));

    // Geometry the solve does not place has not reached its move.
    std::vector<KSV3_basic_g_node*> moved = two_points();
    EXPECT_EQ(partition.move_and_evaluate(2, moved.data(), KSV3_MOVE_EVAL_STANDARD, outcomes), KSV3_M_AND_E_SOLVED);
    EXPECT_EQ(outcomes[0], KSV3_M_AND_E_SOLVED);
    EXPECT_TRUE(moved[1]->a_soft_reference()) << "standard moves number the moved nodes";

    // An abort in preprocessing fails every node. The solve left the points
    // unresolved: without initialising, nothing would wait to be moved.
    partition.initialise(true);
    controller.abort_from = static_cast<int>(controller.seen.size()) + 1;
    EXPECT_EQ(partition.move_and_evaluate(2, moved.data(), KSV3_MOVE_EVAL_MINIMUM_MOVE, outcomes),
              KSV3_M_AND_E_FAILED);
    EXPECT_EQ(outcomes[0], KSV3_M_AND_E_FAILED);
    EXPECT_EQ(outcomes[1], KSV3_M_AND_E_FAILED);
    EXPECT_TRUE(partition.half_cocked());
}

TEST(SolverModes, TablesOfModes)
{
    const std::pair<int, KSV3_solving_mode> drags[] = {
        {KSV3_DRAG_MINIMUM_MOVE, KSV3_SOLVING_MINIMUM_MOVE}, {KSV3_DRAG_MAXIMUM_MOVE, KSV3_SOLVING_MAXIMUM_MOVE},
        {KSV3_DRAG_NO_PROPAGATION, KSV3_SOLVING_NO_PROPAGATION}, {KSV3_DRAG_RELAXATION, KSV3_SOLVING_RELAXATION},
        {17, KSV3_SOLVING_NO_PROPAGATION}};
    for (const auto& [drag, solving] : drags)
        EXPECT_EQ(KSV3_solver::solving_mode_of(static_cast<KSV3_drag_mode>(drag)), solving) << drag;

    struct mode_case {
        KSV3_solving_mode mode;
        KSV3_evaluate_mode evaluate;
        bool rigid_positioning;
    };
    const mode_case modes[] = {
        {KSV3_SOLVING_STANDARD, KSV3_EVALUATE_STANDARD, true},
        {KSV3_SOLVING_MINIMUM_MOVE, KSV3_EVALUATE_STANDARD, false},
        {KSV3_SOLVING_MAXIMUM_MOVE, KSV3_EVALUATE_STANDARD, true},
        {KSV3_SOLVING_RELAXATION, KSV3_EVALUATE_RELAXATION, true},
        {KSV3_SOLVING_NO_PROPAGATION, KSV3_EVALUATE_NO_PROPAGATION, false},
    };
    for (const mode_case& c : modes) {
        EXPECT_EQ(KSV3_solver::evaluate_mode(c.mode), c.evaluate) << c.mode;
        EXPECT_EQ(KSV3_solver::rigid_positioning_mode_of(c.mode), c.rigid_positioning) << c.mode;
    }
    EXPECT_EQ(KSV3_solver::compute_result(-3), 2);
    EXPECT_EQ(KSV3_solver::compute_result(12), 2);
}

TEST_F(solver_fixture, SettingAModeRecordsTheEvaluateModeOnThePartition)
{
    const std::unique_ptr<KSV3_solver> solver = partition.new_solver();
    EXPECT_EQ(globals.ksv3_partition.solver_globals(), solver.get()) << "a live solver is reachable through the globals";
    solver->set_solving_mode(KSV3_MOVE_EVAL_MINIMUM_MOVE);
    EXPECT_TRUE(solver->minimum_move());
    EXPECT_EQ(partition.last_evaluate_mode(), KSV3_EVALUATE_STANDARD);
    solver->set_solving_mode(KSV3_DRAG_RELAXATION);
    EXPECT_TRUE(solver->relaxation_solving());
    EXPECT_EQ(partition.last_evaluate_mode(), KSV3_EVALUATE_RELAXATION);
    solver->set_solving_mode(KSV3_EVALUATE_NO_PROPAGATION);
    EXPECT_TRUE(solver->no_propagation_mode());
    EXPECT_EQ(partition.last_evaluate_mode(), KSV3_EVALUATE_NO_PROPAGATION);
    solver->set_solving_mode(static_cast<KSV3_evaluate_mode>(9));
    EXPECT_TRUE(solver->no_propagation_mode()) << "an unknown mode leaves the mode alone";
}

TEST_F(solver_fixture, UndoTogglesAnEvaluatedPartition)
{
    // Never evaluated: nothing happens.
    partition.mark_computed();
    partition.undo_evaluation(KSV3_UNDO_TO_INITIAL);
    EXPECT_TRUE(partition.computed());

    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    partition.undo_evaluation(KSV3_UNDO_TO_PREVIOUS);
    EXPECT_TRUE(partition.at_previous());
    partition.undo_evaluation(KSV3_UNDO_TO_INITIAL);
    EXPECT_TRUE(partition.undone());
    partition.undo_evaluation(KSV3_UNDO_TO_PREVIOUS);
    EXPECT_TRUE(partition.undone()) << "back to previous on an undone partition changes nothing";
    partition.undo_evaluation(KSV3_UNDO_TO_INITIAL);
    EXPECT_TRUE(partition.computed());

    partition.mark_half_cocked();
    partition.undo_evaluation(KSV3_UNDO_TO_INITIAL);
    EXPECT_TRUE(partition.half_cocked());
}

TEST_F(solver_fixture, PreprocessStopsBeforeResolution)
{
    two_points();
    partition.preprocess();
    EXPECT_TRUE(partition.pre_processed());
    EXPECT_EQ(controller.seen.back().first, stage::preprocessing);
}

} // namespace
