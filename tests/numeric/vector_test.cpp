#include "numeric/vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ivec = Tarvo::ksv3::utility::v1::vector<int, 16>;
using dvec = Tarvo::ksv3::utility::v1::vector<double, 16>;

ivec make(std::vector<int> values)
{
    return ivec(values.data(), static_cast<int>(values.size()));
}

std::vector<int> contents(const ivec& v)
{
    return std::vector<int>(v.begin(), v.end());
}

// True when the elements lie inside the vector object itself.
template <class V> bool stored_inline(const V& v)
{
    const auto* first = reinterpret_cast<const char*>(v.begin());
    const auto* self = reinterpret_cast<const char*>(&v);
    return first >= self && first < self + sizeof(V);
}

TEST(NumericVector, ConstructionFromCountZeroFillsAndChoosesStorage)
{
    struct Case {
        int count;
        int size;
        int capacity;
        bool inline_storage;
    };
    for (const Case& c : {Case{-3, 0, 16, true}, Case{0, 0, 16, true}, Case{16, 16, 16, true}, Case{17, 17, 17, false},
                          Case{40, 40, 40, false}}) {
        dvec v(c.count);
        EXPECT_EQ(v.size(), c.size) << c.count;
        EXPECT_EQ(v.n_row(), c.size) << c.count;
        EXPECT_EQ(v.capacity(), c.capacity) << c.count;
        EXPECT_EQ(stored_inline(v), c.inline_storage) << c.count;
        for (double x : v)
            EXPECT_EQ(x, 0.0);
    }
}

TEST(NumericVector, CopiesKeepTheStorageRule)
{
    for (int n : {3, 16, 17, 33}) {
        ivec v(n);
        for (int i = 0; i < n; ++i)
            v[i] = 7 * i - 5;
        const ivec copy(v);
        EXPECT_EQ(contents(copy), contents(v));
        EXPECT_EQ(copy.capacity(), n > 16 ? n : 16);
        EXPECT_EQ(stored_inline(copy), n <= 16);
        EXPECT_NE(copy.begin(), v.begin());
    }
    EXPECT_EQ(ivec(nullptr, -2).size(), 0);
}

TEST(NumericVector, ExtendingConstructorAppendsZeros)
{
    const ivec v = make({4, -1, 9});
    EXPECT_EQ(contents(ivec(v, 5)), (std::vector<int>{4, -1, 9, 0, 0}));
    EXPECT_EQ(contents(ivec(v, 2)), (std::vector<int>{4, -1, 9}));
    const ivec long_one(v, 20);
    EXPECT_EQ(long_one.size(), 20);
    EXPECT_EQ(long_one[2], 9);
    EXPECT_EQ(long_one[19], 0);
}

TEST(NumericVector, ResizePastInlineAllocatesExactlyAndKeepsValues)
{
    ivec v(16);
    for (int i = 0; i < 16; ++i)
        v[i] = i + 1;
    v.resize(17);
    EXPECT_EQ(v.capacity(), 17);
    EXPECT_FALSE(stored_inline(v));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(v[i], i + 1);
    EXPECT_EQ(v[16], 0);
}

TEST(NumericVector, ShrinkingKeepsTheBlockAndRegrowthZeros)
{
    ivec v(20);
    v.non_zero(8);
    const int* block = v.begin();
    v.resize(5);
    EXPECT_EQ(v.size(), 5);
    EXPECT_EQ(v.capacity(), 20);
    v.resize(-1); // ignored
    EXPECT_EQ(v.size(), 5);
    v.resize(20);
    EXPECT_EQ(v.begin(), block);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(v[i], i < 5 ? 8 : 0) << i;
}

TEST(NumericVector, AssignmentResizesToTheSource)
{
    ivec target = make({1, 2, 3, 4, 5});
    const ivec source = make({9, 8});
    target = source;
    EXPECT_EQ(contents(target), (std::vector<int>{9, 8}));
    ivec big(30);
    big[29] = 3;
    target = big;
    EXPECT_EQ(target.size(), 30);
    EXPECT_EQ(target[29], 3);
    ivec& alias = target;
    target = alias;
    EXPECT_EQ(target.size(), 30);
    EXPECT_EQ(target[29], 3);

    dvec d(3);
    d[1] = 2.5;
    dvec e(40);
    e = d;
    EXPECT_EQ(e.size(), 3);
    EXPECT_EQ(e[1], 2.5);
}

TEST(NumericVector, EqualityComparesSizeAndElements)
{
    struct Case {
        std::vector<int> a, b;
        bool equal;
    };
    for (const Case& c : {Case{{1, 2}, {1, 2}, true}, Case{{1, 2}, {1, 3}, false}, Case{{1, 2}, {1, 2, 0}, false},
                          Case{{}, {}, true}}) {
        EXPECT_EQ(make(c.a) == make(c.b), c.equal);
        EXPECT_EQ(make(c.a) != make(c.b), !c.equal);
    }
}

TEST(NumericVector, ScalarProductAndTruncatingQuotient)
{
    EXPECT_EQ(contents(make({-3, 3}) / 2), (std::vector<int>{-1, 1}));
    EXPECT_EQ(contents(make({-7, 7, 6}) / -3), (std::vector<int>{2, -2, -2}));
    EXPECT_EQ(contents(make({-3, 0, 5}) * 4), (std::vector<int>{-12, 0, 20}));
}

TEST(NumericVector, ElementWiseOperationsNeedEqualSizes)
{
    ivec v = make({1, 2, 3});
    v += make({10, 20, 30});
    EXPECT_EQ(contents(v), (std::vector<int>{11, 22, 33}));
    v -= make({1, 1, 1});
    EXPECT_EQ(contents(v), (std::vector<int>{10, 21, 32}));
    v *= make({2, -1, 0});
    EXPECT_EQ(contents(v), (std::vector<int>{20, -21, 0}));
    const std::vector<int> before = contents(v);
    v += make({1, 1, 1, 1});
    v -= make({1, 1});
    v *= ivec();
    EXPECT_EQ(contents(v), before);
}

TEST(NumericVector, AddSubvectorOnlyWhenItFits)
{
    struct Case {
        int offset;
        std::vector<int> expected;
    };
    for (const Case& c :
         {Case{0, {11, 22, 3, 4}}, Case{2, {1, 2, 13, 24}}, Case{3, {1, 2, 3, 4}}, Case{-1, {1, 2, 3, 4}}}) {
        ivec v = make({1, 2, 3, 4});
        v.add_subvector(make({10, 20}), c.offset);
        EXPECT_EQ(contents(v), c.expected) << c.offset;
    }
}

TEST(NumericVector, IterationAndDataPointer)
{
    ivec v = make({5, 6, 7});
    EXPECT_EQ(std::vector<int>(v.rbegin(), v.rend()), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(std::vector<int>(v.crbegin(), v.crend()), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(v.cend() - v.cbegin(), 3);
    EXPECT_EQ(v.dar(), v.begin());
    EXPECT_EQ(v(1), 6);
    ivec empty;
    EXPECT_EQ(empty.dar(), nullptr);
    EXPECT_EQ(empty.const_dar(), nullptr);
    v.resize(0);
    EXPECT_EQ(v.dar(), nullptr);
    v.zero();
    v.set_from_array(std::vector<int>{4, 4}.data(), 2);
    EXPECT_EQ(contents(v), (std::vector<int>{4, 4}));
    v.zero();
    EXPECT_EQ(contents(v), (std::vector<int>{0, 0}));
}

} // namespace
