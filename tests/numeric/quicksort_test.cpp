#include "numeric/quicksort.h"

#include "numeric/lehmer_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Tarvo::ksv3::utility::v1::lehmer_step;
using Tarvo::ksv3::utility::v1::quicksort;

TEST(LehmerStep, KnownValues)
{
    EXPECT_EQ(lehmer_step(1), 41358);
    EXPECT_EQ(lehmer_step(41358), static_cast<int>(41358LL * 41358LL % 2147483647LL));
    EXPECT_EQ(lehmer_step(2147483646), static_cast<int>(41358LL * 2147483646LL % 2147483647LL));
    EXPECT_EQ(lehmer_step(1234), static_cast<int>(41358LL * 1234LL % 2147483647LL));
}

// A key to sort by and the original position, to see what happens to ties.
struct record {
    int key;
    int position;
};

bool larger_key(const record& x, const record& y)
{
    return x.key > y.key;
}

std::vector<record> make_records(int n, int distinct_keys, int seed)
{
    std::vector<record> records;
    int state = seed;
    for (int i = 0; i < n; ++i) {
        state = lehmer_step(state);
        records.push_back({state % distinct_keys, i});
    }
    return records;
}

std::vector<int> keys_of(const std::vector<record>& records)
{
    std::vector<int> keys;
    for (const auto& r : records)
        keys.push_back(r.key);
    return keys;
}

TEST(Quicksort, SortsAroundTheInsertionCutoff)
{
    struct sort_case {
        int n;
        int distinct_keys;
    };
    for (const sort_case c :
         {sort_case{0, 5}, sort_case{1, 5}, sort_case{2, 5}, sort_case{35, 1000}, sort_case{36, 1000}, sort_case{36, 3},
          sort_case{200, 1}, sort_case{1000, 7}, sort_case{5000, 100000}}) {
        std::vector<record> records = make_records(c.n, c.distinct_keys, 17);
        std::vector<int> expected = keys_of(records);
        std::sort(expected.begin(), expected.end(), [](int x, int y) { return x > y; });
        quicksort(records.begin(), records.end(), larger_key);
        EXPECT_EQ(keys_of(records), expected) << c.n << " elements";
        // Still a permutation of the input.
        std::vector<int> positions;
        for (const auto& r : records)
            positions.push_back(r.position);
        std::sort(positions.begin(), positions.end());
        for (int i = 0; i < c.n; ++i)
            ASSERT_EQ(positions[i], i);
    }
}

TEST(Quicksort, SortedAndReversedInputs)
{
    std::vector<int> ascending(3000);
    for (int i = 0; i < 3000; ++i)
        ascending[i] = i;
    std::vector<int> descending(ascending.rbegin(), ascending.rend());
    std::vector<int> values = ascending;
    quicksort(values.begin(), values.end(), [](int x, int y) { return x > y; });
    EXPECT_EQ(values, descending);
    quicksort(values.begin(), values.end(), [](int x, int y) { return x < y; });
    EXPECT_EQ(values, ascending);
    // Reading the range backwards sorts it the other way round.
    quicksort(values.rbegin(), values.rend(), [](int x, int y) { return x < y; });
    EXPECT_EQ(values, descending);
}

TEST(Quicksort, TiesAreOrderedReproducibly)
{
    const std::vector<record> input = make_records(500, 4, 99);
    std::vector<record> once = input;
    std::vector<record> twice = input;
    quicksort(once.begin(), once.end(), larger_key);
    quicksort(twice.begin(), twice.end(), larger_key);
    for (std::size_t i = 0; i < once.size(); ++i)
        ASSERT_EQ(once[i].position, twice[i].position) << i;

    // Insertion alone keeps equal elements in their order.
    std::vector<record> small = make_records(35, 2, 5);
    quicksort(small.begin(), small.end(), larger_key);
    for (std::size_t i = 1; i < small.size(); ++i)
        if (small[i].key == small[i - 1].key) {
            EXPECT_LT(small[i - 1].position, small[i].position);
        }
}

} // namespace
