#include "numeric/mutex.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Tarvo::ksv3::common::v1::mutex;
using Tarvo::ksv3::common::v1::recursive_mutex;

// True when another thread can take and release the lock right now; it blocks
// until the lock is free, so the caller must not hold it.
template <class Lock> void take_on_other_thread(Lock& lock, int& counter)
{
    std::thread other([&] {
        lock.lock();
        ++counter;
        lock.unlock();
    });
    other.join();
}

template <class Lock> class LockTest : public ::testing::Test {
};

using LockTypes = ::testing::Types<mutex, recursive_mutex>;
TYPED_TEST_SUITE(LockTest, LockTypes);

TYPED_TEST(LockTest, ReentryByOwnerThenFreeForOthers)
{
    TypeParam lock;
    int counter = 0;
    lock.lock();
    lock.lock(); // the owner re-enters without blocking itself
    lock.unlock();
    lock.unlock();
    take_on_other_thread(lock, counter); // would hang if a count were left
    EXPECT_EQ(counter, 1);
}

TYPED_TEST(LockTest, SerialisesThreads)
{
    TypeParam lock;
    long counter = 0;
    constexpr int rounds = 20000;
    auto work = [&] {
        for (int i = 0; i < rounds; ++i) {
            lock.lock();
            lock.lock();
            ++counter;
            lock.unlock();
            lock.unlock();
        }
    };
    std::thread first(work);
    std::thread second(work);
    first.join();
    second.join();
    EXPECT_EQ(counter, 2L * rounds);
}

} // namespace
