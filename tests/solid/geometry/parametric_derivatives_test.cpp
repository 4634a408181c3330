#include "solid/foundation/geo_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/parametric_derivatives.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double tight = 1e-13;

void expect_vec(const KSV3_vec_3d& v, double x, double y, double z, double tolerance = tight)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// A curve in closed form, with settable limits, accuracy and answer to the
// value's own step-factor question; it records the side it was evaluated on.
class closed_form_curve : public KSV3_geo_3d {
public:
    enum shape { HELIX, PARABOLA, CUBIC, QUARTIC };

    explicit closed_form_curve(shape s) : m_shape(s) {}

    void curve_evaluator(KSV3_g3_globals*, double t, KSV3_vec_3d* p, KSV3_vec_3d* d1, KSV3_vec_3d* d2, KSV3_vec_3d* d3,
                         KSV3_discontinuity_side side) const override
    {
        last_side = side;
        KSV3_vec_3d v[4];
        switch (m_shape) {
        case HELIX: // (2 cos t, 2 sin t, t)
            v[0] = {2 * std::cos(t), 2 * std::sin(t), t};
            v[1] = {-2 * std::sin(t), 2 * std::cos(t), 1};
            v[2] = {-2 * std::cos(t), -2 * std::sin(t), 0};
            v[3] = {2 * std::sin(t), -2 * std::cos(t), 0};
            break;
        case PARABOLA: // (t, t², 0)
            v[0] = {t, t * t, 0};
            v[1] = {1, 2 * t, 0};
            v[2] = {0, 2, 0};
            v[3] = {0, 0, 0};
            break;
        case CUBIC: // (t³, 0, 0)
            v[0] = {t * t * t, 0, 0};
            v[1] = {3 * t * t, 0, 0};
            v[2] = {6 * t, 0, 0};
            v[3] = {6, 0, 0};
            break;
        case QUARTIC: // (t⁴, 0, 0)
            v[0] = {t * t * t * t, 0, 0};
            v[1] = {4 * t * t * t, 0, 0};
            v[2] = {12 * t * t, 0, 0};
            v[3] = {24 * t, 0, 0};
            break;
        }
        KSV3_vec_3d* out[4] = {p, d1, d2, d3};
        for (int k = 0; k < 4; ++k) {
            if (out[k] != nullptr)
                *out[k] = v[k];
        }
    }
    KSV3_parametric_type parametric_limits(double* low, double* high) const override
    {
        *low = m_low;
        *high = m_high;
        return m_type;
    }
    double parametric_accuracy() const override { return m_accuracy; }
    double parametric_step_factor(double, double, KSV3_discontinuity_side, int*) const override { return m_factor; }
    bool turning_point(KSV3_g3_globals*, KSV3_help_point*, const KSV3_geo_3d&, KSV3_help_point*, KSV3_help_point*,
                       KSV3_help_point*, KSV3_nr_info*, bool, KSV3_nr_data_manager*) const override
    {
        return false;
    }
    using KSV3_geo_3d::near_point;
    bool near_point(KSV3_g3_globals*, KSV3_vec_3d*, KSV3_vec_3d*, const KSV3_geo_3d&, bool) const override
    {
        return false;
    }

    shape m_shape;
    KSV3_parametric_type m_type = KSV3_PARAMETRIC_BOUNDED;
    double m_low = -10.0;
    double m_high = 10.0;
    double m_accuracy = 2.220446049250313e-15;
    double m_factor = 2.0;
    mutable KSV3_discontinuity_side last_side = KSV3_DS_NO_DISCONTINUITY;
};

TEST(ParametricDerivatives, UnitTangentAndItsDerivativesInClosedForm)
{
    test_support::geometry_globals g;
    const closed_form_curve helix(closed_form_curve::HELIX);
    const closed_form_curve parabola(closed_form_curve::PARABOLA);
    const double c = std::sqrt(5.0);
    for (double t : {-1.3, 0.0, 0.4, 2.0}) {
        KSV3_dir_3d tangent;
        KSV3_vec_3d dt;
        KSV3_vec_3d ddt;
        KSV3_vec_3d first;
        // Helix: constant speed √5, so T' = P''/√5 and T'' = P'''/√5.
        ASSERT_TRUE(parametric_derivatives(helix, &g, t, nullptr, &first, nullptr, &tangent, &dt, &ddt, KSV3_DS_UPPER));
        expect_vec(tangent.vec_3d(), -2 * std::sin(t) / c, 2 * std::cos(t) / c, 1 / c);
        expect_vec(dt, -2 * std::cos(t) / c, -2 * std::sin(t) / c, 0);
        expect_vec(ddt, 2 * std::sin(t) / c, -2 * std::cos(t) / c, 0);
        expect_vec(first, -2 * std::sin(t), 2 * std::cos(t), 1);
        // Parabola with s = √(1 + 4t²): T = (1, 2t)/s, T' = (-4t, 2)/s³,
        // T'' = (32t² - 4, -24t)/s⁵.
        const double s = std::sqrt(1 + 4 * t * t);
        ASSERT_TRUE(
            parametric_derivatives(parabola, &g, t, nullptr, nullptr, nullptr, &tangent, &dt, &ddt, KSV3_DS_UPPER));
        expect_vec(tangent.vec_3d(), 1 / s, 2 * t / s, 0);
        expect_vec(dt, -4 * t / std::pow(s, 3), 2 / std::pow(s, 3), 0);
        expect_vec(ddt, (32 * t * t - 4) / std::pow(s, 5), -24 * t / std::pow(s, 5), 0);
    }
}

TEST(ParametricDerivatives, ZeroSpeedAndSides)
{
    test_support::geometry_globals g;
    const closed_form_curve cubic(closed_form_curve::CUBIC);
    KSV3_dir_3d tangent;
    KSV3_vec_3d dt(1, 1, 1);
    KSV3_vec_3d ddt(1, 1, 1);
    // At t = 0 the cubic stops: the z direction, zero derivatives, false.
    EXPECT_FALSE(parametric_derivatives(cubic, &g, 0.0, nullptr, nullptr, nullptr, &tangent, &dt, &ddt, KSV3_DS_UPPER));
    expect_vec(tangent.vec_3d(), 0, 0, 1, 0);
    expect_vec(dt, 0, 0, 0, 0);
    expect_vec(ddt, 0, 0, 0, 0);

    struct side_case {
        bool first;
        bool tangent;
        bool tangent_first;
        KSV3_discontinuity_side evaluated;
    };
    // A tangent alone is taken from below; with any derivative output the
    // side asked for is kept; without tangent outputs nothing changes.
    const side_case cases[] = {
        {false, true, false, KSV3_DS_LOWER},
        {true, true, false, KSV3_DS_UPPER},
        {false, true, true, KSV3_DS_UPPER},
        {true, false, false, KSV3_DS_UPPER},
    };
    for (const side_case& c : cases) {
        KSV3_vec_3d first;
        KSV3_vec_3d position;
        EXPECT_TRUE(parametric_derivatives(cubic, &g, 1.0, &position, c.first ? &first : nullptr, nullptr,
                                           c.tangent ? &tangent : nullptr, c.tangent_first ? &dt : nullptr, nullptr,
                                           KSV3_DS_UPPER));
        EXPECT_EQ(cubic.last_side, c.evaluated);
        expect_vec(position, 1, 0, 0);
    }
}

TEST(ParametricDerivatives, NumericalThirdDerivativeStepsAwayFromDiscontinuities)
{
    test_support::geometry_globals g;
    closed_form_curve quartic(closed_form_curve::QUARTIC);
    // Accuracy 1e-4 gives steps of 0.01: forward (c2(1.01) - c2(1))/0.01 =
    // 12·2.01, backward 12·1.99.
    quartic.m_accuracy = 1e-4;
    expect_vec(numerical_3rd_derivative(quartic, &g, 1.0, KSV3_DS_UPPER), 24.12, 0, 0, 1e-9);
    quartic.m_factor = 0.5;
    expect_vec(numerical_3rd_derivative(quartic, &g, 1.0, KSV3_DS_UPPER), 23.88, 0, 0, 1e-9);
    EXPECT_EQ(quartic.last_side, KSV3_DS_UPPER);
}

TEST(ParametricDerivatives, RangeMappingAndStepFactor)
{
    closed_form_curve curve(closed_form_curve::PARABOLA);
    curve.m_low = 1.0;
    curve.m_high = 3.0;
    struct map_case {
        KSV3_parametric_type type;
        double t;
        double mapped;
    };
    const map_case cases[] = {
        {KSV3_PARAMETRIC_PERIODIC, 3.5, 1.5},       {KSV3_PARAMETRIC_PERIODIC, 0.5, 2.5},
        {KSV3_PARAMETRIC_PERIODIC, -2.75, 1.25},    {KSV3_PARAMETRIC_PERIODIC, 3.0, 1.0},
        {KSV3_PARAMETRIC_PERIODIC, 1 - 1e-16, 1.0}, {KSV3_PARAMETRIC_BOUNDED, 3.5, 3.0},
        {KSV3_PARAMETRIC_BOUNDED, 0.5, 1.0},        {KSV3_PARAMETRIC_BOUNDED, 2.25, 2.25},
    };
    for (const map_case& c : cases) {
        curve.m_type = c.type;
        EXPECT_NEAR(parameter_map_into_range(curve, c.t), c.mapped, 1e-15) << c.t;
    }

    // Bounded [0, 1] with a discontinuity at 0.5.
    curve.m_type = KSV3_PARAMETRIC_BOUNDED;
    curve.m_low = 0.0;
    curve.m_high = 1.0;
    const double one[] = {0.5};
    const KSV3_discontinuity_data bounded(nullptr, KSV3_PARAMETRIC_BOUNDED, 1, one, 1.0, 0.0, 1e-9);
    int index = -7;
    EXPECT_NEAR(parametric_step_factor(curve, 0.4, 0.2, KSV3_DS_NO_DISCONTINUITY, &index, bounded), 0.5, 1e-12);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(parametric_step_factor(curve, 0.4, 0.05, KSV3_DS_NO_DISCONTINUITY, &index, bounded), 2.0);
    EXPECT_NEAR(parametric_step_factor(curve, 0.6, -0.4, KSV3_DS_NO_DISCONTINUITY, nullptr, bounded), 0.25, 1e-12);

    // Periodic [0, 1) with discontinuities at 0.25 and 0.75: from 0.9 a step
    // of 0.5 meets 0.25 after the seam, 0.35 along.
    curve.m_type = KSV3_PARAMETRIC_PERIODIC;
    const double two[] = {0.25, 0.75};
    const KSV3_discontinuity_data periodic(nullptr, KSV3_PARAMETRIC_PERIODIC, 2, two, 1.0, 0.0, 1e-9);
    EXPECT_NEAR(parametric_step_factor(curve, 0.9, 0.5, KSV3_DS_NO_DISCONTINUITY, &index, periodic), 0.7, 1e-12);
    EXPECT_EQ(index, 0);
    // From 1.1 (0.1 in range) back by 0.5 meets 0.75 before the seam, 0.35 along.
    EXPECT_NEAR(parametric_step_factor(curve, 1.1, -0.5, KSV3_DS_NO_DISCONTINUITY, &index, periodic), 0.7, 1e-12);
    EXPECT_EQ(index, 1);
}

// A surface that records where it was evaluated.
class recording_surface : public closed_form_curve {
public:
    recording_surface() : closed_form_curve(PARABOLA) {}
    void uv_evaluator(KSV3_g3_globals*, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d*, KSV3_vec_3d*,
                      KSV3_vec_3d*, KSV3_vec_3d*, KSV3_discontinuity_side su, KSV3_discontinuity_side sv) const override
    {
        *p = KSV3_vec_3d(u, v, u * v);
        *pu = KSV3_vec_3d(1, 0, v);
        sides[0] = su;
        sides[1] = sv;
    }
    bool surface_normal_uv(KSV3_g3_globals*, double u, double v, KSV3_dir_3d* direction) const override
    {
        // Unit normal of z = u·v.
        return normal(KSV3_vec_3d(-v, -u, 1), direction) > 0.0;
    }
    mutable KSV3_discontinuity_side sides[2] = {KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY};
};

TEST(ParametricDerivatives, SurfaceEvaluationAtAParameterSet)
{
    test_support::geometry_globals g;
    const recording_surface surface;
    const KSV3_2_parameters uv(2.0, 3.0, KSV3_DS_LOWER, KSV3_DS_UPPER);
    KSV3_vec_3d p;
    KSV3_vec_3d pu;
    evaluator(surface, &g, uv, &p, &pu, nullptr, nullptr, nullptr, nullptr);
    expect_vec(p, 2, 3, 6);
    expect_vec(pu, 1, 0, 3);
    EXPECT_EQ(surface.sides[0], KSV3_DS_LOWER);
    EXPECT_EQ(surface.sides[1], KSV3_DS_UPPER);
    // A curve parameter set evaluates nothing.
    KSV3_vec_3d untouched(7, 7, 7);
    evaluator(surface, &g, KSV3_1_parameter(0.5, KSV3_DS_LOWER), &untouched, nullptr, nullptr, nullptr, nullptr,
              nullptr);
    expect_vec(untouched, 7, 7, 7);

    KSV3_dir_3d n;
    EXPECT_TRUE(surface_normal_par(surface, &g, uv, &n));
    const double l = std::sqrt(9 + 4 + 1.0);
    expect_vec(n.vec_3d(), -3 / l, -2 / l, 1 / l);
}

} // namespace
