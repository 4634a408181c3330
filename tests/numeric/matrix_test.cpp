#include "numeric/matrix.h"
#include "numeric/matrix_raw.h"

#include "numeric_test_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

using numeric_test::rows_of;
using numeric_test::vec;

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::matrix_raw_column_major;
using Tarvo::ksv3::matrix::v1::matrix_raw_row_major;
using Tarvo::ksv3::matrix::v1::vector;

void expect_matrix_eq(const matrix& actual, const matrix& expected, double tolerance = 0.0)
{
    ASSERT_EQ(actual.n_row(), expected.n_row());
    ASSERT_EQ(actual.n_col(), expected.n_col());
    for (int i = 0; i < expected.n_row(); ++i)
        for (int j = 0; j < expected.n_col(); ++j)
            EXPECT_NEAR(actual(i, j), expected(i, j), tolerance) << "(" << i << ", " << j << ")";
}

bool stored_inline(const matrix& a)
{
    const auto* first = reinterpret_cast<const char*>(&a(0, 0));
    const auto* self = reinterpret_cast<const char*>(&a);
    return first >= self && first < self + sizeof(matrix);
}

TEST(DenseMatrix, StorageIsInlineUpToTwentyFiveElements)
{
    struct Case {
        int rows, cols;
        bool inline_storage;
    };
    for (const Case& c : {Case{5, 5, true}, Case{1, 25, true}, Case{3, 8, true}, Case{2, 13, false}}) {
        matrix a(c.rows, c.cols);
        EXPECT_EQ(stored_inline(a), c.inline_storage) << c.rows << "x" << c.cols;
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.cols; ++j) {
                EXPECT_EQ(a(i, j), 0.0);
                a(i, j) = i * 100 + j;
            }
        const matrix copy(a);
        EXPECT_EQ(stored_inline(copy), c.inline_storage);
        expect_matrix_eq(copy, a);
    }
    const matrix empty;
    EXPECT_EQ(empty.n_row(), 0);
    EXPECT_EQ(empty.n_col(), 0);
    EXPECT_EQ(empty.max_absolute_value(), 0.0);
}

TEST(DenseMatrix, ElementsAreStoredColumnByColumn)
{
    const matrix a = rows_of({{1, 2, 3}, {4, 5, 6}});
    const double* data = &a(0, 0);
    const std::vector<double> expected{1, 4, 2, 5, 3, 6};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(data[k], expected[static_cast<std::size_t>(k)]);
}

TEST(DenseMatrix, AssignmentNeverReshapes)
{
    matrix wide = rows_of({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    const matrix before(wide);
    wide = rows_of({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    expect_matrix_eq(wide, before);
    const matrix same = rows_of({{-1, -2, -3, -4}, {-5, -6, -7, -8}, {-9, -10, -11, -12}});
    wide = same;
    expect_matrix_eq(wide, same);
    matrix& alias = wide;
    wide = alias;
    expect_matrix_eq(wide, same);
}

TEST(DenseMatrix, ResizeKeepsElementsOnlyForTheSameShape)
{
    matrix a = rows_of({{1, 2}, {3, 4}});
    a.resize(2, 2);
    expect_matrix_eq(a, rows_of({{1, 2}, {3, 4}}));
    a.resize(3, 3);
    EXPECT_EQ(a.n_row(), 3);
    EXPECT_EQ(a.n_col(), 3);
    a.zero();
    expect_matrix_eq(a, matrix(3, 3));
    a.resize(4, 10); // onto the heap and back
    a.zero();
    a(3, 9) = 7.0;
    EXPECT_EQ(a.max_absolute_value(), 7.0);
    a.resize(1, 1);
    a(0, 0) = -2.0;
    EXPECT_EQ(a.max_absolute_value(), 2.0);
}

TEST(DenseMatrix, IdentityAndTranspose)
{
    matrix tall(3, 2);
    tall(2, 1) = 9.0;
    tall.set_identity();
    expect_matrix_eq(tall, rows_of({{1, 0}, {0, 1}, {0, 0}}));
    expect_matrix_eq(rows_of({{1, 2, 3}, {4, 5, 6}}).transpose(), rows_of({{1, 4}, {2, 5}, {3, 6}}));
}

TEST(DenseMatrix, ElementWiseArithmeticNeedsEqualShapes)
{
    matrix a = rows_of({{1, 2}, {3, 4}});
    a += rows_of({{10, 20}, {30, 40}});
    expect_matrix_eq(a, rows_of({{11, 22}, {33, 44}}));
    a -= rows_of({{1, 1}, {1, 1}});
    expect_matrix_eq(a, rows_of({{10, 21}, {32, 43}}));
    a += rows_of({{1, 1, 1}, {1, 1, 1}});
    a -= rows_of({{1, 1}});
    expect_matrix_eq(a, rows_of({{10, 21}, {32, 43}}));
    a *= 2.0;
    expect_matrix_eq(a, rows_of({{20, 42}, {64, 86}}));
    a /= 4.0;
    expect_matrix_eq(a, rows_of({{5, 10.5}, {16, 21.5}}));

    const matrix b = rows_of({{1, 2}, {3, 4}});
    const matrix c = rows_of({{4, 3}, {2, 1}});
    expect_matrix_eq(b + c, rows_of({{5, 5}, {5, 5}}));
    expect_matrix_eq(b - c, rows_of({{-3, -1}, {1, 3}}));
    expect_matrix_eq(b + rows_of({{1}}), b);
    expect_matrix_eq(b * -0.5, rows_of({{-0.5, -1}, {-1.5, -2}}));
}

TEST(DenseMatrix, SubmatricesAreAddedOnlyWhereTheyFit)
{
    struct Case {
        int row, col;
        bool fits;
    };
    const matrix b = rows_of({{1, 2}, {3, 4}});
    for (const Case& c :
         {Case{0, 0, true}, Case{1, 2, true}, Case{2, 0, false}, Case{0, 3, false}, Case{-1, 0, false}}) {
        matrix a(3, 4);
        a.add_submatrix(b, c.row, c.col);
        matrix expected(3, 4);
        if (c.fits)
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    expected(c.row + i, c.col + j) = b(i, j);
        expect_matrix_eq(a, expected);
        a.sub_submatrix(b, c.row, c.col);
        a.sub_submatrix(b, c.row, c.col);
        expect_matrix_eq(a, expected * -1.0);
    }
}

TEST(DenseMatrix, CopySubmatrixTakesTheLeadingBlock)
{
    matrix small(2, 2);
    small.copy_submatrix(rows_of({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    expect_matrix_eq(small, rows_of({{1, 2}, {4, 5}}));

    matrix big = rows_of({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    big.copy_submatrix(rows_of({{1, 2}, {3, 4}}));
    expect_matrix_eq(big, rows_of({{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}));

    matrix mixed = rows_of({{9, 9}, {9, 9}});
    mixed.copy_submatrix(rows_of({{1, 2, 3}}));
    expect_matrix_eq(mixed, rows_of({{1, 2}, {0, 0}}));
}

TEST(DenseMatrix, ZeroRowsAndLargestMagnitude)
{
    struct Case {
        double value;
        bool zero;
    };
    for (const Case& c :
         {Case{2e-15, true}, Case{-2e-15, true}, Case{3e-15, false}, Case{-3e-15, false}, Case{0.0, true}}) {
        matrix a(2, 3);
        a(1, 0) = 2e-15;
        a(1, 2) = c.value;
        a(0, 1) = 5.0;
        EXPECT_EQ(a.a_zero_row(1), c.zero) << c.value;
        EXPECT_FALSE(a.a_zero_row(0));
    }
    EXPECT_TRUE(matrix(3, 0).a_zero_row(1));
    EXPECT_EQ(rows_of({{1, -8}, {3, 7.5}}).max_absolute_value(), 8.0);
}

TEST(DenseMatrix, PremultiplyScalesRows)
{
    matrix a = rows_of({{1, 2}, {3, 4}, {5, 6}});
    a.premultiply_by(vec({2, 0, -1}));
    expect_matrix_eq(a, rows_of({{2, 4}, {0, 0}, {-5, -6}}));
    a.premultiply_by(vec({3, 3}));
    expect_matrix_eq(a, rows_of({{2, 4}, {0, 0}, {-5, -6}}));
}

TEST(DenseMatrix, ProductsWithMatricesAndVectors)
{
    const matrix a = rows_of({{1, 2, 3}, {4, 5, 6}});
    const matrix b = rows_of({{7, 8}, {9, 10}, {11, 12}});
    expect_matrix_eq(a * b, rows_of({{58, 64}, {139, 154}}));
    expect_matrix_eq(b * a, rows_of({{39, 54, 69}, {49, 68, 87}, {59, 82, 105}}));

    vector y(2);
    y[0] = 99.0;
    mat_mul_m_v(a, vec({1, -1, 2}), y);
    EXPECT_EQ(y[0], 5.0);
    EXPECT_EQ(y[1], 11.0);
    vector z(3);
    mat_mul_mt_v(a, vec({2, -1}), z);
    EXPECT_EQ(z[0], -2.0);
    EXPECT_EQ(z[1], -1.0);
    EXPECT_EQ(z[2], 0.0);
}

TEST(DenseMatrix, InverseOfRegularMatrices)
{
    struct Case {
        matrix a, expected;
    };
    const std::vector<Case> cases{
        {rows_of({{2, 0}, {0, 4}}), rows_of({{0.5, 0}, {0, 0.25}})},
        {rows_of({{0, 1}, {1, 0}}), rows_of({{0, 1}, {1, 0}})},
        {rows_of({{2, 1, 0}, {1, 2, 1}, {0, 1, 2}}),
         rows_of({{0.75, -0.5, 0.25}, {-0.5, 1, -0.5}, {0.25, -0.5, 0.75}})},
        {rows_of({{1, 2}, {3, 4}}), rows_of({{-2, 1}, {1.5, -0.5}})},
    };
    for (const Case& c : cases)
        for (bool check : {false, true}) {
            matrix result(c.a.n_row(), c.a.n_col());
            EXPECT_TRUE(c.a.inverse(result, check));
            expect_matrix_eq(result, c.expected, 1e-15);
        }
}

TEST(DenseMatrix, InverseFailsForSingularMatrices)
{
    for (const matrix& a : {rows_of({{1, 2}, {2, 4}}), rows_of({{1, 2}, {0, 0}}), rows_of({{1, 1}, {1, 1}})}) {
        matrix result = rows_of({{7, 7}, {7, 7}});
        EXPECT_FALSE(a.inverse(result, false));
        expect_matrix_eq(result, rows_of({{7, 7}, {7, 7}}));
    }
}

TEST(DenseMatrix, InverseNeedsSquareShapes)
{
    matrix result(2, 2);
    EXPECT_FALSE(rows_of({{1, 0, 0}, {0, 1, 0}}).inverse(result, false));
    matrix wrong(3, 3);
    EXPECT_FALSE(rows_of({{2, 0}, {0, 4}}).inverse(wrong, false));
    expect_matrix_eq(wrong, matrix(3, 3));
}

TEST(DenseMatrix, InverseCheckRejectsAnInaccurateInverse)
{
    // The 12 x 12 Hilbert matrix has condition number near 1e16: the computed
    // inverse is far from exact, but the factorisation itself succeeds.
    const int n = 12;
    matrix hilbert(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            hilbert(i, j) = 1.0 / (i + j + 1);
    matrix unchecked(n, n);
    EXPECT_TRUE(hilbert.inverse(unchecked, false));
    matrix checked(n, n);
    EXPECT_FALSE(hilbert.inverse(checked, true));
    expect_matrix_eq(checked, unchecked); // the computed inverse is kept
    double worst = 0.0;
    const matrix product = hilbert * checked;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            worst = std::fmax(worst, std::fabs(product(i, j) - (i == j ? 1.0 : 0.0)));
    EXPECT_GT(worst, 4.712160915387242e-8);
}

TEST(RawMatrixCopies, LayoutsAndRoundTrips)
{
    const matrix a = rows_of({{1, 2, 3}, {4, 5, 6}});
    const matrix_raw_column_major by_columns(a);
    const matrix_raw_row_major by_rows(a);
    const std::vector<double> column_order{1, 4, 2, 5, 3, 6};
    const std::vector<double> row_order{1, 2, 3, 4, 5, 6};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(by_columns.column_major_data()[k], column_order[static_cast<std::size_t>(k)]);
        EXPECT_EQ(by_rows.row_major_data()[k], row_order[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(by_columns.get(1, 2), 6.0);
    EXPECT_EQ(by_rows.get(1, 2), 6.0);

    matrix back(1, 1);
    by_columns.write_to_matrix(back);
    expect_matrix_eq(back, a);
    matrix back_from_rows(5, 5);
    by_rows.write_to_matrix(back_from_rows);
    expect_matrix_eq(back_from_rows, a);
    matrix transposed;
    by_columns.write_transpose_to_matrix(transposed);
    expect_matrix_eq(transposed, a.transpose());
}

TEST(RawMatrixCopies, ColumnMajorResizeZeroFills)
{
    matrix_raw_column_major raw(2, 2);
    raw.get(1, 1) = 3.0;
    raw.resize(3, 4);
    EXPECT_EQ(raw.n_row(), 3);
    EXPECT_EQ(raw.n_col(), 4);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(raw.column_major_data()[k], 0.0);
    raw.get(2, 3) = 1.0;
    EXPECT_EQ(raw.column_major_data()[11], 1.0);
    const matrix_raw_column_major sq(rows_of({{1, 2}, {3, 4}}));
    matrix t;
    sq.write_transpose_to_matrix(t);
    expect_matrix_eq(t, rows_of({{1, 3}, {2, 4}}));
}

} // namespace
