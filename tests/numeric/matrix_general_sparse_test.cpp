#include "numeric/matrix_general_sparse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Tarvo::ksv3::matrix::v1::matrix_general_sparse;
using Tarvo::ksv3::matrix::v1::sparse_element;
using Tarvo::ksv3::matrix::v1::sparse_element_heap;

std::vector<std::pair<int, double>> row_of(const matrix_general_sparse& s, int row)
{
    std::vector<std::pair<int, double>> entries;
    for (auto it = s.begin(row); it != s.end(row); ++it)
        entries.emplace_back(it->column, (*it).value);
    return entries;
}

using entries = std::vector<std::pair<int, double>>;

TEST(GeneralSparseMatrix, AddKeepsRowsSortedAndSumsRepeats)
{
    matrix_general_sparse s(3, 6);
    EXPECT_EQ(s.n_row(), 3);
    EXPECT_EQ(s.n_col(), 6);
    s.add(1, 5, 1.0);
    s.add(1, 2, 2.0);
    s.add(1, 0, 3.0);
    s.add(1, 3, 4.0);
    s.add(1, 2, 0.5);
    s.add(1, 4, 0.0); // creates nothing
    s.add(2, 1, 0.0);
    EXPECT_EQ(row_of(s, 1), (entries{{0, 3.0}, {2, 2.5}, {3, 4.0}, {5, 1.0}}));
    EXPECT_EQ(s.get_element(0), nullptr);
    EXPECT_EQ(s.get_element(2), nullptr);
    EXPECT_EQ(s.get_element(1)->column, 0);

    s.add(0, 1, NAN);
    ASSERT_NE(s.get_element(0), nullptr);
    EXPECT_TRUE(std::isnan(s.get_element(0)->value));
}

TEST(GeneralSparseMatrix, ZeroKeepsTheElements)
{
    matrix_general_sparse s(2, 4);
    s.add(0, 3, 7.0);
    s.add(0, 1, -2.0);
    s.zero();
    EXPECT_EQ(row_of(s, 0), (entries{{1, 0.0}, {3, 0.0}}));
    s.add(0, 3, 1.5);
    EXPECT_EQ(row_of(s, 0), (entries{{1, 0.0}, {3, 1.5}}));
}

TEST(SparseElementPool, BlocksDoubleInSize)
{
    sparse_element_heap pool;
    EXPECT_EQ(pool.blocks(), nullptr);
    sparse_element* previous = nullptr;
    for (int k = 0; k < 256; ++k)
        previous = pool.next(k, k, previous);
    EXPECT_EQ(pool.elements_left(), 0);
    const auto* first_block = pool.blocks();
    EXPECT_EQ(first_block->next(), nullptr);

    sparse_element* e = pool.next(2.5, 7, previous);
    EXPECT_EQ(e->value, 2.5);
    EXPECT_EQ(e->column, 7);
    EXPECT_EQ(e->next, previous);
    ASSERT_NE(pool.blocks(), first_block);
    EXPECT_EQ(pool.blocks()->next(), first_block);
    EXPECT_EQ(pool.elements_left(), 511); // the second block holds 512
    EXPECT_EQ(pool.next_block_size(), 1024);
    // Every earlier element is still reachable and intact.
    int n = 0;
    for (const sparse_element* p = e->next; p != nullptr; p = p->next, ++n)
        EXPECT_EQ(p->column, 255 - n);
    EXPECT_EQ(n, 256);
}

} // namespace
