#include "numeric/matrix_lu_decom.h"

#include "numeric_test_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

using numeric_test::rows_of;
using numeric_test::vec;

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::matrix_lu_decom;
using Tarvo::ksv3::matrix::v1::vector;

TEST(DenseLu, SolvesWithTheNewtonSign)
{
    // b = -A x for a chosen x, worked out by hand.
    struct Case {
        matrix a;
        vector b, x;
    };
    const std::vector<Case> cases{
        {rows_of({{4}}), vec({8}), vec({-2})},
        {rows_of({{0, 1}, {1, 0}}), vec({3, 5}), vec({-5, -3})},
        {rows_of({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}}), vec({-7, 8, -18}), vec({1, 2, 3})},
        {rows_of({{1e-3, 1}, {1, 1}}), vec({-1.001, -2}), vec({1, 1})},
        {rows_of({{0, 0, 1}, {0, 2, 0}, {3, 0, 0}}), vec({0, -4, 0}), vec({0, 2, 0})},
    };
    for (const Case& c : cases) {
        matrix_lu_decom lu(c.a);
        ASSERT_TRUE(lu.factorise());
        EXPECT_TRUE(lu.factorised());
        vector b(c.b);
        lu.solve(b);
        ASSERT_EQ(b.size(), c.x.size());
        for (int i = 0; i < b.size(); ++i)
            EXPECT_NEAR(b[i], c.x[i], 1e-14) << i;
        // The factors are reusable for further right-hand sides.
        vector again(c.b);
        lu.solve(again);
        EXPECT_EQ(again, b);
    }
}

TEST(DenseLu, PivotRowsFollowTheScaledLargestCandidate)
{
    struct Case {
        matrix a;
        std::vector<int> pivots;
    };
    const std::vector<Case> cases{
        {rows_of({{0, 1}, {1, 0}}), {1, 1}},
        // Scaled candidates 2/2 and 2/2 tie: the lower row wins.
        {rows_of({{2, 1}, {2, 1.5}}), {1, 1}},
        // Row 0 is dominated by its own 100: scaled 1/100 against 1/1.
        {rows_of({{1, 100}, {1, 1}}), {1, 1}},
        // Scaled 5/5 against 1/2: no exchange.
        {rows_of({{5, 1}, {1, 2}}), {0, 1}},
    };
    for (const Case& c : cases) {
        matrix_lu_decom lu(c.a);
        ASSERT_TRUE(lu.factorise());
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(lu.pivot(j), c.pivots[static_cast<std::size_t>(j)]) << j;
    }
}

TEST(DenseLu, FactorsReproduceThePermutedMatrix)
{
    const matrix a = rows_of({{1, 2, 0}, {3, 1, 4}, {0, 5, 1}});
    matrix_lu_decom lu(a);
    ASSERT_TRUE(lu.factorise());
    matrix permuted(a);
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            std::swap(permuted(j, k), permuted(lu.pivot(j), k));
    const matrix& f = lu.factors();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k <= std::min(i, j); ++k)
                sum += (k == i ? 1.0 : f(i, k)) * f(k, j);
            EXPECT_NEAR(sum, permuted(i, j), 1e-14) << i << ", " << j;
        }
}

TEST(DenseLu, SingularMatricesFailAndSolveIgnoresThem)
{
    for (const matrix& a : {rows_of({{1, 2}, {0, 0}}), rows_of({{1, 1}, {1, 1}}), rows_of({{1e-31, 0}, {0, 1}}),
                            rows_of({{NAN, 1}, {NAN, 1}})}) {
        matrix_lu_decom lu(a);
        EXPECT_FALSE(lu.factorise());
        EXPECT_FALSE(lu.factorised());
        vector b = vec({1, 2});
        lu.solve(b);
        EXPECT_EQ(b, vec({1, 2}));
    }
}

TEST(DenseLu, NonSquareMatricesFail)
{
    for (const matrix& a : {rows_of({{1, 0, 0}, {0, 1, 0}}), rows_of({{1, 0}, {0, 1}, {1, 1}})}) {
        matrix_lu_decom lu(a);
        EXPECT_FALSE(lu.factorise());
    }
}

TEST(DenseLu, SolveBeforeFactoriseChangesNothing)
{
    const matrix_lu_decom lu(rows_of({{2, 0}, {0, 2}}));
    vector b = vec({4, 6});
    lu.solve(b);
    EXPECT_EQ(b, vec({4, 6}));
}

TEST(DenseLu, LargeSystemsHaveSmallResiduals)
{
    // Diagonally dominant systems larger than the inline buffers, with sizes
    // that do and do not fill whole column blocks.
    for (int n : {7, 40, 45}) {
        matrix a(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                a(i, j) = i == j ? 50.0 + i : std::sin(0.7 * i + 1.3 * j);
        vector b(n);
        for (int i = 0; i < n; ++i)
            b[i] = std::cos(0.3 * i);
        matrix_lu_decom lu(a);
        ASSERT_TRUE(lu.factorise());
        vector x(b);
        lu.solve(x);
        for (int i = 0; i < n; ++i) {
            double ax = 0.0;
            for (int j = 0; j < n; ++j)
                ax += a(i, j) * x[j];
            EXPECT_NEAR(ax, -b[i], 1e-13) << n << ": " << i;
        }
    }
}

TEST(DenseLu, FactorsMatchTheRowByRowCroutSumsExactly)
{
    // The textbook Crout loop, each sum taken in increasing k: the library
    // must reproduce it bit for bit, whatever order it sweeps the columns in.
    for (int n : {5, 13, 30}) {
        matrix a(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                a(i, j) = std::sin(1.0 + 3.7 * i - 2.3 * j * j);
        matrix crout(a);
        std::vector<double> scale(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            double big = 0.0;
            for (int j = 0; j < n; ++j)
                big = std::fmax(big, std::fabs(crout(i, j)));
            scale[static_cast<std::size_t>(i)] = 1.0 / big;
        }
        std::vector<int> pivots;
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < j; ++i) {
                double sum = crout(i, j);
                for (int k = 0; k < i; ++k)
                    sum -= crout(i, k) * crout(k, j);
                crout(i, j) = sum;
            }
            double best = 0.0;
            int imax = j;
            for (int i = j; i < n; ++i) {
                double sum = crout(i, j);
                for (int k = 0; k < j; ++k)
                    sum -= crout(i, k) * crout(k, j);
                crout(i, j) = sum;
                if (scale[static_cast<std::size_t>(i)] * std::fabs(sum) >= best) {
                    best = scale[static_cast<std::size_t>(i)] * std::fabs(sum);
                    imax = i;
                }
            }
            for (int k = 0; k < n; ++k)
                std::swap(crout(imax, k), crout(j, k));
            scale[static_cast<std::size_t>(imax)] = scale[static_cast<std::size_t>(j)];
            pivots.push_back(imax);
            const double inverse_pivot = 1.0 / crout(j, j);
            for (int i = j + 1; i < n; ++i)
                crout(i, j) *= inverse_pivot;
        }

        matrix_lu_decom lu(a);
        ASSERT_TRUE(lu.factorise());
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(lu.pivot(j), pivots[static_cast<std::size_t>(j)]);
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(lu.factors()(i, j), crout(i, j)) << n << ": (" << i << ", " << j << ")";
        }
    }
}

} // namespace
