#include "solid/solve/solver_stage.h"

#include "solid/solve/event_timer.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> reports;

void report(const char* text)
{
    reports.emplace_back(text);
}

// The record names of a timer text, in order.
std::vector<std::string> names(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find(',') + 1;
        out.push_back(line.substr(start, line.rfind(',') - start));
    }
    return out;
}

using stage = KSV3_i_current_solver_stage::stage;

// Each announcement and the stage it leaves, in a solve's order and out of it.
void announce_all(KSV3_i_solver_stage& s)
{
    const struct {
        void (*announce)(KSV3_i_solver_stage&);
        stage expected;
    } steps[] = {
        {[](KSV3_i_solver_stage& x) { x.started_solve("solve"); }, KSV3_i_current_solver_stage::started},
        {[](KSV3_i_solver_stage& x) { x.now_in_preprocessing(); }, KSV3_i_current_solver_stage::preprocessing},
        {[](KSV3_i_solver_stage& x) { x.now_in_resolving(); }, KSV3_i_current_solver_stage::resolving},
        {[](KSV3_i_solver_stage& x) { x.now_in_status_compute(); }, KSV3_i_current_solver_stage::status_compute},
        {[](KSV3_i_solver_stage& x) { x.now_in_compute(); }, KSV3_i_current_solver_stage::compute},
        {[](KSV3_i_solver_stage& x) { x.finished_solve(); }, KSV3_i_current_solver_stage::none},
    };
    for (const auto& step : steps) {
        step.announce(s);
        EXPECT_EQ(s.current(), step.expected);
    }
}

TEST(SolverStage, PlainStageKeepsTheLastAnnouncement)
{
    KSV3_solver_stage s;
    EXPECT_EQ(s.current(), KSV3_i_current_solver_stage::none);
    announce_all(s);
}

TEST(SolverStage, TimedStageRecordsThenForwards)
{
    reports.clear();
    KSV3_event_timer timer;
    KSV3_timed_solver_stage s(std::make_unique<KSV3_solver_stage>(), &report, &timer);
    EXPECT_EQ(s.current(), KSV3_i_current_solver_stage::none);
    EXPECT_FALSE(timer.received_record());
    announce_all(s);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(names(reports[0]),
              (std::vector<std::string>{"Started Event Timing", "solve", "Entering Preprocessing", "Entering Resolving",
                                        "Entering Status Compute", "Entering Compute", "Finished Event Timing"}));
}

TEST(SolverStage, PlainNotifierFollowsTheAnnouncements)
{
    KSV3_solver_stage stage;
    EXPECT_EQ(stage.current(), KSV3_i_current_solver_stage::none);
    stage.started_solve("x");
    EXPECT_EQ(stage.current(), KSV3_i_current_solver_stage::started);
    stage.now_in_compute();
    EXPECT_EQ(stage.current(), KSV3_i_current_solver_stage::compute);
    stage.finished_solve();
    EXPECT_EQ(stage.current(), KSV3_i_current_solver_stage::none);
}

TEST(SolverStage, TimedNotifierReportsOneLinePerAnnouncement)
{
    reports.clear();
    KSV3_event_timer timer;
    KSV3_timed_solver_stage timed(std::make_unique<KSV3_solver_stage>(), &report, &timer);
    timed.started_solve("an old solve");
    timed.now_in_preprocessing();
    timed.started_solve("KSV3 Evaluate, timed");
    timed.now_in_preprocessing();
    timed.now_in_resolving();
    EXPECT_EQ(timed.current(), KSV3_i_current_solver_stage::resolving);
    timed.now_in_compute();
    timed.now_in_status_compute();
    timed.finished_solve();
    EXPECT_EQ(timed.current(), KSV3_i_current_solver_stage::none);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(names(reports[0]),
              (std::vector<std::string>{"Started Event Timing", "KSV3 Evaluate, timed", "Entering Preprocessing",
                                        "Entering Resolving", "Entering Compute", "Entering Status Compute",
                                        "Finished Event Timing"}));
    EXPECT_EQ(reports[0].back() == '\n', false);
}

TEST(SolverStage, PartitionStageAnswersFromTheRunningSolver)
{
    solve_test::partition_fixture fixture;
    const KSV3_globals_solver_stage stage(&fixture.globals);
    EXPECT_EQ(stage.current(), KSV3_i_current_solver_stage::none);
    {
        const std::unique_ptr<KSV3_solver> solver = fixture.partition.new_solver();
        solver->started_solve("s");
        solver->pre_process(true, true, true);
        EXPECT_EQ(stage.current(), KSV3_i_current_solver_stage::preprocessing);
        EXPECT_EQ(fixture.partition.solver_stage()->current(), KSV3_i_current_solver_stage::preprocessing);
    }
    EXPECT_EQ(stage.current(), KSV3_i_current_solver_stage::none);
}

} // namespace
