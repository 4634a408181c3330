#include "solid/geometry/spn_3d.h"

#include "geometry_test_globals.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geo_3d_dispatch.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/graph/help_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double tol = 1e-12;

void expect_near(const KSV3_vec_3d& a, const KSV3_vec_3d& b)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The profile (2, 0, u) turned about the z axis through the origin:
// P(u, v) = (2 cos v, 2 sin v, u), a cylinder of radius 2 as a spin surface.
class cylinder_spin : public KSV3_base_geom_data {
public:
    explicit cylinder_spin(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu,
                      KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side, KSV3_discontinuity_side, bool,
                      bool) override
    {
        const double c = std::cos(v);
        const double s = std::sin(v);
        if (p != nullptr)
            *p = KSV3_vec_3d(2 * c, 2 * s, u);
        if (pu != nullptr)
            *pu = KSV3_vec_3d(0, 0, 1);
        if (pv != nullptr)
            *pv = KSV3_vec_3d(-2 * s, 2 * c, 0);
        if (puu != nullptr)
            *puu = KSV3_vec_3d(0, 0, 0);
        if (puv != nullptr)
            *puv = KSV3_vec_3d(0, 0, 0);
        if (pvv != nullptr)
            *pvv = KSV3_vec_3d(-2 * c, -2 * s, 0);
    }
    KSV3_vec_3d spin_centre() const override { return {0, 0, 0}; }
    KSV3_dir_3d spin_direction() const override { return z_dir(); }
    KSV3_dir_3d x_axis() const override { return x_dir(); }
    KSV3_dir_3d y_axis() const override { return y_dir(); }
};

struct spin {
    explicit spin(KSV3_g3_globals* g, std::int32_t type) : geometry(g, nullptr, type, nullptr)
    {
        geometry.set_cache(std::make_unique<cylinder_spin>(&geometry));
    }
    KSV3_geometry geometry;
};

TEST(spn_3d, FrameFromTheGeometryAndAngleOfAPoint)
{
    test_support::geometry_globals g;
    spin s(&g, KSV3_GT_SPIN_SURFACE);
    const KSV3_spn_3d value(&s.geometry);
    EXPECT_EQ(value.type(), KSV3_GT_SPIN_SURFACE);
    EXPECT_EQ(value.spn(), &value);
    expect_near(*value.vec(), KSV3_vec_3d(0, 0, 0));
    expect_near(value.dir()->vec_3d(), KSV3_vec_3d(0, 0, 1));
    EXPECT_NEAR(value.v_param_of_point(&g, KSV3_vec_3d(0, 3, 5)), std::numbers::pi / 2, tol);
    EXPECT_NEAR(value.v_param_of_point(&g, KSV3_vec_3d(1, -1, 0)), 7 * std::numbers::pi / 4, tol);
    EXPECT_EQ(value.v_param_of_point(&g, KSV3_vec_3d(0, 0, 9)), 0.0);
    const KSV3_sps_3d spline(&s.geometry);
    EXPECT_EQ(spline.type(), KSV3_GT_SPIN_SPLINE_SURFACE);
    EXPECT_EQ(spline.sps(), &spline);
}

// Measured from x = y_geometry, y = -x_geometry, the angle v is the
// geometry's angle v - pi/2.
TEST(spn_3d, AngleIsMeasuredInTheValueFrame)
{
    test_support::geometry_globals g;
    spin s(&g, KSV3_GT_SPIN_SURFACE);
    const KSV3_spn_3d turned(&s.geometry, y_dir(), -x_dir());
    KSV3_vec_3d p;
    turned.uv_evaluator(&g, 0.5, 0.0, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER);
    expect_near(p, KSV3_vec_3d(0, 2, 0.5));
}

// At (u, v) = (1, 0): tu = z, tv = y, n = tu x tv = -x; n(v) = -(cos v, sin v, 0)
// and tv(v) = (-sin v, cos v, 0), so dn/dv = -y and dtv/dv = -x; nothing
// changes along u.
TEST(spn_3d, SolverGeometryGivesTheSpinFrameDerivatives)
{
    test_support::geometry_globals g;
    for (std::int32_t type : {KSV3_GT_SPIN_SURFACE, KSV3_GT_SPIN_SPLINE_SURFACE}) {
        SCOPED_TRACE(type);
        spin s(&g, type);
        KSV3_dir_3d tu, tv, n;
        KSV3_vec_3d tu_u, tu_v, tv_u, tv_v, n_u, n_v;
        ASSERT_TRUE(s.geometry.parasurf_derivatives(KSV3_2_parameters(1.0, 0.0, KSV3_DS_UPPER, KSV3_DS_UPPER), &tu,
                                                    &tu_u, &tu_v, &tv, &tv_u, &tv_v, &n, &n_u, &n_v));
        expect_near(tu.vec_3d(), KSV3_vec_3d(0, 0, 1));
        expect_near(tv.vec_3d(), KSV3_vec_3d(0, 1, 0));
        expect_near(n.vec_3d(), KSV3_vec_3d(-1, 0, 0));
        expect_near(tu_u, KSV3_vec_3d(0, 0, 0));
        expect_near(tu_v, KSV3_vec_3d(0, 0, 0));
        expect_near(tv_u, KSV3_vec_3d(0, 0, 0));
        expect_near(tv_v, KSV3_vec_3d(-1, 0, 0));
        expect_near(n_u, KSV3_vec_3d(0, 0, 0));
        expect_near(n_v, KSV3_vec_3d(0, -1, 0));
    }
}

// The profile (1 + u, 0, u), u in [0, 3], turned about the z axis: a cone
// whose distance from the axis is 1 + u at height u.
class cone_spin : public KSV3_base_geom_data {
public:
    explicit cone_spin(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    void spin_evaluator(double u, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d*,
                        KSV3_discontinuity_side, bool) override
    {
        if (p != nullptr)
            *p = KSV3_vec_3d(1 + u, 0, u);
        if (first != nullptr)
            *first = KSV3_vec_3d(1, 0, 1);
        if (second != nullptr)
            *second = KSV3_vec_3d(0, 0, 0);
    }
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                      KSV3_vec_3d*, KSV3_discontinuity_side, KSV3_discontinuity_side, bool, bool) override
    {
        if (p != nullptr)
            *p = KSV3_vec_3d((1 + u) * std::cos(v), (1 + u) * std::sin(v), u);
    }
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override
    {
        *u_type = KSV3_PARAMETRIC_BOUNDED;
        *u_lower = 0.0;
        *u_upper = 3.0;
        *v_type = KSV3_PARAMETRIC_PERIODIC;
        *v_lower = 0.0;
        *v_upper = 2 * std::numbers::pi;
    }
    KSV3_vec_3d spin_special_point(bool) override { return special; }
    KSV3_vec_3d spin_centre() const override { return {0, 0, 0}; }
    KSV3_dir_3d spin_direction() const override { return z_dir(); }
    KSV3_dir_3d x_axis() const override { return x_dir(); }
    KSV3_dir_3d y_axis() const override { return y_dir(); }

    KSV3_vec_3d special{3, 0, 1};
};

struct cone {
    explicit cone(KSV3_g3_globals* g) : geometry(g, nullptr, KSV3_GT_SPIN_SURFACE, nullptr)
    {
        auto owned = std::make_unique<cone_spin>(&geometry);
        data = owned.get();
        geometry.set_cache(std::move(owned));
    }
    KSV3_geometry geometry;
    cone_spin* data = nullptr;
};

// A surface help point whose position is the surface's point at its (u, v).
class surface_help : public KSV3_help_point {
public:
    explicit surface_help(const KSV3_spn_3d& surface) : KSV3_help_point(nullptr), m_surface(surface) {}
    void uv_parameters(double* pu, double* pv) const override
    {
        *pu = u;
        *pv = v;
    }
    void set_uv_values(double pu, double pv) override
    {
        u = pu;
        v = pv;
    }
    KSV3_vec_3d vector() const override
    {
        KSV3_vec_3d p;
        m_surface.uv_evaluator(nullptr, u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER,
                               KSV3_DS_UPPER);
        return p;
    }
    double u = 0.0;
    double v = 0.0;

private:
    const KSV3_spn_3d& m_surface;
};

TEST(spn_3d, ProfileParameterAtARadius)
{
    test_support::geometry_globals g;
    cone c(&g);
    const KSV3_spn_3d value(&c.geometry);
    double u = -1.0;
    ASSERT_TRUE(value.find_param_at_radius(&g, 0.2, 2.5, &u));
    EXPECT_NEAR(u, 1.5, 1e-9);
    // Radius 0.5 would need u = -0.5, outside the profile.
    EXPECT_FALSE(value.find_param_at_radius(&g, 0.2, 0.5, &u));
}

// The plane z = 2 cuts the circle of radius 3 about (0, 0, 2) at u = 2.
TEST(spn_3d, PlaneAcrossTheAxisCutsACircle)
{
    test_support::geometry_globals g;
    cone c(&g);
    const KSV3_spn_3d value(&c.geometry);
    surface_help help(value);
    help.u = 0.5;
    help.v = 1.0;
    KSV3_cir_3d circle;
    ASSERT_TRUE(value.intersect_parallel_pla(&g, KSV3_pla_3d(KSV3_vec_3d(5, 5, 2), z_dir()), &help, &circle,
                                             KSV3_current_accuracy()));
    EXPECT_NEAR(help.u, 2.0, 1e-9);
    EXPECT_EQ(help.v, 1.0);
    expect_near(*circle.vec(), KSV3_vec_3d(0, 0, 2));
    EXPECT_NEAR(circle.radius(), 3.0, 1e-9);
    // A plane along the axis is refused and nothing changes.
    KSV3_cir_3d untouched;
    EXPECT_FALSE(value.intersect_parallel_pla(&g, KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), x_dir()), &help, &untouched,
                                              KSV3_current_accuracy()));
    EXPECT_NEAR(help.u, 2.0, 1e-9);
}

// Coaxial spins coincide when the special points lie at one distance from
// the axis and one height, whatever their profiles.
TEST(spn_3d, CoincidenceBySpecialPoints)
{
    test_support::geometry_globals g;
    cone a(&g);
    cone b(&g);
    b.data->special = KSV3_vec_3d(0, -3, 1);
    EXPECT_TRUE(KSV3_spn_3d(&a.geometry).coincident(&g, KSV3_spn_3d(&b.geometry), KSV3_current_accuracy(), nullptr));
    b.data->special = KSV3_vec_3d(0, -3, 1.5);
    EXPECT_FALSE(KSV3_spn_3d(&a.geometry).coincident(&g, KSV3_spn_3d(&b.geometry), KSV3_current_accuracy(), nullptr));
    b.data->special = KSV3_vec_3d(0, -2, 1);
    EXPECT_FALSE(KSV3_spn_3d(&a.geometry).coincident(&g, KSV3_spn_3d(&b.geometry), KSV3_current_accuracy(), nullptr));
}

// The value factory copies spin values with their kind, frame and geometry.
TEST(spn_3d, FactoryCopiesSpinValues)
{
    test_support::geometry_globals g;
    spin s(&g, KSV3_GT_SPIN_SPLINE_SURFACE);
    const KSV3_sps_3d value(&s.geometry, y_dir(), -x_dir());
    const std::unique_ptr<KSV3_geo_3d> copy(KSV3_new_geo_3d(value));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->sps(), nullptr);
    EXPECT_EQ(copy->geometry(), &s.geometry);
    KSV3_vec_3d p;
    copy->uv_evaluator(&g, 0.5, 0.0, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER);
    expect_near(p, KSV3_vec_3d(0, 2, 0.5));
}

// Values made from a solver geometry are of the class of its type and read
// that geometry.
TEST(spn_3d, FactoryMakesFreeformValuesFromTheGeometry)
{
    test_support::geometry_globals g;
    for (std::int32_t type :
         {KSV3_GT_SPLINE_CURVE, KSV3_GT_SWEEP_SURFACE, KSV3_GT_SPIN_SURFACE, KSV3_GT_PARAMETRIC_SURFACE,
          KSV3_GT_SPLINE_SURFACE, KSV3_GT_SWEEP_SPLINE_SURFACE, KSV3_GT_SPIN_SPLINE_SURFACE}) {
        SCOPED_TRACE(type);
        spin s(&g, type);
        const std::unique_ptr<KSV3_geo_3d> value = KSV3_new_geo_3d(s.geometry, KSV3_ALIAS_WHOLE);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->type(), type);
        EXPECT_EQ(value->geometry(), &s.geometry);
    }
}

} // namespace
