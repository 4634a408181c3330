#include "solid/geometry/sur_3d.h"

#include "closed_form_curve.h"
#include "geometry_test_globals.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/nr_data.h"
#include "test_help_point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test_support::bound_curve;
using test_support::parameter_help;

// The surface of the closed-form data, P(u, v) = (cos u, sin u, v²), u
// periodic over [0, 2 pi), v bounded in [-1, 3]: a tube of radius 1 about z
// from z = 0 to z = 9.
class tube : public KSV3_sur_3d {
public:
    explicit tube(KSV3_geometry* geometry) : KSV3_sur_3d(geometry) {}
    void uv_evaluator(KSV3_g3_globals*, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                      KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side) const override
    {
        geometry()->uv_evaluator(u, v, p, pu, pv, puu, puv, pvv, u_side, v_side, true, true);
    }
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) const override
    {
        geometry()->cache()->uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
    }
};

void nothing(double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*) {}

TEST(sur_3d_boundary, PointsBeyondTheEdgeTurnOnIt)
{
    test_support::geometry_globals g;
    bound_curve data(&g, KSV3_GT_PARAMETRIC_SURFACE, nothing, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    const tube surface(&data.geometry);
    // Above the top edge (z = 9): its nearest point is (1, 0, 9) at v = 3.
    const KSV3_pos_3d above(3, 0, 12);
    parameter_help start;
    start.on_surface = true;
    start.u = 0.2;
    start.v = 2.5;
    parameter_help other_start;
    parameter_help on_surface;
    parameter_help on_point;
    KSV3_nr_info info;
    info.report_bound_stop = true;
    ASSERT_TRUE(surface.boundary_turning_point(&g, &start, above, &other_start, &on_surface, &on_point, &info));
    EXPECT_EQ(info.status, 10);
    EXPECT_NEAR(std::remainder(on_surface.u, 2 * M_PI), 0.0, 1e-9);
    EXPECT_NEAR(on_surface.v, 3.0, 1e-12);
    EXPECT_NEAR(on_point.position.x, 3.0, 1e-12);
    EXPECT_NEAR(on_point.position.z, 12.0, 1e-12);

    // Through the surface's own turning point, when bound results are asked for.
    KSV3_nr_info asked;
    asked.report_bound_stop = true;
    on_surface.v = 0.0;
    ASSERT_TRUE(surface.turning_point(&g, &start, above, &other_start, &on_surface, &on_point, &asked, false, nullptr));
    EXPECT_NEAR(on_surface.v, 3.0, 1e-12);
    KSV3_nr_info not_asked;
    EXPECT_FALSE(
        surface.turning_point(&g, &start, above, &other_start, &on_surface, &on_point, &not_asked, false, nullptr));
}

} // namespace
