#include "kernel/foundation/small_matrix.h"

#include "counting_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double eps = 1e-15;

// Checks A = U diag(w) V^T, U^T U = I and V^T V = I.
void expect_decomposition(const QV_small_matrix& A, const double* w, const QV_small_matrix& U, const QV_small_matrix& V)
{
    const int m = A.rows(), n = A.columns();
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k)
                sum += U(i, k) * w[k] * V(j, k);
            EXPECT_NEAR(sum, A(i, j), 1e-12) << i << "," << j;
        }
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            double uu = 0.0, vv = 0.0;
            for (int i = 0; i < m; ++i)
                uu += U(i, a) * U(i, b);
            for (int i = 0; i < n; ++i)
                vv += V(i, a) * V(i, b);
            EXPECT_NEAR(uu, a == b ? 1.0 : 0.0, 1e-12);
            EXPECT_NEAR(vv, a == b ? 1.0 : 0.0, 1e-12);
        }
    for (int k = 0; k < n; ++k)
        EXPECT_GE(w[k], 0.0);
}

TEST(SmallMatrix, ZeroMatrixHasZeroSingularValues)
{
    QV_small_matrix A(3, 3);
    double w[3] = {7, 7, 7};
    QV_small_matrix V;
    ASSERT_TRUE(singular_value_decomposition(A, w, nullptr, &V, eps));
    for (double value : w)
        EXPECT_EQ(value, 0.0);
}

TEST(SmallMatrix, NegativeDiagonalEntryNegatesItsRightVector)
{
    QV_small_matrix A(3, 3);
    A(0, 0) = 3.0, A(1, 1) = -2.0, A(2, 2) = 1.0;
    double w[3];
    QV_small_matrix U, V;
    ASSERT_TRUE(singular_value_decomposition(A, w, &U, &V, eps));
    std::vector<double> sorted(w, w + 3);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<double>{1.0, 2.0, 3.0}));
    expect_decomposition(A, w, U, V);
    // The singular value 2 pairs a left and a right vector of opposite signs.
    for (int k = 0; k < 3; ++k)
        if (w[k] == 2.0) {
            EXPECT_NEAR(U(1, k) * V(1, k), -1.0, 1e-15);
        }
}

TEST(SmallMatrix, RotationHasUnitSingularValues)
{
    const double c = std::cos(0.7), s = std::sin(0.7);
    QV_small_matrix A(4, 4);
    A(0, 0) = c, A(0, 1) = -s, A(1, 0) = s, A(1, 1) = c, A(2, 2) = 1.0, A(3, 3) = 1.0;
    double w[4];
    QV_small_matrix U, V;
    ASSERT_TRUE(singular_value_decomposition(A, w, &U, &V, eps));
    for (double value : w)
        EXPECT_NEAR(value, 1.0, 1e-14);
    expect_decomposition(A, w, U, V);
}

TEST(SmallMatrix, GeneralMatricesInlineAndOnTheHeap)
{
    counting_memory::scope counting;
    for (int size : {3, 9}) { // 9 x 9 exceeds the inline room
        SCOPED_TRACE(size);
        QV_small_matrix A(size + 2, size);
        for (int i = 0; i < size + 2; ++i)
            for (int j = 0; j < size; ++j)
                A(i, j) = std::sin(1.0 + i * 3.1 + j * 1.7) + (i == j ? 2.0 : 0.0);
        std::vector<double> w(size);
        QV_small_matrix U, V;
        ASSERT_TRUE(singular_value_decomposition(A, w.data(), &U, &V, eps));
        expect_decomposition(A, w.data(), U, V);
        // The Frobenius norm is the root of the sum of the squared singular values.
        double frobenius = 0.0, sum = 0.0;
        for (int i = 0; i < size + 2; ++i)
            for (int j = 0; j < size; ++j)
                frobenius += A(i, j) * A(i, j);
        for (double value : w)
            sum += value * value;
        EXPECT_NEAR(sum, frobenius, 1e-10);
        QV_small_matrix& in_place = A; // U may be A itself
        ASSERT_TRUE(singular_value_decomposition(A, w.data(), &in_place, nullptr, eps));
        EXPECT_EQ(in_place.rows(), size + 2);
    }
    EXPECT_GT(counting_memory::array_allocations, 0);
    EXPECT_EQ(counting_memory::array_allocations, counting_memory::array_deallocations);
}

} // namespace
