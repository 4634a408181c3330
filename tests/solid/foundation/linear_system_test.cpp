#include "solid/foundation/linear_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Residual of A x = -b, as max |A x + b|, computed directly.
double residual(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& x)
{
    const int n = static_cast<int>(b.size());
    double worst = 0.0;
    for (int i = 0; i < n; ++i) {
        double sum = b[i];
        for (int j = 0; j < n; ++j)
            sum += a[i * n + j] * x[j];
        worst = std::max(worst, std::abs(sum));
    }
    return worst;
}

TEST(LinearSystem, SolvesNewtonStepForEveryKind)
{
    struct Case {
        std::vector<double> a, b, x;
    };
    const Case cases[] = {
        {{4.0}, {2.0}, {-0.5}},
        {{2.0, 1.0, 1.0, 3.0}, {3.0, 4.0}, {-1.0, -1.0}},
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 2, 3}, {-1, -2, -3}},
        // Needs a row interchange: the first pivot candidate is 0.
        {{0, 2, 1, 1, 1, 1, 2, 1, 0}, {3, 3, 3}, {-1, -1, -1}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.b.size());
        auto system = KSV3_LINEAR_SYSTEM::construct_linear_system(n);
        std::vector<double> x(n, 99.0);
        system->set_up(c.a.data(), c.b.data(), x.data());
        ASSERT_TRUE(system->solve()) << "order " << n;
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-14) << "order " << n << " entry " << i;
    }
}

TEST(LinearSystem, ConstructsTheKindOfItsOrder)
{
    EXPECT_NE(dynamic_cast<KSV3_LINEAR_SYSTEM_1x1*>(KSV3_LINEAR_SYSTEM::construct_linear_system(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<KSV3_LINEAR_SYSTEM_2x2*>(KSV3_LINEAR_SYSTEM::construct_linear_system(2).get()), nullptr);
    auto five = KSV3_LINEAR_SYSTEM::construct_linear_system(5);
    auto* nxn5 = dynamic_cast<KSV3_LINEAR_SYSTEM_nxn*>(five.get());
    ASSERT_NE(nxn5, nullptr);
    EXPECT_TRUE(nxn5->uses_inline_storage());
    auto eleven = KSV3_LINEAR_SYSTEM::construct_linear_system(11);
    auto* nxn11 = dynamic_cast<KSV3_LINEAR_SYSTEM_nxn*>(eleven.get());
    ASSERT_NE(nxn11, nullptr);
    EXPECT_FALSE(nxn11->uses_inline_storage());
}

TEST(LinearSystem, OneByOneThresholdIsTenEpsilon)
{
    KSV3_LINEAR_SYSTEM_1x1 system;
    const double b = 1.0;
    double x = 7.0;
    const double tiny = 1e-15;
    system.set_up(&tiny, &b, &x);
    EXPECT_FALSE(system.solve());
    EXPECT_EQ(x, 7.0);
    const double limit = 2.220446049250313e-15;
    system.set_up(&limit, &b, &x);
    ASSERT_TRUE(system.solve());
    EXPECT_DOUBLE_EQ(x, -1.0 / limit);
}

TEST(LinearSystem, TwoByTwoSingularityIsRemembered)
{
    KSV3_LINEAR_SYSTEM_2x2 system;
    const double a[] = {1, 2, 2, 4};
    const double b[] = {1, 1};
    double x[] = {5, 5};
    system.set_up(a, b, x);
    EXPECT_FALSE(system.solve());
    EXPECT_EQ(system.det(), 0.0);
    system.set_up_rhs_only(b, x);
    EXPECT_FALSE(system.solve());
    EXPECT_EQ(x[0], 5.0);
    EXPECT_EQ(x[1], 5.0);
}

TEST(LinearSystem, TwoByTwoThresholdScalesWithLargestEntry)
{
    // Determinant 1e-6 against 2.2e-15 * 1e6 = 2.2e-9: accepted.
    KSV3_LINEAR_SYSTEM_2x2 system;
    const double a[] = {1e6, 0, 0, 1e-12};
    const double b[] = {1e6, 1e-12};
    double x[2];
    system.set_up(a, b, x);
    ASSERT_TRUE(system.solve());
    EXPECT_DOUBLE_EQ(system.det(), 1e-6);
    EXPECT_NEAR(x[0], -1.0, 1e-12);
    EXPECT_NEAR(x[1], -1.0, 1e-12);
}

TEST(LinearSystem, SeveralRightHandSidesShareOneFactorisation)
{
    std::vector<double> a{3, 1, 0, 1, 4, 1, 0, 1, 5};
    KSV3_LINEAR_SYSTEM_nxn system(3);
    std::vector<double> b1{1, 2, 3}, b2{-4, 0, 2}, x1(3), x2(3);
    system.set_up(a.data(), b1.data(), x1.data());
    ASSERT_TRUE(system.solve());
    // The factorisation works on a copy: changing the caller's matrix now
    // must not affect the next right-hand side.
    const auto original = a;
    a.assign(9, 0.0);
    system.set_up_rhs_only(b2.data(), x2.data());
    ASSERT_TRUE(system.solve());
    EXPECT_LT(residual(original, b1, x1), 1e-14);
    EXPECT_LT(residual(original, b2, x2), 1e-14);
}

TEST(LinearSystem, NxNRefusesSingularMatrices)
{
    struct Case {
        const char* name;
        std::vector<double> a;
    };
    const Case cases[] = {
        {"negligible row", {1, 0, 0, 0, 1e-16, 0, 0, 0, 1}},
        {"zero matrix", std::vector<double>(9, 0.0)},
        {"dependent rows", {1, 2, 3, 2, 4, 6, 1, 0, 1}},
        {"last pivot vanishes", {1, 0, 1, 0, 1, 1, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        KSV3_LINEAR_SYSTEM_nxn system(3);
        const double b[] = {1, 1, 1};
        double x[] = {8, 8, 8};
        system.set_up(c.a.data(), b, x);
        EXPECT_FALSE(system.solve()) << c.name;
        EXPECT_EQ(x[0], 8.0) << c.name;
        system.set_up_rhs_only(b, x);
        EXPECT_FALSE(system.solve()) << c.name << " (second solve)";
    }
}

TEST(LinearSystem, PivotsByScaledMagnitudeAgainstPlainChoice)
{
    // Column 0 holds 2 (row size 1000) and 1 (row size 1). The first row
    // becomes the choice with scaled 0.002 but plain magnitude 2; the second
    // row's scaled 1 is not greater than 2, so no interchange takes place.
    // Without an interchange the multiplier of row 1 is 1 / 2.
    class probe : public KSV3_LINEAR_SYSTEM_nxn {
    public:
        probe() : KSV3_LINEAR_SYSTEM_nxn(2) {}
        using KSV3_LINEAR_SYSTEM_nxn::perm;
        using KSV3_LINEAR_SYSTEM_nxn::plu_factorise;
    };
    probe system;
    const double a[] = {2, 1000, 1, 0.5};
    const double b[] = {1002, 1.5};
    double x[2];
    system.set_up(a, b, x);
    ASSERT_TRUE(system.solve());
    EXPECT_EQ(system.perm()[0], 0);
    EXPECT_EQ(system.perm()[1], 1);
    EXPECT_NEAR(x[0], -1.0, 1e-12);
    EXPECT_NEAR(x[1], -1.0, 1e-12);

    // Rows (0.5, 0.25) and (1, 0) both have scaled magnitude 1 in column 0,
    // but the second is compared against the first's plain 0.5 and wins.
    const double c[] = {0.5, 0.25, 1, 0};
    system.set_up(c, b, x);
    system.plu_factorise();
    EXPECT_EQ(system.perm()[0], 1);
}

TEST(LinearSystem, LargeOrderSolvesWithHeapArrays)
{
    const int n = 12;
    std::vector<double> a(n * n), b(n), x(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            a[i * n + j] = 1.0 / (1.0 + std::abs(i - j));
        a[i * n + i] += n;
        b[i] = i - 3.0;
    }
    KSV3_LINEAR_SYSTEM_nxn system(n);
    system.set_up(a.data(), b.data(), x.data());
    ASSERT_TRUE(system.solve());
    EXPECT_LT(residual(a, b, x), 1e-13);
}

} // namespace
