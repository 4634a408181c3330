#include "kernel/foundation/polynomial_roots.h"
#include "kernel/foundation/resolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double e1 = 1e-10, e2 = 1e-10;

struct root {
    double x;
    int multiplicity;
};

// The roots and multiplicities, sorted by value.
std::vector<root> sorted(const double* x, const std::int32_t* m, int count)
{
    std::vector<root> out;
    for (int i = 0; i < count; ++i)
        out.push_back({x[i], m ? m[i] : 1});
    std::sort(out.begin(), out.end(), [](const root& a, const root& b) { return a.x < b.x; });
    return out;
}

void expect_roots(const std::vector<root>& got, const std::vector<root>& want, double tol)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << i;
        EXPECT_EQ(got[i].multiplicity, want[i].multiplicity) << i;
    }
}

TEST(PolynomialRoots, Quadratic)
{
    double x[2];
    EXPECT_EQ(solve_quadratic(1, -3, 2, 1e-9, x), 2); // (x - 1)(x - 2)
    expect_roots(sorted(x, nullptr, 2), {{1, 1}, {2, 1}}, 1e-15);
    EXPECT_EQ(solve_quadratic(1, -2, 1 - 1e-20, 1e-9, x), 1); // discriminant 4e-20 < delta^2
    EXPECT_DOUBLE_EQ(x[0], 1.0);
    EXPECT_EQ(solve_quadratic(1, 0, 1, 1e-9, x), 0);
}

TEST(PolynomialRoots, MonicCubicAndQuartic)
{
    double x[4];
    ASSERT_EQ(solve_monic_cubic(-6, 11, -6, x), 3); // (x - 1)(x - 2)(x - 3)
    expect_roots(sorted(x, nullptr, 3), {{1, 1}, {2, 1}, {3, 1}}, 1e-12);
    ASSERT_EQ(solve_monic_cubic(0, 1, -2, x), 1); // x^3 + x - 2 = (x - 1)(x^2 + x + 2)
    EXPECT_NEAR(x[0], 1.0, 1e-12);
    // (x-1)(x-2)(x-3)(x-4) = x^4 - 10x^3 + 35x^2 - 50x + 24, answered in the order 3, 2, 4, 1.
    ASSERT_EQ(solve_monic_quartic(-10, 35, -50, 24, x), 4);
    const double order[4] = {3, 2, 4, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(x[i], order[i], 1e-10);
    EXPECT_EQ(solve_monic_quartic(0, 2, 0, 1, x), 0);              // (x^2 + 1)^2
    ASSERT_EQ(solve_monic_quartic_scaled(-10, 35, -50, 24, x), 4); // through the reversed quartic
    expect_roots(sorted(x, nullptr, 4), {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 1e-10);
}

TEST(PolynomialRoots, CubicMultiplicities)
{
    double x[3];
    std::int32_t m[3];
    // 2(x - 1)^3 = 2x^3 - 6x^2 + 6x - 2: binomial (2, -2, 2, -2).
    ASSERT_EQ(solve_cubic_with_multiplicities(2, -2, 2, -2, e1, e2, x, m), 1);
    expect_roots(sorted(x, m, 1), {{1, 3}}, 1e-12);
    // (x - 1)^2 (x - 3) = x^3 - 5x^2 + 7x - 3: binomial (1, -5/3, 7/3, -3).
    ASSERT_EQ(solve_cubic_with_multiplicities(1, -5.0 / 3, 7.0 / 3, -3, e1, e2, x, m), 2);
    expect_roots(sorted(x, m, 2), {{1, 2}, {3, 1}}, 1e-10);
    // (x - 1)(x - 2)(x - 3): binomial (1, -2, 11/3, -6).
    ASSERT_EQ(solve_cubic_with_multiplicities(1, -2, 11.0 / 3, -6, e1, e2, x, m), 3);
    expect_roots(sorted(x, m, 3), {{1, 1}, {2, 1}, {3, 1}}, 1e-10);
    // Reversed: 100 (x - 0.1)(x - 0.2)(x - 0.5) has d = -1 and a = 100; scaled by roots 10, 5, 2 of the reverse.
    ASSERT_EQ(solve_cubic_scaled(1, -17.0 / 3, 80.0 / 3, -100, e1, e2, x, m), 3); // (x-2)(x-5)(x-10)
    expect_roots(sorted(x, m, 3), {{2, 1}, {5, 1}, {10, 1}}, 1e-9);
}

TEST(PolynomialRoots, QuarticMultiplicities)
{
    double x[4];
    std::int32_t m[4];
    // (x - 2)^4 = x^4 - 8x^3 + 24x^2 - 32x + 16.
    ASSERT_EQ(solve_quartic_with_multiplicities(1, -8, 24, -32, 16, e1, e2, x, m), 1);
    expect_roots(sorted(x, m, 1), {{2, 4}}, 1e-12);
    // 2(x - 1)^2 (x - 3)^2 = 2x^4 - 16x^3 + 44x^2 - 48x + 18.
    ASSERT_EQ(solve_quartic_with_multiplicities(2, -16, 44, -48, 18, e1, e2, x, m), 2);
    expect_roots(sorted(x, m, 2), {{1, 2}, {3, 2}}, 1e-9);
    // (x - 1)^2 (x - 2)(x - 4) = x^4 - 8x^3 + 21x^2 - 22x + 8.
    ASSERT_EQ(solve_quartic_with_multiplicities(1, -8, 21, -22, 8, e1, e2, x, m), 3);
    expect_roots(sorted(x, m, 3), {{1, 2}, {2, 1}, {4, 1}}, 1e-9);
    // Four distinct roots.
    ASSERT_EQ(solve_quartic_with_multiplicities(1, -10, 35, -50, 24, e1, e2, x, m), 4);
    expect_roots(sorted(x, m, 4), {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 1e-10);
    EXPECT_EQ(solve_quartic_with_multiplicities(0, 1, 1, 1, 1, e1, e2, x, m), 0);
    // The constant term dominates: solved through 24x^4 - 50x^3 + 35x^2 - 10x + 1, roots 1, 1/2, 1/3, 1/4.
    ASSERT_EQ(solve_quartic_scaled(1, -10, 35, -50, 24, e1, e2, x, m), 4);
    expect_roots(sorted(x, m, 4), {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 1e-10);
    // And the reverse itself, whose constant term does not dominate.
    ASSERT_EQ(solve_quartic_scaled(24, -50, 35, -10, 1, e1, e2, x, m), 4);
    expect_roots(sorted(x, m, 4), {{0.25, 1}, {1.0 / 3, 1}, {0.5, 1}, {1, 1}}, 1e-10);
}

TEST(PolynomialRoots, GeneralSolverSortsConjugatePairs)
{
    const QV_resolution res;
    // (x - 1)(x - 2)(x - 3)(x^2 + 1), ascending.
    const double c[6] = {-6, 11, -12, 12, -6, 1};
    double re[5], im[5];
    ASSERT_EQ(solve_polynomial(5, c, res, re, im), 5);
    EXPECT_NEAR(re[0], 0.0, 1e-10);
    EXPECT_NEAR(re[1], 0.0, 1e-10);
    EXPECT_NEAR(std::fabs(im[0]), 1.0, 1e-10);
    EXPECT_NEAR(im[0], -im[1], 1e-12);
    // Roots of the last deflated quadratic are not polished: they carry the
    // search tolerance sqrt(1e-15) relative to the coefficients.
    const double reals[3] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(re[2 + i], reals[i], 1e-6);
        EXPECT_EQ(im[2 + i], 0.0);
    }
}

TEST(PolynomialRoots, TrigonometricQuartic)
{
    const QV_resolution res;
    struct Case {
        double C[5];
        double S[4];
        int pairs;
    };
    const Case cases[] = {
        {{-0.5, 1, 0, 0, 0}, {0, 0, 0, 0}, 2}, // cos = 1/2
        {{-1, 0, 2, 0, 0}, {0, 0, 0, 0}, 4},   // cos 2 theta = 0
        {{0, -1, 0, 0, 0}, {1, 0, 0, 0}, 2},   // sin = cos
    };
    for (const Case& c : cases) {
        double s[8], co[8];
        const int n = solve_trigonometric_quartic(c.C, c.S, res, s, co);
        ASSERT_EQ(n, c.pairs);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(s[i] * s[i] + co[i] * co[i], 1.0, 1e-12);
            double value = c.S[0] + c.S[1] * co[i] + c.S[2] * co[i] * co[i] + c.S[3] * co[i] * co[i] * co[i];
            value *= s[i];
            for (int k = 4; k >= 0; --k)
                value += c.C[k] * std::pow(co[i], k);
            EXPECT_NEAR(value, 0.0, 1e-8); // the general solver's search tolerance
        }
    }
}

} // namespace
