#include "flat/utility/ksv2_bs2_basis_funcs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Reference: the Cox–de Boor recursion and its derivative rule, on a knot span
// chosen by half-open intervals [U[i], U[i+1]) (the last span closed).
double cox_de_boor(const std::vector<double>& U, int i, int p, double u, int span)
{
    if (p == 0)
        return i == span ? 1.0 : 0.0;
    double value = 0.0;
    const double d1 = U[i + p] - U[i];
    const double d2 = U[i + p + 1] - U[i + 1];
    if (d1 != 0.0)
        value += (u - U[i]) / d1 * cox_de_boor(U, i, p - 1, u, span);
    if (d2 != 0.0)
        value += (U[i + p + 1] - u) / d2 * cox_de_boor(U, i + 1, p - 1, u, span);
    return value;
}

double cox_de_boor_derivative(const std::vector<double>& U, int i, int p, double u, int span, int order)
{
    if (order == 0)
        return cox_de_boor(U, i, p, u, span);
    if (p == 0)
        return 0.0;
    double value = 0.0;
    const double d1 = U[i + p] - U[i];
    const double d2 = U[i + p + 1] - U[i + 1];
    if (d1 != 0.0)
        value += p / d1 * cox_de_boor_derivative(U, i, p - 1, u, span, order - 1);
    if (d2 != 0.0)
        value -= p / d2 * cox_de_boor_derivative(U, i + 1, p - 1, u, span, order - 1);
    return value;
}

KSV2_bs2_basis_funcs make_basis(int p, const std::vector<double>& knots)
{
    KSV2_bs2_basis_funcs basis;
    basis.set(p, static_cast<int>(knots.size()), knots.data(), nullptr);
    return basis;
}

TEST(Bs2BasisFuncs, SpanSearchAtKnotsFollowsTheSide)
{
    const KSV2_bs2_basis_funcs cubic = make_basis(3, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3});
    const KSV2_bs2_basis_funcs doubled = make_basis(2, {0, 0, 0, 1, 1, 2, 3, 3, 3});
    struct Case {
        const KSV2_bs2_basis_funcs* basis;
        double u;
        int side;
        int span;
    };
    const Case cases[] = {
        {&cubic, 3.0, KSV2_bs2_parameter::LEFT, 5},
        {&cubic, 3.0, KSV2_bs2_parameter::RIGHT, 5},
        {&cubic, 0.0, KSV2_bs2_parameter::LEFT, 3},
        {&cubic, 0.0, KSV2_bs2_parameter::RIGHT, 3},
        {&cubic, 1.0, KSV2_bs2_parameter::RIGHT, 4},
        {&cubic, 1.0, KSV2_bs2_parameter::LEFT, 3},
        {&cubic, 1.5, KSV2_bs2_parameter::LEFT, 4},
        {&cubic, 7.0, KSV2_bs2_parameter::RIGHT, 5},
        {&cubic, -1.0, KSV2_bs2_parameter::LEFT, 3},
        {&cubic, 2.0, -7, 5}, // any other negative acts as RIGHT
        // The double knot 1 at indices 3 and 4: LEFT ends at the first copy, RIGHT starts after the second.
        {&doubled, 1.0, KSV2_bs2_parameter::LEFT, 2},
        {&doubled, 1.0, KSV2_bs2_parameter::RIGHT, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.basis->span_index(c.u, c.side), c.span) << "u " << c.u << " side " << c.side;
}

// Every degree, closed form or general scheme, against the reference recursion,
// including the orders above the degree, which must be zero.
TEST(Bs2BasisFuncs, ValuesAndDerivativesMatchTheRecursion)
{
    const std::vector<double> knots = {0, 0.5, 1.0, 1.0, 2.5, 3.0, 4.5, 5.0, 6.5, 7.0, 8.0, 9.5, 10.0, 11.0, 12.0};
    for (int p = 1; p <= 6; ++p) {
        const KSV2_bs2_basis_funcs basis = make_basis(p, knots);
        const int nd = p + 2;
        std::vector<double> storage((nd + 1) * (p + 1));
        KSV2_bs2_Arr2Ddouble out(storage.data(), nd + 1, p + 1);
        for (double u = basis.start() + 0.05; u < basis.end(); u += 0.37) {
            const int span = basis.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::RIGHT}, nd, out);
            ASSERT_LE(knots[span], u);
            ASSERT_LT(u, knots[span + 1]);
            for (int d = 0; d <= nd; ++d) {
                double row_sum = 0.0;
                for (int j = 0; j <= p; ++j) {
                    const double expected = cox_de_boor_derivative(knots, span - p + j, p, u, span, d);
                    EXPECT_NEAR(out(d, j), expected, 1e-9 * (1.0 + std::abs(expected)))
                        << "degree " << p << " u " << u << " order " << d << " column " << j;
                    row_sum += out(d, j);
                }
                EXPECT_NEAR(row_sum, d == 0 ? 1.0 : 0.0, 1e-9) << "degree " << p << " order " << d;
            }
        }
    }
}

TEST(Bs2BasisFuncs, CachedSpanIsReusedOnlyStrictlyInside)
{
    const KSV2_bs2_basis_funcs basis = make_basis(3, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3});
    double storage[4];
    KSV2_bs2_Arr2Ddouble out(storage, 1, 4);
    EXPECT_EQ(basis.cache().span(), -1);
    EXPECT_EQ(basis.evaluate({1.5, KSV2_bs2_parameter::LEFT}, 0, out), 4);
    EXPECT_EQ(basis.cache().span(), 4);
    // At the knot 1 the cached span 4 is not reused for LEFT: the search gives 3.
    EXPECT_EQ(basis.evaluate({1.0, KSV2_bs2_parameter::LEFT}, 0, out), 3);
    EXPECT_EQ(basis.cache().span(), 3);
    // A span given with the parameter is taken as is.
    EXPECT_EQ(basis.evaluate({1.0, 4}, 0, out), 4);
    const std::vector<double> knots = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(storage[j], cox_de_boor(knots, 1 + j, 3, 1.0, 4), 1e-15);
}

TEST(Bs2BasisFuncs, SetWithMultiplicitiesAndKnotQueries)
{
    KSV2_bs2_basis_funcs basis;
    const double values[] = {0, 1, 2};
    const int mults[] = {4, 1, 4};
    basis.set(3, 3, values, mults);
    ASSERT_EQ(basis.nknots(), 9);
    const double expected[] = {0, 0, 0, 0, 1, 2, 2, 2, 2};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(basis.knot(i), expected[i]);
    EXPECT_EQ(basis.check(), 1);
    EXPECT_EQ(basis.ncp(), 5);
    EXPECT_EQ(basis.RealKnots().Size(), 3);
    EXPECT_EQ(basis.RealKnots()[0], 0.0);

    double found[9];
    int found_mults[9];
    int count = -1;
    basis.knot_multiplicity(1, KSV2_bs2_basis_funcs::ALL_KNOTS, count, found, found_mults, 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ((std::vector<double>(found, found + 3)), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ((std::vector<int>(found_mults, found_mults + 3)), (std::vector<int>{4, 1, 4}));
    basis.knot_multiplicity(1, KSV2_bs2_basis_funcs::INTERIOR_KNOTS, count, found, found_mults, 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(found[0], 1.0);
    basis.knot_multiplicity(2, KSV2_bs2_basis_funcs::REAL_KNOTS, count, nullptr, nullptr, 0);
    EXPECT_EQ(count, 2); // only 0 and 2 repeat
    basis.knot_multiplicity(1, 7, count, found, found_mults, 0);
    EXPECT_EQ(count, 0);

    basis.discontinuity(1, count, found, 0);
    EXPECT_EQ(count, 0); // a simple interior knot keeps two continuous derivatives
    const double raised_values[] = {0, 1, 2};
    const int raised_mults[] = {4, 3, 4};
    basis.set(3, 3, raised_values, raised_mults);
    basis.discontinuity(1, count, found, 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(found[0], 1.0);
}

TEST(Bs2BasisFuncs, CheckRejectsInvalidBases)
{
    struct Case {
        int degree;
        std::vector<double> knots;
        int valid;
    };
    const Case cases[] = {
        {3, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3}, 1},
        {0, {0, 1, 2}, 0},                   // degree 0
        {2, {0, 0, 0, 1, 1}, 0},             // fewer than 2p + 2 knots
        {2, {0, 0, 0, 2, 1, 3, 3, 3}, 0},    // a decreasing pair
        {2, {0, 0, 0, 1, 1, 1, 2, 2, 2}, 0}, // an interior knot p + 1 times
        {2, {0, 0, 0, 0, 0, 0}, 0},          // an empty range
        {2, {0, 1, 2, 3, 4, 5}, 1},          // unclamped
    };
    for (const Case& c : cases)
        EXPECT_EQ(make_basis(c.degree, c.knots).check(), c.valid)
            << "degree " << c.degree << ", " << c.knots.size() << " knots";
    EXPECT_EQ(KSV2_bs2_basis_funcs().check(), 0);
}

TEST(Bs2BasisFuncs, CopyOfAGeneralDegreeCacheOutlivesItsSource)
{
    const std::vector<double> knots = {0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3};
    auto source = std::make_unique<KSV2_bs2_basis_funcs>(make_basis(4, knots));
    double storage[5];
    KSV2_bs2_Arr2Ddouble out(storage, 1, 5);
    source->evaluate({1.5, KSV2_bs2_parameter::RIGHT}, 0, out);
    KSV2_bs2_basis_funcs copy(*source);
    KSV2_bs2_basis_funcs assigned;
    assigned = *source;
    source.reset();
    for (const KSV2_bs2_basis_funcs* basis : {&copy, &assigned}) {
        EXPECT_EQ(basis->cache().span(), 5);
        EXPECT_EQ(basis->evaluate({1.5, KSV2_bs2_parameter::RIGHT}, 0, out), 5);
        for (int j = 0; j < 5; ++j)
            EXPECT_NEAR(storage[j], cox_de_boor(knots, 1 + j, 4, 1.5, 5), 1e-12);
    }
}

TEST(Bs2BasisFuncs, ClearAndAllocate)
{
    KSV2_bs2_basis_funcs basis = make_basis(2, {0, 0, 0, 1, 1, 1});
    basis.periodic(1);
    basis.allocate(3, 8);
    EXPECT_EQ(basis.degree(), 3);
    EXPECT_EQ(basis.nknots(), 8);
    EXPECT_EQ(basis.periodic(), 0);
    basis.clear();
    EXPECT_EQ(basis.degree(), -1);
    EXPECT_EQ(basis.nknots(), 0);
}

} // namespace
