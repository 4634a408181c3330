#include "flat/utility/ksv2_noncopyable.h"
#include "flat/utility/ksv2_vector.h"
#include "flat/utility/rxs_int_vector.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

using ivec = Tarvo::ksv2::utility::v1::vector<int, 16>;

std::vector<int> elements(const RXS_int_vector& v)
{
    return std::vector<int>(v.const_dar(), v.const_dar() + v.n_row());
}

std::vector<int> elements(const ivec& v)
{
    return std::vector<int>(v.begin(), v.end());
}

TEST(IntVector, InlineUntilElevenThenExactHeap)
{
    RXS_int_vector v(10);
    EXPECT_TRUE(v.is_inline());
    for (int i = 0; i < 10; ++i)
        v(i) = i + 1;
    v.resize(11);
    EXPECT_FALSE(v.is_inline());
    EXPECT_EQ(elements(v), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    v.resize(5);
    v.resize(8);
    EXPECT_EQ(elements(v), (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0}));
    v.zero();
    EXPECT_EQ(elements(v), std::vector<int>(8, 0));

    RXS_int_vector empty(0);
    EXPECT_EQ(empty.dar(), nullptr);
    EXPECT_EQ(empty.n_row(), 0);
    empty.resize(3);
    EXPECT_TRUE(empty.is_inline());
    EXPECT_EQ(elements(empty), std::vector<int>(3, 0));
}

TEST(IntVector, CopyAndAssignment)
{
    RXS_int_vector big(12);
    big(11) = 7;
    const RXS_int_vector copy(big);
    EXPECT_FALSE(copy.is_inline());
    EXPECT_EQ(copy(11), 7);
    RXS_int_vector small(3);
    small(0) = 4;
    const RXS_int_vector small_copy(small);
    EXPECT_TRUE(small_copy.is_inline());
    EXPECT_EQ(elements(small_copy), (std::vector<int>{4, 0, 0}));

    RXS_int_vector same(3);
    same = small;
    EXPECT_EQ(elements(same), (std::vector<int>{4, 0, 0}));
    RXS_int_vector other(2);
    other = small; // counts differ: unchanged
    EXPECT_EQ(elements(other), (std::vector<int>{0, 0}));
}

TEST(Ksv2Vector, ConstructionAndGrowth)
{
    const int values[] = {4, -5, 6};
    const ivec v(values, 3);
    EXPECT_EQ(elements(v), (std::vector<int>{4, -5, 6}));
    const ivec wide(v, 20);
    EXPECT_EQ(wide.size(), 20);
    EXPECT_EQ(wide.capacity(), 20);
    EXPECT_EQ(wide[2], 6);
    for (int i = 3; i < 20; ++i)
        EXPECT_EQ(wide[i], 0);
    EXPECT_EQ(ivec(v, 2), v);
    EXPECT_EQ(ivec(-4).size(), 0);
    EXPECT_EQ(ivec().const_dar(), nullptr);
    EXPECT_NE(v.const_dar(), nullptr);

    ivec r(5);
    r.non_zero(3);
    r.resize(2);
    EXPECT_EQ(r.capacity(), 16);
    r.resize(4);
    EXPECT_EQ(elements(r), (std::vector<int>{3, 3, 0, 0}));
    r.resize(-1);
    EXPECT_EQ(r.size(), 4);
    ivec assigned;
    assigned = wide;
    EXPECT_EQ(assigned, wide);
    assigned = v;
    EXPECT_EQ(assigned, v);
    EXPECT_NE(assigned, r);
    EXPECT_EQ(std::vector<int>(v.crbegin(), v.crend()), (std::vector<int>{6, -5, 4}));
}

TEST(Ksv2Vector, Arithmetic)
{
    const int a3[] = {-3, 3, 7};
    const int b3[] = {2, 2, -1};
    const ivec a(a3, 3), b(b3, 3);
    EXPECT_EQ(elements(a / 2), (std::vector<int>{-1, 1, 3}));
    EXPECT_EQ(elements(a * -2), (std::vector<int>{6, -6, -14}));
    ivec c = a;
    c += b;
    EXPECT_EQ(elements(c), (std::vector<int>{-1, 5, 6}));
    c -= b;
    EXPECT_EQ(c, a);
    c *= b;
    EXPECT_EQ(elements(c), (std::vector<int>{-6, 6, -7}));
    ivec four(4);
    four += a; // sizes differ: nothing
    EXPECT_EQ(elements(four), std::vector<int>(4, 0));
    const int two[] = {5, 6};
    four.add_subvector(ivec(two, 2), 2);
    EXPECT_EQ(elements(four), (std::vector<int>{0, 0, 5, 6}));
    four.add_subvector(ivec(two, 2), 3);
    EXPECT_EQ(elements(four), (std::vector<int>{0, 0, 5, 6}));
    four.zero();
    EXPECT_EQ(elements(four), std::vector<int>(4, 0));
}

struct guarded : Tarvo::ksv2::utility::v1::noncopyable {};
static_assert(!std::is_copy_constructible_v<guarded> && !std::is_copy_assignable_v<guarded>);

} // namespace
