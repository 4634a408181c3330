#include "solid/foundation/polynomial_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TEST(PolynomialRoots, FindsRealAndComplexRootsSortedByRealPart)
{
    struct Case {
        const char* name;
        std::vector<double> coefficients;
        std::vector<double> re, im; // expected, in ascending real part
    };
    const Case cases[] = {
        {"x^2 - 3x + 2", {2, -3, 1}, {1, 2}, {0, 0}},
        {"x^3 - 6x^2 + 11x - 6", {-6, 11, -6, 1}, {1, 2, 3}, {0, 0, 0}},
        {"2x - 4", {-4, 2}, {2}, {0}},
        // (x + 2)(x - 1)(x - 3)(x - 5) = x^4 - 7x^3 + 5x^2 + 31x - 30
        {"four real", {-30, 31, 5, -7, 1}, {-2, 1, 3, 5}, {0, 0, 0, 0}},
        // (x^2 + 4)(x - 1) = x^3 - x^2 + 4x - 4
        {"pair and real", {-4, 4, -1, 1}, {0, 0, 1}, {2, -2, 0}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.coefficients.size()) - 1;
        std::vector<double> re(n), im(n);
        ASSERT_EQ(KSV3_polynomial_roots(re.data(), im.data(), n, c.coefficients.data()), n) << c.name;
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(re[i], c.re[i], 1e-9) << c.name << " root " << i;
            // Conjugates with equal real parts may come in either order.
            EXPECT_NEAR(std::abs(im[i]), std::abs(c.im[i]), 1e-9) << c.name << " root " << i;
        }
    }
}

TEST(PolynomialRoots, PureImaginaryPair)
{
    const double coefficients[] = {1, 0, 1};
    double re[2], im[2];
    ASSERT_EQ(KSV3_polynomial_roots(re, im, 2, coefficients), 2);
    EXPECT_EQ(re[0], 0.0);
    EXPECT_EQ(re[1], 0.0);
    EXPECT_EQ(std::min(im[0], im[1]), -1.0);
    EXPECT_EQ(std::max(im[0], im[1]), 1.0);
}

TEST(PolynomialRoots, DoubleRootAtZeroOfQuadratic)
{
    const double coefficients[] = {0, 0, 3};
    double re[2], im[2];
    ASSERT_EQ(KSV3_polynomial_roots(re, im, 2, coefficients), 2);
    EXPECT_EQ(re[0], 0.0);
    EXPECT_EQ(re[1], 0.0);
}

TEST(PolynomialRoots, LaguerreConvergesFromAnEstimate)
{
    // x^3 - 2: the real root is the cube root of 2.
    const double coefficients[] = {-2, 0, 0, 1};
    double x = 1.0, y = 0.0;
    ASSERT_TRUE(KSV3_laguerre_root(x, y, coefficients, 3));
    EXPECT_NEAR(x, std::cbrt(2.0), 1e-14);
    EXPECT_EQ(y, 0.0);
    // From a complex estimate it reaches one of the complex roots 2^(1/3) e^(+-2 pi i / 3).
    x = -0.5;
    y = 1.0;
    ASSERT_TRUE(KSV3_laguerre_root(x, y, coefficients, 3));
    EXPECT_NEAR(x, -0.5 * std::cbrt(2.0), 1e-12);
    EXPECT_NEAR(std::abs(y), std::sqrt(3.0) / 2.0 * std::cbrt(2.0), 1e-12);
}

TEST(Quartic, RealRootsByResolvent)
{
    struct Case {
        const char* name;
        double a, b, c, d;
        std::vector<double> roots; // expected, sorted
    };
    const Case cases[] = {
        {"x^4 = 1", 0, 0, 0, -1, {-1, 1}},
        {"x^4 = -1", 0, 0, 0, 1, {}},
        // (x - 0.1)(x - 0.2)(x + 0.5)(x - 1): d = -0.01
        {"four small", -0.8, -0.33, 0.14, -0.01, {-0.5, 0.1, 0.2, 1.0}},
        // (x - 2)(x - 3)(x + 1)(x + 4): d = 24, reciprocal route
        {"reciprocal", 0, -15, 10, 24, {-4, -1, 2, 3}},
        // (x^2 + 1)(x - 2)(x - 3) = x^4 - 5x^3 + 7x^2 - 5x + 6
        {"two real", -5, 7, -5, 6, {2, 3}},
    };
    for (const auto& c : cases) {
        double roots[4];
        const int n = KSV3_solve_quartic(roots, c.a, c.b, c.c, c.d);
        ASSERT_EQ(n, static_cast<int>(c.roots.size())) << c.name;
        std::sort(roots, roots + n);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(roots[i], c.roots[i], 1e-9) << c.name << " root " << i;
    }
}

TEST(Quartic, OrderFromTheFactorOfXSquaredMinusOne)
{
    double roots[4];
    ASSERT_EQ(KSV3_solve_quartic(roots, 0, 0, 0, -1), 2);
    EXPECT_DOUBLE_EQ(roots[0], 1.0);
    EXPECT_DOUBLE_EQ(roots[1], -1.0);
}

TEST(Quartic, DoubleRootsGiveNoRoots)
{
    // (x - 1)^2 (x - 2)^2: both factors have zero discriminant.
    double roots[4];
    EXPECT_EQ(KSV3_quartic_by_resolvent(roots, -6, 13, -12, 4), 0);
}

TEST(Quartic, ReciprocalRootNearZeroReportsLargeValue)
{
    // x^4 + 1e16 x^3 + 2: through t = 1/x, t^4 + 5e15 t + 0.5 has the real
    // roots t = -1e-16 (below ten epsilon, reported as 1e10) and
    // t = -(5e15)^(1/3), that is x = -1 / 170997.59...
    double roots[4];
    ASSERT_EQ(KSV3_solve_quartic(roots, 1e16, 0, 0, 2), 2);
    std::sort(roots, roots + 2);
    EXPECT_NEAR(roots[0], -1.0 / std::cbrt(5e15), 1e-15);
    EXPECT_EQ(roots[1], 1e10);
}

TEST(TrigQuartic, CosineToTheFourthIsOneSixteenth)
{
    const double c[] = {-1.0 / 16.0, 0, 0, 0, 1};
    const double s[] = {0, 0, 0, 0};
    double sines[8], cosines[8];
    ASSERT_EQ(KSV3_solve_trig_quartic(sines, cosines, c, s), 4);
    const double h = std::sqrt(3.0) / 2.0;
    const double expected[4][2] = {{-h, 0.5}, {-h, -0.5}, {h, -0.5}, {h, 0.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sines[i], expected[i][0], 1e-9) << i;
        EXPECT_NEAR(cosines[i], expected[i][1], 1e-9) << i;
    }
}

TEST(TrigQuartic, SolutionsSatisfyMixedEquation)
{
    // cos + sin = 0.5 gives two angles; with cos^2 terms for the degree.
    struct Case {
        double c[5], s[4];
        int solutions;
    };
    const Case cases[] = {
        {{-0.5, 1, 0, 0, 0}, {1, 0, 0, 0}, 2},
        {{0.1, -0.3, 0, 0.7, 0},
         {
             0.2,
             0,
             0.5,
             0,
         },
         -1},
        {{-0.2, 0, 1, 0, 0}, {0, 0, 0, 0}, 4},
    };
    for (const auto& k : cases) {
        double sines[8], cosines[8];
        const int n = KSV3_solve_trig_quartic(sines, cosines, k.c, k.s);
        if (k.solutions >= 0) {
            EXPECT_EQ(n, k.solutions);
        }
        EXPECT_GT(n, 0);
        for (int i = 0; i < n; ++i) {
            const double co = cosines[i], si = sines[i];
            EXPECT_NEAR(si * si + co * co, 1.0, 1e-12);
            const double value = k.c[0] + k.c[1] * co + k.c[2] * co * co + k.c[3] * co * co * co +
                                 k.c[4] * co * co * co * co +
                                 si * (k.s[0] + k.s[1] * co + k.s[2] * co * co + k.s[3] * co * co * co);
            EXPECT_NEAR(value, 0.0, 1e-10) << "solution " << i;
        }
    }
}

} // namespace
