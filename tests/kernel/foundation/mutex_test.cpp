#include "kernel/foundation/mutex.h"

#include "counting_memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Locked from a namespace-scope constructor, before main runs.
TPX_static_mutex early_lock;
struct early_user {
    bool locked = false;
    early_user()
    {
        TPX_mutex_lock_guard<TPX_static_mutex> guard(&early_lock);
        locked = true;
    }
};
early_user early;

TEST(Mutex, RecursiveLockFreesOnlyAfterLastUnlock)
{
    TPX_mutex mutex;
    mutex.lock();
    mutex.lock();
    mutex.lock();
    mutex.unlock();
    mutex.unlock();
    std::atomic<bool> got{false};
    std::thread other([&] {
        mutex.lock();
        got = true;
        mutex.unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(got); // one level still held
    mutex.unlock();
    other.join();
    EXPECT_TRUE(got);
}

TEST(Mutex, GuardsProtectACounterAcrossThreads)
{
    TPX_mutex* mutex = TPX_lock_guard::create_mutex();
    ASSERT_NE(mutex, nullptr);
    long counter = 0;
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            TPX_lock_guard outer(mutex);
            TPX_lock_guard inner(mutex); // recursive
            ++counter;
        }
    };
    std::thread a(work), b(work), c(work);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(counter, 60000);
    TPX_lock_guard::destroy_mutex(mutex);
}

TEST(Mutex, StaticMutexUsableDuringLoading)
{
    EXPECT_TRUE(early.locked);
    TPX_mutex_lock_guard<TPX_static_mutex> guard(&early_lock);
    TPX_mutex_lock_guard<TPX_static_mutex> again(&early_lock);
}

TEST(Mutex, NoLockingPolicyAndNullMutex)
{
    EXPECT_EQ(TPX_no_locking::create_mutex(), nullptr);
    TPX_no_locking nothing(TPX_no_locking::create_mutex());
    TPX_no_locking::destroy_mutex(nullptr);
    TPX_lock_guard::destroy_mutex(nullptr);
}

TEST(Mutex, MutexAllocatesItsPlatformLockThroughCoreMemory)
{
    counting_memory::scope counting;
    {
        TPX_mutex mutex;
        EXPECT_EQ(counting_memory::allocations, 1);
    }
    EXPECT_EQ(counting_memory::deallocations, 1);
    TPX_mutex* made = TPX_lock_guard::create_mutex();
    EXPECT_EQ(counting_memory::allocations, 3); // the mutex block and its platform lock
    TPX_lock_guard::destroy_mutex(made);
    EXPECT_EQ(counting_memory::deallocations, 3);
}

} // namespace
