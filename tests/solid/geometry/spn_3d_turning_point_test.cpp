#include "solid/geometry/spn_3d.h"

#include "geometry_test_globals.h"
#include "solid/foundation/pos_3d.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/value_help_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tol = 1e-8;

// The profile (a + b u, 0, u), u in [-10, 10], turned about the z axis:
// P(u, v) = ((a + b u) cos v, (a + b u) sin v, u).
class linear_spin : public KSV3_base_geom_data {
public:
    linear_spin(KSV3_geometry* g, double a, double b) : KSV3_base_geom_data(g, nullptr), m_a(a), m_b(b) {}
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu,
                      KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side, KSV3_discontinuity_side, bool,
                      bool) override
    {
        const double r = m_a + m_b * u;
        const double c = std::cos(v);
        const double s = std::sin(v);
        if (p != nullptr)
            *p = KSV3_vec_3d(r * c, r * s, u);
        if (pu != nullptr)
            *pu = KSV3_vec_3d(m_b * c, m_b * s, 1);
        if (pv != nullptr)
            *pv = KSV3_vec_3d(-r * s, r * c, 0);
        if (puu != nullptr)
            *puu = KSV3_vec_3d(0, 0, 0);
        if (puv != nullptr)
            *puv = KSV3_vec_3d(-m_b * s, m_b * c, 0);
        if (pvv != nullptr)
            *pvv = KSV3_vec_3d(-r * c, -r * s, 0);
    }
    void spin_evaluator(double u, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d*,
                        KSV3_discontinuity_side, bool) override
    {
        if (p != nullptr)
            *p = KSV3_vec_3d(m_a + m_b * u, 0, u);
        if (first != nullptr)
            *first = KSV3_vec_3d(m_b, 0, 1);
        if (second != nullptr)
            *second = KSV3_vec_3d(0, 0, 0);
    }
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override
    {
        *u_type = KSV3_PARAMETRIC_BOUNDED;
        *u_lower = -10.0;
        *u_upper = 10.0;
        *v_type = KSV3_PARAMETRIC_PERIODIC;
        *v_lower = 0.0;
        *v_upper = 2 * pi;
    }
    KSV3_vec_3d spin_centre() const override { return {0, 0, 0}; }
    KSV3_dir_3d spin_direction() const override { return z_dir(); }
    KSV3_dir_3d x_axis() const override { return x_dir(); }
    KSV3_dir_3d y_axis() const override { return y_dir(); }

private:
    double m_a;
    double m_b;
};

struct spin {
    spin(KSV3_g3_globals* g, double a, double b) : geometry(g, nullptr, KSV3_GT_SPIN_SURFACE, nullptr)
    {
        geometry.set_cache(std::make_unique<linear_spin>(&geometry, a, b));
    }
    KSV3_geometry geometry;
};

void expect_near(const KSV3_vec_3d& a, const KSV3_vec_3d& b)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// A cylinder of radius 2 against geometry centred on its axis: the search
// stays on the meridian of the start, so v is kept and u is the height of
// the centre.
TEST(spn_3d_turning_point, CentredOnTheAxisKeepsTheMeridian)
{
    test_support::geometry_globals g;
    spin s(&g, 2.0, 0.0);
    const KSV3_spn_3d value(&s.geometry);
    const KSV3_pos_3d point(KSV3_vec_3d(0, 0, 5));
    const KSV3_sph_3d sphere(KSV3_vec_3d(0, 0, -4), 1.0);
    const struct {
        const KSV3_geo_3d* other;
        double u;
    } cases[] = {{&point, 5.0}, {&sphere, -4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        KSV3_value_help_point h1(&g, value);
        h1.set_uv_values(0.0, 0.7);
        KSV3_value_help_point h2(&g, *c.other);
        KSV3_value_help_point r1(&g, value);
        KSV3_value_help_point r2(&g, *c.other);
        ASSERT_TRUE(value.turning_point(&g, &h1, *c.other, &h2, &r1, &r2, nullptr, false, nullptr));
        double u = 0.0;
        double v = 0.0;
        r1.uv_parameters(&u, &v);
        EXPECT_NEAR(u, c.u, tol);
        EXPECT_EQ(v, 0.7);
    }
}

// A point off the axis goes to the general surface search: the nearest
// point of (3, 0, 1) on the cylinder is (2, 0, 1), at v = 0.
TEST(spn_3d_turning_point, OffTheAxisUsesTheSurfaceSearch)
{
    test_support::geometry_globals g;
    spin s(&g, 2.0, 0.0);
    const KSV3_spn_3d value(&s.geometry);
    const KSV3_pos_3d point(KSV3_vec_3d(3, 0, 1));
    KSV3_value_help_point h1(&g, value);
    h1.set_uv_values(0.5, 0.3);
    KSV3_value_help_point h2(&g, point);
    KSV3_value_help_point r1(&g, value);
    KSV3_value_help_point r2(&g, point);
    ASSERT_TRUE(value.turning_point(&g, &h1, point, &h2, &r1, &r2, nullptr, false, nullptr));
    expect_near(r1.vector(), KSV3_vec_3d(2, 0, 1));
}

// A coaxial circle of radius 5 at height 3, started at v = pi/2: the circle
// point in that meridian plane is (0, 5, 3), reached at u = 3.
TEST(spn_3d_turning_point, CoaxialCircleInTheMeridianPlane)
{
    test_support::geometry_globals g;
    spin s(&g, 2.0, 0.0);
    const KSV3_spn_3d value(&s.geometry);
    const KSV3_cir_3d circle(&g, KSV3_ray_3d(KSV3_vec_3d(0, 0, 3), z_dir()), 5.0);
    KSV3_value_help_point h1(&g, value);
    h1.set_uv_values(0.0, pi / 2);
    KSV3_value_help_point h2(&g, circle);
    h2.set_value(KSV3_vec_3d(1, 5, 3));
    KSV3_value_help_point r1(&g, value);
    KSV3_value_help_point r2(&g, circle);
    ASSERT_TRUE(value.turning_point(&g, &h1, circle, &h2, &r1, &r2, nullptr, false, nullptr));
    double u = 0.0;
    double v = 0.0;
    r1.uv_parameters(&u, &v);
    EXPECT_NEAR(u, 3.0, tol);
    EXPECT_EQ(v, pi / 2);
    expect_near(r2.vector(), KSV3_vec_3d(0, 5, 3));
}

// Against the coaxial cone r = 1 + u: in the same half-plane the meridians
// (2, 0, z) and (1 + u, 0, u) meet at u = 1; with the other's start more
// than a quarter turn away, its meridian is the opposite one, -(1 + u) = 2
// at u = -3.
TEST(spn_3d_turning_point, CoaxialSpinSearchesTheNearerHalfPlane)
{
    test_support::geometry_globals g;
    spin a(&g, 2.0, 0.0);
    spin b(&g, 1.0, 1.0);
    const KSV3_spn_3d mine(&a.geometry);
    const KSV3_spn_3d theirs(&b.geometry);
    const double v1 = 0.4;
    const struct {
        double v2;
        double u;
        double phi;
    } cases[] = {{v1 + 0.3, 1.0, v1}, {v1 + pi - 0.2, -3.0, v1 + pi}, {v1 - pi + 0.2, -3.0, v1 + pi}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v2);
        KSV3_value_help_point h1(&g, mine);
        h1.set_uv_values(0.0, v1);
        KSV3_value_help_point h2(&g, theirs);
        h2.set_uv_values(0.0, c.v2);
        KSV3_value_help_point r1(&g, mine);
        KSV3_value_help_point r2(&g, theirs);
        ASSERT_TRUE(mine.turning_point(&g, &h1, theirs, &h2, &r1, &r2, nullptr, false, nullptr));
        double u = 0.0;
        double v = 0.0;
        r1.uv_parameters(&u, &v);
        EXPECT_NEAR(u, c.u, tol);
        EXPECT_EQ(v, v1);
        r2.uv_parameters(&u, &v);
        EXPECT_NEAR(u, c.u, tol);
        EXPECT_NEAR(v, c.phi, tol);
        expect_near(r1.vector(), r2.vector());
    }
}

// The cylinder of radius 2 holds the coaxial circle of radius 2 at any
// height, not one of radius 3 (distance 1 recorded), nor a circle about
// another axis.
TEST(spn_3d_turning_point, CoincidenceWithACircle)
{
    test_support::geometry_globals g;
    spin s(&g, 2.0, 0.0);
    const KSV3_spn_3d value(&s.geometry);
    KSV3_value_help_point help(&g, value);
    help.set_uv_values(0.0, 1.0);
    EXPECT_TRUE(value.coincident(&g, KSV3_cir_3d(&g, KSV3_ray_3d(KSV3_vec_3d(0, 0, 7), z_dir()), 2.0), &help,
                                 KSV3_current_accuracy(), nullptr));
    expect_near(help.vector(), KSV3_vec_3d(2 * std::cos(1.0), 2 * std::sin(1.0), 7));

    KSV3_residual residual;
    help.set_uv_values(0.0, 1.0);
    EXPECT_FALSE(value.coincident(&g, KSV3_cir_3d(&g, KSV3_ray_3d(KSV3_vec_3d(0, 0, 7), z_dir()), 3.0), &help,
                                  KSV3_current_accuracy(), &residual));
    ASSERT_EQ(residual.linear_state(), KSV3_RESIDUAL_HELD);
    EXPECT_NEAR(residual.linear(), 1.0, tol);

    const KSV3_cir_3d across(&g, KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), x_dir()), 2.0);
    help.set_uv_values(0.0, 1.0);
    EXPECT_FALSE(value.coincident(&g, across, &help, KSV3_current_accuracy(), nullptr));
    KSV3_residual measured;
    help.set_uv_values(0.0, 1.0);
    EXPECT_FALSE(value.coincident(&g, across, &help, KSV3_current_accuracy(), &measured));
    EXPECT_EQ(measured.linear_state(), KSV3_RESIDUAL_HELD);
}

} // namespace
