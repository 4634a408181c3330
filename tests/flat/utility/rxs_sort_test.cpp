#include "flat/utility/rxs_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

std::vector<int> shuffled(int n, unsigned seed)
{
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = (i * 7919) % 23 - 11; // with repeats
    std::mt19937 rng(seed);
    std::shuffle(v.begin(), v.end(), rng);
    return v;
}

TEST(Sort, ValuesFollowTheirKeys)
{
    int values2[] = {10, 20, 30};
    const int keys2[] = {3, 1, 2};
    RXS_sort2(3, values2, keys2);
    EXPECT_EQ(std::vector<int>(values2, values2 + 3), (std::vector<int>{20, 30, 10}));
    EXPECT_EQ(std::vector<int>(keys2, keys2 + 3), (std::vector<int>{3, 1, 2}));

    int values3[] = {10, 20, 30};
    int keys3[] = {3, 1, 2};
    RXS_sort3(3, values3, keys3);
    EXPECT_EQ(std::vector<int>(values3, values3 + 3), (std::vector<int>{20, 30, 10}));
    EXPECT_EQ(std::vector<int>(keys3, keys3 + 3), (std::vector<int>{1, 2, 3}));
}

TEST(Sort, KeyCopiesOnStackAndHeapAgree)
{
    for (const int n : {10, 11, 40}) {
        std::vector<double> keys(static_cast<std::size_t>(n));
        std::vector<int> values(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            keys[static_cast<std::size_t>(i)] = std::sin(i * 1.3) * 100; // distinct
            values[static_cast<std::size_t>(i)] = i;
        }
        const std::vector<double> original = keys;
        RXS_sort2(n, values.data(), keys.data());
        EXPECT_EQ(keys, original);
        for (int i = 1; i < n; ++i)
            ASSERT_LT(keys[static_cast<std::size_t>(values[static_cast<std::size_t>(i - 1)])],
                      keys[static_cast<std::size_t>(values[static_cast<std::size_t>(i)])]);
        std::vector<int> seen = values;
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(seen[static_cast<std::size_t>(i)], i);
    }
}

TEST(Sort, DoublesAndTrivialSizes)
{
    double v[] = {3.0, -1.0, 2.0};
    RXS_sort(v, 3);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{-1.0, 2.0, 3.0}));
    double one[] = {5.0, 1.0};
    RXS_sort(one, 1u);
    RXS_sort(one, 0);
    EXPECT_EQ(one[0], 5.0);
    EXPECT_EQ(one[1], 1.0);
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::vector<int> ints = shuffled(57, seed);
        std::vector<double> d(ints.begin(), ints.end());
        RXS_sort(d.data(), static_cast<int>(d.size()));
        EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
    }
}

struct wide {
    std::int64_t key;
    std::int64_t tag;
};

TEST(Sort, HeapsortMovesWholeElements)
{
    std::vector<int> ints = shuffled(64, 7);
    RXS_heapsort(ints.data(), ints.size(), sizeof(int), [](const void* a, const void* b) {
        return *static_cast<const int*>(a) - *static_cast<const int*>(b);
    });
    EXPECT_TRUE(std::is_sorted(ints.begin(), ints.end()));

    std::vector<wide> w;
    for (int i = 0; i < 30; ++i)
        w.push_back({(i * 17) % 30, 1000 + (i * 17) % 30});
    RXS_heapsort(w.data(), w.size(), sizeof(wide), [](const void* a, const void* b) {
        const auto x = static_cast<const wide*>(a)->key;
        const auto y = static_cast<const wide*>(b)->key;
        return x < y ? -1 : (x > y ? 1 : 0);
    });
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(w[static_cast<std::size_t>(i)].key, i);
        EXPECT_EQ(w[static_cast<std::size_t>(i)].tag, 1000 + i); // the tag moved with its key
    }
}

TEST(Sort, AddressAndPredicateKeys)
{
    int cells[6] = {};
    const void* keys[] = {&cells[4], &cells[1], &cells[5], &cells[0]};
    int values[] = {4, 1, 5, 0};
    int values2[] = {4, 1, 5, 0};
    RXS_sort2(4, values2, keys);
    EXPECT_EQ(std::vector<int>(values2, values2 + 4), (std::vector<int>{0, 1, 4, 5}));
    RXS_sort3(4, values, keys);
    EXPECT_EQ(std::vector<int>(values, values + 4), (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(keys[0], &cells[0]);

    // Descending by the pointed-to value through a predicate.
    const int data[] = {3, 9, 1, 7};
    const void* items[] = {&data[0], &data[1], &data[2], &data[3]};
    auto greater = [](const void* a, const void* b) {
        return *static_cast<const int*>(a) > *static_cast<const int*>(b) ? 1 : 0;
    };
    RXS_sort4(4, items, greater);
    EXPECT_EQ(*static_cast<const int*>(items[0]), 9);
    EXPECT_EQ(*static_cast<const int*>(items[3]), 1);
    int idx[] = {0, 1, 2, 3};
    const void* pkeys[] = {&data[0], &data[1], &data[2], &data[3]};
    RXS_sort3(4, idx, pkeys, greater);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 3, 0, 2}));
    int idx2[] = {0, 1, 2, 3};
    const void* const fresh_keys[] = {&data[0], &data[1], &data[2], &data[3]};
    RXS_sort2(4, idx2, fresh_keys, greater);
    EXPECT_EQ(fresh_keys[0], &data[0]); // the keys stay as they were
    EXPECT_EQ(std::vector<int>(idx2, idx2 + 4), (std::vector<int>{1, 3, 0, 2}));
}

struct counts_descending : RXS_sort_orderer_class {
    // Non-zero when the first item's count is not greater than the second's.
    int compare(const void* a, const void* b) const override
    {
        return *static_cast<const int*>(a) <= *static_cast<const int*>(b) ? 1 : 0;
    }
};

TEST(Sort, OrdererSortsByDescendingCount)
{
    const int counts[] = {2, 8, 5, 1, 9};
    const void* items[] = {&counts[0], &counts[1], &counts[2], &counts[3], &counts[4]};
    RXS_sort5(5, items, counts_descending{});
    std::vector<int> got;
    for (const void* p : items)
        got.push_back(*static_cast<const int*>(p));
    EXPECT_EQ(got, (std::vector<int>{9, 8, 5, 2, 1}));
}

TEST(Utils, MasksAndExtremes)
{
    EXPECT_TRUE(RXS_utils::bit_set(0x4000, 0x4200u));
    EXPECT_FALSE(RXS_utils::bit_set(0x4001, 0x4200u));
    EXPECT_TRUE(RXS_utils::bit_set(0x4200u, 0x4200u));
    unsigned flags = 7;
    RXS_utils::unset_bit(2, &flags);
    EXPECT_EQ(flags, 5u);
    RXS_utils::set_bit(0x10u, &flags);
    EXPECT_EQ(flags, 0x15u);
    RXS_utils::unset_bit(0x11u, &flags);
    EXPECT_EQ(flags, 4u);
    RXS_utils::set_bit(1, &flags);
    EXPECT_EQ(flags, 5u);
    EXPECT_EQ(RXS_utils::max(1.0, 2.0), 2.0);
    EXPECT_EQ(RXS_utils::min(1.0, 2.0), 1.0);
    EXPECT_EQ(RXS_utils::max(-3.0, -4.0), -3.0);
}

} // namespace
