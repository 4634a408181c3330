#include "solid/geometry/swp_3d.h"

#include "closed_form_curve.h"
#include "geometry_test_globals.h"
#include "ring_torus.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geo_3d_dispatch.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "test_help_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using test_support::parameter_help;

constexpr double pi = std::numbers::pi;

// A circular profile of radius r about an axis through c, swept along d:
// the cylinder of radius r. The profile runs in the plane across d, from
// the unit e1 towards e2.
class circle_sweep_data : public KSV3_base_geom_data {
public:
    circle_sweep_data(KSV3_geometry* g, KSV3_vec_3d c, KSV3_vec_3d e1, KSV3_vec_3d e2, KSV3_dir_3d d, double r)
        : KSV3_base_geom_data(g, nullptr), m_c(c), m_e1(e1), m_e2(e2), m_d(d), m_r(r)
    {
    }
    void sweep_evaluator(double s, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d*,
                         KSV3_discontinuity_side, bool, bool) override
    {
        const double c = std::cos(s);
        const double n = std::sin(s);
        if (p != nullptr)
            *p = m_c + m_r * c * m_e1 + m_r * n * m_e2;
        if (first != nullptr)
            *first = -m_r * n * m_e1 + m_r * c * m_e2;
        if (second != nullptr)
            *second = -m_r * c * m_e1 - m_r * n * m_e2;
    }
    KSV3_parametric_type sweep_limits(double* lower, double* upper) override
    {
        *lower = 0.0;
        *upper = 2 * pi;
        return KSV3_PARAMETRIC_PERIODIC;
    }
    KSV3_dir_3d sweep_direction() const override { return m_d; }

private:
    KSV3_vec_3d m_c, m_e1, m_e2;
    KSV3_dir_3d m_d;
    double m_r;
};

struct sweep_geometry {
    sweep_geometry(KSV3_g3_globals* g, KSV3_vec_3d c, KSV3_vec_3d e1, KSV3_vec_3d e2, KSV3_dir_3d d, double r)
        : geometry(g, nullptr, KSV3_GT_SWEEP_SURFACE, nullptr)
    {
        geometry.set_cache(std::make_unique<circle_sweep_data>(&geometry, c, e1, e2, d, r));
    }
    KSV3_geometry geometry;
};

void expect_vec(const KSV3_vec_3d& got, const KSV3_vec_3d& want, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The cylinder of radius 2 about z, swept along z.
sweep_geometry upright(KSV3_g3_globals* g)
{
    return sweep_geometry(g, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, z_dir(), 2.0);
}

TEST(swp_3d, EvaluatesItsProfileAndNormals)
{
    test_support::geometry_globals g;
    sweep_geometry s(&g, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, z_dir(), 2.0);
    const KSV3_swp_3d sweep(&s.geometry);
    EXPECT_EQ(sweep.type(), KSV3_GT_SWEEP_SURFACE);
    expect_vec(sweep.dir()->vec_3d(), {0, 0, 1});
    KSV3_vec_3d w;
    sweep.curve_evaluator(&g, 0.3, &w, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(w, {2 * std::cos(0.3), 2 * std::sin(0.3), 0});
    EXPECT_DOUBLE_EQ(sweep.parametric_accuracy(), 2 * pi * 2.220446049250313e-15);

    // Outward normal and its opposite, inward, normal vector.
    parameter_help help;
    help.t = 0.3;
    KSV3_dir_3d n;
    EXPECT_TRUE(sweep.surface_normal(&g, &help, &n));
    expect_vec(n.vec_3d(), {std::cos(0.3), std::sin(0.3), 0});
    KSV3_vec_3d nv;
    EXPECT_TRUE(sweep.surface_normal_vector(&g, &help, &nv));
    expect_vec(nv, {-2 * std::cos(0.3), -2 * std::sin(0.3), 0});
    expect_vec(sweep.sweep_orthogonal_direction(&g).vec_3d(), {0, 1, 0});

    // The special point away from W(0) = (2, 0, 0) is the 5/12 sample.
    expect_vec(sweep.sweep_special_point(&g, false), {2, 0, 0});
    expect_vec(sweep.sweep_special_point(&g, true), {2 * std::cos(5 * pi / 6), 2 * std::sin(5 * pi / 6), 0});

    std::unique_ptr<KSV3_geo_3d> copy(KSV3_new_geo_3d(sweep));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->geometry(), &s.geometry);
}

struct turned {
    bool found;
    double s;
    KSV3_vec_3d on_this;
    KSV3_vec_3d on_other;
};

turned turn(KSV3_g3_globals* g, const KSV3_swp_3d& sweep, const KSV3_geo_3d& other, double s0, const KSV3_vec_3d& start,
            const KSV3_vec_3d& start_other = {0, 0, 0})
{
    parameter_help h1;
    parameter_help h2;
    parameter_help h3;
    parameter_help h4;
    h1.t = s0;
    h1.position = start;
    h2.position = start_other;
    const bool found = sweep.turning_point(g, &h1, other, &h2, &h3, &h4, nullptr, false, nullptr);
    return {found, h3.t, h3.position, h4.position};
}

TEST(swp_3d, TurningPointsOnRulings)
{
    test_support::geometry_globals g;
    sweep_geometry s = upright(&g);
    const KSV3_swp_3d sweep(&s.geometry);
    const KSV3_vec_3d start(2, 0.1, 4);

    turned r = turn(&g, sweep, KSV3_pos_3d(5, 0, 3), 0.3, start);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.s, 0.0, 1e-9);
    expect_vec(r.on_this, {2, 0, 3});
    expect_vec(r.on_other, {5, 0, 3});

    // A line along the rulings: the start is carried across.
    r = turn(&g, sweep, KSV3_ray_3d(KSV3_vec_3d(5, 0, 0), z_dir()), 0.3, start);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.s, 0.0, 1e-9);
    expect_vec(r.on_this, {2, 0, 4});
    expect_vec(r.on_other, {5, 0, 4});
    // A skew line along x at height 7: the ruling at pi/2.
    r = turn(&g, sweep, KSV3_ray_3d(KSV3_vec_3d(0, 0, 7), x_dir()), 1.2, start);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.s, pi / 2, 1e-9);
    expect_vec(r.on_this, {0, 2, 7});
    expect_vec(r.on_other, {0, 0, 7});

    // Planes along the rulings only.
    EXPECT_FALSE(turn(&g, sweep, KSV3_pla_3d(KSV3_vec_3d(0, 0, 9), z_dir()), 0.3, start).found);
    r = turn(&g, sweep, KSV3_pla_3d(KSV3_vec_3d(7, 0, 0), x_dir()), 0.4, start);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.s, 0.0, 1e-9);
    expect_vec(r.on_this, {2, 0, 4});
    expect_vec(r.on_other, {7, 0, 4});

    r = turn(&g, sweep, KSV3_sph_3d(KSV3_vec_3d(5, 0, 1), 1.0), 0.3, start);
    ASSERT_TRUE(r.found);
    expect_vec(r.on_this, {2, 0, 1});
    expect_vec(r.on_other, {4, 0, 1});

    // A cylinder along the rulings: the nearest ruling at s = 0 and the
    // cylinder's nearest line x = 5.
    r = turn(&g, sweep, KSV3_cyl_3d(KSV3_ray_3d(KSV3_vec_3d(6, 0, 0), z_dir()), 1.0), 0.3, start, {5, 0, 2});
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.s, 0.0, 1e-9);
    EXPECT_NEAR(r.on_this.x, 2.0, 1e-9);
    EXPECT_NEAR(r.on_other.x, 5.0, 1e-9);
    EXPECT_NEAR(r.on_other.y, 0.0, 1e-9);
}

TEST(swp_3d, TurningPointsBetweenSkewSweeps)
{
    test_support::geometry_globals g;
    sweep_geometry a = upright(&g);
    // The cylinder of radius 1 about the line y = 0, z = 5, swept along x.
    sweep_geometry b(&g, {0, 0, 5}, {0, 1, 0}, {0, 0, 1}, x_dir(), 1.0);
    const KSV3_swp_3d sa(&a.geometry);
    const KSV3_swp_3d sb(&b.geometry);
    parameter_help h1;
    parameter_help h2;
    parameter_help h3;
    parameter_help h4;
    h1.t = 1.3;
    h2.t = 0.2;
    ASSERT_TRUE(sa.turning_point(&g, &h1, sb, &h2, &h3, &h4, nullptr, false, nullptr));
    EXPECT_NEAR(h3.t, pi / 2, 1e-9);
    EXPECT_NEAR(h4.t, 0.0, 1e-9);
    expect_vec(h3.position, {0, 2, 5});
    expect_vec(h4.position, {0, 1, 5});
}

} // namespace

namespace {

TEST(swp_3d, CurvesTurnAgainstSweeps)
{
    test_support::geometry_globals g;
    sweep_geometry s = upright(&g);
    const KSV3_swp_3d sweep(&s.geometry);
    // The line (t, 3, 0.5) passes the cylinder of radius 2 about z nearest
    // its ruling at pi/2, at the point (0, 2, 0.5).
    test_support::bound_curve line(
        &g, KSV3_GT_PARAMETRIC_CURVE,
        [](double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second) {
            if (p != nullptr)
                *p = KSV3_vec_3d(t, 3, 0.5);
            if (first != nullptr)
                *first = KSV3_vec_3d(1, 0, 0);
            if (second != nullptr)
                *second = KSV3_vec_3d(0, 0, 0);
        },
        KSV3_PARAMETRIC_BOUNDED, -10.0, 10.0);
    const KSV3_par_3d curve(&line.geometry);
    parameter_help h1;
    parameter_help h2;
    parameter_help h3;
    parameter_help h4;
    h1.t = 0.4;
    h2.t = 1.3;
    ASSERT_TRUE(curve.turning_point(&g, &h1, sweep, &h2, &h3, &h4, nullptr, false, nullptr));
    EXPECT_NEAR(h3.t, 0.0, 1e-9);
    EXPECT_NEAR(h4.t, pi / 2, 1e-9);
    expect_vec(h4.position, {0, 2, 0.5});
}

} // namespace

namespace {

TEST(swp_3d, SurfacesTurnAgainstSweeps)
{
    test_support::geometry_globals g;
    // The ring torus about z (R = 3, r = 1) and the upright cylinder of
    // radius 1 about (8, 0, z): nearest at (4, 0, 0) and (7, 0, 0), the
    // profile parameter pi.
    const KSV3_tor_3d torus = test_support::ring_torus(&g, KSV3_vec_3d(0, 0, 0), 3.0, 1.0);
    sweep_geometry s(&g, {8, 0, 0}, {1, 0, 0}, {0, 1, 0}, z_dir(), 1.0);
    const KSV3_swp_3d sweep(&s.geometry);
    parameter_help start;
    parameter_help other_start;
    parameter_help on_torus;
    parameter_help on_sweep;
    start.u = 0.15;
    start.v = -0.1;
    other_start.t = pi + 0.2;
    ASSERT_TRUE(torus.turning_point(&g, &start, sweep, &other_start, &on_torus, &on_sweep, nullptr, false, nullptr));
    KSV3_vec_3d p;
    torus.uv_evaluator(&g, on_torus.u, on_torus.v, &p, nullptr, nullptr, nullptr, nullptr, nullptr,
                       KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, {4, 0, 0});
    EXPECT_NEAR(on_sweep.t, pi, 1e-9);
    expect_vec(on_sweep.position, {7, 0, 0});
}

} // namespace
