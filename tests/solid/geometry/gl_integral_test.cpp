#include "solid/geometry/gl_integral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class function_integral : public KSV3_gl_integral {
public:
    function_integral(int order, double tolerance, std::function<double(double)> f)
        : KSV3_gl_integral(order, tolerance), m_f(std::move(f))
    {
    }

protected:
    double integrand(double t) const override { return m_f(t); }

private:
    std::function<double(double)> m_f;
};

// An n-point rule integrates polynomials up to degree 2n - 1 exactly.
TEST(gl_integral, IsExactForPolynomialsOfItsDegree)
{
    struct row {
        int order;
        int power;
        double a, b;
    } rows[] = {{1, 1, 0, 2}, {3, 5, 0, 2}, {6, 11, -1, 1.5}, {20, 39, -0.5, 1}, {40, 79, 0, 1}, {60, 79, 0, 1}};
    for (const row& r : rows) {
        const function_integral f(r.order, 1e-12, [&](double t) { return std::pow(t, r.power); });
        double value = 0.0;
        ASSERT_TRUE(f.calculate(r.a, r.b, &value));
        const double expected = (std::pow(r.b, r.power + 1) - std::pow(r.a, r.power + 1)) / (r.power + 1);
        EXPECT_NEAR(value, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << r.order << " " << r.power;
    }
    const function_integral f(3, 1e-6, [](double) { return 1.0; });
    double value = -1.0;
    EXPECT_FALSE(f.calculate(1.0, 0.0, &value));
    ASSERT_TRUE(f.calculate(1.0, 1.0 + 1e-7, &value)); // shorter than the tolerance
    EXPECT_EQ(value, 0.0);
}

TEST(gl_integral, RefinementHalvesUntilTheHalvesAgree)
{
    // The square root's infinite slope at 0 needs many halvings near it.
    const function_integral root(6, 1e-15, [](double t) { return std::sqrt(t); });
    double whole = 0.0;
    ASSERT_TRUE(root.calculate(0.0, 1.0, &whole));
    EXPECT_GT(std::fabs(whole - 2.0 / 3.0), 1e-6);
    KSV3_curve_length_info info;
    bool ok = true;
    const double refined = KSV3_gl_integral_refine(root, whole, 0.0, 1.0, 1e-12, &info, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(refined, 2.0 / 3.0, 1e-10);
    // The accepted segments tile [0, 1] in order, finer towards 0.
    ASSERT_GT(info.segments().size(), 4u);
    double end = 0.0;
    for (const auto& [lo, hi] : info.segments()) {
        EXPECT_EQ(lo, end);
        end = hi;
    }
    EXPECT_EQ(end, 1.0);
    EXPECT_LT(info.segments().front().second - info.segments().front().first,
              info.segments().back().second - info.segments().back().first);

    // With ok already cleared the whole comes back untouched.
    ok = false;
    EXPECT_EQ(KSV3_gl_integral_refine(root, 5.0, 0.0, 1.0, 1e-12, nullptr, ok), 5.0);
    // A zero tolerance on a zero integrand still ends.
    const function_integral zero(6, 1e-15, [](double) { return 0.0; });
    ok = true;
    EXPECT_EQ(KSV3_gl_integral_refine(zero, 0.0, 0.0, 1.0, 0.0, nullptr, ok), 0.0);
    EXPECT_TRUE(ok);
}

} // namespace
