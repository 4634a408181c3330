#include "closed_form_curve.h"
#include "geometry_host_fixture.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_component.h"
#include "test_help_point.h"

#include <cmath>

namespace {

using test_support::bound_curve;
using test_support::parameter_help;

// The parabola (t, t², 0) over [-2, 2]: its distance to the line y = -1,
// z = 0 and to the plane y = -1 is stationary only at t = 0.
void parabola(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(t, t * t, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, 2 * t, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 2, 0);
}

struct seeding_fixture : test_support::geometry_host_fixture {
    bound_curve curve{&globals, KSV3_GT_PARAMETRIC_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -2.0, 2.0};
};

TEST_F(seeding_fixture, CurveAgainstALineOrPlaneFindsTheTurningPointWhicheverComesFirst)
{
    auto line = on(host.add_line({0, -1, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto cylinder = on(host.add_cylinder({0, -1, 0}, {1, 0, 0}, 0.5), KSV3_GT_CYLINDER);
    auto plane = on(host.add_plane({0, -1, 0}, {0, 1, 0}), KSV3_GT_PLANE);
    for (const KSV3_geometry* other : {line.get(), cylinder.get(), plane.get()}) {
        SCOPED_TRACE(other->type());
        parameter_help on_curve;
        on_curve.t = 7.0;
        parameter_help on_other;
        ASSERT_TRUE(curve.geometry.find_parametric_help_point(KSV3_ALIAS_WHOLE, *other, KSV3_ALIAS_WHOLE, &on_curve,
                                                              &on_other));
        EXPECT_NEAR(on_curve.t, 0.0, 1e-8);
        // Passed the other way round the search still runs on the curve.
        parameter_help swapped;
        swapped.t = 7.0;
        ASSERT_TRUE(
            other->find_parametric_help_point(KSV3_ALIAS_WHOLE, curve.geometry, KSV3_ALIAS_WHOLE, &on_other, &swapped));
        EXPECT_NEAR(swapped.t, 0.0, 1e-8);
    }
}

TEST_F(seeding_fixture, CurveAgainstAPointOrSphereFindsOnlyTheEnds)
{
    auto end_point = on(host.add_point({2, 4, 0}), KSV3_GT_POINT);
    auto start_sphere = on(host.add_sphere({-2, 4, 0}, 1.0), KSV3_GT_SPHERE);
    auto middle = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    parameter_help h;
    parameter_help other;
    ASSERT_TRUE(curve.geometry.find_parametric_help_point(KSV3_ALIAS_WHOLE, *end_point, KSV3_ALIAS_WHOLE, &h, &other));
    EXPECT_EQ(h.t, 2.0);
    ASSERT_TRUE(
        curve.geometry.find_parametric_help_point(KSV3_ALIAS_WHOLE, *start_sphere, KSV3_ALIAS_WHOLE, &h, &other));
    EXPECT_EQ(h.t, -2.0);
    h.t = 5.0;
    EXPECT_FALSE(curve.geometry.find_parametric_help_point(KSV3_ALIAS_WHOLE, *middle, KSV3_ALIAS_WHOLE, &h, &other));
    EXPECT_EQ(h.t, 5.0);
}

TEST_F(seeding_fixture, TwoParametricGeometriesAndUnseededPairsAreRefused)
{
    bound_curve second{&globals, KSV3_GT_SPLINE_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -1.0, 1.0};
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    parameter_help a;
    parameter_help b;
    EXPECT_FALSE(
        curve.geometry.find_parametric_help_point(KSV3_ALIAS_WHOLE, second.geometry, KSV3_ALIAS_WHOLE, &a, &b));
    EXPECT_FALSE(curve.geometry.find_parametric_help_point(KSV3_ALIAS_WHOLE, *circle, KSV3_ALIAS_WHOLE, &a, &b));
}

// Two planar spline curves: their planes compare for component 129, their
// control points for the curve components; any other component is refused
// with the linear residual misaligned.
TEST_F(seeding_fixture, SplineCoincidenceByComponent)
{
    bound_curve a{&globals, KSV3_GT_SPLINE_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -1.0, 1.0};
    bound_curve b{&globals, KSV3_GT_SPLINE_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -1.0, 1.0};
    // Both data put their plane through (1, 2, 3) normal to z.
    KSV3_residual residual;
    EXPECT_TRUE(a.geometry.coincident_spline(b.geometry, KSV3_g_comp{129}, &residual));
    EXPECT_EQ(residual.angular(), 0.0);
    EXPECT_EQ(residual.linear(), 0.0);
    // Moving b along its normal keeps the planes parallel but apart by 0.5.
    KSV3_transform_3d lift;
    lift.set_translation(KSV3_vec_3d(0, 0, 0.5));
    b.geometry.set_transform(lift);
    KSV3_residual apart;
    EXPECT_FALSE(a.geometry.coincident_spline(b.geometry, KSV3_g_comp{129}, &apart));
    EXPECT_EQ(apart.angular(), 0.0);
    EXPECT_NEAR(apart.linear(), 0.5, 1e-12);

    KSV3_residual unknown;
    EXPECT_FALSE(a.geometry.coincident_spline(b.geometry, KSV3_g_comp{4}, &unknown));
    EXPECT_EQ(unknown.linear_state(), KSV3_RESIDUAL_MISALIGNED);
}

} // namespace
