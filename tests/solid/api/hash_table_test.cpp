#include "solid/api/hash_table.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using table = KSV3_hash_table<std::uint64_t, int>;

// The first prime of the bucket table not below n (23 at least), by trial division.
std::uint64_t expected_buckets(std::uint64_t n)
{
    const std::uint64_t sizes[] = {23, 53, 113, 251, 509, 1019, 2039, 4079, 8179};
    for (std::uint64_t s : sizes)
        if (s >= n)
            return s;
    return 0;
}

TEST(HashTable, GrowsWhenEntriesReachBuckets)
{
    table t;
    EXPECT_EQ(t.size(), 23u);
    for (std::uint64_t k = 0; k < 23; ++k)
        t.insert(k, static_cast<int>(k));
    EXPECT_EQ(t.size(), 23u);
    t.insert(23, 23); // count 23 >= 23 buckets before it
    EXPECT_EQ(t.size(), 53u);
    for (std::uint64_t k = 24; k < 300; ++k)
        t.insert(k, static_cast<int>(k));
    EXPECT_EQ(t.count(), 300);
    EXPECT_EQ(t.size(), 509u); // 251 reached at count 251 -> resize(502)
    for (std::uint64_t k = 0; k < 300; ++k) {
        int value = -1;
        ASSERT_TRUE(t.look(k, &value));
        EXPECT_EQ(value, static_cast<int>(k));
    }
    EXPECT_FALSE(t.look(300, nullptr));
}

TEST(HashTable, ShrinksWhenAQuarterFull)
{
    table t;
    for (std::uint64_t k = 0; k < 300; ++k)
        t.insert(k * 1000, 1);
    std::uint64_t size = t.size();
    for (std::uint64_t k = 0; k < 300; ++k) {
        ASSERT_TRUE(t.remove(k * 1000, nullptr));
        const std::uint64_t count = 299 - k;
        if (4 * count < size)
            size = expected_buckets(2 * count);
        ASSERT_EQ(t.size(), size) << count;
        ASSERT_EQ(t.count(), static_cast<std::int64_t>(count));
    }
    EXPECT_EQ(t.size(), 23u);
    EXPECT_FALSE(t.remove(0, nullptr));
}

TEST(HashTable, DuplicateKeysActOnTheLaterEntry)
{
    table t;
    t.insert(7, 1);
    t.insert(7, 2);
    int value = 0;
    EXPECT_TRUE(t.look(7, &value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(t.replace(7, 3));
    EXPECT_TRUE(t.remove(7, &value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(t.remove(7, &value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(t.replace(7, 4));
    EXPECT_EQ(t.count(), 0);
}

TEST(HashTable, KeysSharingABucket)
{
    table t;
    t.insert(5, 50);
    t.insert(5 + 23, 280);
    t.insert(5 + 46, 510);
    int value = 0;
    EXPECT_TRUE(t.remove(28, &value));
    EXPECT_EQ(value, 280);
    EXPECT_TRUE(t.look(5, &value));
    EXPECT_EQ(value, 50);
    EXPECT_TRUE(t.look(51, &value));
    EXPECT_EQ(value, 510);
}

TEST(HashTable, PairRemovalMatchesKeyAndValue)
{
    int a = 0, b = 0;
    KSV3_hash_table<int*, int*> t;
    t.insert(&a, &b);              // maps a to b
    t.insert(&b, &a);              // maps b to a
    EXPECT_TRUE(t.remove(&a, &b)); // the entry that maps b to a
    int* value = nullptr;
    EXPECT_FALSE(t.look(&b, &value));
    EXPECT_TRUE(t.look(&a, &value));
    EXPECT_EQ(value, &b);
    EXPECT_FALSE(t.remove(&a, &b));
}

TEST(HashTable, ClearReturnsToTheSmallestTable)
{
    table t;
    for (std::uint64_t k = 0; k < 300; ++k)
        t.insert(k, 0);
    ASSERT_EQ(t.size(), 509u);
    t.clear();
    EXPECT_EQ(t.size(), 23u);
    EXPECT_EQ(t.count(), 0);
    EXPECT_FALSE(t.look(1, nullptr));
    t.insert(1, 9);
    EXPECT_TRUE(t.look(1, nullptr));
}

} // namespace
