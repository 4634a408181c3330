#include "solid/solve/solver_stage.h"

#include "solid/solve/event_timer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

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

TEST(solver_stage_test, plain_stage_keeps_the_last_announcement)
{
    KSV3_solver_stage s;
    EXPECT_EQ(s.current(), KSV3_i_current_solver_stage::none);
    announce_all(s);
}

TEST(solver_stage_test, timed_stage_records_then_forwards)
{
    KSV3_event_timer timer;
    KSV3_timed_solver_stage s(std::make_unique<KSV3_solver_stage>(), timer);
    EXPECT_EQ(s.current(), KSV3_i_current_solver_stage::none);
    EXPECT_FALSE(timer.received_record());
    announce_all(s);
    const std::string text = timer.text();
    for (const char* name : {"started_solve", "now_in_preprocessing", "now_in_resolving", "now_in_status_compute",
                             "now_in_compute", "finished_solve"})
        EXPECT_NE(text.find(std::string("KSV3_i_solver_stage::") + name), std::string::npos) << name;
    EXPECT_LT(text.find("started_solve"), text.find("finished_solve"));
}

} // namespace
