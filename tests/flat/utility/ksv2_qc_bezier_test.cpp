#include "flat/utility/ksv2_qc_bezier.h"

#include "flat/api/ksv_conic_data_mask.h"
#include "flat/utility/ksv2_cc_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double machine = 1e-15;
constexpr double resabs = 1e-9;
constexpr double resnor = 1e-11;
const double quarter_circle_rho = std::sqrt(2.0) / (2.0 + std::sqrt(2.0));
constexpr unsigned all_bits = KSV_CONIC_ECCENTRICITY | KSV_CONIC_NEAR_VERTEX | KSV_CONIC_NEAR_FOCUS;

KSV2_cc_curve owner(bool circular = false)
{
    KSV2_cc_curve curve;
    curve.set_accuracies(machine, resabs, resnor);
    curve.set_circular(circular);
    return curve;
}

void expect_point(const RXS_vec2& p, double x, double y, double tol)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

TEST(QcBezier, TypeFollowsRho)
{
    const KSV2_cc_curve curve = owner();
    const RXS_vec2 points[3] = {{0, 0}, {1, 1}, {2, 0}};
    struct Case {
        double rho;
        KSV2_qc_type type;
    };
    const Case cases[] = {
        {0.5 + 0.4 * machine, KSV2_QC_TYPE_PARABOLA},
        {0.5 - 0.4 * machine, KSV2_QC_TYPE_PARABOLA},
        {0.5 * machine, KSV2_QC_TYPE_CHORD},
        {1.0 - 0.5 * machine, KSV2_QC_TYPE_POLYGON},
        {0.3, KSV2_QC_TYPE_ELLIPSE},
        {0.7, KSV2_QC_TYPE_HYPERBOLA},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KSV2_qc_bezier(points, c.rho, &curve).type(), c.type) << c.rho;
    EXPECT_EQ(KSV2_qc_bezier(points, 0.55, &curve).type(0.1), KSV2_QC_TYPE_PARABOLA);
}

TEST(QcBezier, EvaluationReproducesTheRationalQuadratic)
{
    const KSV2_cc_curve curve = owner();
    const RXS_vec2 points[3] = {{-1, 0}, {0.5, 2}, {3, 1}};
    for (double rho : {0.2, 0.5, 0.8}) {
        const KSV2_qc_bezier conic(points, rho, &curve);
        const double w = rho / (1.0 - rho);
        const auto reference = [&](double t) { // the rational quadratic from its definition
            const double b0 = (1 - t) * (1 - t), b1 = 2 * w * t * (1 - t), b2 = t * t;
            return (points[0] * b0 + points[1] * b1 + points[2] * b2) / (b0 + b1 + b2);
        };
        for (double t : {0.0, 0.3, 0.5, 0.9, 1.0}) {
            RXS_vec2 p, d1, d2, d3;
            ASSERT_TRUE(conic.evaluate(t, &p, &d1, &d2, &d3));
            const RXS_vec2 expected = reference(t);
            expect_point(p, expected.x, expected.y, 1e-14);
            // Derivatives against central differences of the order below.
            const double h = 1e-5;
            RXS_vec2 pa, pb, d1a, d1b, d2a, d2b;
            conic.evaluate(t - h, &pa, &d1a, &d2a, nullptr);
            conic.evaluate(t + h, &pb, &d1b, &d2b, nullptr);
            // Central differences are good to about 1e-8 of the derivative's size.
            expect_point(d1, (pb.x - pa.x) / (2 * h), (pb.y - pa.y) / (2 * h), 1e-8 * (1 + d1.length()));
            expect_point(d2, (d1b.x - d1a.x) / (2 * h), (d1b.y - d1a.y) / (2 * h), 1e-8 * (1 + d2.length()));
            expect_point(d3, (d2b.x - d2a.x) / (2 * h), (d2b.y - d2a.y) / (2 * h), 1e-7 * (1 + d3.length()));
        }
        RXS_vec2 start, end;
        conic.evaluate(0.0, &start, nullptr, nullptr, nullptr);
        conic.evaluate(1.0, &end, nullptr, nullptr, nullptr);
        expect_point(start, -1, 0, 0);
        expect_point(end, 3, 1, 1e-15);
    }
    RXS_vec2 p(5, 5), d(5, 5);
    EXPECT_FALSE(KSV2_qc_bezier(points, 0.5 * machine, &curve).evaluate(0.5, &p, &d, nullptr, nullptr));
    expect_point(p, 0, 0, 0);
    expect_point(d, 0, 0, 0);
}

TEST(QcBezier, QuarterCircle)
{
    const KSV2_cc_curve curve = owner(true);
    const RXS_vec2 points[3] = {{1, 0}, {1, 1}, {0, 1}};
    KSV2_qc_bezier conic(points, quarter_circle_rho, &curve);
    RXS_vec2 centre;
    ASSERT_TRUE(conic.centre(&centre));
    expect_point(centre, 0, 0, 1e-14);
    EXPECT_EQ(conic.ellipse_type(resabs), KSV2_QC_ELLIPSE_CIRCLE);
    EXPECT_EQ(conic.degenerate_type(), KSV2_QC_DEGENERATE_NONE);
    for (double t = 0.0; t <= 1.0; t += 0.1) {
        RXS_vec2 p;
        conic.evaluate(t, &p, nullptr, nullptr, nullptr);
        EXPECT_NEAR(p.length(), 1.0, 1e-14) << t;
    }
    RXS_dir2 dir;
    ASSERT_TRUE(conic.direction(&dir));
    // Symmetric: from P1 towards the chord's middle.
    EXPECT_NEAR(dir.x(), -std::sqrt(0.5), 1e-14);
    EXPECT_NEAR(dir.y(), -std::sqrt(0.5), 1e-14);
    RXS_vec2 vertex, focus;
    double e = -1;
    EXPECT_EQ(conic.conic_information(dir, &vertex, &focus, &e), all_bits);
    EXPECT_EQ(e, 0.0);
    expect_point(vertex, std::sqrt(0.5), std::sqrt(0.5), 1e-14); // the arc's middle
    expect_point(focus, 0, 0, 1e-14);                            // the centre
}

TEST(QcBezier, SymmetricParabola)
{
    // y = 1 − x² from (−1, 0) to (1, 0): vertex (0, 1), focus (0, ¾), opening along −y.
    const KSV2_cc_curve curve = owner();
    const RXS_vec2 points[3] = {{-1, 0}, {0, 2}, {1, 0}};
    KSV2_qc_bezier conic(points, 0.5, &curve);
    EXPECT_FALSE(conic.centre(nullptr));
    for (double t : {0.1, 0.4, 0.8}) {
        RXS_vec2 p;
        conic.evaluate(t, &p, nullptr, nullptr, nullptr);
        EXPECT_NEAR(p.y, 1.0 - p.x * p.x, 1e-14);
    }
    RXS_dir2 dir;
    ASSERT_TRUE(conic.direction(&dir));
    EXPECT_NEAR(dir.x(), 0.0, 1e-15);
    EXPECT_NEAR(dir.y(), -1.0, 1e-15);
    RXS_vec2 vertex, focus;
    double e = -1;
    EXPECT_EQ(conic.conic_information(dir, &vertex, &focus, &e), all_bits);
    EXPECT_EQ(e, 1.0);
    expect_point(vertex, 0, 1, 1e-14);
    expect_point(focus, 0, 0.75, 1e-14);
}

TEST(QcBezier, QuarterEllipseWithUnequalLegs)
{
    // x²/4 + y² = 1 from (2, 0) to (0, 1): the quarter circle stretched along x.
    const KSV2_cc_curve curve = owner();
    const RXS_vec2 points[3] = {{2, 0}, {2, 1}, {0, 1}};
    KSV2_qc_bezier conic(points, quarter_circle_rho, &curve);
    EXPECT_EQ(conic.ellipse_type(resabs), KSV2_QC_ELLIPSE_GENERAL);
    for (double t : {0.2, 0.5, 0.7}) {
        RXS_vec2 p;
        conic.evaluate(t, &p, nullptr, nullptr, nullptr);
        EXPECT_NEAR(p.x * p.x / 4.0 + p.y * p.y, 1.0, 1e-14);
    }
    RXS_dir2 dir;
    ASSERT_TRUE(conic.direction(&dir));
    EXPECT_NEAR(std::abs(dir.x()), 1.0, 1e-12); // the major axis
    RXS_vec2 centre, vertex, focus;
    double a, b, e;
    ASSERT_TRUE(conic.get_ellipse(dir, &centre, &a, &b, &e, &vertex, &focus));
    expect_point(centre, 0, 0, 1e-12);
    EXPECT_NEAR(a, 2.0, 1e-12);
    EXPECT_NEAR(b, 1.0, 1e-12);
    EXPECT_NEAR(e, std::sqrt(3.0) / 2.0, 1e-12);
    EXPECT_NEAR(std::abs(vertex.x), 2.0, 1e-12);
    EXPECT_NEAR(std::abs(focus.x), std::sqrt(3.0), 1e-12);

    // Along the minor axis the larger semi-axis still comes first, and the vertex
    // then found is not on the curve's axis: the data are rejected.
    const RXS_dir2 minor(0.0, 1.0);
    ASSERT_TRUE(conic.get_ellipse(minor, &centre, &a, &b, &e, &vertex, &focus));
    EXPECT_NEAR(a, 2.0, 1e-12);
    EXPECT_NEAR(b, 1.0, 1e-12);
    EXPECT_EQ(conic.conic_information(minor, &vertex, &focus, &e), 0u);
    EXPECT_EQ(conic.conic_information(dir, &vertex, &focus, &e), all_bits);
    EXPECT_NEAR(e, std::sqrt(3.0) / 2.0, 1e-12);
    EXPECT_NEAR(vertex.distance_to_vec(focus), 2.0 - std::sqrt(3.0), 1e-12);
}

TEST(QcBezier, HyperbolaArc)
{
    // x² − y² = 1 between (cosh 1, ∓sinh 1); tangents meet at (1/cosh 1, 0); rho = cosh/(cosh + 1).
    const KSV2_cc_curve curve = owner();
    const double c = std::cosh(1.0), s = std::sinh(1.0);
    const RXS_vec2 points[3] = {{c, -s}, {1.0 / c, 0}, {c, s}};
    KSV2_qc_bezier conic(points, c / (c + 1.0), &curve);
    EXPECT_EQ(conic.type(), KSV2_QC_TYPE_HYPERBOLA);
    RXS_vec2 centre;
    ASSERT_TRUE(conic.centre(&centre));
    expect_point(centre, 0, 0, 1e-14);
    for (double t : {0.0, 0.25, 0.5, 0.9}) {
        RXS_vec2 p;
        conic.evaluate(t, &p, nullptr, nullptr, nullptr);
        EXPECT_NEAR(p.x * p.x - p.y * p.y, 1.0, 1e-13);
    }
    RXS_dir2 dir;
    ASSERT_TRUE(conic.direction(&dir));
    EXPECT_NEAR(dir.x(), 1.0, 1e-14);
    RXS_vec2 vertex, focus;
    double e;
    EXPECT_EQ(conic.conic_information(dir, &vertex, &focus, &e), all_bits);
    EXPECT_NEAR(e, std::sqrt(2.0), 1e-12);
    expect_point(vertex, 1, 0, 1e-12);
    expect_point(focus, std::sqrt(2.0), 0, 1e-12);
}

TEST(QcBezier, DegenerateShapes)
{
    const KSV2_cc_curve curve = owner();
    struct Case {
        RXS_vec2 points[3];
        double rho;
        KSV2_qc_degenerate_type type;
    };
    const Case cases[] = {
        {{{1, 1}, {1, 1}, {1, 1}}, 0.3, KSV2_QC_DEGENERATE_POINT},
        {{{0, 0}, {1, 2}, {0, 0}}, 0.3, KSV2_QC_DEGENERATE_CLOSED},
        {{{0, 0}, {1, 0}, {3, 0}}, 0.3, KSV2_QC_DEGENERATE_STRAIGHT},
        {{{0, 0}, {1, 1}, {2, 0}}, 1.0 - 0.1 * machine, KSV2_QC_DEGENERATE_POLYGON},
        {{{0, 0}, {1, 1}, {2, 0}}, 0.1 * machine, KSV2_QC_DEGENERATE_CHORD},
        {{{0, 0}, {1, 1}, {2, 0}}, 0.3, KSV2_QC_DEGENERATE_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KSV2_qc_bezier(c.points, c.rho, &curve).degenerate_type(), c.type) << c.rho;

    // A closed conic points from P1 to the middle of the (vanishing) chord.
    KSV2_qc_bezier closed(cases[1].points, 0.3, &curve);
    RXS_dir2 dir;
    ASSERT_TRUE(closed.direction(&dir));
    EXPECT_NEAR(dir.x(), -1.0 / std::sqrt(5.0), 1e-15);
    EXPECT_NEAR(dir.y(), -2.0 / std::sqrt(5.0), 1e-15);
    KSV2_qc_bezier point(cases[0].points, 0.3, &curve);
    EXPECT_FALSE(point.direction(&dir));
}

TEST(QcBezier, StraightPolygons)
{
    // P1 on the chord: the principal direction follows the kind of conic.
    const RXS_vec2 points[3] = {{0, 0}, {1, 0}, {2, 0}};
    struct Case {
        double rho;
        bool circular;
        bool found;
        RXS_vec2 dir;
    };
    const Case cases[] = {
        {0.3, false, true, {1, 0}},  // ellipse: along the chord
        {0.5, false, false, {1, 0}}, // parabola: no axis
        {0.7, false, true, {0, -1}}, // hyperbola: across the chord
        {0.3, true, true, {0, -1}},  // a circular owner: across the chord
    };
    for (const Case& c : cases) {
        const KSV2_cc_curve curve = owner(c.circular);
        KSV2_qc_bezier conic(points, c.rho, &curve);
        RXS_dir2 dir;
        EXPECT_EQ(conic.direction(&dir), c.found) << c.rho;
        if (c.found) {
            EXPECT_NEAR(dir.x(), c.dir.x, 1e-15) << c.rho;
            EXPECT_NEAR(dir.y(), c.dir.y, 1e-15) << c.rho;
        }
    }
}

TEST(QcBezier, DegenerateConicInformation)
{
    struct Case {
        RXS_vec2 points[3];
        double rho;
        bool circular;
        unsigned mask;
        RXS_vec2 vertex;
        double e;
    };
    const double X = 0.3; // the shoulder of a closed conic: (1 − ρ)·M + ρ·P1 with M = (0, 0), P1 = (1, 0)
    const Case cases[] = {
        {{{1, 1}, {1, 1}, {1, 1}}, 0.3, false, 0u, {1, 1}, 1.0},
        {{{0, 0}, {1, 0}, {0, 0}}, 0.3, false, all_bits, {X, 0}, 1.0},
        {{{0, 0}, {1, 0}, {0, 0}}, 0.3, true, all_bits, {X, 0}, 0.0},
        {{{0, 0}, {1, 0}, {2, 0}}, 0.3, true, KSV_CONIC_ECCENTRICITY | KSV_CONIC_NEAR_VERTEX, {1, 0}, 0.0},
        {{{0, 0}, {1, 0}, {2, 0}}, 0.3, false, 0u, {1, 0}, 1.0},
        {{{0, 0}, {1, 1}, {2, 0}}, 1.0 - 0.1 * machine, false, all_bits, {1, 1}, 1.0},
        {{{0, 0}, {1, 1}, {2, 0}}, 0.1 * machine, false, all_bits, {2, 0}, 1.0}, // dir against P2 − P0
    };
    for (const Case& c : cases) {
        const KSV2_cc_curve curve = owner(c.circular);
        KSV2_qc_bezier conic(c.points, c.rho, &curve);
        RXS_vec2 vertex, focus;
        double e = -1;
        EXPECT_EQ(conic.conic_information(RXS_dir2(-1, 0), &vertex, &focus, &e), c.mask) << c.rho;
        expect_point(vertex, c.vertex.x, c.vertex.y, 1e-15);
        expect_point(focus, c.vertex.x, c.vertex.y, 1e-15);
        EXPECT_EQ(e, c.e);
    }
}

TEST(QcBezier, CircularRhoAndFreeFunctions)
{
    double rho = -1;
    EXPECT_TRUE(KSV2_qc_circular_rho({1, 0}, {1, 1}, {0, 1}, resabs, resnor, 0.25, &rho));
    EXPECT_NEAR(rho, quarter_circle_rho, 1e-15);
    EXPECT_TRUE(KSV2_qc_circular_rho({0, 0}, {1, 0}, {2, 0}, resabs, resnor, 0.25, &rho));
    EXPECT_EQ(rho, 0.5);
    EXPECT_TRUE(KSV2_qc_circular_rho({0, 0}, {1, 1}, {0, 0}, resabs, resnor, 0.25, &rho));
    EXPECT_EQ(rho, 0.25);
    // One leg of zero length only.
    EXPECT_FALSE(KSV2_qc_circular_rho({0, 0}, {0, 0}, {1, 1}, resabs, resnor, 0.25, &rho));
    // Legs folding back: P2 between P1 and P0 on one line.
    EXPECT_FALSE(KSV2_qc_circular_rho({0, 0}, {2, 0}, {1, 0}, resabs, resnor, 0.25, &rho));

    EXPECT_TRUE(KSV2_qc_points_coincide({1, 1}, {1, 1 + 0.5 * resabs}, {1, 1}, resabs));
    EXPECT_FALSE(KSV2_qc_points_coincide({1, 1}, {1, 1 + 2 * resabs}, {1, 1}, resabs));
    // (2 cos t, sin t) lies on the ellipse with semi-axes 2 and 1 along x.
    EXPECT_NEAR(KSV2_qc_focal_residual({2 * std::cos(0.7), std::sin(0.7)}, {0, 0}, RXS_dir2(1, 0), 2, 1), 0.0, 1e-15);
    EXPECT_GT(KSV2_qc_focal_residual({0, 2}, {0, 0}, RXS_dir2(1, 0), 2, 1), 0.5);
}

} // namespace
