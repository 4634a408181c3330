#include "solid/geometry/internal_parametric.h"

#include "geometry_test_globals.h"
#include "internal_fixture.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/transform_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using test_support::expect_vec;
using test_support::dir;
using test_support::quarter_turn_and_shift;

constexpr double tol = 1e-12;

// The unit circle (cos t, sin t, 0) for curves and sweep profiles, the plane
// (u, v, 0) for surfaces; counts the evaluator calls. Discontinuities at
// t = 1 and 2 of [0, 2 pi), at u = 0.5 of [0, 1] and none in v.
struct host {
    int calls = 0;
    int discontinuities = 2;
    bool planar = true;

    static KSV3_parametric_type limits(void* client, double* lower, double* upper)
    {
        (void)client;
        *lower = 0.0;
        *upper = 2 * std::numbers::pi;
        return KSV3_PARAMETRIC_PERIODIC;
    }
    static void evaluate(void* client, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                         KSV3_discontinuity_side)
    {
        ++static_cast<host*>(client)->calls;
        *p = KSV3_vec_3d(std::cos(t), std::sin(t), 0);
        if (first != nullptr)
            *first = KSV3_vec_3d(-std::sin(t), std::cos(t), 0);
        if (second != nullptr)
            *second = KSV3_vec_3d(-std::cos(t), -std::sin(t), 0);
    }
    static bool plane(void* client, KSV3_pla_3d* plane, int)
    {
        if (!static_cast<host*>(client)->planar)
            return false;
        *plane = KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1));
        return true;
    }
    static int count(void* client) { return static_cast<host*>(client)->discontinuities; }
    static void values(void*, double* values, int n)
    {
        for (int i = 0; i < n; ++i)
            values[i] = i + 1.0;
    }
    static bool along_u(void*) { return true; }

    static void surface_limits(void*, KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                               KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
    {
        *u_type = KSV3_PARAMETRIC_BOUNDED;
        *u_lower = 0.0;
        *u_upper = 1.0;
        *v_type = KSV3_PARAMETRIC_BOUNDED;
        *v_lower = 0.0;
        *v_upper = 2.0;
    }
    static void surface(void* client, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d*,
                        KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_discontinuity_side, KSV3_discontinuity_side)
    {
        ++static_cast<host*>(client)->calls;
        *p = KSV3_vec_3d(u, v, 0);
        if (du != nullptr)
            *du = KSV3_vec_3d(1, 0, 0);
    }
    static void surface_counts(void*, int* nu, int* nv)
    {
        *nu = 1;
        *nv = 0;
    }
    static void surface_values(void*, double* u_values, double*, int nu, int)
    {
        if (nu > 0)
            u_values[0] = 0.5;
    }

    KSV3_parametric_curve_function_ptrs curve()
    {
        KSV3_parametric_curve_function_ptrs f;
        f.client_data = this;
        f.limits = limits;
        f.evaluator = evaluate;
        f.planar = plane;
        f.discontinuity_count = count;
        f.discontinuity_values = values;
        return f;
    }
    KSV3_sweep_function_ptrs sweep()
    {
        KSV3_sweep_function_ptrs f;
        f.client_data = this;
        f.limits = limits;
        f.evaluator = evaluate;
        f.discontinuity_count = count;
        f.discontinuity_values = values;
        f.swept_in_u = along_u;
        return f;
    }
    KSV3_parametric_surface_function_ptrs plane_surface()
    {
        KSV3_parametric_surface_function_ptrs f;
        f.client_data = this;
        f.limits = surface_limits;
        f.evaluator = surface;
        f.discontinuity_counts = surface_counts;
        f.discontinuity_values = surface_values;
        return f;
    }
};

struct internal_parametric : ::testing::Test {
    test_support::geometry_globals globals;
    host h;
};

TEST_F(internal_parametric, CurvePositionsAreCachedUntilADerivativeOrSideIsAsked)
{
    KSV3_internal_parametric_curve curve(&globals);
    curve.set_function_ptrs(h.curve());
    EXPECT_EQ(curve.identify(), KSV3_GT_PARAMETRIC_CURVE);
    KSV3_vec_3d p;
    curve.parametric_curve_evaluator(0.5, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    curve.parametric_curve_evaluator(0.5, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(h.calls, 1);
    expect_vec(p, std::cos(0.5), std::sin(0.5), 0);

    // A derivative, or a side, always calls back.
    KSV3_vec_3d first;
    curve.parametric_curve_evaluator(0.5, &p, &first, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    curve.parametric_curve_evaluator(0.5, &p, nullptr, nullptr, nullptr, KSV3_DS_UPPER);
    EXPECT_EQ(h.calls, 3);
    expect_vec(first, -std::sin(0.5), std::cos(0.5), 0);

    // A set position answers at its parameter without a call; the next
    // position-only evaluation elsewhere calls back once, then is cached.
    curve.set_cache(2.0, KSV3_vec_3d(7, 8, 9));
    curve.parametric_curve_evaluator(2.0, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(h.calls, 3);
    expect_vec(p, 7, 8, 9);
    curve.parametric_curve_evaluator(0.5, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    curve.parametric_curve_evaluator(0.5, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(h.calls, 4);

    // NaN never matches a cached parameter.
    curve.parametric_curve_evaluator(std::nan(""), &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(h.calls, 5);
}

TEST_F(internal_parametric, CachedPositionsMoveWithTheCurve)
{
    KSV3_internal_parametric_curve curve(&globals);
    curve.set_function_ptrs(h.curve());
    curve.set_cache(0.0, KSV3_vec_3d(1, 0, 0));
    KSV3_vec_3d p;
    curve.parametric_curve_evaluator(std::numbers::pi / 2, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    const KSV3_transform_3d t = quarter_turn_and_shift();
    curve.concatenate_transform(&t);
    curve.parametric_curve_evaluator(0.0, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, 1, 3, 3);
    curve.parametric_curve_evaluator(std::numbers::pi / 2, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, 0, 2, 3);
    EXPECT_EQ(h.calls, 1);
}

TEST_F(internal_parametric, CurveCallBacksAndDiscontinuities)
{
    KSV3_internal_parametric_curve curve(&globals);
    // Without a limits entry nothing is built.
    EXPECT_EQ(curve.discons(nullptr), nullptr);
    curve.set_function_ptrs(h.curve());
    double lower = 0.0;
    double upper = 0.0;
    EXPECT_EQ(curve.parametric_curve_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_NEAR(upper, 2 * std::numbers::pi, tol);
    KSV3_pla_3d plane;
    ASSERT_TRUE(curve.curve_planar(&plane));
    expect_vec(plane.dir()->vec_3d(), 0, 0, 1);
    EXPECT_FALSE(curve.simple_geometry());
    EXPECT_EQ(curve.n_discons(), 2);

    const KSV3_discontinuity_data* data = curve.discons(nullptr);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->count(), 2);
    EXPECT_EQ(data->parameters()[0], 1.0);
    EXPECT_EQ(data->parameters()[1], 2.0);
    EXPECT_EQ(data->type(), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(curve.discons(nullptr), data);

    // A copy is not copyable this way, and a copy builds its own data.
    EXPECT_EQ(curve.copy(), nullptr);
    const KSV3_internal_parametric_curve twin(curve);
    KSV3_internal_parametric_curve other(twin);
    EXPECT_NE(other.discons(nullptr), data);

    // No discontinuities: data with no values.
    h.discontinuities = 0;
    KSV3_internal_parametric_curve smooth(&globals);
    smooth.set_function_ptrs(h.curve());
    ASSERT_NE(smooth.discons(nullptr), nullptr);
    EXPECT_EQ(smooth.discons(nullptr)->count(), 0);

    h.planar = false;
    EXPECT_FALSE(smooth.curve_planar(&plane));
}

TEST_F(internal_parametric, SweepTurnsItsDirectionAndCachesItsProfile)
{
    KSV3_internal_sweep sweep(&globals);
    EXPECT_EQ(sweep.identify(), KSV3_GT_SWEEP_SURFACE);
    EXPECT_FALSE(sweep.swept_in_u());
    EXPECT_TRUE(std::isnan(sweep.sweep_direction().x()));
    sweep.set_function_ptrs(h.sweep());
    EXPECT_TRUE(sweep.swept_in_u());
    EXPECT_EQ(sweep.copy(), nullptr);
    sweep.set_cache(0.0, KSV3_vec_3d(1, 0, 0), dir(1, 0, 0));
    KSV3_vec_3d p;
    sweep.sweep_evaluator(1.0, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    sweep.sweep_evaluator(1.0, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(h.calls, 1);
    const KSV3_transform_3d t = quarter_turn_and_shift();
    sweep.concatenate_transform(&t);
    expect_vec(sweep.sweep_direction().vec_3d(), 0, 1, 0);
    sweep.sweep_evaluator(0.0, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, 1, 3, 3);
    sweep.sweep_evaluator(1.0, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, 1 - std::sin(1.0), 2 + std::cos(1.0), 3);
    EXPECT_EQ(h.calls, 1);
    ASSERT_NE(sweep.discons(nullptr), nullptr);
    EXPECT_EQ(sweep.discons(nullptr)->count(), 2);

    KSV3_internal_sweep assigned(&globals);
    assigned = sweep;
    expect_vec(assigned.sweep_direction().vec_3d(), 0, 1, 0);
    EXPECT_NE(assigned.discons(nullptr), sweep.discons(nullptr));
}

TEST_F(internal_parametric, SurfaceCachesPairsAndBuildsBothDiscontinuitySets)
{
    KSV3_internal_parametric_surface surface(&globals);
    EXPECT_EQ(surface.identify(), KSV3_GT_PARAMETRIC_SURFACE);
    EXPECT_EQ(surface.u_discons(nullptr), nullptr);
    EXPECT_EQ(surface.v_discons(nullptr), nullptr);
    surface.set_function_ptrs(h.plane_surface());
    KSV3_vec_3d p;
    surface.uv_evaluator(0.25, 0.5, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                         KSV3_DS_NO_DISCONTINUITY);
    surface.uv_evaluator(0.25, 0.5, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                         KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(h.calls, 1);
    // The same u with another v is another point.
    surface.uv_evaluator(0.25, 0.75, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                         KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(h.calls, 2);
    expect_vec(p, 0.25, 0.75, 0);
    KSV3_vec_3d du;
    surface.uv_evaluator(0.25, 0.75, &p, &du, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                         KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(h.calls, 3);

    EXPECT_FALSE(surface.has_direction());
    surface.set_direction(dir(1, 0, 0));
    surface.set_cache(0.0, 0.0, KSV3_vec_3d(0, 0, 0));
    const KSV3_transform_3d t = quarter_turn_and_shift();
    surface.concatenate_transform(&t);
    ASSERT_TRUE(surface.has_direction());
    expect_vec(surface.parametric_surface_direction().vec_3d(), 0, 1, 0);
    surface.uv_evaluator(0.0, 0.0, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                         KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, 1, 2, 3);
    EXPECT_EQ(h.calls, 3);

    const KSV3_discontinuity_data* u = surface.u_discons(nullptr);
    const KSV3_discontinuity_data* v = surface.v_discons(nullptr);
    ASSERT_NE(u, nullptr);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(u->count(), 1);
    EXPECT_EQ(u->parameters()[0], 0.5);
    EXPECT_EQ(u->type(), KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(v->count(), 0);
    EXPECT_EQ(v->high(), 2.0);
    EXPECT_EQ(surface.copy(), nullptr);
}

} // namespace
