#include "solid/solve/event_timer.h"
#include "solid/solve/event_timer_record.h"

#include "platform/clocks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EventTimer, RecordTextCarriesNameAndProcessTime)
{
    const double before = Tarvo::platform::process_clock_seconds();
    const KSV3_event_timer_record record("Started Event Timing");
    const double after = Tarvo::platform::process_clock_seconds();
    const std::string text = record.text();
    const std::string prefix = "$,Started Event Timing,";
    ASSERT_EQ(text.compare(0, prefix.size(), prefix), 0) << text;
    const double time = std::stod(text.substr(prefix.size()));
    // Six significant digits: allow their rounding.
    EXPECT_GE(time, before * (1 - 1e-5) - 1e-9);
    EXPECT_LE(time, after * (1 + 1e-5) + 1e-9);
}

TEST(EventTimer, JoinsRecordsOldestFirst)
{
    KSV3_event_timer timer;
    EXPECT_FALSE(timer.received_record());
    EXPECT_EQ(timer.text(), "");
    const char* names[] = {"a", "b", "c", "d", "e", "f"}; // more than the inline four
    for (const char* name : names)
        timer.push(std::make_unique<KSV3_event_timer_record>(name));
    EXPECT_TRUE(timer.received_record());
    const std::string text = timer.text();
    std::size_t at = 0;
    for (const char* name : names) {
        const std::string expected = std::string("$,") + name + ",";
        ASSERT_EQ(text.compare(at, expected.size(), expected), 0) << text;
        at = text.find('\n', at);
        if (at != std::string::npos)
            ++at;
    }
    EXPECT_EQ(at, std::string::npos);
    timer.clear();
    EXPECT_EQ(timer.text(), "");
}

} // namespace
