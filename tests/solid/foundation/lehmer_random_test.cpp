#include "solid/foundation/lehmer_random.h"
#include "solid/foundation/sort_descending.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The generator's step done the direct way, in 64 bits.
std::int32_t direct_step(std::int64_t x)
{
    return static_cast<std::int32_t>(x * 41358 % 2147483647);
}

TEST(LehmerRandom, FollowsTheMultiplicativeSequence)
{
    std::int32_t state = 1;
    EXPECT_EQ(KSV3_lehmer_next(&state), 41358);
    EXPECT_EQ(KSV3_lehmer_next(&state), 41358LL * 41358 % 2147483647);
    std::int64_t expected = state;
    for (int i = 0; i < 1000; ++i) {
        expected = direct_step(expected);
        ASSERT_EQ(KSV3_lehmer_next(&state), expected);
        ASSERT_EQ(state, expected);
    }
    // The largest valid state does not overflow.
    state = 2147483646;
    EXPECT_EQ(KSV3_lehmer_next(&state), direct_step(2147483646));
}

TEST(LehmerRandom, InvalidStatesReseedWithSixteenDraws)
{
    std::int64_t seventeenth = 1;
    for (int i = 0; i < 17; ++i)
        seventeenth = direct_step(seventeenth);
    for (std::int32_t bad : {0, -1, -2147483647 - 1, 2147483647}) {
        std::int32_t state = bad;
        EXPECT_EQ(KSV3_lehmer_next(&state), seventeenth) << bad;
        EXPECT_EQ(state, seventeenth);
    }
}

TEST(LehmerRandom, RandomIndexScalesTheDrawIntoRange)
{
    std::int32_t state = 1;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(KSV3_random_index(&state, 1), 0);
    state = 1;
    std::int32_t mirror = 1;
    for (int n : {2, 7, 100, 1000000}) {
        const int index = KSV3_random_index(&state, n);
        const std::int64_t drawn = KSV3_lehmer_next(&mirror);
        EXPECT_EQ(index, static_cast<int>(drawn * static_cast<std::int64_t>(n) / 2147483647)) << n;
        EXPECT_GE(index, 0);
        EXPECT_LT(index, n);
    }
}

std::vector<double> sorted_descending(std::vector<double> v)
{
    KSV3_sort_descending(v.data(), v.data() + v.size());
    return v;
}

TEST(SortDescending, SmallCases)
{
    EXPECT_EQ(sorted_descending({1, 3, 2}), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(sorted_descending({}), std::vector<double>{});
    EXPECT_EQ(sorted_descending({4}), std::vector<double>{4});
    EXPECT_EQ(sorted_descending(std::vector<double>(100, 2.5)), std::vector<double>(100, 2.5));
}

TEST(SortDescending, AgreesWithAReferenceSortOnEveryShape)
{
    std::int32_t state = 99;
    for (std::size_t n : {2u, 34u, 35u, 36u, 37u, 71u, 200u, 1000u}) {
        std::vector<double> random(n), ascending(n), few_values(n);
        for (std::size_t i = 0; i < n; ++i) {
            random[i] = KSV3_lehmer_next(&state) / 1e6 - 1000.0;
            ascending[i] = static_cast<double>(i);
            few_values[i] = static_cast<double>(KSV3_random_index(&state, 3));
        }
        std::vector<double> descending(ascending.rbegin(), ascending.rend());
        for (const auto& input : {random, ascending, descending, few_values}) {
            std::vector<double> expected = input;
            std::sort(expected.begin(), expected.end(), std::greater<>());
            EXPECT_EQ(sorted_descending(input), expected) << n;
        }
    }
}

} // namespace
