#include "flat/utility/rxs_chained_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

bool naive_prime(std::uint64_t n)
{
    if (n < 2)
        return false;
    for (std::uint64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

std::uint64_t naive_next_prime(std::uint64_t n)
{
    std::uint64_t c = n + 1;
    while (!naive_prime(c))
        ++c;
    return c;
}

// Keys that land in chosen buckets: the hash is the address's low 32 bits.
void* key(std::uintptr_t k)
{
    return reinterpret_cast<void*>(k);
}

TEST(FindPrime, KnownValues)
{
    struct row {
        int n;
        unsigned prime;
    };
    const row rows[] = {{-5, 3},
                        {0, 3},
                        {1, 3},
                        {2, 3},
                        {3, 5},
                        {4, 5},
                        {5, 7},
                        {6, 7},
                        {7, 11},
                        {97, 101},
                        {101, 103},
                        {316, 317},
                        {317, 331},
                        {1373652, 1373677},
                        {2147483000, 2147483029}};
    for (const row& r : rows)
        EXPECT_EQ(RXS_FindPrime(r.n), r.prime) << r.n;
}

TEST(FindPrime, AgreesWithTrialDivisionAcrossEveryBranch)
{
    // Below the table, the table, the small-divisor range, the wheel range
    // and the Miller-Rabin range with and without the third base.
    const std::vector<std::pair<int, int>> ranges = {
        {7, 400}, {109400, 109700}, {199900, 200300}, {27509000, 27510000}, {1530700, 1530900}};
    for (const auto& [from, to] : ranges)
        for (int n = from; n < to; ++n)
            ASSERT_EQ(RXS_FindPrime(n), naive_next_prime(static_cast<std::uint64_t>(n))) << n;
    // Strong pseudoprimes are never answered.
    for (const int p : {1373653, 1530787, 25326001, 960946321})
        EXPECT_EQ(RXS_FindPrime(p - 1), naive_next_prime(static_cast<std::uint64_t>(p - 1))) << p;
}

TEST(Hashes, LowBits)
{
    EXPECT_EQ(RXS_HashOfInt(-1), 0xFFFFFFFFu);
    EXPECT_EQ(RXS_HashOfInt(12), 12u);
    EXPECT_EQ(RXS_HashOfULong(77u), 77u);
    EXPECT_EQ(RXS_HashOfAddress(key(0x123456789ull)), 0x23456789u);
}

TEST(VoidStarTable, GrowsAtLoadFactorOne)
{
    RXS_VoidStarTable t;
    EXPECT_EQ(t.bucket_count(), 3u);
    for (std::uintptr_t k = 1; k <= 3; ++k)
        EXPECT_TRUE(t.insert(key(k), key(100 + k)));
    EXPECT_EQ(t.bucket_count(), 3u);
    EXPECT_TRUE(t.insert(key(4), key(104)));
    EXPECT_EQ(t.bucket_count(), 7u);
    const unsigned expected[] = {17, 37, 79, 163};
    std::uintptr_t next = 5;
    for (const unsigned buckets : expected) {
        // Fill to load factor 1; the next insert grows the table.
        do {
            t.insert(key(next), key(100 + next));
            ++next;
        } while (t.size() <= t.bucket_count() && t.bucket_count() != buckets);
        EXPECT_EQ(t.bucket_count(), buckets);
    }
    for (std::uintptr_t k = 1; k < next; ++k) {
        void* v = nullptr;
        ASSERT_TRUE(t.look(key(k), &v)) << k;
        EXPECT_EQ(v, key(100 + k));
    }
    EXPECT_EQ(t.size(), next - 1);
}

TEST(VoidStarTable, DuplicatesRefusedOrStackedNewestFirst)
{
    RXS_VoidStarTable single(false, 10);
    EXPECT_EQ(single.bucket_count(), 11u);
    EXPECT_TRUE(single.insert(key(5), key(50)));
    EXPECT_FALSE(single.insert(key(5), key(51)));
    void* v = nullptr;
    EXPECT_TRUE(single.look(key(5), &v));
    EXPECT_EQ(v, key(50));
    EXPECT_EQ(single.look_again(key(5), single.look(key(5))), nullptr);
    EXPECT_FALSE(single.look(key(6), &v));

    RXS_VoidStarTable many(true, 10);
    many.insert(key(5), key(50));
    many.insert(key(16), key(160)); // same bucket of 11
    many.insert(key(5), key(51));
    many.insert(key(5), key(52));
    auto* e = many.look(key(5));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value(), key(52));
    e = many.look_again(key(5), e);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value(), key(51));
    e = many.look_again(key(5), e);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value(), key(50));
    EXPECT_EQ(many.look_again(key(5), e), nullptr);
    EXPECT_EQ(many.look_again(key(5), nullptr), nullptr);

    EXPECT_EQ(many.remove_all_of_key(key(5)), 3);
    EXPECT_EQ(many.size(), 1u);
    EXPECT_EQ(many.look(key(5)), nullptr);
    EXPECT_TRUE(many.look(key(16), &v));
    EXPECT_EQ(v, key(160));
}

TEST(VoidStarTable, RemovalsAndPop)
{
    RXS_VoidStarTable t(false, 6); // 7 buckets
    t.insert(key(5), key(50));
    t.insert(key(2), key(20));
    t.insert(key(9), key(90)); // bucket 2, after key 2
    void* v = nullptr;
    EXPECT_TRUE(t.pop(&v));
    EXPECT_EQ(v, key(20)); // head of the lowest bucket
    EXPECT_TRUE(t.pop(&v));
    EXPECT_EQ(v, key(90));
    EXPECT_TRUE(t.remove_one(key(5), &v));
    EXPECT_EQ(v, key(50));
    EXPECT_FALSE(t.remove_one(key(5), &v));
    EXPECT_FALSE(t.pop(&v));
    EXPECT_FALSE(t.remove_entry(nullptr));

    t.insert(key(3), key(30));
    t.insert(key(10), key(100));
    t.insert(key(17), key(170)); // one chain: 3, 10, 17
    EXPECT_TRUE(t.remove_entry(t.look(key(10))));
    EXPECT_TRUE(t.remove_entry(t.look(key(3)))); // the head: the bucket takes its next
    EXPECT_TRUE(t.look(key(17), &v));
    EXPECT_EQ(v, key(170));
    EXPECT_EQ(t.size(), 1u);
}

TEST(VoidStarTable, ClearKeepsBucketsAndIterationVisitsAll)
{
    RXS_VoidStarTable t;
    auto it = t.iterator();
    EXPECT_FALSE(it.more());
    it.next();
    EXPECT_FALSE(it.more());

    for (std::uintptr_t k = 0; k < 20; ++k)
        t.insert(key(k), key(k + 1000));
    const unsigned buckets = t.bucket_count();
    std::set<std::uintptr_t> seen;
    std::uint32_t previous_bucket = 0;
    for (auto i = t.iterator(); i.more(); i.next()) {
        const auto k = reinterpret_cast<std::uintptr_t>(i.key_const());
        EXPECT_GE(k % buckets, previous_bucket); // ascending buckets
        previous_bucket = static_cast<std::uint32_t>(k % buckets);
        EXPECT_EQ(i.value_const(), key(k + 1000));
        i.value() = key(k + 2000); // changed in place
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 20u);
    void* v = nullptr;
    t.look(key(3), &v);
    EXPECT_EQ(v, key(2003));

    std::unique_ptr<RXS_VoidStarTableIter> heap(t.newIterator());
    int visited = 0;
    for (; heap->more(); heap->next())
        ++visited;
    EXPECT_EQ(visited, 20);
    EXPECT_EQ(heap->count(), 20);
    heap->reset();
    EXPECT_TRUE(heap->more());

    t.clear();
    EXPECT_EQ(t.size(), 0u);
    EXPECT_EQ(t.bucket_count(), buckets);
    EXPECT_EQ(t.look(key(3)), nullptr);
    EXPECT_TRUE(t.insert(key(3), key(1)));
    EXPECT_EQ(t.bucket_count(), buckets);
}

} // namespace
