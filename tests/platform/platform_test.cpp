#include "platform/clocks.h"
#include "platform/critical_section.h"
#include "platform/system_information.h"
#include "platform/thread_identity.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(CriticalSection, OwnerMayReenterOthersMayNot)
{
    Tarvo::platform::critical_section section;
    section.enter();
    EXPECT_TRUE(section.try_enter()); // recursive for the owner
    bool other_got_it = true;
    std::thread other([&] {
        other_got_it = section.try_enter();
        if (other_got_it)
            section.leave();
    });
    other.join();
    EXPECT_FALSE(other_got_it);
    section.leave();
    section.leave();
}

TEST(CriticalSection, GuardsACounterAcrossThreads)
{
    Tarvo::platform::critical_section section;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                Tarvo::platform::critical_section_guard guard(section);
                ++counter;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 40000);
}

TEST(RunOnce, RunsOnceAcrossThreads)
{
    Tarvo::platform::once_flag flag;
    std::atomic<int> runs{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] { Tarvo::platform::run_once(flag, [&] { ++runs; }); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(runs.load(), 1);
}

TEST(ThreadIdentity, StableInThreadDistinctBetweenThreads)
{
    const auto mine = Tarvo::platform::current_thread_id();
    EXPECT_EQ(mine, Tarvo::platform::current_thread_id());
    std::uint64_t other = mine;
    std::thread([&] { other = Tarvo::platform::current_thread_id(); }).join();
    EXPECT_NE(other, mine);
}

TEST(Clocks, CounterAdvancesAtItsFrequency)
{
    using namespace Tarvo::platform;
    const auto start = performance_counter();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double elapsed = double(performance_counter() - start) / double(performance_frequency());
    EXPECT_GE(elapsed, 0.019);
    EXPECT_LT(elapsed, 5.0);
    EXPECT_GE(process_clock_seconds(), 0.0);
}

TEST(SystemInformation, BlockHasItsLinesInOrder)
{
    const std::string block = Tarvo::platform::system_information_block();
    const char* lines[] = {"#\n# CPU: ", "\n# Platform: ", "\n# _controlfp: 0x", "\n# FMA3: ", "\n# OS: "};
    std::size_t at = 0;
    for (const char* line : lines) {
        const auto found = block.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " missing in\n" << block;
        at = found;
    }
    EXPECT_EQ(block.substr(block.size() - 3), "\n#\n");
    const auto memory = Tarvo::platform::physical_memory_text();
    ASSERT_TRUE(memory.read);
    EXPECT_EQ(memory.text.rfind("Physical Total ", 0), 0u);
    EXPECT_NE(block.find("# Memory: " + memory.text.substr(0, 15)), std::string::npos);
}
