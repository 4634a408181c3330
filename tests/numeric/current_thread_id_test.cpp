#include "numeric/current_thread_id.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

namespace {

using Tarvo::ksv3::common::v1::current_thread_id;

TEST(CurrentThreadId, StablePerThreadAndDistinctBetweenThreads)
{
    const std::uint32_t mine = current_thread_id();
    EXPECT_EQ(current_thread_id(), mine);
    std::uint32_t other = mine;
    std::thread thread([&] { other = current_thread_id(); });
    thread.join();
    EXPECT_NE(other, mine);
}

} // namespace
