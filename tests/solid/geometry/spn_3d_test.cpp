#include "solid/geometry/spn_3d.h"

#include "geometry_test_globals.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/parameters.h"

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

} // namespace
