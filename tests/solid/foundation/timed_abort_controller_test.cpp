#include "solid/foundation/timed_abort_controller.h"

#include "solid/foundation/abort_call_handler.h"
#include "solid/foundation/abort_phase.h"
#include "solid/foundation/idimsys_abort_controller.h"
#include "solid/foundation/last_chance_abort_controller.h"
#include "solid/foundation/subdiagram_abort_controller.h"
#include "solid/solve/event_timer.h"

#include "tests/solid/foundation/abort_test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using test_support::fixed_abortability;
using test_support::fixed_stage;
using test_support::scripted_abort_frustum;

// The records of the timer, each split at its commas, with the time dropped.
std::vector<std::vector<std::string>> records_of(const KSV3_event_timer& timer)
{
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(timer.text());
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, ',');)
            fields.push_back(field);
        EXPECT_GE(fields.size(), 3u) << line;
        EXPECT_EQ(fields[0], "$") << line;
        fields.erase(fields.begin() + 2); // the time
        fields.erase(fields.begin());
        records.push_back(fields);
    }
    return records;
}

std::vector<std::string> names_of(const KSV3_event_timer& timer)
{
    std::vector<std::string> names;
    for (const auto& r : records_of(timer))
        names.push_back(r[0]);
    return names;
}

TEST(TimedAbortController, IdimsysAnswersAsTheWrappedOneAndRecordsEachCall)
{
    // Two identical partitions, one controller timed: every answer must agree.
    void* application = nullptr;
    scripted_abort_frustum frustum_plain, frustum_timed;
    frustum_plain.continue_answer = frustum_timed.continue_answer = KSV3_ABORT_NOW;
    KSV3_idimsys_abort_controller plain(&application, &frustum_plain);
    KSV3_event_timer timer;
    KSV3_timed_idimsys_abort_controller timed(
        std::make_unique<KSV3_idimsys_abort_controller>(&application, &frustum_timed), timer);

    std::vector<std::string> expected;
    auto same = [&](const char* name, bool a, bool b) {
        EXPECT_EQ(a, b) << name;
        expected.push_back(std::string("KSV3_i_idimsys_abort_controller::") + name);
    };
    same("aborted", plain.aborted(), timed.aborted());
    same("overdefined_any_user_query", plain.overdefined_any_user_query(), timed.overdefined_any_user_query());
    same("intensive_aborted", plain.intensive_aborted(), timed.intensive_aborted());
    plain.reset();
    timed.reset();
    expected.push_back("KSV3_i_idimsys_abort_controller::reset");
    same("generic_user_query", plain.generic_user_query(), timed.generic_user_query());
    same("overdefined_regions_user_query", plain.overdefined_regions_user_query(),
         timed.overdefined_regions_user_query());
    EXPECT_EQ(plain.get_aborted_call_log().n_abort, timed.get_aborted_call_log().n_abort);
    expected.push_back("KSV3_i_idimsys_abort_controller::get_aborted_call_log");
    plain.abort();
    timed.abort();
    plain.reset_for_computation();
    timed.reset_for_computation();
    plain.reset_for_jiggled_computation();
    timed.reset_for_jiggled_computation();
    timed.set_last_chance_threshold_multiplier(2);
    for (const char* name :
         {"abort", "reset_for_computation", "reset_for_jiggled_computation", "set_last_chance_threshold_multiplier"})
        expected.push_back(std::string("KSV3_i_idimsys_abort_controller::") + name);
    EXPECT_EQ(names_of(timer), expected);
    EXPECT_EQ(frustum_plain.continues, frustum_timed.continues);
}

TEST(TimedAbortController, SubdiagramPhasesAreWrappedByKind)
{
    void* application = nullptr;
    scripted_abort_frustum frustum;
    KSV3_idimsys_abort_controller partition(&application, &frustum);
    KSV3_idimsys_abort_controller* slot = &partition;
    auto inner = std::make_unique<KSV3_subdiagram_abort_controller>(&slot);
    KSV3_subdiagram_abort_controller& sub = *inner;
    KSV3_event_timer timer;
    KSV3_timed_subdiagram_abort_controller timed(std::move(inner), timer);

    // A type the subdiagram controller does not count: a null phase and no phase records.
    const fixed_abortability ability(true);
    KSV3_abort_phase_request solver;
    solver.type = KSV3_SUBDIAGRAM_SOLVER_PHASE;
    solver.abortability = &ability;
    auto null_phase = timed.create_abort_phase(solver);
    EXPECT_FALSE(null_phase->active());
    null_phase->enter();
    null_phase->exit();
    EXPECT_EQ(names_of(timer), std::vector<std::string>{"KSV3_i_subdiagram_abort_controller::create_abort_phase"});

    const matrix seven_rows(7, 2);
    KSV3_abort_phase_request expect;
    expect.type = KSV3_EXPECT_MATRIX_RANKS_PHASE;
    expect.matrix = &seven_rows;
    auto phase = timed.create_abort_phase(expect);
    auto* ranks = dynamic_cast<KSV3_i_expect_matrix_ranks_abort_phase*>(phase.get());
    ASSERT_NE(ranks, nullptr);
    phase->enter();
    ranks->expect_n(3);
    EXPECT_EQ(ranks->expected_ranks(), 3);
    phase->exit();
    EXPECT_EQ(sub.effort(), 3.0 * 49.0);
    const auto records = records_of(timer);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[2], (std::vector<std::string>{"KSV3_i_expect_matrix_ranks_abort_phase::enter", "7"}));
    EXPECT_EQ(records[3], (std::vector<std::string>{"KSV3_i_expect_matrix_ranks_abort_phase::expect_n", "3"}));
    EXPECT_EQ(records[4], (std::vector<std::string>{"KSV3_i_expect_matrix_ranks_abort_phase::exit"}));

    // The timed controller answers as the one it wraps.
    sub.set_effort(1e6);
    EXPECT_FALSE(timed.numeric_user_query());
    EXPECT_EQ(sub.effort(), 0.0);
    EXPECT_EQ(frustum.stops.size(), 1u);
    EXPECT_EQ(names_of(timer).back(), "KSV3_i_subdiagram_abort_controller::numeric_user_query");
}

TEST(TimedAbortController, LastChanceRecordsPassAndRemainingSize)
{
    void* application = nullptr;
    scripted_abort_frustum frustum;
    KSV3_idimsys_abort_controller partition(&application, &frustum);
    fixed_stage stage;
    auto inner = std::make_unique<KSV3_last_chance_abort_controller>(partition, stage);
    KSV3_last_chance_abort_controller& last_chance = *inner;
    KSV3_event_timer timer;
    KSV3_timed_last_chance_abort_controller timed(std::move(inner), timer);

    KSV3_abort_phase_request pass;
    pass.type = KSV3_LAST_CHANCE_PHASE;
    pass.pass = 2;
    pass.size = 30;
    pass.reduction = 5;
    auto phase = timed.create_abort_phase(pass);
    EXPECT_NE(dynamic_cast<KSV3_i_last_chance_abort_phase*>(phase.get()), nullptr);
    phase->enter();
    phase->exit();

    const matrix four_by_three(4, 3);
    KSV3_abort_phase_request simplex;
    simplex.type = KSV3_SIMPLEX_PHASE;
    simplex.matrix = &four_by_three;
    auto simplex_phase = timed.create_abort_phase(simplex);
    EXPECT_NE(dynamic_cast<KSV3_i_simplex_abort_phase*>(simplex_phase.get()), nullptr);
    simplex_phase->enter();
    EXPECT_EQ(last_chance.subdiagram_controller().effort(), 3.0 * 25 * 25 + 4.0 * 3 * 3);

    EXPECT_EQ(timed.last_chance_aborted(), last_chance.last_chance_aborted());
    timed.update_after_solve();
    EXPECT_EQ(partition.last_chance_effort(), last_chance.subdiagram_controller().effort());

    const auto records = records_of(timer);
    const std::vector<std::vector<std::string>> expected = {
        {"KSV3_i_last_chance_abort_controller::create_abort_phase"},
        {"KSV3_i_last_chance_abort_phase::enter", "2", "25"},
        {"KSV3_i_last_chance_abort_phase::exit"},
        {"KSV3_i_last_chance_abort_controller::create_abort_phase"},
        {"KSV3_i_simplex_abort_phase::enter", "4"},
        {"KSV3_i_last_chance_abort_controller::last_chance_aborted"},
        {"KSV3_i_last_chance_abort_controller::update_after_solve"},
    };
    EXPECT_EQ(records, expected);
}

TEST(TimedAbortController, SubdiagramSolverPhaseRecordsAbortability)
{
    void* application = nullptr;
    scripted_abort_frustum frustum;
    KSV3_idimsys_abort_controller partition(&application, &frustum);
    fixed_stage stage;
    KSV3_event_timer timer;
    KSV3_timed_last_chance_abort_controller timed(
        std::make_unique<KSV3_no_subdiagram_nr_last_chance_abort_controller>(partition, stage), timer);
    for (const bool abortable : {true, false}) {
        const fixed_abortability ability(abortable);
        KSV3_abort_phase_request request;
        request.type = KSV3_SUBDIAGRAM_SOLVER_PHASE;
        request.abortability = &ability;
        auto phase = timed.create_abort_phase(request);
        ASSERT_TRUE(phase->active());
        phase->enter();
        EXPECT_EQ(records_of(timer).back(),
                  (std::vector<std::string>{"KSV3_i_subdiagram_solver_abort_phase::enter", abortable ? "1" : "0"}));
        phase->exit();
    }
}

} // namespace
