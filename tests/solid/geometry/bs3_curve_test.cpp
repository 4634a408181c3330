#include "solid/geometry/bs3_binomial.h"
#include "solid/geometry/bs3_curve.h"

#include "tests/solid/geometry/bspline_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using bspline_reference::power_coefficient;
using bspline_reference::power_derivative;

constexpr double tolerance = 1e-11;

double dot(const KSV3_bs3_evec& a, const KSV3_bs3_evec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

void expect_near(const KSV3_bs3_evec& a, const KSV3_bs3_evec& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

KSV3_bs3_curve make_curve(int degree, const std::vector<double>& knots, const std::vector<KSV3_bs3_wvec>& points)
{
    KSV3_bs3_curve c;
    c.bf().set(degree, static_cast<int>(knots.size()), knots.data());
    c.set_cp(points.data());
    return c;
}

// The curve (u, u^2, u^3) (powers capped at the degree) written as a
// B-spline over the given knots: its control points are the blossoms.
KSV3_bs3_curve power_curve(int p, const std::vector<double>& t)
{
    const int count = static_cast<int>(t.size()) - p - 1;
    std::vector<KSV3_bs3_evec> points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(power_coefficient(t, p, i, 1), power_coefficient(t, p, i, std::min(2, p)),
                            power_coefficient(t, p, i, std::min(3, p)));
    }
    KSV3_bs3_curve c;
    c.bf().set(p, static_cast<int>(t.size()), t.data());
    c.set_cp(points.data());
    return c;
}

TEST(Bs3Curve, ReproducesPolynomialsAndTheirDerivatives)
{
    struct poly_case {
        int degree;
        std::vector<double> knots;
    };
    const poly_case cases[] = {
        {1, {0, 0, 0.4, 1, 1}},
        {2, {0, 0, 0, 0.3, 0.3, 1, 2, 2, 2}},
        {3, {-1, -0.5, 0, 0, 0.2, 0.9, 1.3, 2, 2.5, 3}},
        {4, {0, 0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1, 1}},
        {5, {0, 0.1, 0.2, 0.4, 0.5, 0.7, 1, 1.2, 1.3, 1.6, 1.7, 1.8}},
    };
    for (const poly_case& c : cases) {
        const KSV3_bs3_curve curve = power_curve(c.degree, c.knots);
        ASSERT_EQ(curve.check(), 1);
        EXPECT_EQ(curve.rational(), 0);
        const int d = c.degree + 1;
        std::vector<KSV3_bs3_evec> out(d + 1);
        for (int s = 0; s <= 20; ++s) {
            const double u = curve.startU() + (curve.endU() - curve.startU()) * s / 20.0;
            curve.evaluate(KSV3_bs3_parameter(u), d, out.data());
            for (int k = 0; k <= d; ++k) {
                const KSV3_bs3_evec expected(power_derivative(1, k, u), power_derivative(std::min(2, c.degree), k, u),
                                             power_derivative(std::min(3, c.degree), k, u));
                expect_near(out[k], expected, 1e-9);
            }
        }
    }
}

// Quarter circle of radius 1 as a rational quadratic: weights 1, cos 45°, 1.
KSV3_bs3_curve quarter_circle()
{
    const double w = std::sqrt(0.5);
    return make_curve(2, {0, 0, 0, 1, 1, 1},
                      {KSV3_bs3_wvec(1, 0, 0, 1), KSV3_bs3_wvec(KSV3_bs3_evec(1, 1, 0), w), KSV3_bs3_wvec(0, 1, 0, 1)});
}

// Full circle of radius 2 about (1, -1, 3) from four rational quadratic arcs.
KSV3_bs3_curve full_circle()
{
    const double w = std::sqrt(0.5);
    const double corner[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<KSV3_bs3_wvec> points;
    for (int i = 0; i <= 8; ++i) {
        const double* c = corner[i % 8];
        points.emplace_back(KSV3_bs3_evec(1 + 2 * c[0], -1 + 2 * c[1], 3), i % 2 == 1 ? w : 1.0);
    }
    return make_curve(2, {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, points);
}

TEST(Bs3Curve, RationalQuadraticsTraceExactCircles)
{
    struct circle_case {
        KSV3_bs3_curve curve;
        KSV3_bs3_evec centre;
        double radius;
    };
    const circle_case cases[] = {
        {quarter_circle(), KSV3_bs3_evec(0, 0, 0), 1.0},
        {full_circle(), KSV3_bs3_evec(1, -1, 3), 2.0},
    };
    for (const circle_case& c : cases) {
        ASSERT_EQ(c.curve.check(), 1);
        ASSERT_EQ(c.curve.rational(), 1);
        for (int s = 0; s <= 32; ++s) {
            const double u = s / 32.0;
            KSV3_bs3_evec q[4];
            c.curve.evaluate(KSV3_bs3_parameter(u), 3, q);
            const KSV3_bs3_evec r(q[0].x - c.centre.x, q[0].y - c.centre.y, q[0].z - c.centre.z);
            // On the circle, and differentiating |r|² = R² three times:
            // r·r' = 0, r·r'' + |r'|² = 0, r·r''' + 3 r'·r'' = 0.
            EXPECT_NEAR(dot(r, r), c.radius * c.radius, tolerance);
            EXPECT_NEAR(r.z, 0.0, tolerance);
            EXPECT_NEAR(dot(r, q[1]), 0.0, 1e-10);
            EXPECT_NEAR(dot(r, q[2]) + dot(q[1], q[1]), 0.0, 1e-9);
            EXPECT_NEAR(dot(r, q[3]) + 3 * dot(q[1], q[2]), 0.0, 1e-8);
            // The closed forms (d = 2) agree with the general recurrence.
            KSV3_bs3_evec closed[3];
            c.curve.evaluate(KSV3_bs3_parameter(u), 2, closed);
            for (int k = 0; k < 3; ++k)
                expect_near(closed[k], q[k], 1e-10);
        }
    }
    // End derivative of a rational Bézier: p·(w1/w0)·(P1 - P0) = (0, √2, 0).
    KSV3_bs3_evec q[2];
    quarter_circle().evaluate(KSV3_bs3_parameter(0.0), 1, q);
    expect_near(q[1], KSV3_bs3_evec(0, std::sqrt(2.0), 0), tolerance);
    // Half way the point is at 45 degrees.
    quarter_circle().evaluate(KSV3_bs3_parameter(0.5), 0, q);
    expect_near(q[0], KSV3_bs3_evec(std::sqrt(0.5), std::sqrt(0.5), 0), tolerance);
    expect_near(full_circle().start(), KSV3_bs3_evec(3, -1, 3), tolerance);
    expect_near(full_circle().end(), KSV3_bs3_evec(3, -1, 3), tolerance);
}

TEST(Bs3Curve, HomogeneousEvaluationSumsAllFourComponents)
{
    // Quadratic Bézier: B0 = (1-u)², B1 = 2u(1-u), B2 = u².
    const KSV3_bs3_curve c = make_curve(
        2, {0, 0, 0, 1, 1, 1}, {KSV3_bs3_wvec(2, 0, 0, 2), KSV3_bs3_wvec(0, 3, 0, 3), KSV3_bs3_wvec(0, 0, 1, 1)});
    KSV3_bs3_wvec a[3];
    const double u = 0.25;
    c.evaluate(KSV3_bs3_parameter(u), 2, a);
    const double b0 = (1 - u) * (1 - u);
    const double b1 = 2 * u * (1 - u);
    const double b2 = u * u;
    EXPECT_NEAR(a[0].X, 2 * b0, tolerance);
    EXPECT_NEAR(a[0].Y, 3 * b1, tolerance);
    EXPECT_NEAR(a[0].W, 2 * b0 + 3 * b1 + b2, tolerance);
    // W'' = 2·(2 - 2·3 + 1).
    EXPECT_NEAR(a[2].W, -6.0, tolerance);
}

TEST(Bs3Curve, RationalFlagAndWeights)
{
    const std::vector<double> knots = {0, 0, 0, 0.5, 1, 1, 1};
    const std::vector<KSV3_bs3_evec> cartesian = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, 0, 2}};
    KSV3_bs3_curve plain;
    plain.bf().set(2, 7, knots.data());
    plain.set_cp(cartesian.data());
    EXPECT_EQ(plain.rational(), 0);

    // The same points through the rational path, and with every weight 2.5.
    std::vector<KSV3_bs3_wvec> unit;
    std::vector<KSV3_bs3_wvec> scaled;
    for (const KSV3_bs3_evec& p : cartesian) {
        unit.emplace_back(p, 1.0);
        scaled.emplace_back(p, 2.5);
    }
    KSV3_bs3_curve forced = make_curve(2, knots, unit);
    EXPECT_EQ(forced.rational(), 0);
    forced.rational(1, BS_KEEP_WEIGHTS);
    KSV3_bs3_curve weighted = make_curve(2, knots, scaled);
    EXPECT_EQ(weighted.rational(), 1);
    for (double u : {0.0, 0.3, 0.5, 0.8, 1.0}) {
        KSV3_bs3_evec a[3];
        KSV3_bs3_evec b[3];
        KSV3_bs3_evec c[3];
        plain.evaluate(KSV3_bs3_parameter(u), 2, a);
        forced.evaluate(KSV3_bs3_parameter(u), 2, b);
        weighted.evaluate(KSV3_bs3_parameter(u), 2, c);
        for (int k = 0; k < 3; ++k) {
            expect_near(a[k], b[k], tolerance);
            expect_near(a[k], c[k], tolerance);
        }
    }

    // Turning the weighted curve non-rational keeps (2.5x, 2.5y, 2.5z): the
    // curve grows by 2.5.
    weighted.rational(0, BS_RESET_WEIGHTS);
    EXPECT_EQ(weighted.rational(), 0);
    EXPECT_EQ(weighted.cp(1).W, 1.0);
    EXPECT_EQ(weighted.check(), 1);
    KSV3_bs3_evec grown;
    KSV3_bs3_evec original;
    weighted.evaluate(KSV3_bs3_parameter(0.3), 0, &grown);
    plain.evaluate(KSV3_bs3_parameter(0.3), 0, &original);
    expect_near(grown, KSV3_bs3_evec(2.5 * original.x, 2.5 * original.y, 2.5 * original.z), tolerance);

    // Non-rational with a weight not 1, a NaN weight, a wrong point count.
    KSV3_bs3_curve bad = make_curve(2, knots, scaled);
    bad.rational(0, BS_KEEP_WEIGHTS);
    EXPECT_EQ(bad.check(), 0);
    unit[2].W = std::nan("");
    bad.set_cp(unit.data());
    EXPECT_EQ(bad.rational(), 1);
    bad.Cp().resize(3, 1);
    EXPECT_EQ(bad.check(), 0);
    bad.allocate_cp();
    EXPECT_EQ(bad.ncp(), 4);
    bad.clear_cp();
    EXPECT_EQ(bad.ncp(), 0);
    bad.clear();
    EXPECT_EQ(bad.bf().degree(), -1);
    EXPECT_EQ(bad.rational(), 0);
}

TEST(Bs3Curve, TransformMovesTheCurveRigidly)
{
    // A quarter turn about z followed by a shift (1, 2, 3).
    const double m[4][4] = {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    KSV3_bs3_curve c = full_circle();
    KSV3_bs3_evec before[2];
    KSV3_bs3_evec after[2];
    c.evaluate(KSV3_bs3_parameter(0.6), 1, before);
    c.transform(m);
    c.evaluate(KSV3_bs3_parameter(0.6), 1, after);
    expect_near(after[0], KSV3_bs3_evec(-before[0].y + 1, before[0].x + 2, before[0].z + 3), tolerance);
    expect_near(after[1], KSV3_bs3_evec(-before[1].y, before[1].x, before[1].z), tolerance);
    // The weights are unchanged by a rigid transform.
    EXPECT_NEAR(c.cp(1).W, std::sqrt(0.5), tolerance);
}

TEST(Bs3Binomial, TableAndProduct)
{
    struct binomial_case {
        int n;
        int k;
        int value;
    };
    const binomial_case cases[] = {{0, 0, 1},  {4, 2, 6}, {7, 3, 35},   {5, 7, 0},    {3, 4, 0},
                                   {8, 3, 56}, {8, 8, 1}, {10, 4, 210}, {12, 6, 924}, {9, 1, 9}};
    for (const binomial_case& c : cases)
        EXPECT_EQ(KSV3_bs3_binomial(c.n, c.k), c.value) << c.n << " " << c.k;
}

} // namespace
