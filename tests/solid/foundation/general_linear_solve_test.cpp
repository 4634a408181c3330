#include "solid/foundation/general_linear_solve.h"

#include "tests/solid/foundation/test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::vector;

TEST(GeneralLinearSolve, ArraysSquareAndUnderdetermined)
{
    struct Case {
        const char* name;
        int m, n;
        std::vector<double> a, b, x;
    };
    const Case cases[] = {
        {"one equation, two unknowns", 1, 2, {1, 1}, {2}, {-1, -1}},
        // x = A^T y with A A^T = [[2, 1], [1, 2]], A A^T y = -(3, 3): y = (-1, -1).
        {"two by three", 2, 3, {1, 1, 0, 0, 1, 1}, {3, 3}, {-1, -2, -1}},
        {"square", 2, 2, {2, 1, 1, 3}, {3, 4}, {-1, -1}},
        {"one by one", 1, 1, {4}, {2}, {-0.5}},
    };
    for (const auto& c : cases) {
        std::vector<double> x(c.n, 42.0);
        ASSERT_TRUE(KSV3_solve_general_linear(c.m, c.n, c.a.data(), c.b.data(), x.data())) << c.name;
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-14) << c.name << " entry " << i;
    }
}

TEST(GeneralLinearSolve, MoreRowsThanColumnsFails)
{
    // Rows (1, 0), (0, 1), (1, 1): A A^T is exactly singular.
    const double a[] = {1, 0, 0, 1, 1, 1};
    const double b[] = {1, 1, 2};
    double x[] = {9, 9};
    EXPECT_FALSE(KSV3_solve_general_linear(3, 2, a, b, x));
    EXPECT_EQ(x[0], 9.0);
}

// An m x n band matrix stored in a matrix object of rows x columns.
matrix banded(int m, int n, int rows, int columns)
{
    matrix a(rows, columns);
    for (int i = 0; i < m; ++i) {
        a(i, i) = 2.0 + 0.01 * i;
        if (i + 1 < n)
            a(i, i + 1) = -1.0;
        if (i + 7 < n)
            a(i, i + 7) = 0.5;
    }
    return a;
}

// The dense minimum-norm answer through the array overload, for comparison.
std::vector<double> dense_answer(const matrix& a, int m, int n, const vector& b)
{
    std::vector<double> rows(m * n), x(n);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            rows[i * n + j] = a(i, j);
    EXPECT_TRUE(KSV3_solve_general_linear(m, n, rows.data(), b.const_dar(), x.data()));
    return x;
}

TEST(GeneralLinearSolve, LargeSystemsGiveTheMinimumNormStep)
{
    struct Case {
        const char* name;
        int m, n, rows, columns;
    };
    const Case cases[] = {
        {"sparse way", 100, 200, 100, 200},
        {"dense way by size", 99, 100, 100, 100},
        // The object has more rows than m: still minimum norm over the block.
        {"leading block of a larger object", 100, 150, 160, 160},
    };
    for (const auto& c : cases) {
        const matrix a = banded(c.m, c.n, c.rows, c.columns);
        vector b(c.m);
        for (int i = 0; i < c.m; ++i)
            b[i] = std::sin(0.3 * i);
        vector x(c.n);
        ASSERT_TRUE(KSV3_solve_general_linear(c.m, c.n, a, b, x)) << c.name;
        for (int i = 0; i < c.m; ++i) {
            double sum = b[i];
            for (int j = 0; j < c.n; ++j)
                sum += a(i, j) * x[j];
            ASSERT_NEAR(sum, 0.0, 1e-10) << c.name << " row " << i;
        }
        const auto expected = dense_answer(a, c.m, c.n, b);
        for (int j = 0; j < c.n; ++j)
            ASSERT_NEAR(x[j], expected[j], 1e-10) << c.name << " entry " << j;
    }
}

TEST(GeneralLinearSolve, EntryOutsideTheBlockIsIgnoredByTheDenseWay)
{
    // m = 100 rows of a 160-row object with an entry in row 120: the solve
    // uses the leading block only.
    matrix a = banded(100, 200, 160, 200);
    a(120, 3) = 7.0;
    matrix block = banded(100, 200, 100, 200);
    vector b(100), x(200);
    for (int i = 0; i < 100; ++i)
        b[i] = 1.0;
    ASSERT_TRUE(KSV3_solve_general_linear(100, 200, a, b, x));
    const auto expected = dense_answer(block, 100, 200, b);
    for (int j = 0; j < 200; ++j)
        ASSERT_NEAR(x[j], expected[j], 1e-12) << j;
}

TEST(DegenerateLinearSolve, DropsValuesBehindAGap)
{
    test_support::test_globals globals;
    struct Case {
        const char* name;
        std::vector<double> diagonal;
        std::vector<double> x; // for b = all ones
    };
    const Case cases[] = {
        // Fewer than 5 rows: the gap must exceed 50000; 1000 does not.
        {"short system keeps", {1, 1e-3}, {-1, -1000}},
        {"short system drops", {1, 1e-5}, {-1, 0}},
        // Five rows: the gap is 500, so 1000 drops the small value.
        {"five rows drop", {1, 1, 1, 1, 1e-3}, {-1, -1, -1, -1, 0}},
        // Values above 1 are never dropped.
        {"large values kept", {1e6, 2}, {-1e-6, -0.5}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.diagonal.size());
        matrix a(n, n);
        vector b(n), x(n);
        for (int i = 0; i < n; ++i) {
            a(i, i) = c.diagonal[i];
            b[i] = 1.0;
        }
        ASSERT_TRUE(KSV3_degenerate_linear_solve(globals, a, b, x)) << c.name;
        ASSERT_EQ(x.size(), n);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-9 * std::abs(c.x[i]) + 1e-15) << c.name << " entry " << i;
    }
}

TEST(DegenerateLinearSolve, TallSystemAndRefusals)
{
    test_support::test_globals globals;
    matrix tall(3, 2);
    tall(0, 0) = 1;
    tall(1, 1) = 1;
    tall(2, 0) = 1;
    tall(2, 1) = 1;
    vector b(3), x(3);
    b[0] = 1;
    b[1] = 1;
    b[2] = 2;
    ASSERT_TRUE(KSV3_degenerate_linear_solve(globals, tall, b, x));
    EXPECT_NEAR(x[0], -1.0, 1e-14);
    EXPECT_NEAR(x[1], -1.0, 1e-14);
    EXPECT_NEAR(x[2], 0.0, 1e-14);

    vector short_x(1);
    EXPECT_FALSE(KSV3_degenerate_linear_solve(globals, tall, b, short_x));
    vector x3(3);
    EXPECT_FALSE(KSV3_degenerate_linear_solve(globals, matrix(3, 2), b, x3));
    matrix wide(1, 2);
    wide(0, 0) = 1;
    vector x2(2);
    EXPECT_FALSE(KSV3_degenerate_linear_solve(globals, wide, b, x2));
}

} // namespace
