#include "flat/utility/ksv2_bs2_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A clamped curve of degree p whose control points are the blossoms of x = u and
// y = u^p, so that it reproduces the polynomial curve (u, u^p) exactly.
KSV2_bs2_curve polynomial_curve(int p, const std::vector<double>& interior)
{
    std::vector<double> knots(p + 1, 0.0);
    knots.insert(knots.end(), interior.begin(), interior.end());
    knots.insert(knots.end(), p + 1, 2.0);
    KSV2_bs2_curve curve;
    curve.bf().set(p, static_cast<int>(knots.size()), knots.data(), nullptr);
    std::vector<KSV2_bs2_evec> points(curve.bf().ncp());
    for (int i = 0; i < curve.bf().ncp(); ++i) {
        double sum = 0.0;
        double product = 1.0;
        for (int j = 1; j <= p; ++j) {
            sum += knots[i + j];
            product *= knots[i + j];
        }
        points[i] = {sum / p, product};
    }
    curve.set_cp(points.data());
    return curve;
}

KSV2_bs2_curve quarter_circle()
{
    const double c = std::cos(M_PI / 4.0);
    const double knots[] = {0, 0, 0, 1, 1, 1};
    const KSV2_bs2_wvec points[] = {{1, 0, 1}, {c, c, c}, {0, 1, 1}};
    KSV2_bs2_curve curve;
    curve.bf().set(2, 6, knots, nullptr);
    curve.set_cp(points);
    return curve;
}

double falling_power(int n, int d)
{
    double f = 1.0;
    for (int i = 0; i < d; ++i)
        f *= n - i;
    return f;
}

TEST(Bs2Curve, ReproducesPolynomials)
{
    for (int p = 1; p <= 5; ++p) {
        // A double interior knot where the degree allows it.
        const KSV2_bs2_curve curve =
            polynomial_curve(p, p == 1 ? std::vector<double>{0.3, 0.7, 1.4} : std::vector<double>{0.3, 0.7, 0.7, 1.4});
        ASSERT_EQ(curve.check(), 1) << "degree " << p;
        EXPECT_EQ(curve.rational(), 0);
        const int nd = 3;
        for (double u : {0.0, 0.1, 0.7, 1.0, 1.9, 2.0}) {
            KSV2_bs2_evec out[nd + 1];
            curve.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::LEFT}, nd, out);
            for (int d = 0; d <= nd; ++d) {
                const double x = d == 0 ? u : (d == 1 ? 1.0 : 0.0);
                const double y = d > p ? 0.0 : falling_power(p, d) * std::pow(u, p - d);
                EXPECT_NEAR(out[d].x, x, 1e-9) << "degree " << p << " u " << u << " order " << d;
                EXPECT_NEAR(out[d].y, y, 1e-9) << "degree " << p << " u " << u << " order " << d;
            }
            // The homogeneous form of a non-rational curve has weight 1 and weight derivatives 0.
            KSV2_bs2_wvec w[nd + 1];
            curve.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::LEFT}, nd, w);
            EXPECT_NEAR(w[0].w, 1.0, 1e-12);
            EXPECT_NEAR(w[1].w, 0.0, 1e-9);
            EXPECT_NEAR(w[0].y, out[0].y, 1e-12);
        }
    }
}

TEST(Bs2Curve, RationalQuadraticIsACircleArc)
{
    const KSV2_bs2_curve curve = quarter_circle();
    EXPECT_EQ(curve.rational(), 1);
    EXPECT_EQ(curve.check(), 1);
    const KSV2_bs2_evec start = curve.start();
    const KSV2_bs2_evec end = curve.end();
    EXPECT_NEAR(start.x, 1.0, 1e-15);
    EXPECT_NEAR(start.y, 0.0, 1e-15);
    EXPECT_NEAR(end.x, 0.0, 1e-15);
    EXPECT_NEAR(end.y, 1.0, 1e-15);
    for (double u = 0.0; u <= 1.0; u += 0.125) {
        KSV2_bs2_evec out[3];
        curve.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::RIGHT}, 2, out);
        EXPECT_NEAR(std::hypot(out[0].x, out[0].y), 1.0, 1e-14) << u;
        // On a circle the velocity is tangent: point · velocity = 0.
        EXPECT_NEAR(out[0].x * out[1].x + out[0].y * out[1].y, 0.0, 1e-13) << u;
        // and |v|² + point · acceleration = 0 (differentiate point · velocity = 0 once more).
        EXPECT_NEAR(out[1].x * out[1].x + out[1].y * out[1].y + out[0].x * out[2].x + out[0].y * out[2].y, 0.0, 1e-12);
    }
}

TEST(Bs2Curve, HighRationalDerivativesAgreeWithFiniteDifferences)
{
    const KSV2_bs2_curve curve = quarter_circle();
    const double h = 1e-4;
    for (double u : {0.2, 0.5, 0.8}) {
        KSV2_bs2_evec at[5], before[5], after[5];
        curve.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::RIGHT}, 4, at);
        curve.evaluate(KSV2_bs2_parameter{u - h, KSV2_bs2_parameter::RIGHT}, 4, before);
        curve.evaluate(KSV2_bs2_parameter{u + h, KSV2_bs2_parameter::RIGHT}, 4, after);
        for (int d = 0; d < 4; ++d) {
            // Central difference of order d gives order d + 1 to O(h²).
            const double scale = 1.0 + std::abs(at[d + 1].x) + std::abs(at[d + 1].y);
            EXPECT_NEAR(at[d + 1].x, (after[d].x - before[d].x) / (2 * h), 1e-5 * scale)
                << "u " << u << " order " << d + 1;
            EXPECT_NEAR(at[d + 1].y, (after[d].y - before[d].y) / (2 * h), 1e-5 * scale)
                << "u " << u << " order " << d + 1;
        }
        // The general rule and the closed forms agree on the orders they share.
        KSV2_bs2_evec low[3];
        curve.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::RIGHT}, 2, low);
        for (int d = 0; d <= 2; ++d) {
            EXPECT_NEAR(low[d].x, at[d].x, 1e-12);
            EXPECT_NEAR(low[d].y, at[d].y, 1e-12);
        }
    }
}

TEST(Bs2Curve, RationalFlagAndWeights)
{
    KSV2_bs2_curve curve = quarter_circle();
    curve.rational(0, BS_KEEP_WEIGHTS);
    EXPECT_EQ(curve.check(), 0);
    EXPECT_NEAR(curve.cp(1).w, std::cos(M_PI / 4.0), 1e-15);
    curve.rational(0, BS_SET_UNIT_WEIGHTS);
    EXPECT_EQ(curve.check(), 1);
    EXPECT_EQ(curve.cp(1).w, 1.0);
    EXPECT_NEAR(curve.cp(1).x, std::cos(M_PI / 4.0), 1e-15); // x, y left as stored
    curve.compute_rational();
    EXPECT_EQ(curve.rational(), 0);
    curve.cp(0).w = std::nan("");
    curve.compute_rational();
    EXPECT_EQ(curve.rational(), 1);
}

TEST(Bs2Curve, SetPlainPointsResizesAndClearsRational)
{
    KSV2_bs2_curve curve = quarter_circle();
    curve.Cp().resize(7, 0);
    const KSV2_bs2_evec points[] = {{0, 0}, {1, 2}, {2, 0}};
    curve.set_cp(points);
    EXPECT_EQ(curve.ncp(), 3);
    EXPECT_EQ(curve.rational(), 0);
    EXPECT_EQ(curve.check(), 1);
    KSV2_bs2_evec mid;
    curve.evaluate(KSV2_bs2_parameter{0.5, KSV2_bs2_parameter::RIGHT}, 0, &mid);
    EXPECT_NEAR(mid.x, 1.0, 1e-15); // (P0 + 2·P1 + P2)/4
    EXPECT_NEAR(mid.y, 1.0, 1e-15);

    curve.clear_cp();
    EXPECT_EQ(curve.ncp(), 0);
    EXPECT_EQ(curve.check(), 0);
    curve.clear();
    EXPECT_EQ(curve.bf().degree(), -1);
}

TEST(Bs2Curve, ScaleAndTransformMoveTheCurve)
{
    KSV2_bs2_curve curve = quarter_circle();
    const KSV2_bs2_curve original = curve;
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    curve.transform(identity);
    curve.scale(1.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(curve.cp(i).x, original.cp(i).x);
        EXPECT_EQ(curve.cp(i).y, original.cp(i).y);
        EXPECT_EQ(curve.cp(i).w, original.cp(i).w);
    }
    curve.scale(2.0);
    // A quarter turn counter-clockwise and a shift by (3, −1).
    KSV2_bs2_curve moved = original;
    const double turn_and_shift[3][3] = {{0, -1, 3}, {1, 0, -1}, {0, 0, 1}};
    moved.transform(turn_and_shift);
    for (double u : {0.0, 0.3, 0.6, 1.0}) {
        KSV2_bs2_evec a[2], b[2], m[2];
        original.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::RIGHT}, 1, a);
        curve.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::RIGHT}, 1, b);
        moved.evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::RIGHT}, 1, m);
        for (int d = 0; d < 2; ++d) {
            EXPECT_NEAR(b[d].x, 2 * a[d].x, 1e-14);
            EXPECT_NEAR(b[d].y, 2 * a[d].y, 1e-14);
        }
        EXPECT_NEAR(m[0].x, -a[0].y + 3, 1e-14);
        EXPECT_NEAR(m[0].y, a[0].x - 1, 1e-14);
        EXPECT_NEAR(m[1].x, -a[1].y, 1e-13);
        EXPECT_NEAR(m[1].y, a[1].x, 1e-13);
    }
}

TEST(Bs2Curve, Binomials)
{
    // Pascal's rule from the table into the computed rows.
    for (int n = 1; n <= 12; ++n)
        for (int k = 1; k < n; ++k)
            EXPECT_EQ(KSV2_bs2_binom(n, k), KSV2_bs2_binom(n - 1, k - 1) + KSV2_bs2_binom(n - 1, k)) << n << " " << k;
    EXPECT_EQ(KSV2_bs2_binom(10, 3), 120);
    EXPECT_EQ(KSV2_bs2_binom(9, 9), 1);
    EXPECT_EQ(KSV2_bs2_binom(3, 5), 0);
}

} // namespace
