#include "solid/foundation/experiment.h"
#include "solid/foundation/timer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A host clock the test moves by hand, and a report log.
double host_now = 0.0;
std::vector<std::pair<std::string, double>> reports;

void host_clock(double* seconds)
{
    *seconds = host_now;
}
void host_report(const char* label, double seconds)
{
    reports.emplace_back(label, seconds);
}

struct timer_fixture : ::testing::Test {
    void SetUp() override
    {
        host_now = 100.0;
        reports.clear();
    }
    void TearDown() override
    {
        KSV3_timer::set_timing_level(0);
        KSV3_timer::set_max_timing_depth(1);
    }
    // A timer made after the process-wide values are set.
    static KSV3_timer* timed(std::int32_t level, std::int32_t depth)
    {
        KSV3_timer::set_timing_level(level);
        KSV3_timer::set_max_timing_depth(depth);
        KSV3_timer* timer = new KSV3_timer;
        timer->register_functions(&host_clock, &host_report, &host_report);
        return timer;
    }
};

TEST_F(timer_fixture, NoClockMeansNoTiming)
{
    KSV3_timer timer;
    {
        KSV3_experiment scope(true, &timer, "KSV3_dimension_system::evaluate", 0);
        EXPECT_FALSE(scope.active());
        host_now += 1.0;
    }
    double start = -1.0;
    EXPECT_FALSE(timer.new_experiment(KSV3_EXPERIMENT_SOLVER, "x", &start, 0));
    EXPECT_EQ(start, -1.0);
    EXPECT_TRUE(reports.empty());
    KSV3_experiment no_timer(true, nullptr, "x", 0);
    EXPECT_FALSE(no_timer.active());
}

TEST_F(timer_fixture, DefaultDepthTimesOnlyTheOutermostScope)
{
    std::unique_ptr<KSV3_timer> timer(timed(0, 1));
    {
        KSV3_experiment outer(true, timer.get(), "outer", 0);
        host_now += 2.0;
        {
            KSV3_experiment inner(true, timer.get(), "inner", 0);
            EXPECT_FALSE(inner.active());
            host_now += 0.5;
        }
        host_now += 0.25;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "KSV3_timer <outer");
    EXPECT_DOUBLE_EQ(reports[0].second, 2.75);
}

TEST_F(timer_fixture, DeeperScopesNameTheirEnclosingScopes)
{
    std::unique_ptr<KSV3_timer> timer(timed(0, 2));
    {
        KSV3_experiment outer(true, timer.get(), "outer", 0);
        host_now += 1.0;
        {
            KSV3_experiment inner(true, timer.get(), "inner", 0);
            host_now += 0.5;
            KSV3_experiment too_deep(true, timer.get(), "third", 0);
            EXPECT_FALSE(too_deep.active());
        }
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, "KSV3_timer <inner - outer");
    EXPECT_DOUBLE_EQ(reports[0].second, 0.5);
    EXPECT_EQ(reports[1].first, "KSV3_timer <outer");
    EXPECT_DOUBLE_EQ(reports[1].second, 1.5);
}

TEST_F(timer_fixture, LevelsAboveTheTimersAreNotTimed)
{
    std::unique_ptr<KSV3_timer> timer(timed(0, 3));
    KSV3_experiment stage(true, timer.get(), "stage", 1);
    EXPECT_FALSE(stage.active());
    std::unique_ptr<KSV3_timer> detailed(timed(2, 3));
    KSV3_experiment sub_stage(true, detailed.get(), "sub stage", 2);
    EXPECT_TRUE(sub_stage.active());
}

TEST_F(timer_fixture, StopReportsOnceAndSubtractsHostTime)
{
    std::unique_ptr<KSV3_timer> timer(timed(0, 1));
    KSV3_experiment scope(true, timer.get(), "call", 0);
    host_now += 3.0;
    scope.subtract(0.5);
    scope.subtract(0.25);
    scope.stop();
    scope.stop();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_DOUBLE_EQ(reports[0].second, 2.25);
}

TEST_F(timer_fixture, AssemblyScopesHaveTheirOwnStack)
{
    std::unique_ptr<KSV3_timer> timer(timed(0, 1));
    {
        KSV3_experiment solver(true, timer.get(), "solve", 0);
        KSV3_experiment assembly(false, timer.get(), "LNK_drag", 0);
        EXPECT_TRUE(assembly.active());
        host_now += 1.0;
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, "LNK_timer <LNK_drag");
    EXPECT_EQ(reports[1].first, "KSV3_timer <solve");
}

TEST_F(timer_fixture, WithoutReportFunctionsNothingIsReportedOrStacked)
{
    KSV3_timer::set_max_timing_depth(1);
    KSV3_timer timer;
    timer.register_functions(&host_clock, nullptr, nullptr);
    {
        KSV3_experiment a(true, &timer, "a", 0);
        KSV3_experiment b(true, &timer, "b", 0); // the depth limit needs a pushed name
        EXPECT_TRUE(b.active());
        KSV3_experiment c(false, &timer, "c", 0);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(timer_fixture, IntervalsPrintTheirLabel)
{
    std::unique_ptr<KSV3_timer> timer(timed(0, 1));
    double start = 0.0;
    ASSERT_TRUE(timer->new_experiment(KSV3_EXPERIMENT_INTERVAL, "outer", &start, 0));
    ASSERT_TRUE(timer->new_experiment(KSV3_EXPERIMENT_INTERVAL, "inner", &start, 0));
    EXPECT_EQ(start, 100.0);
    ::testing::internal::CaptureStdout();
    timer->output(KSV3_EXPERIMENT_INTERVAL, 1.5, false, 0.0);
    timer->output(KSV3_EXPERIMENT_INTERVAL, 2.5, false, 0.0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "INT_timer inner - outer 1.5\nINT_timer outer 2.5\n");
}

TEST_F(timer_fixture, OtherThreadsAreTimedOnlyAboveLevelZero)
{
    for (std::int32_t level : {0, 1}) {
        reports.clear();
        std::unique_ptr<KSV3_timer> timer(timed(level, 1));
        KSV3_experiment first(true, timer.get(), "main thread", 0);
        bool other_active = false;
        std::thread([&] {
            KSV3_experiment other(true, timer.get(), "task thread", 0);
            other_active = other.active();
        }).join();
        EXPECT_EQ(other_active, level == 1) << level;
        first.stop();
        ASSERT_EQ(reports.size(), level == 1 ? 2u : 1u);
        EXPECT_EQ(reports.back().first, "KSV3_timer <main thread");
    }
}

// Each case runs in a fresh process, where KSV3_TIME_DLL is still unread.
int process_scope_exit_code(const char* value)
{
    if (value != nullptr)
        setenv("KSV3_TIME_DLL", value, 1);
    else
        unsetenv("KSV3_TIME_DLL");
    KSV3_experiment scope("KSV3_evaluate", 0);
    return scope.active() ? 1 : 0;
}

TEST(ProcessTimingDeathTest, UnsetZeroOrNegativeLeavesScopesInactive)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* value : {static_cast<const char*>(nullptr), "0", "-2", "none"})
        EXPECT_EXIT(std::exit(process_scope_exit_code(value)), ::testing::ExitedWithCode(0), "")
            << (value != nullptr ? value : "unset");
    EXPECT_EXIT(std::exit(process_scope_exit_code("3")), ::testing::ExitedWithCode(1), "");
}

TEST(ProcessTiming, TimeDllPrintsOneLinePerScope)
{
    // KSV3_TIME_DLL is read once per process, on the first process scope.
    ASSERT_EQ(setenv("KSV3_TIME_DLL", "1", 1), 0);
    ::testing::internal::CaptureStdout();
    {
        KSV3_experiment scope("KSV3_evaluate", 0);
        EXPECT_TRUE(scope.active());
    }
    {
        KSV3_experiment scope("KSV3_drag", 0);
        scope.subtract(0.125);
    }
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string first = "\nKSV3_evaluate TIME ";
    ASSERT_EQ(out.compare(0, first.size(), first), 0) << out;
    std::size_t at = out.find('\n', first.size());
    ASSERT_NE(at, std::string::npos);
    const std::string second = "\nKSV3_drag TIME ";
    ASSERT_EQ(out.compare(at + 1, second.size(), second), 0) << out;
    at = out.find('\n', at + 1 + second.size());
    EXPECT_EQ(out.substr(at + 1), "\nKSV3_drag_FRUSTUM TIME 0.125\n");
    // The elapsed times are real and small.
    EXPECT_LT(std::strtod(out.c_str() + first.size(), nullptr), 1.0);
}

} // namespace
