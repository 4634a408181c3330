#include "solid/foundation/zq_stl_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using int_stack = Tarvo::ksv3::zq_stl::stack<int, 4>;

int_stack pushed(std::initializer_list<int> values)
{
    int_stack s;
    for (int v : values)
        s.push(v);
    return s;
}

std::vector<int> top_down(const int_stack& s)
{
    return {s.begin(), s.end()};
}
std::vector<int> bottom_up(const int_stack& s)
{
    return {s.rbegin(), s.rend()};
}

TEST(ZqStlStack, GrowsByDoublingAndKeepsNewestFirst)
{
    int_stack s = pushed({1, 2, 3, 4});
    EXPECT_EQ(s.capacity(), 4u);
    s.push(5);
    EXPECT_EQ(s.capacity(), 8u);
    EXPECT_EQ(s.size(), 5);
    EXPECT_EQ(s[0], 5);
    EXPECT_EQ(s.top(), 5);
    EXPECT_EQ(s.bottom(), 1);
    EXPECT_EQ(top_down(s), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(bottom_up(s), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int i = 6; i <= 17; ++i)
        s.push(i);
    EXPECT_EQ(s.capacity(), 32u);
    EXPECT_EQ(s.bottom(), 1);
    EXPECT_EQ(s.top(), 17);
}

TEST(ZqStlStack, PopExamineAndReplaceCheckTheirRange)
{
    int_stack s;
    int out = 99;
    EXPECT_FALSE(s.pop(&out));
    EXPECT_EQ(out, 99);
    s = pushed({1, 2, 3});
    EXPECT_FALSE(s.examine(&out, -1));
    EXPECT_FALSE(s.examine(&out, 3));
    EXPECT_EQ(out, 99);
    EXPECT_TRUE(s.examine(nullptr, 0));
    EXPECT_TRUE(s.examine(&out, 2));
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(s.replace(7, 3));
    EXPECT_TRUE(s.replace(7, 1));
    EXPECT_EQ(top_down(s), (std::vector<int>{3, 7, 1}));
    EXPECT_TRUE(s.pop(&out));
    EXPECT_EQ(out, 3);
    EXPECT_TRUE(s.pop(nullptr));
    EXPECT_EQ(top_down(s), (std::vector<int>{1}));
}

TEST(ZqStlStack, RemoveKeepsTheOrderOfTheRest)
{
    int_stack s = pushed({1, 2, 3, 4, 5});
    EXPECT_TRUE(s.contains(3));
    EXPECT_TRUE(s.remove(3));
    EXPECT_EQ(top_down(s), (std::vector<int>{5, 4, 2, 1}));
    EXPECT_EQ(s.size(), 4);
    EXPECT_FALSE(s.remove(3));
    EXPECT_FALSE(s.contains(3));
    EXPECT_TRUE(s.remove(1)); // the bottom
    EXPECT_TRUE(s.remove(5)); // the top
    EXPECT_EQ(top_down(s), (std::vector<int>{4, 2}));
    EXPECT_FALSE(int_stack().contains(0));
}

TEST(ZqStlStack, RemoveTakesTheNewestOfEqualValues)
{
    int_stack s = pushed({7, 1, 7});
    EXPECT_TRUE(s.remove(7));
    EXPECT_EQ(top_down(s), (std::vector<int>{1, 7}));
}

TEST(ZqStlStack, ClearKeepsTheBlockAndShrinkReturnsInline)
{
    for (int kept = 0; kept <= 4; ++kept) {
        int_stack s = pushed({1, 2, 3, 4, 5, 6, 7, 8, 9});
        s.clear();
        EXPECT_TRUE(s.empty());
        EXPECT_EQ(s.capacity(), 16u);
        std::vector<int> expected;
        for (int v = 1; v <= kept; ++v) {
            s.push(v);
            expected.insert(expected.begin(), v);
        }
        s.shrink_to_fit();
        EXPECT_EQ(s.capacity(), 4u) << kept;
        EXPECT_EQ(top_down(s), expected) << kept;
        s.push(42); // the inline block works again
        EXPECT_EQ(s.top(), 42);
    }
}

TEST(ZqStlStack, ShrinkToAHeapBlockOfTheCount)
{
    int_stack s = pushed({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(s.capacity(), 8u);
    s.shrink_to_fit();
    EXPECT_EQ(s.capacity(), 6u);
    EXPECT_EQ(top_down(s), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    s.push(7);
    EXPECT_EQ(s.capacity(), 12u);
    EXPECT_EQ(s.bottom(), 1);
}

TEST(ZqStlStack, AssignmentNeverShrinksAndGrowsToExactCount)
{
    int_stack big;
    big.reserve(16);
    EXPECT_EQ(big.capacity(), 16u);
    big = pushed({1, 2, 3});
    EXPECT_EQ(big.capacity(), 16u);
    EXPECT_EQ(top_down(big), (std::vector<int>{3, 2, 1}));

    int_stack twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.push(i);
    int_stack small;
    small = twenty;
    EXPECT_EQ(small.capacity(), 20u);
    EXPECT_EQ(small.top(), 20);
    EXPECT_EQ(small.bottom(), 1);
    small = small;
    EXPECT_EQ(small.size(), 20);
}

TEST(ZqStlStack, CopyConstructionTakesExactlyTheCount)
{
    const int_stack six = pushed({1, 2, 3, 4, 5, 6});
    const int_stack copy(six);
    EXPECT_EQ(copy.capacity(), 6u);
    EXPECT_EQ(top_down(copy), top_down(six));
    const int_stack three = pushed({1, 2, 3});
    EXPECT_EQ(int_stack(three).capacity(), 4u);
    EXPECT_EQ(top_down(int_stack(three)), (std::vector<int>{3, 2, 1}));
}

TEST(ZqStlStack, SizedConstructionAndReserve)
{
    EXPECT_EQ(int_stack(3).capacity(), 4u);
    EXPECT_EQ(int_stack(9).capacity(), 9u);
    int_stack s = pushed({1, 2});
    s.reserve(3);
    EXPECT_EQ(s.capacity(), 4u);
    s.reserve(10);
    EXPECT_EQ(s.capacity(), 10u);
    EXPECT_EQ(top_down(s), (std::vector<int>{2, 1}));
}

TEST(ZqStlStack, PushWithoutValueReturnsTheNewTop)
{
    Tarvo::ksv3::zq_stl::stack<void*, 4> s;
    int a = 0;
    s.push() = &a;
    EXPECT_EQ(s.top(), &a);
    EXPECT_EQ(s.size(), 1);
}

TEST(ZqStlStack, MaxSizeIsTheLargestSignedInt)
{
    EXPECT_EQ((Tarvo::ksv3::zq_stl::stack<bool, 4>::max_size()), 2147483647);
    EXPECT_EQ((Tarvo::ksv3::zq_stl::stack<void*, 4>::max_size()), 2147483647);
    EXPECT_EQ((Tarvo::ksv3::zq_stl::stack<double, 1>::max_size()), 2147483647);
}

} // namespace
