#include "numeric/managed_ptr.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Tarvo::ksv3::utility::v1::managed_ptr;

// Counts its own destructions so the tests can see when the last share goes.
struct tracked {
    explicit tracked(int& deaths, int id = 0) : deaths(deaths), id(id) {}
    virtual ~tracked() { ++deaths; }
    int& deaths;
    int id;
};

struct derived_tracked : tracked {
    derived_tracked(int& deaths, int& derived_deaths) : tracked(deaths), derived_deaths(derived_deaths) {}
    ~derived_tracked() override { ++derived_deaths; }
    int& derived_deaths;
};

TEST(ManagedPtr, DefaultHoldsNull)
{
    // Its count is freed on destruction; the leak checker sees it otherwise.
    const managed_ptr<tracked> empty;
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_FALSE(empty);
}

TEST(ManagedPtr, ObjectLivesUntilLastShareGoes)
{
    int deaths = 0;
    {
        managed_ptr<tracked> first(new tracked(deaths, 5));
        EXPECT_TRUE(first);
        EXPECT_EQ(first->id, 5);
        {
            const managed_ptr<tracked> second(first);
            EXPECT_EQ(second.get(), first.get());
            managed_ptr<tracked> third;
            third = second;
            EXPECT_EQ(third.get(), first.get());
        }
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(ManagedPtr, SelfAndSharedAssignmentKeepTheObject)
{
    int deaths = 0;
    managed_ptr<tracked> first(new tracked(deaths));
    managed_ptr<tracked> second(first);
    auto& alias = first;
    first = alias;  // self-assignment
    first = second; // a share of the same count
    second = first;
    EXPECT_EQ(deaths, 0);
    EXPECT_NE(first.get(), nullptr);
    second = managed_ptr<tracked>();
    EXPECT_EQ(deaths, 0);
    first = managed_ptr<tracked>();
    EXPECT_EQ(deaths, 1);
}

TEST(ManagedPtr, AssignmentReleasesThePreviousObject)
{
    int deaths_a = 0;
    int deaths_b = 0;
    managed_ptr<tracked> a(new tracked(deaths_a));
    const managed_ptr<tracked> b(new tracked(deaths_b));
    a = b;
    EXPECT_EQ(deaths_a, 1);
    EXPECT_EQ(deaths_b, 0);
    EXPECT_EQ(a.get(), b.get());
}

TEST(ManagedPtr, SwapExchangesOwnership)
{
    int deaths_a = 0;
    int deaths_b = 0;
    managed_ptr<tracked> b(new tracked(deaths_b, 2));
    {
        managed_ptr<tracked> a(new tracked(deaths_a, 1));
        a.swap(b);
        EXPECT_EQ(a->id, 2);
        EXPECT_EQ(b->id, 1);
    }
    // a went out of scope holding b's old object and count.
    EXPECT_EQ(deaths_b, 1);
    EXPECT_EQ(deaths_a, 0);
    b = managed_ptr<tracked>();
    EXPECT_EQ(deaths_a, 1);
}

TEST(ManagedPtr, DeletesThroughVirtualDestructor)
{
    int deaths = 0;
    int derived_deaths = 0;
    {
        const managed_ptr<tracked> p(new derived_tracked(deaths, derived_deaths));
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(derived_deaths, 1);
}

TEST(ManagedPtr, SharesCopiedAndReleasedOnManyThreads)
{
    int deaths = 0;
    {
        const managed_ptr<tracked> origin(new tracked(deaths));
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([origin] {
                for (int i = 0; i < 5000; ++i) {
                    managed_ptr<tracked> copy(origin);
                    managed_ptr<tracked> other;
                    other = copy;
                }
            });
        for (auto& thread : threads)
            thread.join();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

} // namespace
