#include "flat/utility/rxs_polynomial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<double> sorted(const double* roots, int n)
{
    std::vector<double> v(roots, roots + std::max(n, 0));
    std::sort(v.begin(), v.end());
    return v;
}

void expect_roots(const std::vector<double>& actual, const std::vector<double>& expected, double tol)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tol) << "root " << i;
}

TEST(Polynomial, Quadratic)
{
    struct Case {
        double c[3];
        std::vector<double> roots; // in the order answered
    };
    const Case cases[] = {
        {{1, -2, 1}, {1}},     // double root
        {{1, -3, 2}, {2, 1}},  // q = 2: q/c0 then c2/q
        {{2, 0, -8}, {-2, 2}}, // c1 = 0 counts as positive: q = −4
        {{1, 0, 1}, {}},       // no real root
        {{1, 1e-5, 0}, {-1e-5, 0}},
    };
    for (const Case& c : cases) {
        double roots[2];
        const int n = RXS_polynomial::solve_quadratic(roots, c.c, 1e-8);
        expect_roots(std::vector<double>(roots, roots + n), c.roots, 1e-12);
    }
}

TEST(Polynomial, MonicCubic)
{
    double roots[3];
    // (x − 1)(x − 2)(x − 3): Q = 1/3, R = 0, θ = π/2, so the roots come as 1, 3, 2.
    ASSERT_EQ(RXS_polynomial::solve_cubic(roots, -6, 11, -6), 3);
    expect_roots({roots[0], roots[1], roots[2]}, {1, 3, 2}, 1e-12);
    ASSERT_EQ(RXS_polynomial::solve_cubic(roots, 0, 0, -1), 1);
    EXPECT_NEAR(roots[0], 1.0, 1e-14);
    // (x − 1)²(x + 2) = x³ − 3x + 2: Q³ = R², the double root comes back once.
    ASSERT_EQ(RXS_polynomial::solve_cubic(roots, 0, -3, 2), 1);
    EXPECT_NEAR(roots[0], -2.0, 1e-12);
}

TEST(Polynomial, GeneralCubic)
{
    struct Case {
        double c[4];
        int count;
        std::vector<double> roots;
    };
    const Case cases[] = {
        {{2, -3, -3, 2}, 3, {-1, 0.5, 2}},   // 2(x + 1)(x − 0.5)(x − 2), divided by c[0]
        {{0.5, -3, 5.5, -3}, 3, {1, 2, 3}},  // |c3| > |c0|: through y = 1/x
        {{0, 1, -3, 0}, 2, {0, 3}},          // both ends zero: shift by −1, the root y = 0 dropped
        {{1e-12, 1e-12, -1e-12, 0}, -1, {}}, // vanishes within tol
        {{1, 0, 0, -8}, 1, {2}},
    };
    for (const Case& c : cases) {
        double roots[3];
        const int n = RXS_polynomial::solve_cubic(roots, c.c, 1e-9);
        ASSERT_EQ(n, c.count) << c.c[0] << " " << c.c[1] << " " << c.c[2] << " " << c.c[3];
        expect_roots(sorted(roots, n), c.roots, 1e-9);
    }
}

TEST(Polynomial, CubicWithMultiplicities)
{
    double roots[3];
    int mult[3];
    ASSERT_EQ(RXS_polynomial::solve_cubic_m(roots, mult, 1, -2, 4, -8, 1e-8, 1e-8), 1);
    EXPECT_NEAR(roots[0], 2.0, 1e-9);
    EXPECT_EQ(mult[0], 3);
    ASSERT_EQ(RXS_polynomial::solve_cubic_m(roots, mult, 1, -1.0 / 3, -1.0 / 3, 1, 1e-8, 1e-8), 2);
    EXPECT_NEAR(roots[0], 1.0, 1e-9);
    EXPECT_EQ(mult[0], 2);
    EXPECT_NEAR(roots[1], -1.0, 1e-9);
    EXPECT_EQ(mult[1], 1);
    // (x − 1)(x − 2)(x − 3): three simple roots.
    const int n = RXS_polynomial::solve_cubic_m(roots, mult, 1, -2, 11.0 / 3, -6, 1e-8, 1e-8);
    ASSERT_EQ(n, 3);
    expect_roots(sorted(roots, n), {1, 2, 3}, 1e-9);
    EXPECT_EQ(mult[0] + mult[1] + mult[2], 3);
    // (2x − 1)²(x + 3) = 4x³ + 8x² − 11x + 3: a double root at ½ found directly (|D| < |A|).
    ASSERT_EQ(RXS_polynomial::solve_cubic_m(roots, mult, 4, 8.0 / 3, -11.0 / 3, 3, 1e-8, 1e-8), 2);
    EXPECT_NEAR(roots[0], 0.5, 1e-8);
    EXPECT_EQ(mult[0], 2);
    EXPECT_NEAR(roots[1], -3.0, 1e-8);
}

TEST(Polynomial, MonicQuartic)
{
    struct Case {
        double a, b, c, d;
        std::vector<double> roots;
    };
    const Case cases[] = {
        {0, -5, 0, 4, {-2, -1, 1, 2}},               // (x² − 1)(x² − 4), through the reversed quartic
        {-0.25, 0.875, -0.25, -0.125, {-0.25, 0.5}}, // (x − 0.5)(x + 0.25)(x² + 1)
        {0, 0, 0, 1, {}},                            // x⁴ + 1
        {-1, -0.25, 0.25, 0.0, {-0.5, 0, 0.5, 1}},   // x(x − 1)(x² − ¼)
    };
    for (const Case& c : cases) {
        double roots[4];
        const int n = RXS_polynomial::solve_quartic(roots, c.a, c.b, c.c, c.d);
        // Ferrari's split loses half the digits when the resolvent root makes g vanish.
        expect_roots(sorted(roots, n), c.roots, 1e-7);
    }
}

TEST(Polynomial, QuarticWithMultiplicities)
{
    struct Case {
        double k[5];
        std::vector<double> roots; // sorted
        std::vector<int> mults;    // matching the sorted roots
    };
    const Case cases[] = {
        {{1, -4, 6, -4, 1}, {1}, {4}},                // (x − 1)⁴
        {{1, -6, 13, -12, 4}, {1, 2}, {2, 2}},        // (x − 1)²(x − 2)²
        {{1, -3, -3, 11, -6}, {-2, 1, 3}, {1, 2, 1}}, // (x − 1)²(x − 3)(x + 2)
        {{1, -10, 35, -50, 24}, {1, 2, 3, 4}, {1, 1, 1, 1}},
        {{1, 2, -3, -4, 4}, {-2, 1}, {2, 2}}, // (x − 1)²(x + 2)², through the reversed quartic
    };
    for (const Case& c : cases) {
        double roots[4];
        int mult[4];
        const int n = RXS_polynomial::solve_quartic_m(roots, mult, c.k[0], c.k[1], c.k[2], c.k[3], c.k[4], 1e-8, 1e-8);
        ASSERT_EQ(n, static_cast<int>(c.roots.size())) << c.k[1] << " " << c.k[2];
        std::vector<std::pair<double, int>> found;
        for (int i = 0; i < n; ++i)
            found.emplace_back(roots[i], mult[i]);
        std::sort(found.begin(), found.end());
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(found[i].first, c.roots[i], 1e-6) << c.k[1] << " root " << i;
            EXPECT_EQ(found[i].second, c.mults[i]) << c.k[1] << " root " << i;
        }
    }
}

TEST(Polynomial, ComplexRootsOfAnyDegree)
{
    double re[8], im[8];
    const double x2_plus_1[] = {1, 0, 1};
    ASSERT_EQ(RXS_polynomial::polynomial_roots(re, im, 2, x2_plus_1), 2);
    EXPECT_EQ(re[0], 0.0);
    EXPECT_NEAR(im[0], 1.0, 1e-15);
    EXPECT_NEAR(im[1], -1.0, 1e-15);

    // (x + 4)(x − 1)(x − 2)(x − 3)(x² + 2x + 5): roots −4, −1 ± 2i, 1, 2, 3.
    std::vector<double> p = {1};
    const auto times = [&p](std::vector<double> f) { // rising powers
        std::vector<double> r(p.size() + f.size() - 1, 0.0);
        for (std::size_t i = 0; i < p.size(); ++i)
            for (std::size_t j = 0; j < f.size(); ++j)
                r[i + j] += p[i] * f[j];
        p = r;
    };
    times({4, 1});
    times({-1, 1});
    times({-2, 1});
    times({-3, 1});
    times({5, 2, 1});
    ASSERT_EQ(RXS_polynomial::polynomial_roots(re, im, 6, p.data()), 6);
    const double expected_re[] = {-4, -1, -1, 1, 2, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(re[i], expected_re[i], 1e-10) << i;
    EXPECT_NEAR(std::abs(im[1]), 2.0, 1e-10);
    EXPECT_NEAR(im[1] + im[2], 0.0, 1e-10);
    for (int i : {0, 3, 4, 5})
        EXPECT_EQ(im[i], 0.0) << i;

    // A double root loses half its digits but is still found twice.
    p = {1};
    times({-1, 1});
    times({-1, 1});
    times({2, 1});
    ASSERT_EQ(RXS_polynomial::polynomial_roots(re, im, 3, p.data()), 3);
    EXPECT_NEAR(re[0], -2.0, 1e-10);
    EXPECT_NEAR(re[1], 1.0, 1e-6);
    EXPECT_NEAR(re[2], 1.0, 1e-6);
}

TEST(Polynomial, TrigonometricQuartic)
{
    double s[8], c[8];
    // cos θ = 0: the reversed polynomial (w = −1), θ = −π/2 then π/2.
    const double cos_only[5] = {0, 1, 0, 0, 0};
    const double no_q[4] = {0, 0, 0, 0};
    ASSERT_EQ(RXS_polynomial::solve_sin_cos_4(s, c, cos_only, no_q, 1e-8), 2);
    EXPECT_NEAR(s[0], -1.0, 1e-12);
    EXPECT_NEAR(s[1], 1.0, 1e-12);
    EXPECT_NEAR(c[0], 0.0, 1e-12);
    EXPECT_NEAR(c[1], 0.0, 1e-12);

    // sin θ = cos θ: θ = π/4 and 5π/4.
    const double minus_cos[5] = {0, -1, 0, 0, 0};
    const double one[4] = {1, 0, 0, 0};
    const int n = RXS_polynomial::solve_sin_cos_4(s, c, minus_cos, one, 1e-8);
    ASSERT_EQ(n, 2);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(s[i], c[i], 1e-12);
        EXPECT_NEAR(std::abs(s[i]), std::sqrt(0.5), 1e-12);
    }
    EXPECT_LT(s[0] * s[1], 0.0);

    // 8cos⁴θ − 8cos²θ + 1 = cos 4θ = 0: eight angles, each satisfying the equation.
    const double cos4[5] = {1, 0, -8, 0, 8};
    const int m = RXS_polynomial::solve_sin_cos_4(s, c, cos4, no_q, 1e-8);
    ASSERT_EQ(m, 8);
    for (int i = 0; i < m; ++i) {
        EXPECT_NEAR(std::cos(4.0 * std::atan2(s[i], c[i])), 0.0, 1e-9) << i;
        EXPECT_NEAR(s[i] * s[i] + c[i] * c[i], 1.0, 1e-12);
    }
}

TEST(Polynomial, LineMeetsConic)
{
    const double unit_circle[6] = {1, 1, 0, 0, 0, -1};
    struct Case {
        double line[3];
        int count;
        double points[2][2];
        int mult;
    };
    const double h = std::sqrt(3.0) / 2.0;
    const Case cases[] = {
        {{0, 1, -0.5}, 2, {{-h, 0.5}, {h, 0.5}}, 1}, // y = ½
        {{0, 2, -2}, 1, {{0, 1}, {0, 1}}, 2},        // y = 1, scaled: touches
        {{1, 0, -2}, 0, {}, 0},                      // x = 2
        {{0, 0, 1}, 0, {}, 0},                       // no line
    };
    for (const Case& c : cases) {
        double xs[2], ys[2];
        int mult[2];
        const int n = RXS_polynomial::solve_linear_and_quadratic(xs, ys, mult, c.line, unit_circle, 1e-9);
        ASSERT_EQ(n, c.count) << c.line[0] << " " << c.line[1] << " " << c.line[2];
        std::vector<std::pair<double, double>> found;
        for (int i = 0; i < n; ++i) {
            found.emplace_back(xs[i], ys[i]);
            EXPECT_EQ(mult[i], c.mult);
        }
        std::sort(found.begin(), found.end());
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(found[i].first, c.points[i][0], 1e-12);
            EXPECT_NEAR(found[i].second, c.points[i][1], 1e-12);
        }
    }
    // A conic with a mixed term: xy = 1 (q2 = ½, q5 = −1) meets y = x at (±1, ±1).
    const double hyperbola[6] = {0, 0, 0.5, 0, 0, -1};
    const double diagonal[3] = {1, -1, 0};
    double xs[2], ys[2];
    int mult[2];
    ASSERT_EQ(RXS_polynomial::solve_linear_and_quadratic(xs, ys, mult, diagonal, hyperbola, 1e-9), 2);
    EXPECT_NEAR(std::abs(xs[0]), 1.0, 1e-12);
    EXPECT_NEAR(xs[0], ys[0], 1e-12);
    EXPECT_NEAR(xs[0] + xs[1], 0.0, 1e-12);
}

std::vector<std::pair<double, double>> conic_points(const double c1[6], const double c2[6], std::vector<int>& mults)
{
    double xs[4], ys[4];
    int mult[4];
    const int n = RXS_polynomial::solve_simultaneous_quadratics(xs, ys, mult, c1, c2, 1e-9);
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<std::pair<double, double>, int>> all;
    for (int i = 0; i < n; ++i)
        all.push_back({{xs[i], ys[i]}, mult[i]});
    std::sort(all.begin(), all.end());
    mults.clear();
    for (const auto& p : all) {
        points.push_back(p.first);
        mults.push_back(p.second);
    }
    return points;
}

TEST(Polynomial, TwoConicsMeet)
{
    std::vector<int> mults;
    // Unit circles about (0, 0) and (1, 0): (½, ±√3/2).
    const double c1[6] = {1, 1, 0, 0, 0, -1};
    const double c2[6] = {1, 1, 0, -1, 0, 0};
    auto points = conic_points(c1, c2, mults);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].first, 0.5, 1e-9);
    EXPECT_NEAR(points[0].second, -std::sqrt(3.0) / 2.0, 1e-9);
    EXPECT_NEAR(points[1].second, std::sqrt(3.0) / 2.0, 1e-9);

    // x²/4 + y² = 1 and x² + y² = 2: x² = 4/3, y² = 2/3, four points.
    const double ellipse[6] = {0.25, 1, 0, 0, 0, -1};
    const double circle2[6] = {1, 1, 0, 0, 0, -2};
    points = conic_points(ellipse, circle2, mults);
    ASSERT_EQ(points.size(), 4u);
    for (const auto& p : points) {
        EXPECT_NEAR(std::abs(p.first), std::sqrt(4.0 / 3.0), 1e-9);
        EXPECT_NEAR(std::abs(p.second), std::sqrt(2.0 / 3.0), 1e-9);
    }
    EXPECT_LT(points[0].first, 0.0);
    EXPECT_GT(points[3].first, 0.0);

    // Unit circles about (0, 0) and (2, 0) touch at (1, 0).
    const double touching[6] = {1, 1, 0, -2, 0, 3};
    points = conic_points(c1, touching, mults);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].first, 1.0, 1e-6);
    EXPECT_NEAR(points[0].second, 0.0, 1e-6);
    EXPECT_EQ(mults[0], 2);

    // Circles x² + y² = 1 and x² + y² = 4 never meet.
    const double big[6] = {1, 1, 0, 0, 0, -4};
    EXPECT_TRUE(conic_points(c1, big, mults).empty());
}

} // namespace
