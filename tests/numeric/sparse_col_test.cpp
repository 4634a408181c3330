#include "numeric/matrix.h"
#include "numeric/sparse_col.h"

#include "numeric_test_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

using numeric_test::rows_of;
using numeric_test::stored;
using numeric_test::triplets;

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::sparse_col;
using Tarvo::ksv3::matrix::v1::vector;
using sparse = sparse_col<double>;

TEST(CompressedColumns, DefaultIsEmpty)
{
    const sparse s;
    EXPECT_EQ(s.n_row(), 0);
    EXPECT_EQ(s.n_col(), 0);
    EXPECT_EQ(s.n_entries(), 0);
    EXPECT_EQ(s.col_start()[0], 0);
    EXPECT_EQ(s.spare_n_entries(), -1);
}

TEST(CompressedColumns, LoadTakesNonZerosColumnByColumn)
{
    sparse s;
    s.load(rows_of({{0, 2, 0}, {1, 0, 3}, {0, 4, 0}}));
    EXPECT_EQ(s.n_row(), 3);
    EXPECT_EQ(s.n_col(), 3);
    EXPECT_EQ(s.n_entries(), 4);
    EXPECT_EQ(stored(s), (triplets{{1, 0, 1.0}, {0, 1, 2.0}, {2, 1, 4.0}, {1, 2, 3.0}}));
    EXPECT_EQ(std::vector<int>(s.col_start(), s.col_start() + 4), (std::vector<int>{0, 1, 3, 4}));

    s.load(matrix(2, 3));
    EXPECT_EQ(s.n_entries(), 0);
    EXPECT_EQ(std::vector<int>(s.col_start(), s.col_start() + 4), (std::vector<int>{0, 0, 0, 0}));

    s.load(rows_of({{NAN, 0}}));
    ASSERT_EQ(s.n_entries(), 1);
    EXPECT_TRUE(std::isnan(s.values()[0]));
}

TEST(CompressedColumns, TransposeSortsRowsAndRoundTrips)
{
    sparse a;
    a.load(rows_of({{1, 0, 2}, {0, 3, 4}}));
    sparse t;
    a.transpose_into(t);
    EXPECT_EQ(t.n_row(), 3);
    EXPECT_EQ(t.n_col(), 2);
    EXPECT_EQ(stored(t), (triplets{{0, 0, 1.0}, {2, 0, 2.0}, {1, 1, 3.0}, {2, 1, 4.0}}));
    sparse back;
    t.transpose_into(back);
    EXPECT_EQ(stored(back), stored(a));
    EXPECT_EQ(back.n_row(), 2);
    EXPECT_EQ(back.n_col(), 3);

    // The same with counts supplied by the caller.
    std::vector<int> counts{2, 2};
    sparse t2;
    a.transpose_with_counts(t2, counts.data());
    EXPECT_EQ(stored(t2), stored(t));
    EXPECT_EQ(counts, (std::vector<int>{2, 4})); // consumed into end positions
}

TEST(CompressedColumns, AssignmentCopiesTheMatrix)
{
    sparse a;
    a.load(rows_of({{1, 0}, {5, 6}, {0, 7}}));
    sparse b;
    b.load(rows_of({{9}}));
    b = a;
    EXPECT_EQ(b.n_row(), 3);
    EXPECT_EQ(b.n_col(), 2);
    EXPECT_EQ(stored(b), stored(a));
    sparse& alias = b;
    b = alias;
    EXPECT_EQ(stored(b), stored(a));
}

TEST(CompressedColumns, ArraysAreReplacedOnlyWhenTheirSizesChange)
{
    sparse a;
    a.resize_entries(5);
    a.resize_columns(3);
    EXPECT_EQ(a.n_entries(), 5);
    EXPECT_EQ(a.n_col(), 3);
    const double* values = a.values();
    const int* rows = a.row_index();
    const int* starts = a.col_start();
    a.resize_entries(5);
    a.resize_columns(3);
    EXPECT_EQ(a.values(), values);
    EXPECT_EQ(a.row_index(), rows);
    EXPECT_EQ(a.col_start(), starts);
    // A rebuilt matrix of the same sizes reuses the arrays too.
    a.load(rows_of({{1, 0, 2}, {0, 3, 0}, {0, 4, 5}}));
    EXPECT_EQ(a.values(), values);
    EXPECT_EQ(a.col_start(), starts);
    a.resize_entries(6);
    EXPECT_EQ(a.n_entries(), 6);
}

TEST(CompressedColumns, SetDimensionsKeepsEntries)
{
    sparse a;
    a.load(rows_of({{1, 0, 0}, {0, 2, 0}, {0, 0, 0}}));
    a.set_dimensions(2, 2);
    EXPECT_EQ(stored(a), (triplets{{0, 0, 1.0}, {1, 1, 2.0}}));
    a.set_dimensions(2, 4);
    EXPECT_EQ(stored(a), (triplets{{0, 0, 1.0}, {1, 1, 2.0}}));
    EXPECT_EQ(a.col_start()[4], 2);
}

TEST(CompressedColumns, SpareGenerationSwapsInAndBack)
{
    sparse a;
    a.load(rows_of({{1, 2}}));
    a.spare_col_start() = {0, 1, 1};
    a.spare_row_index() = {0};
    a.spare_values() = {8.0};
    a.set_spare_n_entries(1);
    a.swap_spare();
    EXPECT_EQ(stored(a), (triplets{{0, 0, 8.0}}));
    EXPECT_EQ(a.spare_n_entries(), 2);
    a.swap_spare();
    EXPECT_EQ(stored(a), (triplets{{0, 0, 1.0}, {0, 1, 2.0}}));
}

TEST(CompressedColumns, UpperProductOfAAndItsTranspose)
{
    struct Case {
        matrix a;
        triplets upper; // worked out by hand, column by column
    };
    const std::vector<Case> cases{
        {rows_of({{1, 2}, {0, 3}}), {{0, 0, 5.0}, {0, 1, 6.0}, {1, 1, 9.0}}},
        {rows_of({{1, 0, 1}, {0, 2, 0}, {1, 1, 0}}), {{0, 0, 2.0}, {1, 1, 4.0}, {0, 2, 1.0}, {1, 2, 2.0}, {2, 2, 2.0}}},
        {rows_of({{0, 0}, {0, 3}}), {{1, 1, 9.0}}},
        // Rows 0 and 2 meet first through column 2, then row 1 through column
        // 0: discovery order differs from row order.
        {rows_of({{0, 0, 1}, {1, 0, 0}, {1, 0, 1}}), {{0, 0, 1.0}, {1, 1, 1.0}, {0, 2, 1.0}, {1, 2, 1.0}, {2, 2, 2.0}}},
    };
    for (const Case& c : cases) {
        sparse a;
        a.load(c.a);
        sparse t;
        a.transpose_into(t);
        sparse r;
        sparse_upper_product(r, a, t);
        EXPECT_EQ(r.n_row(), c.a.n_row());
        EXPECT_EQ(r.n_col(), c.a.n_row());
        EXPECT_EQ(stored(r), c.upper);
    }
}

TEST(CompressedColumns, UpperProductOfGeneralFactors)
{
    // A (2 x 3) times B (3 x 3): full product [[1, 4, 2], [0, 6, 3]] by hand.
    sparse a;
    a.load(rows_of({{1, 0, 2}, {0, 3, 0}}));
    sparse b;
    b.load(rows_of({{1, 0, 0}, {0, 2, 1}, {0, 2, 1}}));
    sparse r;
    sparse_upper_product(r, a, b);
    EXPECT_EQ(r.n_row(), 2);
    EXPECT_EQ(r.n_col(), 3);
    EXPECT_EQ(stored(r), (triplets{{0, 0, 1.0}, {0, 1, 4.0}, {1, 1, 6.0}, {0, 2, 2.0}, {1, 2, 3.0}}));
}

TEST(CompressedColumns, TimesVector)
{
    sparse m;
    m.load(rows_of({{1, 0, 2}, {0, 3, 0}}));
    vector x(3);
    x[0] = 1.0;
    x[1] = -1.0;
    x[2] = 0.5;
    vector y(7);
    y.non_zero(4.0);
    sparse_times_vector(y, m, x);
    ASSERT_EQ(y.size(), 2);
    EXPECT_EQ(y[0], 2.0);
    EXPECT_EQ(y[1], -3.0);
}

} // namespace
