#include "solid/geometry/para_surface_geom.h"
#include "solid/geometry/spin_surface_geom.h"
#include "solid/geometry/sweep_surface_geom.h"

#include "expect_vec.h"
#include "geometry_test_globals.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/jiggled_parametric.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// What the host holds and what the caches asked of it. The parametric
// surface is the sphere of radius 2 about the origin,
// S(u, v) = 2 (cos u cos v, sin u cos v, sin v), u periodic on [0, 2 pi],
// v bounded on [-1, 1]. The sweep moves the circle K(t) = 3 (cos t, sin t, 0)
// along z (given unnormalised), a cylinder. The spin turns its curve about
// the z axis through the origin.
struct surface_host {
    std::vector<double> u_discontinuities;
    std::vector<std::array<double, 2>> evaluated;
    std::vector<std::array<int, 2>> discon_numbers;
    std::vector<std::array<KSV3_discontinuity_side, 2>> discon_sides;
    std::vector<double> sweep_evaluated;
    // The spin curve and its limits.
    KSV3_parametric_type spin_type = KSV3_PARAMETRIC_PERIODIC;
    double spin_lower = 0.0;
    double spin_upper = 2 * pi;
    void (*spin_curve)(double t, KSV3_vec_3d* values) = nullptr;
};
surface_host host;

void put(const KSV3_vec_3d& v, double* out)
{
    if (out != nullptr) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
}

// Point, d/du, d/dv, d2/du2, d2/dudv, d2/dv2 of the sphere.
std::array<KSV3_vec_3d, 6> sphere(double u, double v)
{
    const double cu = std::cos(u);
    const double su = std::sin(u);
    const double cv = std::cos(v);
    const double sv = std::sin(v);
    return {KSV3_vec_3d(2 * cu * cv, 2 * su * cv, 2 * sv),   KSV3_vec_3d(-2 * su * cv, 2 * cu * cv, 0),
            KSV3_vec_3d(-2 * cu * sv, -2 * su * sv, 2 * cv), KSV3_vec_3d(-2 * cu * cv, -2 * su * cv, 0),
            KSV3_vec_3d(2 * su * sv, -2 * cu * sv, 0),       KSV3_vec_3d(-2 * cu * cv, -2 * su * cv, -2 * sv)};
}

void put_sphere(double u, double v, double* p, double* du, double* dv, double* duu, double* duv, double* dvv)
{
    const auto s = sphere(u, v);
    put(s[0], p);
    put(s[1], du);
    put(s[2], dv);
    put(s[3], duu);
    put(s[4], duv);
    put(s[5], dvv);
}

// The circle (3 + cos t, 0, sin t) turned about z: a torus.
void torus_profile(double t, KSV3_vec_3d* k)
{
    k[0] = KSV3_vec_3d(3 + std::cos(t), 0, std::sin(t));
    k[1] = KSV3_vec_3d(-std::sin(t), 0, std::cos(t));
    k[2] = KSV3_vec_3d(-std::cos(t), 0, -std::sin(t));
}

// The line (t - 1, 0, t), on the axis at t = 1: a double cone.
void line_profile(double t, KSV3_vec_3d* k)
{
    k[0] = KSV3_vec_3d(t - 1, 0, t);
    k[1] = KSV3_vec_3d(1, 0, 1);
    k[2] = KSV3_vec_3d(0, 0, 0);
}

KSV3_frustum_functions surface_table()
{
    KSV3_frustum_functions table{};
    table.parametric_surface_limits = [](KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                         KSV3_parametric_type* v_type, double* v_lower, double* v_upper, void*) {
        *u_type = KSV3_PARAMETRIC_PERIODIC;
        *u_lower = 0.0;
        *u_upper = 2 * pi;
        *v_type = KSV3_PARAMETRIC_BOUNDED;
        *v_lower = -1.0;
        *v_upper = 1.0;
    };
    table.parametric_surface_evaluator = [](double p[3], double du[3], double dv[3], double duu[3], double duv[3],
                                            double dvv[3], void*, double u, double v) {
        host.evaluated.push_back({u, v});
        put_sphere(u, v, p, du, dv, duu, duv, dvv);
    };
    table.psurf_n_discons = [](void*, int* u_count, int* v_count) {
        *u_count = static_cast<int>(host.u_discontinuities.size());
        *v_count = 0;
    };
    table.psurf_discon_values = [](void*, double* u_values, double* v_values) {
        EXPECT_EQ(v_values, nullptr) << "an empty list is passed as null";
        for (std::size_t i = 0; i < host.u_discontinuities.size(); ++i)
            u_values[i] = host.u_discontinuities[i];
    };
    table.psurf_discon_data = [](double p[3], double du[3], double dv[3], double duu[3], double duv[3], double dvv[3],
                                 void*, int u_number, int v_number, double u, double v, KSV3_discontinuity_side u_side,
                                 KSV3_discontinuity_side v_side) {
        host.discon_numbers.push_back({u_number, v_number});
        host.discon_sides.push_back({u_side, v_side});
        put_sphere(u, v, p, du, dv, duu, duv, dvv);
    };
    table.sweep_limits = [](double* lower, double* upper, void*) {
        *lower = 0.0;
        *upper = 2 * pi;
        return KSV3_PARAMETRIC_PERIODIC;
    };
    table.sweep_direction = [](double d[3], void*) { put(KSV3_vec_3d(0, 0, 2), d); };
    table.sweep_evaluator = [](double p[3], double first[3], double second[3], void*, double t) {
        host.sweep_evaluated.push_back(t);
        put(KSV3_vec_3d(3 * std::cos(t), 3 * std::sin(t), 0), p);
        put(KSV3_vec_3d(-3 * std::sin(t), 3 * std::cos(t), 0), first);
        put(KSV3_vec_3d(-3 * std::cos(t), -3 * std::sin(t), 0), second);
    };
    table.sweep_n_discons = [](void*) { return 0; };
    table.spin_limits = [](double* lower, double* upper, void*) {
        *lower = host.spin_lower;
        *upper = host.spin_upper;
        return host.spin_type;
    };
    table.spin_axis = [](double point[3], double direction[3], void*) {
        put(KSV3_vec_3d(0, 0, 0), point);
        put(KSV3_vec_3d(0, 0, 5), direction);
    };
    table.spin_evaluator = [](double p[3], double first[3], double second[3], void*, double t) {
        KSV3_vec_3d k[3];
        host.spin_curve(t, k);
        put(k[0], p);
        put(k[1], first);
        put(k[2], second);
    };
    return table;
}

struct surface_cache_fixture : ::testing::Test {
    surface_cache_fixture()
    {
        host = surface_host();
        host.spin_curve = torus_profile;
        frustum.set_functions(&table);
    }
    std::unique_ptr<KSV3_geometry> make(std::int32_t type)
    {
        auto g = std::make_unique<KSV3_geometry>(&globals, reinterpret_cast<KSV3_application_geometry*>(&host_geometry),
                                                 type, &frustum);
        g->cache()->update_cache(false, false);
        host.evaluated.clear();
        host.sweep_evaluated.clear();
        return g;
    }
    static std::array<KSV3_vec_3d, 6> evaluate(KSV3_geometry& g, double u, double v,
                                               KSV3_discontinuity_side u_side = KSV3_DS_NO_DISCONTINUITY,
                                               bool jiggle = false)
    {
        const KSV3_vec_3d zero(0, 0, 0);
        std::array<KSV3_vec_3d, 6> s{zero, zero, zero, zero, zero, zero};
        g.cache()->uv_evaluator(u, v, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], u_side, KSV3_DS_NO_DISCONTINUITY,
                                jiggle, jiggle);
        return s;
    }
    static void expect_values(const std::array<KSV3_vec_3d, 6>& actual, const std::array<KSV3_vec_3d, 6>& expected,
                              double tolerance)
    {
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            test_support::expect_vec(actual[i], expected[i], tolerance);
        }
    }

    test_support::geometry_globals globals;
    int application = 0;
    int host_geometry = 0;
    KSV3_frustum_functions table = surface_table();
    KSV3_application_frustum frustum{&globals, &application, nullptr};
};

// The caches answer the kinds they are made for.
TEST_F(surface_cache_fixture, EachFreeformSurfaceKindGetsItsCache)
{
    EXPECT_NE(dynamic_cast<KSV3_para_surface_geom*>(make(KSV3_GT_PARAMETRIC_SURFACE)->cache()), nullptr);
    EXPECT_NE(dynamic_cast<KSV3_sweep_surface_geom*>(make(KSV3_GT_SWEEP_SURFACE)->cache()), nullptr);
    EXPECT_NE(dynamic_cast<KSV3_spin_surface_geom*>(make(KSV3_GT_SPIN_SURFACE)->cache()), nullptr);
}

// ---- parametric surface --------------------------------------------------

TEST_F(surface_cache_fixture, ParametricSurfaceAnswersTheHostsSphereAndItsCorners)
{
    const auto g = make(KSV3_GT_PARAMETRIC_SURFACE);
    KSV3_i_geom_data* cache = g->cache();
    KSV3_parametric_type u_type{};
    KSV3_parametric_type v_type{};
    double limits[4] = {};
    cache->uv_limits(&u_type, &limits[0], &limits[1], &v_type, &limits[2], &limits[3]);
    EXPECT_EQ(u_type, KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(v_type, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(limits[1], 2 * pi);
    EXPECT_EQ(limits[2], -1.0);
    EXPECT_TRUE(cache->u_periodic());
    EXPECT_FALSE(cache->v_periodic());
    ASSERT_NE(cache->my_u_discons(), nullptr);
    ASSERT_NE(cache->my_v_discons(), nullptr);

    // Corners never reach the host, (u lower, v upper) included.
    for (const auto& corner : {std::array<double, 2>{0.0, 1.0}, {2 * pi, 1.0}, {2 * pi, -1.0}, {0.0, -1.0}}) {
        SCOPED_TRACE(corner[0] + corner[1]);
        expect_values(evaluate(*g, corner[0], corner[1]), sphere(corner[0], corner[1]), 1e-15);
    }
    EXPECT_TRUE(host.evaluated.empty());

    // Inside, and outside the ranges: u wraps, v is clamped.
    expect_values(evaluate(*g, 0.7, 0.3), sphere(0.7, 0.3), 1e-15);
    expect_values(evaluate(*g, 0.7 + 2 * pi, 0.3), sphere(0.7, 0.3), 1e-12);
    expect_values(evaluate(*g, 1.5, 4.0), sphere(1.5, 1.0), 1e-15);
    // An edge point that is no corner goes to the host.
    expect_values(evaluate(*g, 0.0, 0.5), sphere(0.0, 0.5), 1e-15);
    EXPECT_EQ(host.evaluated.size(), 4u);
}

TEST_F(surface_cache_fixture, ParametricSurfaceRingKeepsTheLastTenPairs)
{
    const auto g = make(KSV3_GT_PARAMETRIC_SURFACE);
    auto point_at = [&](double u, double v) {
        KSV3_vec_3d p(0);
        g->cache()->uv_evaluator(u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                                 KSV3_DS_NO_DISCONTINUITY, false, false);
        return p;
    };
    for (int i = 1; i <= 11; ++i)
        test_support::expect_vec(point_at(0.2 * i, 0.05 * i), sphere(0.2 * i, 0.05 * i)[0], 1e-15);
    ASSERT_EQ(host.evaluated.size(), 11u);
    for (int i = 2; i <= 11; ++i)
        point_at(0.2 * i, 0.05 * i);
    EXPECT_EQ(host.evaluated.size(), 11u);
    // The same u with another v is another entry.
    point_at(0.2 * 3, 0.0);
    EXPECT_EQ(host.evaluated.size(), 12u);
    // The eleventh replaced the first, the twelfth the second.
    point_at(0.2, 0.05);
    point_at(0.4, 0.1);
    EXPECT_EQ(host.evaluated.size(), 14u);

    g->cache()->disable_cache();
    point_at(0.0, 1.0);
    EXPECT_EQ(host.evaluated.size(), 15u) << "a disabled cache asks the host even at a corner";
}

TEST_F(surface_cache_fixture, ParametricSurfaceDerivativesAtADiscontinuityComeFromItsData)
{
    host.u_discontinuities = {1.0, 2.0};
    const auto g = make(KSV3_GT_PARAMETRIC_SURFACE);
    ASSERT_EQ(g->cache()->my_u_discons()->count(), 2);
    EXPECT_EQ(g->cache()->my_v_discons()->count(), 0);

    // The point alone takes the ordinary road.
    KSV3_vec_3d p(0);
    g->cache()->uv_evaluator(2.0, 0.5, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER,
                             false, false);
    test_support::expect_vec(p, sphere(2.0, 0.5)[0], 1e-15);
    EXPECT_EQ(host.evaluated.size(), 1u);
    EXPECT_TRUE(host.discon_numbers.empty());

    // With a derivative: the one-sided data, the v side none off every v
    // discontinuity, the second u discontinuity numbered 2 by the host.
    expect_values(evaluate(*g, 2.0, 0.5, KSV3_DS_LOWER), sphere(2.0, 0.5), 1e-15);
    ASSERT_EQ(host.discon_numbers.size(), 1u);
    EXPECT_EQ(host.discon_numbers[0][0], 2);
    EXPECT_EQ(host.discon_sides[0][0], KSV3_DS_LOWER);
    EXPECT_EQ(host.discon_sides[0][1], KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(host.evaluated.size(), 1u);
}

// A jiggled surface is a small sphere touching it at the jiggled parameters.
TEST_F(surface_cache_fixture, JiggledParametricSurfaceIsATinyTouchingSphere)
{
    const auto g = make(KSV3_GT_PARAMETRIC_SURFACE);
    const double uc = 0.8;
    const double vc = 0.4;
    KSV3_jiggled_parametric jiggled(g.get(),
                                    KSV3_2_parameters(uc, vc, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY));
    KSV3_g3_partition_globals* partition = globals.g3_partition_globals();
    partition->set_jig_para_act(&jiggled);
    globals.set_apply_transforms(KSV3_AT_STATUS_4);
    partition->set_jiggled_evaluation(true);

    const auto at = sphere(uc, vc);
    // The small sphere's centre lies along -(du x dv), here inside the sphere.
    const KSV3_vec_3d n = cross(at[1], at[2]) / length(cross(at[1], at[2]));
    const double r = 1e-8 / std::sqrt(1e-11);
    const KSV3_vec_3d centre = at[0] - r * n;
    test_support::expect_vec(evaluate(*g, uc, vc, KSV3_DS_NO_DISCONTINUITY, true)[0], at[0], 1e-14);
    for (const auto& uv : {std::array<double, 2>{uc + 0.01, vc}, {uc - 0.02, vc + 0.03}}) {
        const auto s = evaluate(*g, uv[0], uv[1], KSV3_DS_NO_DISCONTINUITY, true);
        EXPECT_NEAR(distance_to_vec(s[0], centre), r, 1e-14);
        EXPECT_NEAR(dot(s[1], s[0] - centre), 0.0, 1e-16);
        EXPECT_NEAR(dot(s[2], s[0] - centre), 0.0, 1e-16);
    }
    // Without the flag the surface itself answers.
    expect_values(evaluate(*g, uc + 0.01, vc), sphere(uc + 0.01, vc), 1e-15);
}

// ---- sweep surface -------------------------------------------------------

TEST_F(surface_cache_fixture, SweepOfACircleIsACylinder)
{
    const auto g = make(KSV3_GT_SWEEP_SURFACE);
    KSV3_i_geom_data* cache = g->cache();
    test_support::expect_vec(cache->sweep_direction().vec_3d(), KSV3_vec_3d(0, 0, 1), 1e-15);
    double lower = -1;
    double upper = -1;
    EXPECT_EQ(cache->sweep_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(upper, 2 * pi);
    EXPECT_TRUE(cache->periodic());
    KSV3_parametric_type u_type{};
    KSV3_parametric_type v_type{};
    double limits[4] = {};
    cache->uv_limits(&u_type, &limits[0], &limits[1], &v_type, &limits[2], &limits[3]);
    EXPECT_EQ(v_type, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_NEAR(limits[2], -1000.0, 1e-9); // minus and plus the model size
    EXPECT_NEAR(limits[3], 1000.0, 1e-9);

    for (const auto& uv : {std::array<double, 2>{0.5, 0.0}, {2.0, -4.0}, {5.0, 7.5}}) {
        SCOPED_TRACE(uv[0] + uv[1]);
        const double u = uv[0];
        const double v = uv[1];
        const double c = std::cos(u);
        const double s = std::sin(u);
        expect_values(evaluate(*g, u, v),
                      {KSV3_vec_3d(3 * c, 3 * s, v), KSV3_vec_3d(-3 * s, 3 * c, 0), KSV3_vec_3d(0, 0, 1),
                       KSV3_vec_3d(-3 * c, -3 * s, 0), KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 0)},
                      1e-14);
    }
    EXPECT_EQ(host.sweep_evaluated.size(), 3u);
    // The curve itself, from the ring; the limits never reach the host,
    // whatever the disabled flag says.
    cache->disable_cache();
    KSV3_vec_3d k(0);
    cache->parametric_curve_evaluator(2.0, &k, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
    test_support::expect_vec(k, KSV3_vec_3d(3 * std::cos(2.0), 3 * std::sin(2.0), 0), 1e-15);
    cache->sweep_evaluator(2 * pi, &k, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false, false);
    test_support::expect_vec(k, KSV3_vec_3d(3, 0, 0), 1e-14);
    EXPECT_EQ(host.sweep_evaluated.size(), 3u);
}

// A jiggled sweep curve is a small circle in its osculating plane touching
// it at the jiggled parameter; the surface follows it along the direction.
TEST_F(surface_cache_fixture, JiggledSweepCurveIsATinyOsculatingCircle)
{
    const auto g = make(KSV3_GT_SWEEP_SURFACE);
    const double c = 1.0;
    KSV3_jiggled_parametric jiggled(g.get(), KSV3_1_parameter(c, KSV3_DS_NO_DISCONTINUITY));
    KSV3_g3_partition_globals* partition = globals.g3_partition_globals();
    partition->set_jig_para_act(&jiggled);
    globals.set_apply_transforms(KSV3_AT_STATUS_4);
    partition->set_jiggled_evaluation(true);

    // The profile circle of radius 3 curves towards the axis.
    const KSV3_vec_3d k(3 * std::cos(c), 3 * std::sin(c), 0);
    const KSV3_vec_3d normal(-std::cos(c), -std::sin(c), 0);
    const double r = 1e-8 / std::sqrt(1e-11);
    const KSV3_vec_3d centre = k - r * normal;
    for (double t : {c, c + 0.002, c - 0.01}) {
        SCOPED_TRACE(t);
        const auto s = evaluate(*g, t, 2.0, KSV3_DS_NO_DISCONTINUITY, true);
        const KSV3_vec_3d on_curve = s[0] - KSV3_vec_3d(0, 0, 2);
        EXPECT_NEAR(distance_to_vec(on_curve, centre), r, 1e-14);
        EXPECT_NEAR(dot(s[1], on_curve - centre), 0.0, 1e-16);
        test_support::expect_vec(s[2], KSV3_vec_3d(0, 0, 1), 0.0);
    }
    test_support::expect_vec(evaluate(*g, c, 0.0, KSV3_DS_NO_DISCONTINUITY, true)[0], k, 1e-14);
}

// A sweep moved along its direction is the same surface; moved across it,
// its position differs; turned, its rotation too.
TEST_F(surface_cache_fixture, SweepUnderdefinedComponents)
{
    globals.set_apply_transforms(KSV3_AT_STATUS_1); // the solved transforms apply
    const auto sweep = make(KSV3_GT_SWEEP_SURFACE);
    const auto moved = make(KSV3_GT_SWEEP_SURFACE);
    struct row {
        const char* what;
        KSV3_vec_3d shift;
        double turn;
        int bits;
    } rows[] = {
        {"the same", KSV3_vec_3d(0, 0, 0), 0.0, 0},
        {"along the direction", KSV3_vec_3d(0, 0, 5), 0.0, 0},
        {"across it", KSV3_vec_3d(0.5, 0, 0), 0.0, 8},
        {"turned about it", KSV3_vec_3d(0, 0, 0), 0.3, 8 | 16},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_transform_3d t;
        const KSV3_vec_3d turned(std::cos(r.turn), std::sin(r.turn), 0);
        t.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), KSV3_dir_3d(&turned));
        t.then_translate(r.shift);
        moved->set_transform(t);
        EXPECT_EQ(sweep->underdefined_components(*moved, 1e-6, 1e-6), r.bits);
    }
}

// ---- spin surface --------------------------------------------------------

// Turning the circle (3 + cos u, 0, sin u) about z gives the torus
// (3 + cos u) R(v) + sin u z, R(v) = cos v x + sin v y.
TEST_F(surface_cache_fixture, SpinOfACircleIsATorus)
{
    const auto g = make(KSV3_GT_SPIN_SURFACE);
    KSV3_i_geom_data* cache = g->cache();
    // The curve's middle point (2, 0, 0) gives the special point and x.
    test_support::expect_vec(cache->spin_special_point(false), KSV3_vec_3d(2, 0, 0), 1e-15);
    test_support::expect_vec(cache->x_axis().vec_3d(), KSV3_vec_3d(1, 0, 0), 1e-15);
    test_support::expect_vec(cache->y_axis().vec_3d(), KSV3_vec_3d(0, 1, 0), 1e-15);
    test_support::expect_vec(cache->spin_direction().vec_3d(), KSV3_vec_3d(0, 0, 1), 1e-15);
    ASSERT_NE(cache->my_u_discons(), nullptr);
    EXPECT_EQ(cache->my_u_discons()->count(), 0);
    KSV3_parametric_type u_type{};
    KSV3_parametric_type v_type{};
    double limits[4] = {};
    cache->uv_limits(&u_type, &limits[0], &limits[1], &v_type, &limits[2], &limits[3]);
    EXPECT_EQ(v_type, KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(limits[3], 2 * pi);

    for (const auto& uv : {std::array<double, 2>{0.0, 0.0}, {1.0, pi / 2}, {2.5, 4.0}}) {
        SCOPED_TRACE(uv[0] + uv[1]);
        const double u = uv[0];
        const double v = uv[1];
        const KSV3_vec_3d r(std::cos(v), std::sin(v), 0);
        const KSV3_vec_3d r1(-std::sin(v), std::cos(v), 0);
        const KSV3_vec_3d z(0, 0, 1);
        const double reach = 3 + std::cos(u);
        expect_values(evaluate(*g, u, v),
                      {reach * r + std::sin(u) * z, -std::sin(u) * r + std::cos(u) * z, reach * r1,
                       -std::cos(u) * r - std::sin(u) * z, -std::sin(u) * r1, -reach * r},
                      1e-14);
    }
}

// The line (t - 1, 0, t) on [0, 2] meets the axis at its middle: the search
// halves towards the lower limit and finds (-0.5, 0, 0.5); turned about z it
// is a cone, whose point on the axis answers with r = 0.
TEST_F(surface_cache_fixture, SpinSearchesOffTheAxisForItsSpecialPoint)
{
    host.spin_curve = line_profile;
    host.spin_type = KSV3_PARAMETRIC_BOUNDED;
    host.spin_upper = 2.0;
    const auto g = make(KSV3_GT_SPIN_SURFACE);
    test_support::expect_vec(g->cache()->spin_special_point(false), KSV3_vec_3d(-0.5, 0, 0.5), 1e-15);
    test_support::expect_vec(g->cache()->x_axis().vec_3d(), KSV3_vec_3d(-1, 0, 0), 1e-15);
    test_support::expect_vec(g->cache()->y_axis().vec_3d(), KSV3_vec_3d(0, -1, 0), 1e-15);
    // At v = pi / 2 the surface lies on the half-plane of the y axis.
    const auto s = evaluate(*g, 1.5, pi / 2);
    test_support::expect_vec(s[0], KSV3_vec_3d(0, -0.5, 1.5), 1e-15);
    const auto on_axis = evaluate(*g, 1.0, 0.3);
    test_support::expect_vec(on_axis[0], KSV3_vec_3d(0, 0, 1), 1e-15);
    test_support::expect_vec(on_axis[2], KSV3_vec_3d(0, 0, 0), 1e-15);
}

// A jiggled spin is a small torus about the same axis whose tube touches
// the surface at the jiggled point: here a cone, whose normal is tilted
// against the axis.
TEST_F(surface_cache_fixture, JiggledSpinIsATinyTorusTouchingIt)
{
    host.spin_curve = line_profile;
    host.spin_type = KSV3_PARAMETRIC_BOUNDED;
    host.spin_upper = 2.0;
    const auto g = make(KSV3_GT_SPIN_SURFACE);
    const double uc = 1.5;
    const double vc = 0.7;
    const auto at = evaluate(*g, uc, vc);
    KSV3_jiggled_parametric jiggled(g.get(),
                                    KSV3_2_parameters(uc, vc, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY));
    KSV3_g3_partition_globals* partition = globals.g3_partition_globals();
    partition->set_jig_para_oth(&jiggled);
    globals.set_apply_transforms(KSV3_AT_STATUS_4);
    partition->set_jiggled_evaluation(true);

    // The tube centre Q behind the surface, its circle about the z axis.
    const double tube = 1e-8 / std::sqrt(1e-11);
    const KSV3_vec_3d n = cross(at[1], at[2]) / length(cross(at[1], at[2]));
    const KSV3_vec_3d q = at[0] - tube * n;
    const double rho = std::hypot(q.x, q.y);
    test_support::expect_vec(evaluate(*g, uc, vc, KSV3_DS_NO_DISCONTINUITY, true)[0], at[0], 1e-14);
    for (const auto& uv : {std::array<double, 2>{uc + 0.01, vc}, {uc - 0.03, vc + 0.4}}) {
        SCOPED_TRACE(uv[0] + uv[1]);
        const auto s = evaluate(*g, uv[0], uv[1], KSV3_DS_NO_DISCONTINUITY, true);
        const KSV3_vec_3d r =
            std::cos(uv[1]) * g->cache()->x_axis().vec_3d() + std::sin(uv[1]) * g->cache()->y_axis().vec_3d();
        const KSV3_vec_3d tube_centre = KSV3_vec_3d(0, 0, q.z) + rho * r;
        EXPECT_NEAR(distance_to_vec(s[0], tube_centre), tube, 1e-14);
        EXPECT_NEAR(dot(s[1], s[0] - tube_centre), 0.0, 1e-16);
    }
    // No jiggled parametric: the spin itself answers.
    partition->set_jig_para_oth(nullptr);
    expect_values(evaluate(*g, uc + 0.01, vc, KSV3_DS_NO_DISCONTINUITY, true), evaluate(*g, uc + 0.01, vc), 0.0);
}

// A spin curve that never leaves the axis keeps no special point and an x
// axis orthogonal to the axis.
TEST_F(surface_cache_fixture, SpinOnTheAxisKeepsNoSpecialPoint)
{
    host.spin_curve = [](double t, KSV3_vec_3d* k) {
        k[0] = KSV3_vec_3d(0, 0, t);
        k[1] = KSV3_vec_3d(0, 0, 1);
        k[2] = KSV3_vec_3d(0, 0, 0);
    };
    host.spin_type = KSV3_PARAMETRIC_BOUNDED;
    const auto g = make(KSV3_GT_SPIN_SURFACE);
    EXPECT_TRUE(std::isnan(g->cache()->spin_special_point(false).x));
    EXPECT_NEAR(dot(g->cache()->x_axis().vec_3d(), KSV3_vec_3d(0, 0, 1)), 0.0, 1e-15);
    EXPECT_NEAR(length(g->cache()->y_axis().vec_3d()), 1.0, 1e-15);
}

} // namespace
