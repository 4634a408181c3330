#include "solid/foundation/singular_value_decomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::vector;

// An n x n orthogonal matrix as a product of plane rotations by fixed angles.
matrix rotation_product(int n, double seed)
{
    matrix q(n, n);
    q.set_identity();
    for (int p = 0; p < n; ++p) {
        for (int r = p + 1; r < n; ++r) {
            const double angle = seed * (1 + p) + 0.37 * r;
            const double c = std::cos(angle), s = std::sin(angle);
            for (int i = 0; i < n; ++i) {
                const double x = q(i, p), y = q(i, r);
                q(i, p) = c * x - s * y;
                q(i, r) = s * x + c * y;
            }
        }
    }
    return q;
}

// m x n matrix with the given singular values: Q1[:, :n] diag(s) Q2^T.
matrix with_singular_values(int m, const std::vector<double>& s)
{
    const int n = static_cast<int>(s.size());
    const matrix q1 = rotation_product(m, 0.9), q2 = rotation_product(n, 0.4);
    matrix a(m, n);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
                a(i, j) += q1(i, k) * s[k] * q2(j, k);
    return a;
}

double max_difference(const matrix& x, const matrix& y)
{
    double worst = 0.0;
    for (int i = 0; i < x.n_row(); ++i)
        for (int j = 0; j < x.n_col(); ++j)
            worst = std::max(worst, std::abs(x(i, j) - y(i, j)));
    return worst;
}

matrix identity(int n)
{
    matrix i(n, n);
    i.set_identity();
    return i;
}

TEST(SingularValueDecomposition, RecoversKnownValuesAndOrthonormalFactors)
{
    struct Case {
        int m;
        std::vector<double> s;
    };
    const Case cases[] = {
        {3, {5.0, 0.5}},
        {4, {1.0, 2.0, 3.0, 4.0}},
        {7, {1e3, 1.0, 1e-3, 0.0, 2.5}}, // one zero value: rank deficient
        {20, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0.5, 0.25, 0.125, 1e-6, 3, 3, 3, 2, 1, 10, 11}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.s.size());
        const matrix original = with_singular_values(c.m, c.s);
        matrix a = original, v(n, n);
        vector w(n);
        ASSERT_TRUE(KSV3_singular_value_decomposition(a, w, v, true, true)) << c.m << " x " << n;

        std::vector<double> got(w.begin(), w.end()), expected = c.s;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(w[i], 0.0);
            EXPECT_NEAR(got[i], expected[i], 1e-12 * expected.back()) << c.m << " x " << n << " value " << i;
        }
        matrix product(c.m, n);
        for (int i = 0; i < c.m; ++i)
            for (int j = 0; j < n; ++j)
                for (int k = 0; k < n; ++k)
                    product(i, j) += a(i, k) * w[k] * v(j, k);
        EXPECT_LT(max_difference(product, original), 1e-12 * expected.back());
        EXPECT_LT(max_difference(v.transpose() * v, identity(n)), 1e-13);
        // Columns of U for non-zero values are orthonormal.
        const matrix utu = a.transpose() * a;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (w[i] != 0.0 && w[j] != 0.0) {
                    EXPECT_NEAR(utu(i, j), i == j ? 1.0 : 0.0, 1e-12);
                }
    }
}

TEST(SingularValueDecomposition, ValuesAloneMatchTheFullDecomposition)
{
    matrix a = with_singular_values(6, {4, 3, 2, 1}), unused(1, 1);
    vector w(4);
    ASSERT_TRUE(KSV3_singular_value_decomposition(a, w, unused, false, false));
    std::vector<double> got(w.begin(), w.end());
    std::sort(got.begin(), got.end());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], i + 1.0, 1e-13);
}

TEST(SingularValueDecomposition, RefusesShapesItCannotTake)
{
    struct Case {
        const char* name;
        int rows, cols, w_size, v_rows, v_cols;
    };
    const Case cases[] = {
        {"fewer rows than columns", 2, 3, 3, 3, 3},
        {"w too short", 3, 2, 1, 2, 2},
        {"V too few rows", 3, 2, 2, 1, 2},
        {"V too few columns", 3, 2, 2, 2, 1},
    };
    for (const auto& c : cases) {
        matrix a(c.rows, c.cols), v(c.v_rows, c.v_cols);
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.cols; ++j)
                a(i, j) = 1.0 + i + 2 * j;
        const matrix before = a;
        vector w(c.w_size);
        w.non_zero(7.0);
        EXPECT_FALSE(KSV3_singular_value_decomposition(a, w, v, true, true)) << c.name;
        EXPECT_EQ(max_difference(a, before), 0.0) << c.name;
        EXPECT_EQ(w[0], 7.0) << c.name;
    }
}

TEST(SingularValueDecomposition, ZeroMatrixGivesZeroValues)
{
    matrix a(2, 2), v(2, 2);
    v(0, 1) = 5.0;
    vector w(2);
    w.non_zero(9.0);
    ASSERT_TRUE(KSV3_singular_value_decomposition(a, w, v, true, true));
    EXPECT_EQ(w[0], 0.0);
    EXPECT_EQ(w[1], 0.0);
    EXPECT_EQ(v.max_absolute_value(), 0.0);
    EXPECT_EQ(a.max_absolute_value(), 0.0);
}

TEST(SingularValueDecomposition, DiagonalWithNegativeEntry)
{
    // Worked by hand through the Householder steps: the reflections turn each
    // diagonal entry's sign, and the negative value's sign goes into V.
    matrix a(2, 2), v(2, 2);
    a(0, 0) = 3.0;
    a(1, 1) = -2.0;
    vector w(2);
    ASSERT_TRUE(KSV3_singular_value_decomposition(a, w, v, true, true));
    EXPECT_DOUBLE_EQ(w[0], 3.0);
    EXPECT_DOUBLE_EQ(w[1], 2.0);
    const double u_expected[2][2] = {{-1, 0}, {0, -1}}, v_expected[2][2] = {{-1, 0}, {0, 1}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            EXPECT_DOUBLE_EQ(a(i, j), u_expected[i][j]) << i << ", " << j;
            EXPECT_DOUBLE_EQ(v(i, j), v_expected[i][j]) << i << ", " << j;
        }
}

TEST(SingularValueDecomposition, BackSubstituteGivesMinimumNormNewtonStep)
{
    // Full rank: x solves A x = -b.
    const matrix original = with_singular_values(3, {3.0, 2.0, 0.5});
    matrix u = original, v(3, 3);
    vector w(3), b(3), x;
    b[0] = 1.0;
    b[1] = -2.0;
    b[2] = 0.5;
    ASSERT_TRUE(KSV3_singular_value_decomposition(u, w, v, true, true));
    KSV3_svd_back_substitute(u, w, v, b, x);
    ASSERT_EQ(x.size(), 3);
    vector ax;
    matrix_times_vector(ax, original, x);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(ax[i], -b[i], 1e-13);

    // A dropped value contributes nothing: diag(2, 0) with b = (4, 5) gives (-2, 0).
    matrix d(2, 2), dv(2, 2);
    d(0, 0) = 2.0;
    vector dw(2), db(2), dx;
    db[0] = 4.0;
    db[1] = 5.0;
    ASSERT_TRUE(KSV3_singular_value_decomposition(d, dw, dv, true, true));
    KSV3_svd_back_substitute(d, dw, dv, db, dx);
    EXPECT_NEAR(dx[0], -2.0, 1e-15);
    EXPECT_NEAR(dx[1], 0.0, 1e-15);
}

TEST(SingularValueDecomposition, MatrixTimesVectorResizesItsOutput)
{
    matrix m(2, 3);
    m(0, 0) = 1;
    m(0, 2) = 2;
    m(1, 1) = -1;
    vector v(3), y(7);
    v[0] = 1;
    v[1] = 2;
    v[2] = 3;
    matrix_times_vector(y, m, v);
    ASSERT_EQ(y.size(), 2);
    EXPECT_EQ(y[0], 7.0);
    EXPECT_EQ(y[1], -2.0);
}

} // namespace
