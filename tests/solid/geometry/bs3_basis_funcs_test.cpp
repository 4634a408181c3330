#include "solid/geometry/bs3_arr2d.h"
#include "solid/geometry/bs3_basis_funcs.h"

#include "tests/solid/geometry/bspline_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using bspline_reference::basis;
using bspline_reference::span_of;

constexpr double tolerance = 1e-11;

KSV3_bs3_basis_funcs make_basis(int degree, const std::vector<double>& knots)
{
    KSV3_bs3_basis_funcs bf;
    bf.set(degree, static_cast<int>(knots.size()), knots.data());
    return bf;
}

// Evaluates rows 0..d and compares every entry with the recursive reference
// on the span the reference expects (or the one forced).
void expect_matches_reference(const KSV3_bs3_basis_funcs& bf, const std::vector<double>& t, int p,
                              KSV3_bs3_parameter parameter, int d, int expected_span)
{
    std::vector<double> storage((d + 1) * (p + 1), -7.0);
    const KSV3_bs3_Arr2Ddouble out(storage.data(), d + 1, p + 1);
    const int span = bf.evaluate(parameter, d, out);
    ASSERT_EQ(span, expected_span) << "u = " << parameter.u();
    for (int k = 0; k <= d; ++k) {
        const double scale = std::pow(10.0, k);
        for (int j = 0; j <= p; ++j) {
            EXPECT_NEAR(out(k, j), basis(t, span, span - p + j, p, k, parameter.u()), tolerance * scale)
                << "degree " << p << " u " << parameter.u() << " derivative " << k << " function " << j;
        }
    }
}

struct knot_case {
    int degree;
    std::vector<double> knots;
};

// Clamped, floating, uneven and repeated interior knots for the closed forms
// (degrees 1 to 3) and the general recurrence (4 to 6).
const std::vector<knot_case> knot_cases = {
    {1, {0, 0, 0.5, 0.7, 2, 2}},
    {1, {-1, 0, 1, 2.5, 3, 4}},
    {2, {0, 0, 0, 0.3, 1, 1.5, 1.5, 2, 2, 2}},
    {2, {-2, -1, 0, 0.5, 2, 3, 3.5}},
    {3, {0, 0, 0, 0, 0.2, 0.9, 1, 1, 3, 3, 3, 3}},
    {3, {-3, -2.5, -1, 0, 0.4, 2, 2, 3, 4.5, 5}},
    {4, {0, 0, 0, 0, 0, 0.25, 0.5, 0.5, 0.9, 1, 1, 1, 1, 1}},
    {5, {0, 0.1, 0.3, 0.35, 0.6, 0.8, 1, 1.4, 1.5, 1.7, 2, 2.2, 2.3}},
    {6, {0, 0, 0, 0, 0, 0, 0, 0.5, 1, 1, 1, 1, 1, 1, 1}},
};

TEST(Bs3BasisFuncs, MatchesRecursiveDefinitionAcrossTheRange)
{
    for (const knot_case& c : knot_cases) {
        const KSV3_bs3_basis_funcs bf = make_basis(c.degree, c.knots);
        ASSERT_EQ(bf.check(), 1);
        const double lo = bf.start();
        const double hi = bf.end();
        // Rows up to degree + 1 check the zero row above the degree too.
        const int d = c.degree + 1;
        for (int s = 0; s <= 40; ++s) {
            const double u = lo + (hi - lo) * s / 40.0;
            expect_matches_reference(bf, c.knots, c.degree, KSV3_bs3_parameter(u), d,
                                     span_of(c.knots, c.degree, u, true));
            expect_matches_reference(bf, c.knots, c.degree, KSV3_bs3_parameter(u, KSV3_bs3_parameter::UPPER_SIDE), d,
                                     span_of(c.knots, c.degree, u, false));
        }
    }
}

TEST(Bs3BasisFuncs, SidesOfAnInteriorKnot)
{
    // Quadratic with a double knot at 1: continuous there, with a kink.
    const std::vector<double> t = {0, 0, 0, 1, 1, 2, 2, 2};
    const KSV3_bs3_basis_funcs bf = make_basis(2, t);
    EXPECT_EQ(bf.span_index(1.0, KSV3_bs3_parameter::LOWER_SIDE), 2);
    EXPECT_EQ(bf.span_index(1.0, KSV3_bs3_parameter::UPPER_SIDE), 4);
    double below[3 * 2];
    double above[3 * 2];
    const KSV3_bs3_Arr2Ddouble lo(below, 2, 3);
    const KSV3_bs3_Arr2Ddouble hi(above, 2, 3);
    bf.evaluate(KSV3_bs3_parameter(1.0, KSV3_bs3_parameter::LOWER_SIDE), 1, lo);
    bf.evaluate(KSV3_bs3_parameter(1.0, KSV3_bs3_parameter::UPPER_SIDE), 1, hi);
    // Both sides: the function at the double knot is 1 (N2 from the left,
    // N2 again as the first function of the right span).
    EXPECT_NEAR(lo(0, 2), 1.0, tolerance);
    EXPECT_NEAR(hi(0, 0), 1.0, tolerance);
    // Slopes of the Bézier segments on [0,1] and [1,2]: N2' = 2 from the left,
    // N2' = -2 from the right.
    EXPECT_NEAR(lo(1, 2), 2.0, tolerance);
    EXPECT_NEAR(hi(1, 0), -2.0, tolerance);
}

TEST(Bs3BasisFuncs, EndsUseTheOuterNonEmptySpansAndExtrapolate)
{
    const std::vector<double> t = {0, 0, 0, 0, 1, 2, 2, 2, 2};
    const KSV3_bs3_basis_funcs bf = make_basis(3, t);
    struct span_case {
        double u;
        int side;
        int span;
    };
    const span_case cases[] = {
        {2.0, KSV3_bs3_parameter::LOWER_SIDE, 4},  {2.0, KSV3_bs3_parameter::UPPER_SIDE, 4},
        {2.5, KSV3_bs3_parameter::LOWER_SIDE, 4},  {0.0, KSV3_bs3_parameter::UPPER_SIDE, 3},
        {-0.5, KSV3_bs3_parameter::LOWER_SIDE, 3}, {0.5, KSV3_bs3_parameter::UPPER_SIDE, 3},
        {1.0, KSV3_bs3_parameter::LOWER_SIDE, 3},  {1.0, KSV3_bs3_parameter::UPPER_SIDE, 4},
    };
    for (const span_case& c : cases)
        EXPECT_EQ(bf.span_index(c.u, c.side), c.span) << c.u;
    // Outside the range the end polynomials are extrapolated, not clamped.
    expect_matches_reference(bf, t, 3, KSV3_bs3_parameter(2.5), 3, 4);
    expect_matches_reference(bf, t, 3, KSV3_bs3_parameter(-0.5), 3, 3);
}

TEST(Bs3BasisFuncs, AGivenSpanIsUsedWhereverTheValueLies)
{
    const std::vector<double> t = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    const KSV3_bs3_basis_funcs bf = make_basis(3, t);
    // 2.5 lies in span 5; the polynomial of span 3 is evaluated there.
    expect_matches_reference(bf, t, 3, KSV3_bs3_parameter(2.5, 3), 3, 3);
    expect_matches_reference(bf, t, 3, KSV3_bs3_parameter(0.5, 5), 3, 5);
}

TEST(Bs3BasisFuncs, UniformCubicClosedForm)
{
    const KSV3_bs3_basis_funcs bf = make_basis(3, {-3, -2, -1, 0, 1, 2, 3, 4});
    double storage[4];
    const KSV3_bs3_Arr2Ddouble out(storage, 1, 4);
    for (double x : {0.0, 0.1, 0.5, 0.77, 0.999}) {
        ASSERT_EQ(bf.evaluate(KSV3_bs3_parameter(x), 0, out), 3);
        EXPECT_NEAR(out(0, 0), std::pow(1 - x, 3) / 6, tolerance);
        EXPECT_NEAR(out(0, 2), (-3 * x * x * x + 3 * x * x + 3 * x + 1) / 6, tolerance);
        EXPECT_NEAR(out(0, 3), x * x * x / 6, tolerance);
        EXPECT_NEAR(out(0, 1), (3 * x * x * x - 6 * x * x + 4) / 6, tolerance);
    }
}

TEST(Bs3BasisFuncs, CacheFollowsTheSpanAndIsResetOnRequest)
{
    std::vector<double> t = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    KSV3_bs3_basis_funcs bf = make_basis(3, t);
    expect_matches_reference(bf, t, 3, KSV3_bs3_parameter(0.5), 2, 3);
    expect_matches_reference(bf, t, 3, KSV3_bs3_parameter(2.5), 2, 5);
    expect_matches_reference(bf, t, 3, KSV3_bs3_parameter(0.25), 2, 3);
    // A copy carries the knots and gives the same answers.
    const KSV3_bs3_basis_funcs copy = bf;
    expect_matches_reference(copy, t, 3, KSV3_bs3_parameter(1.5), 2, 4);
    // Knots moved in place take effect once the cache is reset.
    bf.knot(4) = 1.4;
    t[4] = 1.4;
    bf.reset_cache();
    expect_matches_reference(bf, t, 3, KSV3_bs3_parameter(0.25), 2, 3);
}

TEST(Bs3BasisFuncs, CheckRejectsUnusableKnotVectors)
{
    struct check_case {
        int degree;
        std::vector<double> knots;
        int valid;
    };
    const check_case cases[] = {
        {3, {0, 0, 0, 0, 1, 1, 1, 1}, 1},    // clamped Bézier
        {2, {0, 1, 2, 3, 4, 5}, 1},          // floating
        {0, {0, 1, 2}, 0},                   // degree 0
        {3, {0, 0, 0, 0, 1, 1, 1}, 0},       // fewer than 2p+2 knots
        {2, {0, 0, 0, 2, 1, 3, 3, 3}, 0},    // decreasing pair
        {2, {0, 0, 0, 1, 1, 1, 2, 2, 2}, 0}, // interior knot p+1 times
        {2, {0, 1, 1, 1, 1, 2}, 0},          // empty range
        {2, {0, 0, 0, 1, 1, 2, 2, 2}, 1},    // interior knot p times
    };
    for (const check_case& c : cases)
        EXPECT_EQ(make_basis(c.degree, c.knots).check(), c.valid) << c.degree << " " << c.knots.size();
    EXPECT_EQ(KSV3_bs3_basis_funcs().check(), 0);
}

TEST(Bs3BasisFuncs, KnotMultiplicityByType)
{
    const KSV3_bs3_basis_funcs bf = make_basis(2, {-1, 0, 0, 1, 1, 2, 3, 3, 4});
    // start = t[2] = 0, end = t[6] = 3.
    struct type_case {
        int minimum;
        int type;
        std::vector<double> values;
        std::vector<int> multiplicities;
    };
    const type_case cases[] = {
        {1, KSV3_bs3_basis_funcs::ALL_KNOTS, {-1, 0, 1, 2, 3, 4}, {1, 2, 2, 1, 2, 1}},
        {2, KSV3_bs3_basis_funcs::ALL_KNOTS, {0, 1, 3}, {2, 2, 2}},
        {1, KSV3_bs3_basis_funcs::RANGE_KNOTS, {0, 1, 2, 3}, {2, 2, 1, 2}},
        {1, KSV3_bs3_basis_funcs::RANGE_KNOTS_CLOSED, {0, 1, 2, 3}, {2, 2, 1, 2}},
        {1, KSV3_bs3_basis_funcs::INTERIOR_KNOTS, {1, 2}, {2, 1}},
        {1, 7, {}, {}},
    };
    for (const type_case& c : cases) {
        double values[9];
        int multiplicities[9];
        int count = -1;
        bf.knot_multiplicity(c.minimum, c.type, count, values, multiplicities);
        ASSERT_EQ(count, static_cast<int>(c.values.size())) << c.type;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(values[i], c.values[i]);
            EXPECT_EQ(multiplicities[i], c.multiplicities[i]);
        }
    }
    // Null outputs still count.
    int count = 0;
    bf.knot_multiplicity(1, KSV3_bs3_basis_funcs::ALL_KNOTS, count, nullptr, nullptr);
    EXPECT_EQ(count, 6);
}

TEST(Bs3BasisFuncs, DiscontinuitiesOfACubic)
{
    // Interior knots 1 (once), 2 (twice), 3 (three times).
    const KSV3_bs3_basis_funcs bf = make_basis(3, {0, 0, 0, 0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4});
    struct order_case {
        int k;
        std::vector<double> values;
    };
    // Multiplicity m leaves C^(3-m): not C^k where m >= 3-k+1.
    const order_case cases[] = {{0, {}}, {1, {3}}, {2, {2, 3}}, {3, {1, 2, 3}}};
    for (const order_case& c : cases) {
        double values[14];
        int count = 0;
        bf.discontinuity(c.k, count, values);
        ASSERT_EQ(count, static_cast<int>(c.values.size())) << c.k;
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(values[i], c.values[i]);
    }
}

TEST(Bs3BasisFuncs, SetWithMultiplicitiesAndClear)
{
    KSV3_bs3_basis_funcs bf;
    const double values[] = {0.0, 0.5, 1.0};
    const int multiplicities[] = {3, 1, 3};
    bf.periodic(1);
    bf.set(2, 3, values, multiplicities);
    EXPECT_EQ(bf.periodic(), 0);
    const std::vector<double> expected = {0, 0, 0, 0.5, 1, 1, 1};
    ASSERT_EQ(bf.nknots(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(bf.knot(i), expected[i]);
    EXPECT_EQ(bf.degree(), 2);
    EXPECT_EQ(bf.first_real_ind(), 2);
    EXPECT_EQ(bf.last_real_ind(), 4);
    EXPECT_EQ(bf.ncp(), 4);
    EXPECT_EQ(bf.start(), 0.0);
    EXPECT_EQ(bf.end(), 1.0);
    const KSV3_bs3_Arrdouble real = bf.RealKnots();
    ASSERT_EQ(real.Size(), 3);
    EXPECT_EQ(real[1], 0.5);
    int first = 0;
    int last = 0;
    bf.cp_influence(3, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 3);

    bf.clear();
    EXPECT_EQ(bf.degree(), -1);
    EXPECT_EQ(bf.nknots(), 0);
    EXPECT_EQ(bf.knots(), nullptr);
}

} // namespace
