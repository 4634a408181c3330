#include "solid/foundation/abort_phase.h"
#include "solid/foundation/idimsys_abort_controller.h"
#include "solid/foundation/last_chance_abort_controller.h"
#include "solid/foundation/subdiagram_abort_controller.h"

#include "tests/solid/foundation/abort_test_support.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using test_support::fixed_abortability;
using test_support::fixed_stage;
using test_support::scripted_abort_frustum;
using test_support::scripted_vkt_information;

// A partition with its application pointer, host call-backs and controller.
struct partition_fixture {
    partition_fixture() : controller(&application, &frustum) {}

    int host_object = 0;
    void* application = &host_object;
    scripted_abort_frustum frustum;
    KSV3_idimsys_abort_controller controller;
    KSV3_idimsys_abort_controller* slot = &controller;
};

// Runs one phase of the request on the controller as a caller would.
template <class Controller> void run_phase(Controller& controller, const KSV3_abort_phase_request& request)
{
    auto phase = controller.create_abort_phase(request);
    phase->enter();
    phase->exit();
}

KSV3_abort_phase_request request_of(KSV3_abort_phase_type type, const matrix* m)
{
    KSV3_abort_phase_request request;
    request.type = type;
    request.matrix = m;
    return request;
}

TEST(IdimsysAbortController, ContinueQuestionsSetAbortedAndCount)
{
    partition_fixture p;
    EXPECT_FALSE(p.controller.generic_user_query());
    EXPECT_EQ(p.controller.get_aborted_call_log().n_abort, 0);
    ASSERT_EQ(p.frustum.continues.size(), 1u);
    EXPECT_EQ(p.frustum.continues[0], KSV3_ABORT);
    EXPECT_EQ(p.frustum.applications[0], p.application); // read afresh from its location

    p.frustum.continue_answer = KSV3_ABORT_NOW;
    EXPECT_TRUE(p.controller.generic_user_query());
    EXPECT_TRUE(p.controller.aborted());
    EXPECT_FALSE(p.controller.intensive_aborted());
    EXPECT_EQ(p.controller.get_aborted_call_log().n_abort, 1);
    // Once aborted this level asks no more.
    EXPECT_TRUE(p.controller.overdefined_regions_user_query());
    EXPECT_EQ(p.frustum.continues.size(), 2u);

    p.controller.reset();
    EXPECT_FALSE(p.controller.aborted());
    EXPECT_EQ(p.controller.get_aborted_call_log().n_abort, 0);
}

TEST(IdimsysAbortController, OverdefinedAnyIsAskedUntilTheFirstLater)
{
    partition_fixture p;
    EXPECT_FALSE(p.controller.overdefined_any_user_query());
    EXPECT_FALSE(p.controller.overdefined_any_user_query());
    EXPECT_EQ(p.frustum.continues.size(), 1u);
    EXPECT_FALSE(p.controller.overdefined_regions_user_query());
    EXPECT_FALSE(p.controller.overdefined_regions_user_query());
    EXPECT_EQ(p.frustum.continues.size(), 3u);

    p.controller.reset();
    p.frustum.continue_answer = KSV3_ABORT_NOW;
    EXPECT_TRUE(p.controller.overdefined_any_user_query());
    EXPECT_EQ(p.frustum.continues.back(), KSV3_ABORT_OVERDEFINED_ANY);
    EXPECT_EQ(p.controller.get_aborted_call_log().n_overdefined_any, 1);
    p.controller.reset();
    EXPECT_TRUE(p.controller.overdefined_regions_user_query());
    EXPECT_EQ(p.controller.get_aborted_call_log().n_overdefined_regions, 1);
}

TEST(SubdiagramAbortController, BudgetDecidesWhichQuestionIsAsked)
{
    struct Case {
        const char* name;
        double effort;
        KSV3_abort_response answer;
        bool stop, aborted, intensive;
        double effort_after;
        bool asked_size;
    };
    const Case cases[] = {
        {"at budget, later", 860000.0, KSV3_ABORT_LATER, false, false, false, 860000.0, false},
        {"at budget, now", 860000.0, KSV3_ABORT_NOW, true, true, true, 860000.0, false},
        {"over budget, later", 860001.0, KSV3_ABORT_LATER, false, false, false, 0.0, true},
        {"over budget, now", 860001.0, KSV3_ABORT_NOW, true, false, true, 860001.0, true},
    };
    for (const auto& c : cases) {
        partition_fixture p;
        p.frustum.continue_answer = p.frustum.stop_answer = c.answer;
        KSV3_subdiagram_abort_controller sub(&p.slot);
        sub.set_effort(c.effort);
        EXPECT_EQ(sub.numeric_user_query(), c.stop) << c.name;
        EXPECT_EQ(p.controller.aborted(), c.aborted) << c.name;
        EXPECT_EQ(p.controller.intensive_aborted(), c.intensive) << c.name;
        EXPECT_EQ(sub.effort(), c.effort_after) << c.name;
        EXPECT_EQ(sub.effort_budget(), 860000.0) << c.name;
        EXPECT_EQ(p.frustum.stops.size(), c.asked_size ? 1u : 0u) << c.name;
        EXPECT_EQ(p.frustum.continues.size(), c.asked_size ? 0u : 1u) << c.name;
        EXPECT_EQ(p.controller.get_aborted_call_log().n_numerical_size, c.asked_size && c.stop ? 1 : 0) << c.name;
        // After numerical work stopped, the query answers at once.
        if (c.stop) {
            EXPECT_TRUE(sub.numeric_user_query()) << c.name;
            EXPECT_TRUE(sub.generic_user_query()) << c.name;
            EXPECT_EQ(p.frustum.continues.size() + p.frustum.stops.size(), 1u) << c.name;
        }
    }
}

TEST(SubdiagramAbortController, BudgetGrowsWithHarderWork)
{
    partition_fixture p;
    KSV3_subdiagram_abort_controller sub(&p.slot);
    sub.try_harder();
    EXPECT_EQ(sub.effort_budget(), 990000.0);
    sub.biasing_pass();
    EXPECT_EQ(sub.effort_budget(), 1850000.0);
    sub.inequalities();
    EXPECT_EQ(sub.effort_budget(), 1850000.0 + 3.47e8);
    sub.add_effort(5.0);
    sub.reset_for_resolve();
    EXPECT_EQ(sub.effort(), 0.0);
}

TEST(SubdiagramAbortController, PhasesCountTheirEffort)
{
    partition_fixture p;
    const matrix ten_by_three(10, 3), five_by_four(5, 4);
    struct Case {
        const char* name;
        KSV3_abort_phase_type type;
        const matrix* m;
        bool active;
        double effort;
    };
    const Case cases[] = {
        {"rank", KSV3_MATRIX_RANK_PHASE, &ten_by_three, true, 100.0},
        {"degenerate linear", KSV3_DEGENERATE_LINEAR_PHASE, &ten_by_three, true, 100.0},
        {"simplex", KSV3_SIMPLEX_PHASE, &five_by_four, true, 5.0 * 4.0 * 4.0},
        {"general linear is not counted here", KSV3_GENERAL_LINEAR_PHASE, &ten_by_three, false, 0.0},
        {"last chance is not counted here", KSV3_LAST_CHANCE_PHASE, nullptr, false, 0.0},
        {"subdiagram solver is not counted here", KSV3_SUBDIAGRAM_SOLVER_PHASE, nullptr, false, 0.0},
    };
    for (const auto& c : cases) {
        KSV3_subdiagram_abort_controller sub(&p.slot);
        auto phase = sub.create_abort_phase(request_of(c.type, c.m));
        EXPECT_EQ(phase->active(), c.active) << c.name;
        phase->enter();
        phase->exit();
        EXPECT_EQ(sub.effort(), c.effort) << c.name;
    }
}

TEST(SubdiagramAbortController, ExpectedRanksAreCountedOnce)
{
    partition_fixture p;
    KSV3_subdiagram_abort_controller sub(&p.slot);
    const matrix ten_rows(10, 2);
    auto expect = sub.create_abort_phase(request_of(KSV3_EXPECT_MATRIX_RANKS_PHASE, &ten_rows));
    auto* ranks = dynamic_cast<KSV3_i_expect_matrix_ranks_abort_phase*>(expect.get());
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(ranks->expected_ranks(), 0);
    expect->enter();
    ranks->expect_n(4);
    EXPECT_EQ(ranks->expected_ranks(), 4);
    EXPECT_EQ(sub.effort(), 400.0);
    run_phase(sub, request_of(KSV3_MATRIX_RANK_PHASE, &ten_rows));
    EXPECT_EQ(sub.effort(), 400.0);
    expect->exit();
    run_phase(sub, request_of(KSV3_MATRIX_RANK_PHASE, &ten_rows));
    EXPECT_EQ(sub.effort(), 500.0);
}

TEST(SubdiagramAbortController, StandAloneControllerFollowsTheSlot)
{
    partition_fixture p;
    KSV3_subdiagram_abort_controller sub(&p.slot);
    KSV3_idimsys_abort_controller replacement(&p.application, &p.frustum);
    p.slot = &replacement;
    sub.abort_intensive();
    EXPECT_TRUE(replacement.intensive_aborted());
    EXPECT_FALSE(p.controller.intensive_aborted());
    replacement.abort();
    EXPECT_TRUE(sub.aborted());
}

TEST(LastChanceAbortController, ThresholdFromTheMultiplierAtConstruction)
{
    partition_fixture p;
    fixed_stage stage;
    struct Case {
        int multiplier;
        double threshold;
    };
    const Case cases[] = {{1, 200000.0},
                          {3, 600000.0},
                          {0, std::numeric_limits<double>::max()},
                          {-2, std::numeric_limits<double>::max()}};
    for (const auto& c : cases) {
        p.controller.set_last_chance_threshold_multiplier(c.multiplier);
        KSV3_last_chance_abort_controller last_chance(p.controller, stage);
        EXPECT_EQ(last_chance.threshold(), c.threshold) << c.multiplier;
        p.controller.set_last_chance_threshold_multiplier(7);
        EXPECT_EQ(last_chance.threshold(), c.threshold) << c.multiplier;
    }
}

TEST(LastChanceAbortController, SizeQuestionAtTheThreshold)
{
    struct Case {
        const char* name;
        KSV3_i_current_solver_stage::stage stage;
        double effort;
        KSV3_abort_response answer;
        bool asked, stop;
        KSV3_abort_code code;
    };
    const Case cases[] = {
        {"below threshold", KSV3_i_current_solver_stage::compute, 199999.0, KSV3_ABORT_NOW, false, false,
         KSV3_ABORT_SOLVE_SIZE},
        {"at threshold, now", KSV3_i_current_solver_stage::compute, 200000.0, KSV3_ABORT_NOW, true, true,
         KSV3_ABORT_SOLVE_SIZE},
        {"status compute", KSV3_i_current_solver_stage::status_compute, 300000.0, KSV3_ABORT_NOW, true, true,
         KSV3_ABORT_STATUS_CALC_SIZE},
        {"at threshold, later", KSV3_i_current_solver_stage::compute, 200000.0, KSV3_ABORT_LATER, true, false,
         KSV3_ABORT_SOLVE_SIZE},
    };
    for (const auto& c : cases) {
        partition_fixture p;
        p.frustum.stop_answer = c.answer;
        fixed_stage stage;
        stage.value = c.stage;
        KSV3_last_chance_abort_controller last_chance(p.controller, stage);
        last_chance.subdiagram_controller().set_effort(c.effort);
        p.controller.set_last_chance_effort(c.effort);
        EXPECT_EQ(last_chance.solve_or_status_calc_user_query(), c.stop) << c.name;
        ASSERT_EQ(p.frustum.stops.size(), c.asked ? 1u : 0u) << c.name;
        if (!c.asked)
            continue;
        EXPECT_EQ(p.frustum.stops[0], c.code) << c.name;
        EXPECT_EQ(last_chance.last_chance_aborted(), c.stop) << c.name;
        EXPECT_EQ(p.controller.last_chance_aborted(), c.stop) << c.name;
        if (!c.stop) {
            // "Later" starts the count again, here and at the partition.
            EXPECT_EQ(last_chance.subdiagram_controller().effort(), 0.0) << c.name;
            EXPECT_EQ(p.controller.last_chance_effort(), 0.0) << c.name;
        } else {
            // Once aborted, the question answers without asking.
            EXPECT_TRUE(last_chance.solve_or_status_calc_user_query()) << c.name;
            EXPECT_EQ(p.frustum.stops.size(), 1u) << c.name;
        }
    }
}

TEST(LastChanceAbortController, SmallFirstPassIsMeasuredOnItsOwn)
{
    struct Case {
        int size;
        bool asked_during_pass;
        double effort_after;
    };
    // 199500 counted before; a pass of size s adds 3 s^2. A first pass of
    // size 16 counts its 768 alone, so no question while it runs, and the
    // 199500 is added back afterwards; size 17 adds 867 on top and reaches
    // the threshold of 200000 at once.
    const Case cases[] = {{16, false, 199500.0 + 768.0}, {17, true, 199500.0 + 867.0}};
    for (const auto& c : cases) {
        partition_fixture p;
        fixed_stage stage;
        p.controller.set_last_chance_effort(199500.0);
        KSV3_last_chance_abort_controller last_chance(p.controller, stage);
        EXPECT_EQ(last_chance.subdiagram_controller().effort(), 199500.0);
        KSV3_abort_phase_request request;
        request.type = KSV3_LAST_CHANCE_PHASE;
        request.pass = 1;
        request.size = c.size;
        auto phase = last_chance.create_abort_phase(request);
        auto* pass = dynamic_cast<KSV3_i_last_chance_abort_phase*>(phase.get());
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(pass->size(), c.size);
        phase->enter();
        last_chance.solve_or_status_calc_user_query();
        EXPECT_EQ(p.frustum.stops.size(), c.asked_during_pass ? 1u : 0u) << c.size;
        phase->exit();
        if (!c.asked_during_pass) {
            EXPECT_EQ(last_chance.subdiagram_controller().effort(), c.effort_after) << c.size;
            EXPECT_EQ(p.controller.last_chance_effort(), 199500.0) << c.size;
            last_chance.solve_or_status_calc_user_query(); // now past the threshold
            EXPECT_EQ(p.frustum.stops.size(), 1u) << c.size;
        }
    }
}

TEST(LastChanceAbortController, EffortCarriesToTheNextController)
{
    partition_fixture p;
    fixed_stage stage;
    KSV3_abort_phase_request request;
    request.type = KSV3_LAST_CHANCE_PHASE;
    request.pass = 2;
    request.size = 30;
    request.reduction = 5;
    {
        KSV3_last_chance_abort_controller first(p.controller, stage);
        run_phase(first, request);
        EXPECT_EQ(first.subdiagram_controller().effort(), 3.0 * 25 * 25);
        first.update_after_solve();
    }
    EXPECT_EQ(p.controller.last_chance_effort(), 1875.0);
    KSV3_last_chance_abort_controller second(p.controller, stage);
    EXPECT_EQ(second.subdiagram_controller().effort(), 1875.0);
    p.controller.reset_for_computation();
    EXPECT_EQ(p.controller.last_chance_effort(), 0.0);
}

TEST(LastChanceAbortController, CountsGeneralLinearAndDelegatesTheRest)
{
    partition_fixture p;
    fixed_stage stage;
    KSV3_last_chance_abort_controller last_chance(p.controller, stage);
    const matrix six_rows(6, 6);
    auto general = last_chance.create_abort_phase(request_of(KSV3_GENERAL_LINEAR_PHASE, &six_rows));
    EXPECT_NE(dynamic_cast<KSV3_i_general_linear_abort_phase*>(general.get()), nullptr);
    general->enter();
    EXPECT_EQ(last_chance.subdiagram_controller().effort(), 36.0);
    run_phase(last_chance, request_of(KSV3_SIMPLEX_PHASE, &six_rows));
    EXPECT_EQ(last_chance.subdiagram_controller().effort(), 36.0 + 216.0);
    EXPECT_FALSE(last_chance.numeric_user_query());
    EXPECT_TRUE(p.frustum.stops.empty());
    last_chance.inequalities();
    EXPECT_EQ(last_chance.threshold(), 200000.0 + 3.47e8);
    EXPECT_EQ(last_chance.subdiagram_controller().effort_budget(), 860000.0 + 3.47e8);
    last_chance.abort_intensive();
    EXPECT_TRUE(p.controller.intensive_aborted());
}

TEST(LastChanceAbortController, NoSubdiagramVariantStopsOnlyInsideAbortableSolvers)
{
    for (const bool abortable : {false, true}) {
        partition_fixture p;
        p.frustum.stop_answer = KSV3_ABORT_NOW;
        fixed_stage stage;
        KSV3_no_subdiagram_nr_last_chance_abort_controller last_chance(p.controller, stage);
        last_chance.subdiagram_controller().set_effort(250000.0);
        EXPECT_FALSE(last_chance.solve_or_status_calc_user_query()) << abortable;
        EXPECT_TRUE(p.frustum.stops.empty()) << abortable;

        const fixed_abortability ability(abortable);
        KSV3_abort_phase_request request;
        request.type = KSV3_SUBDIAGRAM_SOLVER_PHASE;
        request.abortability = &ability;
        auto phase = last_chance.create_abort_phase(request);
        auto* solver = dynamic_cast<KSV3_i_subdiagram_solver_abort_phase*>(phase.get());
        ASSERT_NE(solver, nullptr);
        EXPECT_EQ(solver->abortable(), abortable);
        phase->enter();
        EXPECT_EQ(last_chance.solve_or_status_calc_user_query(), abortable);
        EXPECT_EQ(last_chance.last_chance_aborted(), abortable);
        phase->exit();
        EXPECT_FALSE(last_chance.last_chance_aborted());
        EXPECT_EQ(p.controller.last_chance_aborted(), abortable);
    }
}

TEST(VktClassicAbortController, AssemblyComponentAnswersInstead)
{
    void* application = nullptr;
    scripted_abort_frustum frustum;
    scripted_vkt_information information;
    information.frustum.stop_answer = KSV3_ABORT_NOW;
    frustum.continue_answer = frustum.stop_answer = KSV3_ABORT_NOW;
    KSV3_vkt_classic_idimsys_abort_controller controller(&application, &frustum, &information);
    KSV3_idimsys_abort_controller* slot = &controller;

    EXPECT_FALSE(controller.generic_user_query());
    EXPECT_FALSE(controller.overdefined_any_user_query());
    EXPECT_FALSE(controller.overdefined_regions_user_query());
    EXPECT_TRUE(frustum.continues.empty());

    fixed_stage stage;
    KSV3_last_chance_abort_controller last_chance(controller, stage);
    last_chance.subdiagram_controller().set_effort(200000.0);
    EXPECT_TRUE(last_chance.solve_or_status_calc_user_query());
    EXPECT_TRUE(frustum.stops.empty());
    EXPECT_EQ(controller.get_aborted_call_log().n_solve_size, 0);

    KSV3_subdiagram_abort_controller sub(&slot);
    sub.set_effort(1e6);
    EXPECT_TRUE(sub.numeric_user_query());
    ASSERT_EQ(information.frustum.stops.size(), 1u);
    EXPECT_EQ(information.frustum.stops[0], KSV3_ABORT_NUMERICAL_SIZE);
    EXPECT_TRUE(information.abort_numerics);
    EXPECT_TRUE(frustum.stops.empty());
    EXPECT_EQ(controller.get_aborted_call_log().n_numerical_size, 1);
    EXPECT_TRUE(controller.intensive_aborted());
    EXPECT_FALSE(controller.aborted());
}

} // namespace
