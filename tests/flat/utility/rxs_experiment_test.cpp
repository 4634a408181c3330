#include "flat/utility/rxs_experiment.h"
#include "flat/utility/rxs_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

void sleep_ms(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

struct report {
    std::string text;
    double seconds;
    bool has_process;
};

struct recording_itf : RXS_timing_itf {
    std::vector<report> reports;
    void report_time(const char* text, double seconds, double* process_seconds) override
    {
        reports.push_back({text, seconds, process_seconds != nullptr});
    }
};

TEST(Timer, MeasuresElapsedTimeAndStops)
{
    RXS_timer t;
    EXPECT_TRUE(t.running());
    sleep_ms(20);
    const double lapped = t.lap();
    EXPECT_GE(lapped, 0.015);
    EXPECT_LT(lapped, 2.0);
    const double stopped = t.stop();
    EXPECT_FALSE(t.running());
    EXPECT_GE(stopped, lapped);
    sleep_ms(10);
    EXPECT_EQ(t.lap(), 0.0); // stopped: nothing counted
    EXPECT_EQ(t.read(), stopped);
    EXPECT_EQ(static_cast<double>(t), stopped);
    EXPECT_GT(t.read_ticks(), 0);
    t.start();
    sleep_ms(10);
    EXPECT_GE(t.read(), stopped + 0.005);
}

TEST(Timer, ResetWhileRunningKeepsRunningFromZero)
{
    RXS_timer t;
    sleep_ms(20);
    t.reset();
    EXPECT_TRUE(t.running());
    EXPECT_LT(t.read(), 0.015);
    sleep_ms(10);
    EXPECT_GE(t.read(), 0.005);

    RXS_timer stopped;
    stopped.stop();
    stopped.reset();
    EXPECT_FALSE(stopped.running());
    EXPECT_EQ(stopped.read(), 0.0);
}

TEST(Timer, ProcessTimeCountsOnlyWork)
{
    RXS_timer process(RXS_TIMER_PROCESS);
    RXS_timer elapsed;
    sleep_ms(100);
    EXPECT_GE(elapsed.read(), 0.09);
    EXPECT_LT(process.read(), 0.05); // sleeping uses next to no processor time
    // Working advances it; a generous wall-clock cap keeps a loaded machine
    // from failing the test.
    const double start = process.read();
    RXS_timer cap;
    volatile double sink = 0;
    while (process.read() - start < 0.03 && cap.read() < 10.0)
        sink = sink + 1.0;
    EXPECT_GE(process.read() - start, 0.03);
    const RXS_timer other(static_cast<RXS_TIMER_TYPE>(7)); // any other kind is elapsed time
    sleep_ms(20);
    EXPECT_GE(other.read(), 0.015);
}

TEST(Timer, PerfTimeAdvances)
{
    const double a = RXS_perf_time();
    sleep_ms(10);
    const double b = RXS_perf_time();
    EXPECT_GE(a, 0.0);
    EXPECT_GE(b - a, 0.005);
}

TEST(Experiment, ReportsTheNestingPathInnermostFirst)
{
    recording_itf itf;
    RXS_timing_mgr manager(&itf, 0, 5);
    {
        RXS_experiment outer(RXS_EXPERIMENT_KSV2, &manager, "dimension_system::evaluate", 0, false);
        {
            RXS_experiment inner(RXS_EXPERIMENT_KSV2, &manager, "solve", 0, true);
            sleep_ms(5);
        }
        RXS_experiment profile(RXS_EXPERIMENT_GQS, &manager, "offset", 0, false);
    }
    ASSERT_EQ(itf.reports.size(), 3u);
    EXPECT_EQ(itf.reports[0].text, "KSV2_timer <solve - dimension_system::evaluate");
    EXPECT_TRUE(itf.reports[0].has_process);
    EXPECT_GE(itf.reports[0].seconds, 0.004);
    EXPECT_EQ(itf.reports[1].text, "GQS_timer <offset - dimension_system::evaluate");
    EXPECT_FALSE(itf.reports[1].has_process);
    EXPECT_EQ(itf.reports[2].text, "KSV2_timer <dimension_system::evaluate");
    EXPECT_GE(itf.reports[2].seconds, itf.reports[0].seconds);
}

TEST(Experiment, ModulePrefixes)
{
    struct row {
        int module;
        const char* prefix;
    };
    const row rows[] = {{0, "RXS_timer <"}, {1, "KSV2_timer <"}, {2, "GQS_timer <"},
                        {3, "INT_timer <"}, {5, "QW2_timer <"},  {9, "UNKNOWN_timer <"}};
    for (const row& r : rows) {
        recording_itf itf;
        RXS_timing_mgr manager(&itf, 0, 5);
        {
            RXS_experiment e(static_cast<RXS_experiment_module>(r.module), &manager, "x", 0, false);
        }
        ASSERT_EQ(itf.reports.size(), 1u);
        EXPECT_EQ(itf.reports[0].text, std::string(r.prefix) + "x");
    }
}

TEST(Experiment, DepthAndLevelLimitWhatIsTimed)
{
    recording_itf itf;
    RXS_timing_mgr manager(&itf, 1, 2);
    {
        RXS_experiment a(RXS_EXPERIMENT_KSV2, &manager, "a", 0, false);
        {
            RXS_experiment quiet(&manager, "interval"); // module 4: counted, not reported
            RXS_experiment c(RXS_EXPERIMENT_KSV2, &manager, "too_deep", 0, false);
        }
        RXS_experiment high(RXS_EXPERIMENT_KSV2, &manager, "high_level", 2, false);
        RXS_experiment b(RXS_EXPERIMENT_KSV2, &manager, "b", 1, false);
    }
    ASSERT_EQ(itf.reports.size(), 2u);
    EXPECT_EQ(itf.reports[0].text, "KSV2_timer <b - a");
    EXPECT_EQ(itf.reports[1].text, "KSV2_timer <a");

    manager.set_max_depth(1);
    manager.set_level(0);
    {
        RXS_experiment a(RXS_EXPERIMENT_KSV2, &manager, "only", 0, false);
        RXS_experiment b(RXS_EXPERIMENT_KSV2, &manager, "hidden", 0, false);
    }
    ASSERT_EQ(itf.reports.size(), 3u);
    EXPECT_EQ(itf.reports[2].text, "KSV2_timer <only");
}

TEST(Experiment, StopReportsOnceAndNoManagerTimesNothing)
{
    recording_itf itf;
    RXS_timing_mgr manager(&itf, 0, 3);
    {
        RXS_experiment e(RXS_EXPERIMENT_UTILITY, &manager, "once", 0, false);
        e.stop();
        e.stop();
    }
    EXPECT_EQ(itf.reports.size(), 1u);

    RXS_timing_mgr silent(nullptr, 0, 3);
    {
        RXS_experiment e(RXS_EXPERIMENT_UTILITY, &silent, "none", 0, false);
    }
    {
        RXS_experiment e(RXS_EXPERIMENT_UTILITY, nullptr, "none", 0, false);
    }
    // A refused experiment leaves the stack as it was.
    {
        RXS_experiment e(RXS_EXPERIMENT_UTILITY, &manager, "after", 0, false);
    }
    ASSERT_EQ(itf.reports.size(), 2u);
    EXPECT_EQ(itf.reports[1].text, "RXS_timer <after");
}

TEST(Experiment, DepthFromEnvironment)
{
    struct row {
        const char* value;
        int depth;
    };
    const row rows[] = {{nullptr, 0}, {"0", 0}, {"-3", 0}, {"1", 1}, {"2", 2}};
    for (const row& r : rows) {
        if (r.value)
            setenv("N2R_TIME_DLL", r.value, 1);
        else
            unsetenv("N2R_TIME_DLL");
        EXPECT_EQ(RXS_timing_mgr::max_depth_from_environment(), r.depth) << (r.value ? r.value : "unset");
    }
    unsetenv("N2R_TIME_DLL");
}

} // namespace
