#include "solid/geometry/spin_spline_surface_geom.h"
#include "solid/geometry/spline_surface_geom.h"
#include "solid/geometry/sweep_spline_surface_geom.h"
#include "solid/geometry/swp_3d.h"

#include "expect_vec.h"
#include "geometry_test_globals.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/record_transform.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/transform_finders.h"
#include "solid/solve/cached_spline_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using test_support::expect_vec;
using surface_values = std::array<KSV3_vec_3d, 6>;

KSV3_dir_3d direction(const KSV3_vec_3d& v)
{
    return KSV3_dir_3d(&v);
}

struct spline_surface_fixture : ::testing::Test {
    std::unique_ptr<KSV3_geometry> make(std::int32_t type)
    {
        return std::make_unique<KSV3_geometry>(&globals, reinterpret_cast<KSV3_application_geometry*>(&host_geometry),
                                               type, nullptr);
    }
    // Point, d/du, d/dv, d2/du2, d2/dudv, d2/dv2.
    static surface_values evaluate(KSV3_i_geom_data& cache, double u, double v,
                                   KSV3_discontinuity_side u_side = KSV3_DS_NO_DISCONTINUITY)
    {
        const KSV3_vec_3d unset(-7, -7, -7);
        surface_values s{unset, unset, unset, unset, unset, unset};
        cache.uv_evaluator(u, v, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], u_side, KSV3_DS_NO_DISCONTINUITY, false,
                           false);
        return s;
    }
    static void expect_values(const surface_values& actual, const surface_values& expected, double tolerance = 1e-12)
    {
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            expect_vec(actual[i], expected[i], tolerance);
        }
    }
    // The spline curve from p to q on [0, 1].
    std::unique_ptr<KSV3_geometry> line_generator(const KSV3_vec_3d& p, const KSV3_vec_3d& q)
    {
        auto g = make(KSV3_GT_SPLINE_CURVE);
        g->cache()->update_spline_geometry(false, false, false, 2, 2, {p, q}, {1, 1}, {0, 0, 1, 1});
        return g;
    }

    // A sweep of the line (1, 0, 0)-(2, 2, 0) along z and one of the
    // congruent line (5, 5, 5)-(5, 7, 6) along x, both cached; the sweeps
    // are destroyed before the lines they are swept from.
    struct congruent_sweeps {
        std::unique_ptr<KSV3_geometry> curve;
        std::unique_ptr<KSV3_geometry> other_curve;
        std::unique_ptr<KSV3_geometry> sweep;
        std::unique_ptr<KSV3_geometry> other;
    };
    void make_congruent_sweeps(congruent_sweeps& s)
    {
        s.curve = line_generator(KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(2, 2, 0));
        s.other_curve = line_generator(KSV3_vec_3d(5, 5, 5), KSV3_vec_3d(5, 7, 6));
        s.sweep = make(KSV3_GT_SWEEP_SPLINE_SURFACE);
        s.other = make(KSV3_GT_SWEEP_SPLINE_SURFACE);
        s.sweep->cache()->set_generator(s.curve.get());
        s.sweep->cache()->set_direction(direction(KSV3_vec_3d(0, 0, 1)));
        s.other->cache()->set_generator(s.other_curve.get());
        s.other->cache()->set_direction(direction(KSV3_vec_3d(1, 0, 0)));
        ASSERT_TRUE(s.sweep->cache()->update_cache(false, false));
        ASSERT_TRUE(s.other->cache()->update_cache(false, false));
    }

    test_support::geometry_globals globals;
    int host_geometry = 0;
    const KSV3_vec_3d zero{0, 0, 0};
};

// ---- spline surface ---------------------------------------------------------

TEST_F(spline_surface_fixture, EachSplineSurfaceKindGetsItsCache)
{
    EXPECT_NE(dynamic_cast<KSV3_spline_surface_geom*>(make(KSV3_GT_SPLINE_SURFACE)->cache()), nullptr);
    EXPECT_NE(dynamic_cast<KSV3_sweep_spline_surface_geom*>(make(KSV3_GT_SWEEP_SPLINE_SURFACE)->cache()), nullptr);
    EXPECT_NE(dynamic_cast<KSV3_spin_spline_surface_geom*>(make(KSV3_GT_SPIN_SPLINE_SURFACE)->cache()), nullptr);
}

TEST_F(spline_surface_fixture, UndefinedSplineSurfaceAnswersZero)
{
    auto g = make(KSV3_GT_SPLINE_SURFACE);
    KSV3_i_geom_data& c = *g->cache();
    EXPECT_FALSE(c.update_cache(false, false));
    EXPECT_EQ(c.my_u_order(), 0);
    EXPECT_EQ(c.my_v_order(), 0);
    EXPECT_EQ(c.n_ucp(), 0);
    EXPECT_EQ(c.n_vcp(), 0);
    EXPECT_EQ(c.my_u_knot(0), 0.0);
    EXPECT_EQ(c.my_v_knot(0), 0.0);
    EXPECT_EQ(c.my_weight(0, 0), 0.0);
    expect_vec(c.my_surface_control_point(0, 0, false), zero, 0.0);
    EXPECT_EQ(c.my_surface(), nullptr);
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double limits[4] = {1, 1, 1, 1};
    c.uv_limits(&u_type, &limits[0], &limits[1], &v_type, &limits[2], &limits[3]);
    EXPECT_EQ(u_type, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(v_type, KSV3_PARAMETRIC_BOUNDED);
    for (double limit : limits)
        EXPECT_EQ(limit, 0.0);
}

// A quadratic by cubic net whose points (i/2, j/3, i + j) reproduce the
// plane S(u, v) = (u, v, 2u + 3v); point (i, j) is given at 4i + j.
TEST_F(spline_surface_fixture, BiquadraticCubicNetOfAPlaneIsThatPlane)
{
    std::vector<KSV3_vec_3d> points;
    std::vector<double> weights;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            points.emplace_back(i / 2.0, j / 3.0, i + j);
            weights.push_back(i == 1 && j == 2 ? 2.0 : 1.0);
        }
    auto g = make(KSV3_GT_SPLINE_SURFACE);
    KSV3_i_geom_data& c = *g->cache();
    c.update_spline_surface_geometry(false, false, false, 3, 4, 3, 4, points, weights, {0, 0, 0, 2, 2, 2},
                                     {0, 0, 0, 0, 1, 1, 1, 1});
    EXPECT_EQ(c.my_u_order(), 3);
    EXPECT_EQ(c.my_v_order(), 4);
    EXPECT_EQ(c.n_ucp(), 3);
    EXPECT_EQ(c.n_vcp(), 4);
    EXPECT_EQ(c.my_u_knot(3), 2.0);
    EXPECT_EQ(c.my_v_knot(4), 1.0);
    EXPECT_EQ(c.my_weight(1, 2), 2.0);
    expect_vec(c.my_surface_control_point(1, 2, false), points[6]);
    ASSERT_NE(c.my_u_discons(), nullptr);
    EXPECT_EQ(c.my_u_discons()->count(), 0);

    // Weight 1 everywhere: the plane in closed form, u on [0, 2].
    weights[6] = 1.0;
    c.update_spline_surface_geometry(false, false, false, 3, 4, 3, 4, points, weights, {0, 0, 0, 2, 2, 2},
                                     {0, 0, 0, 0, 1, 1, 1, 1});
    const auto plane = [&](double u, double v) {
        return surface_values{
            KSV3_vec_3d(u / 2, v, u + 3 * v), KSV3_vec_3d(0.5, 0, 1), KSV3_vec_3d(0, 1, 3), zero, zero, zero};
    };
    for (auto [u, v] : {std::array{0.0, 0.0}, std::array{0.6, 0.25}, std::array{1.7, 0.9}, std::array{2.0, 1.0}}) {
        SCOPED_TRACE(u);
        expect_values(evaluate(c, u, v), plane(u, v));
    }
    // Bounded: outside the knots the nearest limits answer.
    expect_values(evaluate(c, 2.5, -0.5), plane(2.0, 0.0));
    // Only what is wanted is written.
    KSV3_vec_3d point(-7, -7, -7);
    KSV3_vec_3d duv(-7, -7, -7);
    c.uv_evaluator(1.0, 0.5, &point, nullptr, nullptr, nullptr, &duv, nullptr, KSV3_DS_NO_DISCONTINUITY,
                   KSV3_DS_NO_DISCONTINUITY, false, false);
    expect_vec(point, plane(1.0, 0.5)[0]);
    expect_vec(duv, zero);
}

// A rational quadratic quarter circle of radius 1 in u, straight from z = 0
// to z = 2 in v: a piece of the cylinder x^2 + y^2 = 1.
TEST_F(spline_surface_fixture, RationalNetGivesACylinderPatch)
{
    const double w = std::sqrt(0.5);
    auto g = make(KSV3_GT_SPLINE_SURFACE);
    KSV3_i_geom_data& c = *g->cache();
    c.update_spline_surface_geometry(false, false, true, 3, 2, 3, 2,
                                     {KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(1, 0, 2), KSV3_vec_3d(1, 1, 0),
                                      KSV3_vec_3d(1, 1, 2), KSV3_vec_3d(0, 1, 0), KSV3_vec_3d(0, 1, 2)},
                                     {1, 1, w, w, 1, 1}, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
    EXPECT_TRUE(c.surface_rational());
    expect_vec(c.my_surface_control_point(1, 1, false), KSV3_vec_3d(1, 1, 2));
    for (double u : {0.0, 0.3, 0.5, 0.8}) {
        SCOPED_TRACE(u);
        const surface_values s = evaluate(c, u, 0.25);
        EXPECT_NEAR(s[0].x * s[0].x + s[0].y * s[0].y, 1.0, 1e-12);
        EXPECT_NEAR(s[0].z, 0.5, 1e-12);
        // Tangent to the circle and straight along z.
        EXPECT_NEAR(s[0].x * s[1].x + s[0].y * s[1].y, 0.0, 1e-12);
        expect_vec(s[2], KSV3_vec_3d(0, 0, 2));
    }
    // The middle of the arc is at 45 degrees.
    expect_vec(evaluate(c, 0.5, 0.0)[0], KSV3_vec_3d(w, w, 0));
}

// Piecewise linear in u through z = 0, 1, 1 with an inner knot at 0.5: a
// crease there, evaluated from either side; periodic in v.
TEST_F(spline_surface_fixture, CreaseIsADiscontinuityAndSidesChooseThePiece)
{
    auto g = make(KSV3_GT_SPLINE_SURFACE);
    KSV3_i_geom_data& c = *g->cache();
    c.update_spline_surface_geometry(false, true, false, 2, 2, 3, 2,
                                     {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 1, 0), KSV3_vec_3d(1, 0, 1),
                                      KSV3_vec_3d(1, 1, 1), KSV3_vec_3d(2, 0, 1), KSV3_vec_3d(2, 1, 1)},
                                     {1, 1, 1, 1, 1, 1}, {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    ASSERT_NE(c.my_u_discons(), nullptr);
    ASSERT_EQ(c.my_u_discons()->count(), 1);
    EXPECT_EQ(c.my_u_discons()->parameters()[0], 0.5);
    ASSERT_NE(c.my_v_discons(), nullptr);
    EXPECT_EQ(c.my_v_discons()->count(), 0);
    int u_count = -1;
    int v_count = -1;
    std::vector<double> u_values;
    std::vector<double> v_values;
    c.spline_surface_discontinuities(0, 0, &u_count, &v_count, &u_values, &v_values);
    EXPECT_EQ(u_count, 0) << "a single knot of a linear basis still leaves it continuous";
    c.spline_surface_discontinuities(1, 0, &u_count, &v_count, &u_values, &v_values);
    ASSERT_EQ(u_count, 1);
    EXPECT_EQ(u_values[0], 0.5);
    EXPECT_EQ(v_count, 0);

    expect_vec(evaluate(c, 0.5, 0.5, KSV3_DS_LOWER)[1], KSV3_vec_3d(2, 0, 2));
    expect_vec(evaluate(c, 0.5, 0.5, KSV3_DS_UPPER)[1], KSV3_vec_3d(2, 0, 0));

    EXPECT_FALSE(c.u_periodic());
    EXPECT_TRUE(c.v_periodic());
    EXPECT_NEAR(c.v_parameter_map_into_range(1.25), 0.25, 1e-15);
    EXPECT_NEAR(c.v_parameter_map_into_range(-0.25), 0.75, 1e-15);
    EXPECT_EQ(c.u_parameter_map_into_range(1.25), 1.0);
    EXPECT_EQ(c.u_parameter_map_into_range(-3.0), 0.0);
}

// The geometry's transform moves the stored control points themselves.
TEST_F(spline_surface_fixture, TransformsMoveTheNetEachTime)
{
    auto g = make(KSV3_GT_SPLINE_SURFACE);
    KSV3_i_geom_data& c = *g->cache();
    c.update_spline_surface_geometry(
        false, false, false, 2, 2, 2, 2,
        {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 1, 0), KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(1, 1, 1)}, {1, 1, 1, 1},
        {0, 0, 1, 1}, {0, 0, 1, 1});
    // The saddle S(u, v) = (u, v, uv).
    expect_values(evaluate(c, 0.5, 0.25), surface_values{KSV3_vec_3d(0.5, 0.25, 0.125), KSV3_vec_3d(1, 0, 0.25),
                                                         KSV3_vec_3d(0, 1, 0.5), zero, KSV3_vec_3d(0, 0, 1), zero});
    const KSV3_matrix_3x4 turn_and_shift = {{0, -1, 0, 1}, {1, 0, 0, 0}, {0, 0, 1, 3}};
    c.transform_surface(turn_and_shift);
    expect_vec(c.my_surface_control_point(1, 1, false), KSV3_vec_3d(0, 1, 4));
    c.transform_surface(turn_and_shift);
    expect_vec(c.my_surface_control_point(1, 1, false), KSV3_vec_3d(0, 0, 7));

    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(0, 0, -7));
    g->set_transform(shift);
    c.update_spline_surface_cache();
    expect_vec(c.my_surface_control_point(1, 1, false), zero);
    c.update_spline_surface_cache();
    expect_vec(c.my_surface_control_point(1, 1, false), KSV3_vec_3d(0, 0, -7));
}

// ---- sweep spline and spin spline surfaces ------------------------------------

TEST_F(spline_surface_fixture, WithoutAGeneratorGeneratedSurfacesWriteNothing)
{
    for (std::int32_t type : {KSV3_GT_SWEEP_SPLINE_SURFACE, KSV3_GT_SPIN_SPLINE_SURFACE}) {
        SCOPED_TRACE(type);
        auto g = make(type);
        EXPECT_TRUE(g->cache()->update_cache(false, false));
        const KSV3_vec_3d unset(-7, -7, -7);
        expect_values(evaluate(*g->cache(), 0.5, 0.5), surface_values{unset, unset, unset, unset, unset, unset}, 0.0);
        EXPECT_EQ(g->cache()->discons(), nullptr);
        EXPECT_FALSE(g->cache()->periodic());
    }
}

// The line K(u) = (1 + u, 2u, 0) swept along z. The sweep reads the
// generator with the apply-transforms status 0, where a geometry's transform
// is the identity: a solved move of the generator does not show.
TEST_F(spline_surface_fixture, SweepOfALineIsAPlaneThroughTheMovedLine)
{
    auto curve = line_generator(KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(2, 2, 0));
    auto g = make(KSV3_GT_SWEEP_SPLINE_SURFACE);
    KSV3_i_geom_data& c = *g->cache();
    c.set_generator(curve.get());
    c.set_direction(direction(KSV3_vec_3d(0, 0, 1)));
    EXPECT_TRUE(c.update_cache(false, false));
    expect_values(evaluate(c, 0.25, 3.0), surface_values{KSV3_vec_3d(1.25, 0.5, 3), KSV3_vec_3d(1, 2, 0),
                                                         KSV3_vec_3d(0, 0, 1), zero, zero, zero});
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(0, 5, 0));
    curve->set_transform(shift);
    expect_vec(curve->transform().translation(), KSV3_vec_3d(0, 5, 0));
    expect_vec(evaluate(c, 0.25, 0.0)[0], KSV3_vec_3d(1.25, 0.5, 0));
    // The curve evaluator of the surface is the generator's own, untransformed.
    KSV3_vec_3d k(-7, -7, -7);
    c.parametric_curve_evaluator(0.25, &k, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
    expect_vec(k, KSV3_vec_3d(1.25, 0.5, 0));

    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double u_lower = -1;
    double u_upper = -1;
    double v_lower = 0;
    double v_upper = 0;
    c.uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    EXPECT_EQ(u_type, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(u_lower, 0.0);
    EXPECT_EQ(u_upper, 1.0);
    EXPECT_EQ(v_type, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_NEAR(v_lower, -1000.0, 1e-9);
    EXPECT_NEAR(v_upper, 1000.0, 1e-9);
    c.uv_limits(nullptr, nullptr, &u_upper, nullptr, nullptr, nullptr);
    EXPECT_EQ(u_upper, 1.0);
}

// The line K(u) = (1 + u, 0, 2u) turned about z: the cone of radius 1 + u
// at height 2u.
TEST_F(spline_surface_fixture, SpinOfALineIsACone)
{
    auto curve = line_generator(KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(2, 0, 2));
    auto g = make(KSV3_GT_SPIN_SPLINE_SURFACE);
    KSV3_i_geom_data& c = *g->cache();
    c.set_generator(curve.get());
    c.set_spin_centre(zero);
    c.set_direction(direction(KSV3_vec_3d(0, 0, 1)));
    EXPECT_TRUE(c.update_cache(false, false));
    expect_vec(c.x_axis().vec_3d(), KSV3_vec_3d(1, 0, 0));
    expect_vec(c.y_axis().vec_3d(), KSV3_vec_3d(0, 1, 0));
    expect_vec(c.spin_special_point(false), zero, 0.0);
    for (auto [u, v] : {std::array{0.0, 0.0}, std::array{0.4, 1.0}, std::array{1.0, 4.0}}) {
        SCOPED_TRACE(v);
        const double r = 1 + u;
        const KSV3_vec_3d radial(std::cos(v), std::sin(v), 0);
        const KSV3_vec_3d around(-std::sin(v), std::cos(v), 0);
        expect_values(evaluate(c, u, v),
                      surface_values{r * radial + KSV3_vec_3d(0, 0, 2 * u), radial + KSV3_vec_3d(0, 0, 2), r * around,
                                     zero, around, -r * radial});
    }
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_BOUNDED;
    double v_lower = -1;
    double v_upper = -1;
    c.uv_limits(nullptr, nullptr, nullptr, &v_type, &v_lower, &v_upper);
    EXPECT_EQ(v_type, KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(v_lower, 0.0);
    EXPECT_EQ(v_upper, 2 * std::numbers::pi);
}

// The line from (1, -1, 0) to (2, 1, 2) crosses the xz plane at its middle,
// so x is the x direction; its y component is dropped.
TEST_F(spline_surface_fixture, SpinSplineUsesOnlyTheAxisAndXComponents)
{
    auto curve = line_generator(KSV3_vec_3d(1, -1, 0), KSV3_vec_3d(2, 1, 2));
    auto g = make(KSV3_GT_SPIN_SPLINE_SURFACE);
    KSV3_i_geom_data& c = *g->cache();
    c.set_generator(curve.get());
    c.set_spin_centre(KSV3_vec_3d(0, 0, -1));
    c.set_direction(direction(KSV3_vec_3d(0, 0, 1)));
    expect_vec(c.x_axis().vec_3d(), KSV3_vec_3d(1, 0, 0));
    expect_vec(evaluate(c, 0.0, 0.0)[0], KSV3_vec_3d(1, 0, 0));
    expect_vec(evaluate(c, 0.0, std::numbers::pi / 2)[0], KSV3_vec_3d(0, 1, 0));
    expect_vec(evaluate(c, 0.0, 0.0)[1], KSV3_vec_3d(1, 0, 2));
}

} // namespace

namespace {

// The spline curve cache keeps copies by kind and records by number.
TEST_F(spline_surface_fixture, SplineCurveCacheKeepsCopiesAndRecords)
{
    auto curve = line_generator(KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(2, 2, 0));
    KSV3_i_geom_data& c = *curve->cache();
    c.cache_data(static_cast<KSV3_cached_spline_data>(0));
    c.cache_data(static_cast<KSV3_cached_spline_data>(9)); // no such copy: nothing happens
    c.update_control_point(1, KSV3_vec_3d(5, 5, 5));
    c.undo_control_point(1, false);
    expect_vec(c.my_control_point(1, false), KSV3_vec_3d(2, 2, 0));

    c.save_control_points(static_cast<KSV3_record_transform>(2));
    c.update_control_point(0, KSV3_vec_3d(-1, -1, -1));
    c.restore_control_points(static_cast<KSV3_record_transform>(0)); // no such record
    expect_vec(c.my_control_point(0, false), KSV3_vec_3d(-1, -1, -1));
    c.restore_control_points(static_cast<KSV3_record_transform>(2));
    expect_vec(c.my_control_point(0, false), KSV3_vec_3d(1, 0, 0));
}

} // namespace

namespace {

// Made identical to another sweep of a line, a sweep moves so that the start
// of its line and its direction go onto the other's.
TEST_F(spline_surface_fixture, SweepMadeIdenticalToAnotherTakesItsStartAndDirection)
{
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    congruent_sweeps setup;
    ASSERT_NO_FATAL_FAILURE(make_congruent_sweeps(setup));
    auto& [curve, other_curve, g, other] = setup;

    g->make_identical_to(KSV3_sws_3d(other.get()));
    KSV3_vec_3d start(1, 0, 0);
    g->transform().apply(start);
    expect_vec(start, KSV3_vec_3d(5, 5, 5), 1e-12);
    expect_vec(g->transform().rot() * KSV3_vec_3d(0, 0, 1), KSV3_vec_3d(1, 0, 0), 1e-12);
}

} // namespace

namespace {

// A spline curve is carried onto a congruent one by its ends and thirds.
TEST_F(spline_surface_fixture, SplineCurveIsCarriedOntoACongruentOne)
{
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    auto curve = line_generator(KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(2, 2, 0));
    auto congruent = line_generator(KSV3_vec_3d(5, 5, 5), KSV3_vec_3d(5, 7, 6));
    auto longer = line_generator(KSV3_vec_3d(5, 5, 5), KSV3_vec_3d(5, 9, 7));
    KSV3_transform_3d t;
    KSV3_rotation rotation;
    ASSERT_TRUE(KSV3_find_single_pair_transform(&t, *curve, *congruent, KSV3_ALIAS_RIGID, &rotation, nullptr));
    KSV3_vec_3d start(1, 0, 0);
    KSV3_vec_3d end(2, 2, 0);
    t.apply(start);
    t.apply(end);
    expect_vec(start, KSV3_vec_3d(5, 5, 5), 1e-9);
    expect_vec(end, KSV3_vec_3d(5, 7, 6), 1e-9);
    EXPECT_EQ(rotation.state, 1); // a straight curve may still turn about itself
    EXPECT_FALSE(KSV3_find_single_pair_transform(&t, *curve, *longer, KSV3_ALIAS_RIGID, nullptr, nullptr));
}

} // namespace

namespace {

// Sweeps are carried by the rulings through their profile samples: a sweep
// of a line along z onto one along x, free to slide along the rulings.
TEST_F(spline_surface_fixture, SweepIsCarriedOntoACongruentOneByItsRulings)
{
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    congruent_sweeps setup;
    ASSERT_NO_FATAL_FAILURE(make_congruent_sweeps(setup));
    auto& [curve, other_curve, g, other] = setup;

    KSV3_transform_3d t;
    ASSERT_TRUE(KSV3_find_single_pair_transform(&t, *g, *other, KSV3_ALIAS_RIGID, nullptr, nullptr));
    expect_vec(t.rot() * KSV3_vec_3d(0, 0, 1), KSV3_vec_3d(1, 0, 0), 1e-12);
    // Each end of the profile lands on the ruling through the other's.
    for (const auto& [from, to] : {std::pair{KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(5, 5, 5)},
                                   std::pair{KSV3_vec_3d(2, 2, 0), KSV3_vec_3d(5, 7, 6)}}) {
        KSV3_vec_3d p = from;
        t.apply(p);
        EXPECT_NEAR(p.y, to.y, 1e-9);
        EXPECT_NEAR(p.z, to.z, 1e-9);
    }
    // The basic finder serves no sweep, and no finder serves two curves.
    const KSV3_geometry_pair sweeps{g.get(), other.get(), KSV3_ALIAS_RIGID};
    EXPECT_FALSE(KSV3_find_geometry_transform(&t, sweeps, nullptr, nullptr));
    const KSV3_geometry_pair curves{curve.get(), other_curve.get(), KSV3_ALIAS_RIGID};
    EXPECT_FALSE(KSV3_find_geometry_transform_two_pairs(&t, curves, curves, nullptr, nullptr));
}

} // namespace
