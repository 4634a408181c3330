#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/int_keys.h"
#include "kernel/foundation/lookup2.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/foundation/table.h"

#include "counting_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <thread>

namespace {

TEST(Lookup2, MatchesAnIndependentImplementation)
{
    // Values from a separate implementation written from the published
    // description (covering the empty key, each tail length class and a key
    // longer than one 12-byte block).
    struct Case {
        const char* text;
        std::uint32_t hash;
    };
    const Case cases[] = {{"", 0xbd49d10du},
                          {"a", 0x29eec818u},
                          {"abcdefghijk", 0xe52b8e4cu},
                          {"Four score and seven years ago", 0x50f2424bu}};
    for (const Case& c : cases)
        EXPECT_EQ(TPX_lookup2(c.text, static_cast<std::uint32_t>(std::strlen(c.text)), 0), c.hash) << c.text;
    const std::int32_t four[4] = {1, 2, 3, 4};
    EXPECT_EQ(TPX_lookup2(four, 16, 0), 0x2522ab2au);
    const std::int32_t two[2] = {-1, -1};
    EXPECT_EQ(TPX_lookup2(two, 8, 0), 0xe7c481eau);
}

TEST(HashTable, NextPrime)
{
    const std::pair<int, int> cases[] = {{-5, 7},  {0, 7},   {7, 7},     {8, 11},
                                         {14, 17}, {25, 29}, {121, 127}, {2728, 2729}};
    for (auto [n, p] : cases)
        EXPECT_EQ(TPX_next_prime(n), p) << n;
}

TEST(HashTable, GrowsThroughPrimeBucketCountsAndClears)
{
    QV_tag_table table;
    EXPECT_EQ(table.bucket_count(), 7);
    EXPECT_EQ(table.size(), 0);
    int out = 42;
    EXPECT_FALSE(table.look(3, &out));
    EXPECT_EQ(out, 42);
    const int growth[] = {17, 37, 79, 163, 331, 673, 1361, 2729};
    int next_growth = 0;
    for (int i = 0; i < 1400; ++i) {
        const int before = table.bucket_count();
        table.insert(i, 10 * i);
        if (table.bucket_count() != before) {
            ASSERT_LT(next_growth, 8);
            EXPECT_EQ(table.bucket_count(), growth[next_growth++]) << "at insertion " << i + 1;
        }
        if (i == 6) {
            EXPECT_EQ(table.bucket_count(), 7);
        }
    }
    EXPECT_EQ(next_growth, 8);
    for (int i = 0; i < 1400; ++i) {
        ASSERT_TRUE(table.look(i, &out));
        EXPECT_EQ(out, 10 * i);
    }
    table.clear();
    EXPECT_EQ(table.bucket_count(), 7);
    EXPECT_EQ(table.size(), 0);
    table.insert(5, 6);
    EXPECT_TRUE(table.look(5, &out));
}

TEST(HashTable, ShrinksWhenAQuarterFull)
{
    QV_tag_table table;
    for (int i = 0; i < 8; ++i)
        table.insert(i, i);
    ASSERT_EQ(table.bucket_count(), 17);
    for (int i = 7; i >= 5; --i) {
        ASSERT_TRUE(table.remove(i, nullptr));
        EXPECT_EQ(table.bucket_count(), 17); // 4 * 5 >= 17
    }
    int out = 0;
    ASSERT_TRUE(table.remove(4, &out)); // count 4: 16 < 17, resize to next prime of 8
    EXPECT_EQ(out, 4);
    EXPECT_EQ(table.bucket_count(), 11);
    EXPECT_FALSE(table.remove(4, nullptr));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(table.remove(i, nullptr));
    EXPECT_EQ(table.bucket_count(), 7);
}

TEST(HashTable, DuplicatesNegativeKeysAndReplace)
{
    QV_tag_table table;
    table.insert(-3, 1);
    table.insert(-3, 2); // the newer entry is found first
    int out = 0;
    ASSERT_TRUE(table.look(-3, &out));
    EXPECT_EQ(out, 2);
    ASSERT_TRUE(table.remove(-3, &out));
    EXPECT_EQ(out, 2);
    ASSERT_TRUE(table.look(-3, &out));
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(table.replace(9, 9));
    EXPECT_EQ(table.size(), 1);
    EXPECT_FALSE(table.look(9, nullptr));
    ASSERT_TRUE(table.replace(-3, 8));
    ASSERT_TRUE(table.look(-3, &out));
    EXPECT_EQ(out, 8);
    // -3 lands where 2^64 - 3 does: (2^64 - 3) mod 7 = 6, the bucket the
    // walk reaches last of all.
    table.insert(0, 100);
    QV_tag_table_iter it(table);
    EXPECT_EQ(it.get_key(), 0);
    ++it;
    EXPECT_EQ(it.get_key(), -3);
    ++it;
    EXPECT_EQ(static_cast<void*>(it), nullptr);
}

TEST(HashTable, IteratorVisitsEveryEntryOnce)
{
    TPX_primitive_double_table table;
    double storage[40];
    std::map<const void*, double> expected;
    for (int i = 0; i < 40; i += 3) { // gaps leave empty buckets between full ones
        auto* key = reinterpret_cast<TPX_primitive*>(&storage[i]);
        table.insert(key, i * 0.5);
        expected[key] = i * 0.5;
    }
    std::map<const void*, double> seen;
    for (TPX_primitive_double_table_iter it(table); it; ++it)
        EXPECT_TRUE(seen.emplace(it.get_key(), it.get_data()).second);
    EXPECT_EQ(seen, expected);
    TPX_primitive_double_table empty;
    TPX_primitive_double_table_iter none(empty);
    EXPECT_EQ(static_cast<void*>(none), nullptr);
    ++none;
    EXPECT_EQ(static_cast<void*>(none), nullptr);
}

TEST(HashTable, FourIntKeysAreOrderedAndHashed)
{
    struct Case {
        int a, b, c, d;
        int expected[4];
    };
    const Case cases[] = {{1, 5, 2, 5, {2, 5, 1, 5}},
                          {2, 5, 1, 5, {2, 5, 1, 5}},
                          {1, 7, 2, 5, {1, 7, 2, 5}},
                          {2, 5, 1, 7, {1, 7, 2, 5}},
                          {3, 4, 3, 4, {3, 4, 3, 4}}};
    for (const Case& c : cases) {
        const TPX_four_int_key key(c.a, c.b, c.c, c.d);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(key.i[i], c.expected[i]) << c.a << c.b << c.c << c.d;
    }
    TPX_key_hash_table table;
    table.insert(TPX_four_int_key(1, 5, 2, 5), TPX_four_int_key(9, 9, 9, 9));
    TPX_four_int_key out;
    ASSERT_TRUE(table.look(TPX_four_int_key(2, 5, 1, 5), &out)); // the same pair of primitives
    EXPECT_EQ(out, TPX_four_int_key(9, 9, 9, 9));
    EXPECT_FALSE(table.look(TPX_four_int_key(1, 5, 2, 6), &out));
}

TEST(HashTable, TwoIntKeys)
{
    const TPX_two_int_key key(9, 4);
    EXPECT_EQ(key.first, 4);
    EXPECT_EQ(key.second, 9);
    EXPECT_TRUE(key.valid());
    EXPECT_FALSE(TPX_two_int_key().valid());
    EXPECT_FALSE(TPX_two_int_key(5, 5).valid());
    EXPECT_FALSE(TPX_two_int_key(-1, 5).valid());
}

TEST(HashTable, EntriesAndBucketsUseCoreMemory)
{
    counting_memory::scope counting;
    {
        QV_tag_table table;
        EXPECT_EQ(counting_memory::array_allocations, 1);
        EXPECT_EQ(counting_memory::last_array_bytes, 8u + 7 * sizeof(void*));
        for (int i = 0; i < 8; ++i)
            table.insert(i, i);
        EXPECT_EQ(counting_memory::allocations, 8);
        EXPECT_EQ(counting_memory::array_allocations, 2);
        EXPECT_EQ(counting_memory::array_deallocations, 1);
    }
    EXPECT_EQ(counting_memory::deallocations, 8);
    EXPECT_EQ(counting_memory::array_deallocations, 2);
}

TEST(HashTable, RefusedEntryLeavesTableIntact)
{
    QV_tag_table table;
    table.insert(1, 1);
    auto refuse = [](std::uint64_t) -> void* { return nullptr; };
    TPX_core_memory::singleton().set_memory_functions(TPX_MEMORY_FUNCTIONS{refuse, nullptr, refuse, nullptr});
    EXPECT_FALSE(table.insert(2, 2));
    TPX_core_memory::singleton().reset_memory_functions();
    EXPECT_EQ(table.size(), 1);
    EXPECT_FALSE(table.look(2, nullptr));
    EXPECT_TRUE(table.look(1, nullptr));
}

TEST(Table, LockedTableIsFilledByManyThreads)
{
    TPX_table<TPX_two_int_key, int, TPX_lock_guard> table;
    ASSERT_NE(table.mutex(), nullptr);
    auto fill = [&](int thread) {
        for (int i = 0; i < 500; ++i)
            table.insert(TPX_two_int_key(thread, 1000 + i), thread * 1000 + i);
    };
    std::thread a(fill, 0), b(fill, 1), c(fill, 2);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(table.size(), 1500);
    for (int thread = 0; thread < 3; ++thread)
        for (int i = 0; i < 500; ++i) {
            int out = -1;
            ASSERT_TRUE(table.look(TPX_two_int_key(1000 + i, thread), &out));
            EXPECT_EQ(out, thread * 1000 + i);
        }
    {
        TPX_lock_guard held(table.mutex()); // look-then-insert as one step
        if (!table.look(TPX_two_int_key(1, 2), nullptr))
            table.insert(TPX_two_int_key(1, 2), 7);
    }
    int out = 0;
    ASSERT_TRUE(table.remove(TPX_two_int_key(2, 1), &out));
    EXPECT_EQ(out, 7);
}

TEST(Table, UnlockedTableHashesPointerKeysByTheirBytes)
{
    TPX_table<const int*, int, TPX_no_locking> table;
    EXPECT_EQ(table.mutex(), nullptr);
    int values[10];
    for (int i = 0; i < 10; ++i)
        table.insert(&values[i], i);
    EXPECT_EQ(table.bucket_count(), 17);
    int out = -1;
    ASSERT_TRUE(table.look(&values[6], &out));
    EXPECT_EQ(out, 6);
    EXPECT_TRUE(table.replace(&values[6], 60));
    ASSERT_TRUE(table.look(&values[6], &out));
    EXPECT_EQ(out, 60);
    table.clear();
    EXPECT_EQ(table.size(), 0);
    EXPECT_EQ(table.bucket_count(), 7);
}

} // namespace
