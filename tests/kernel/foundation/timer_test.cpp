#include "kernel/foundation/system_info.h"
#include "kernel/foundation/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A host clock that advances by one unit per reading.
double host_now = 0.0;
int clock_reads = 0;
void host_clock(double* time)
{
    ++clock_reads;
    *time = host_now;
    host_now += 1.0;
}

std::vector<std::pair<std::string, double>> reports;
void host_report(const char* label, double elapsed)
{
    reports.emplace_back(label, elapsed);
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_now = 0.0;
        clock_reads = 0;
        reports.clear();
        timer.clock = host_clock;
        timer.report = host_report;
    }
    void TearDown() override { TPX_set_timing_level(0); }

    // A facade call at level 0 wrapping a world operation at level 1.
    void facade_call_with_world_operation()
    {
        TPX_experiment facade(&timer, "TPX_MD::add_face", 0);
        TPX_experiment world(&timer, "QV_world::add_face", 1);
    }

    TPX_timer timer;
};

TEST_F(TimerTest, NoTimerCallsNothing)
{
    {
        TPX_experiment scope(nullptr, "TPX_MD::add_face", 0);
    }
    EXPECT_EQ(clock_reads, 0);
}

TEST_F(TimerTest, LevelDecidesWhichScopesReport)
{
    struct Case {
        int level;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, {"TPX_timer <TPX_MD::add_face"}},
        {1, {"TPX_timer <QV_world::add_face - TPX_MD::add_face", "TPX_timer <TPX_MD::add_face"}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        reports.clear();
        TPX_set_timing_level(c.level);
        facade_call_with_world_operation();
        std::vector<std::string> labels;
        for (const auto& [label, elapsed] : reports)
            labels.push_back(label);
        EXPECT_EQ(labels, c.labels);
    }
}

TEST_F(TimerTest, ElapsedTimeIsTheDifferenceOfClockReadings)
{
    TPX_set_timing_level(1);
    facade_call_with_world_operation();
    // Readings 0 (facade opens), 1 (world opens), 2 (world closes), 3 (facade closes).
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].second, 1.0);
    EXPECT_EQ(reports[1].second, 3.0);
}

TEST_F(TimerTest, NullReportStillPopsNames)
{
    timer.report = nullptr;
    facade_call_with_world_operation();
    timer.report = host_report;
    {
        TPX_experiment scope(&timer, "TPX_MD::add_edge", 0);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "TPX_timer <TPX_MD::add_edge");
}

TEST_F(TimerTest, LongNestingIsCutAt2047Characters)
{
    TPX_set_timing_level(2);
    const std::string name(300, 'n');
    {
        std::vector<std::unique_ptr<TPX_experiment>> scopes;
        for (int i = 0; i < 8; ++i)
            scopes.push_back(std::make_unique<TPX_experiment>(&timer, name.c_str(), 2));
        while (!scopes.empty())
            scopes.pop_back();
    }
    ASSERT_EQ(reports.size(), 8u);
    // 11 + 8 * 300 + 7 * 3 characters would be needed; the label is cut.
    EXPECT_EQ(reports[0].first.size(), 2047u);
    EXPECT_EQ(reports[7].first, "TPX_timer <" + name);
}

// The assembly manager's timing call-backs, in slots 10 and 11.
int lent_starts = 0;
double lent_elapsed = 0.0;
std::int32_t lent_start(const char* name, double* start, std::int32_t level)
{
    ++lent_starts;
    *start = 5.0;
    return std::string(name) == "timed" && level == 1;
}
void lent_stop(double elapsed)
{
    lent_elapsed = elapsed;
}

TEST_F(TimerTest, LentTimerForwardsToTheNotificationSlots)
{
    TPX_lnk_notification slots[14] = {};
    slots[10] = reinterpret_cast<TPX_lnk_notification>(lent_start);
    slots[11] = reinterpret_cast<TPX_lnk_notification>(lent_stop);
    TPX_lnk_notification* table = slots;
    TPX_LX_timer lent(&table);
    lent.clock = host_clock;
    host_now = 12.0;
    {
        TPX_experiment untimed(&lent, "other", 1);
    }
    EXPECT_EQ(clock_reads, 0);
    {
        TPX_experiment timed(&lent, "timed", 1);
    }
    EXPECT_EQ(lent_starts, 2);
    EXPECT_EQ(lent_elapsed, 7.0);
}

TEST(PerfTime, NonDecreasingSecondsSinceFirstCall)
{
    const double first = TPX_perf_time();
    const double second = TPX_perf_time();
    EXPECT_GE(first, 0.0);
    EXPECT_LE(first, second);
}

TEST(SystemInfo, ReportWritesKnownFactsInOrder)
{
    TPX_system_info info;
    info.platform = "Maker Product 2022 1234";
    info.processor_known = true;
    info.processor = "  Some CPU";
    info.control_word = 0x9001f;
    info.control_word_known = true;
    info.fma3_known = true;
    info.fma3_enabled = false;
    info.operating_system_known = true;
    info.operating_system = "Windows version 10.0";
    info.memory_known = false;
    EXPECT_STREQ(info.report(), "#\n"
                                "# CPU:   Some CPU\n"
                                "# Platform: Maker Product 2022 1234\n"
                                "# _controlfp: 0x9001f\n"
                                "# FMA3: disabled\n"
                                "# OS: Windows version 10.0\n"
                                "#\n");
    info.processor_known = info.control_word_known = info.fma3_known = info.operating_system_known = false;
    info.memory_known = true;
    info.memory = "Physical Total 16384MB, Free 0MB";
    EXPECT_STREQ(info.report(),
                 "#\n# Platform: Maker Product 2022 1234\n# Memory: Physical Total 16384MB, Free 0MB\n#\n");
}

TEST(SystemInfo, GatheredPlatformJoinsTheBuildTexts)
{
    TPX_system_info info;
    EXPECT_EQ(info.platform, info.build_maker + " " + info.build_product + " " + info.build_version);
    EXPECT_FALSE(info.build_maker.empty());
    const std::string block = info.report();
    EXPECT_EQ(block.rfind("#\n# ", 0), 0u);
    EXPECT_NE(block.find("# Platform: " + std::string(info.platform.c_str()) + "\n"), std::string::npos);
}

} // namespace
