#include "solid/geometry/par_3d.h"

#include "closed_form_curve.h"
#include "geometry_test_globals.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/ray_3d.h"
#include "test_help_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using test_support::bound_curve;
using test_support::closed_form_data;
using test_support::curve_fn;

// The helix (2 cos t, 2 sin t, t/2).
void helix(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(2 * std::cos(t), 2 * std::sin(t), 0.5 * t);
    if (first != nullptr)
        *first = KSV3_vec_3d(-2 * std::sin(t), 2 * std::cos(t), 0.5);
    if (second != nullptr)
        *second = KSV3_vec_3d(-2 * std::cos(t), -2 * std::sin(t), 0);
}

// The straight segment from A = (1, 1, 0) to B = (4, 5, 0) for t in [0, 1].
void segment(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(1 + 3 * t, 1 + 4 * t, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(3, 4, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 0, 0);
}

// The parabola (t, t², 0).
void parabola(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(t, t * t, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, 2 * t, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 2, 0);
}

// Out along x and back for t in [0, 2]: straight, but its ends coincide.
void there_and_back(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    const double s = t < 1 ? 1.0 : -1.0;
    if (p != nullptr)
        *p = KSV3_vec_3d(1 - std::fabs(1 - t), 0, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(s, 0, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 0, 0);
}

void expect_vec(const KSV3_vec_3d& got, const KSV3_vec_3d& want, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

TEST(par_3d, EvaluatesThroughItsSolverGeometry)
{
    test_support::geometry_globals g;
    bound_curve curve(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, -3.0, 1.0);
    const KSV3_par_3d value(&curve.geometry);
    EXPECT_EQ(value.type(), KSV3_GT_PARAMETRIC_CURVE);
    EXPECT_EQ(value.geometry(), &curve.geometry);
    EXPECT_EQ(value.par(), &value);
    for (double t : {-2.5, 0.0, 0.7}) {
        KSV3_vec_3d p;
        KSV3_vec_3d d1;
        KSV3_vec_3d d2;
        value.curve_evaluator(&g, t, &p, &d1, &d2, nullptr, KSV3_DS_NO_DISCONTINUITY);
        expect_vec(p, {2 * std::cos(t), 2 * std::sin(t), 0.5 * t});
        expect_vec(d1, {-2 * std::sin(t), 2 * std::cos(t), 0.5});
        expect_vec(d2, {-2 * std::cos(t), -2 * std::sin(t), 0});
        test_support::parameter_help help;
        help.t = t;
        KSV3_vec_3d tangent;
        ASSERT_TRUE(value.curve_tangent(&g, &tangent, &help));
        expect_vec(tangent, d1);
    }
    double lower = 0.0;
    double upper = 0.0;
    EXPECT_EQ(value.parametric_limits(&lower, &upper), KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(lower, -3.0);
    EXPECT_EQ(upper, 1.0);
    // The range 4 is the largest of 4, |-3| and |1|.
    EXPECT_DOUBLE_EQ(value.parametric_accuracy(), 4 * 2.220446049250313e-15);
}

TEST(par_3d, ShowsItsPlaneOnlyForKindsThatLieInOne)
{
    test_support::geometry_globals g;
    bound_curve space_curve(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    bound_curve flat_spline(&g, KSV3_GT_SPLINE_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    flat_spline.geometry.set_type_planar(true);
    bound_curve cone(&g, KSV3_GT_CONE, helix, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    const KSV3_pos_3d point(7, 8, 9);

    const KSV3_par_3d non_planar(&space_curve.geometry);
    EXPECT_EQ(non_planar.vec(), nullptr);
    EXPECT_EQ(non_planar.pla(), nullptr);
    EXPECT_EQ(non_planar.dir(), nullptr);
    KSV3_vec_3d near_this;
    KSV3_vec_3d near_other;
    EXPECT_FALSE(non_planar.near_point(&g, &near_this, &near_other, point, false));

    struct row {
        KSV3_geometry* geometry;
        KSV3_vec_3d point;
        KSV3_vec_3d normal;
    } rows[] = {
        {&flat_spline.geometry, {1, 2, 3}, {0, 0, 1}},
        {&cone.geometry, {4, 5, 6}, {0, 1, 0}},
    };
    for (const row& r : rows) {
        const KSV3_par_3d value(r.geometry);
        ASSERT_NE(value.pla(), nullptr);
        expect_vec(*value.vec(), r.point);
        expect_vec(value.dir()->vec_3d(), r.normal);
        // The near point of (7, 8, 9) is its foot on the plane.
        ASSERT_TRUE(value.near_point(&g, &near_this, &near_other, point, false));
        const double offset = (KSV3_vec_3d(7, 8, 9) - r.point).x * r.normal.x +
                              (KSV3_vec_3d(7, 8, 9) - r.point).y * r.normal.y +
                              (KSV3_vec_3d(7, 8, 9) - r.point).z * r.normal.z;
        expect_vec(near_this, KSV3_vec_3d(7, 8, 9) - offset * r.normal);
        expect_vec(near_other, {7, 8, 9});
    }

    // Unbound, the plane given shows.
    const KSV3_par_3d unbound(KSV3_pla_3d({1, 0, 0}, x_dir()));
    ASSERT_NE(unbound.pla(), nullptr);
    expect_vec(*unbound.vec(), {1, 0, 0});
}

TEST(par_3d, CopiesKeepThePlaneOnlyWhereTheBoundKindHasOne)
{
    test_support::geometry_globals g;
    bound_curve space_curve(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    KSV3_par_3d source(KSV3_pla_3d({1, 2, 3}, z_dir()));
    source.set_geometry(&space_curve.geometry);

    KSV3_par_3d copy(source);
    EXPECT_EQ(copy.geometry(), &space_curve.geometry);
    copy.set_geometry(nullptr);
    ASSERT_NE(copy.vec(), nullptr);
    EXPECT_TRUE(std::isnan(copy.vec()->x)) << "the copy took the plane of a non-planar curve";

    // Assignment takes the plane whatever the kind.
    KSV3_par_3d assigned;
    assigned = source;
    assigned.set_geometry(nullptr);
    expect_vec(*assigned.vec(), {1, 2, 3});

    // An unbound source passes its plane on.
    source.set_geometry(nullptr);
    const KSV3_par_3d unbound_copy(source);
    expect_vec(*unbound_copy.vec(), {1, 2, 3});
}

TEST(par_3d, StraddlesTheJoinOnlyOfPeriodicCurves)
{
    test_support::geometry_globals g;
    bound_curve periodic(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_PERIODIC, 0.0, 2 * M_PI);
    bound_curve bounded(&g, KSV3_GT_PARAMETRIC_CURVE, helix, KSV3_PARAMETRIC_BOUNDED, 0.0, 2 * M_PI);
    struct row {
        bound_curve* curve;
        double t1, t2;
        bool straddles;
    } rows[] = {
        {&periodic, 0.1, 6.0, true},  {&periodic, 6.0, 0.1, true},
        {&periodic, 0.1, 3.0, false}, {&periodic, 1.0, 1.0 + M_PI - 1e-9, false},
        {&bounded, 0.1, 6.0, false},  {&bounded, 0.0, 2 * M_PI, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(KSV3_par_3d(&r.curve->geometry).straddles_join(r.t1, r.t2), r.straddles) << r.t1 << " " << r.t2;
}

TEST(par_3d, FindsStraightSegments)
{
    test_support::geometry_globals g;
    bound_curve straight(&g, KSV3_GT_PARAMETRIC_CURVE, segment, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    KSV3_ray_3d line;
    KSV3_vec_3d start;
    KSV3_vec_3d end;
    ASSERT_TRUE(KSV3_par_3d(&straight.geometry).linear(&g, &line, &start, &end));
    expect_vec(start, {1, 1, 0});
    expect_vec(end, {4, 5, 0});
    expect_vec(line.point(), {1, 1, 0});
    expect_vec(line.dir()->vec_3d(), {-0.6, -0.8, 0}); // from the upper end towards the lower

    bound_curve curved(&g, KSV3_GT_PARAMETRIC_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -1.0, 1.0);
    bound_curve closed(&g, KSV3_GT_PARAMETRIC_CURVE, there_and_back, KSV3_PARAMETRIC_BOUNDED, 0.0, 2.0);
    bound_curve periodic(&g, KSV3_GT_PARAMETRIC_CURVE, segment, KSV3_PARAMETRIC_PERIODIC, 0.0, 1.0);
    bound_curve jointed(&g, KSV3_GT_PARAMETRIC_CURVE, segment, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    jointed.add_discontinuity(0.5);
    for (bound_curve* curve : {&curved, &closed, &periodic, &jointed})
        EXPECT_FALSE(KSV3_par_3d(&curve->geometry).linear(&g, nullptr, &start, &end));
    // The closed curve's ends are written before it is turned down.
    KSV3_par_3d(&closed.geometry).linear(&g, nullptr, &start, &end);
    expect_vec(start, {0, 0, 0});
    expect_vec(end, {0, 0, 0});
}

TEST(par_3d, StopsStepsAtDiscontinuitiesOfKindsThatHaveThem)
{
    test_support::geometry_globals g;
    bound_curve jointed(&g, KSV3_GT_PARAMETRIC_CURVE, segment, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    jointed.add_discontinuity(0.5);
    const KSV3_par_3d value(&jointed.geometry);
    int index = -5;
    EXPECT_TRUE(value.discontinuity_at_parameter(0.5, &index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(value.discontinuity_at_parameter(0.3, &index));
    // From 0.3 a step of 0.4 reaches the joint at 0.5 half way.
    EXPECT_NEAR(value.parametric_step_factor(0.3, 0.4, KSV3_DS_NO_DISCONTINUITY, &index), 0.5, 1e-12);
    EXPECT_EQ(value.parametric_step_factor(0.1, 0.2, KSV3_DS_NO_DISCONTINUITY, nullptr), 2.0);

    // A circle cannot have discontinuities, whatever its data hold; nor can
    // an unbound value or one whose data hold none.
    bound_curve circle(&g, KSV3_GT_CIRCLE, segment, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    circle.add_discontinuity(0.5);
    bound_curve smooth(&g, KSV3_GT_PARAMETRIC_CURVE, segment, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    for (const KSV3_par_3d& other : {KSV3_par_3d(&circle.geometry), KSV3_par_3d(), KSV3_par_3d(&smooth.geometry)}) {
        EXPECT_FALSE(other.discontinuity_at_parameter(0.5, &index));
        EXPECT_EQ(other.parametric_step_factor(0.3, 0.4, KSV3_DS_NO_DISCONTINUITY, &index), 2.0);
    }
}

// The surface is P(u, v) = (cos u, sin u, v²), u periodic on [0, 2π), v in [-1, 3].
TEST(par_3d, IsoParameterCurvesRunAlongOneSurfaceParameter)
{
    test_support::geometry_globals g;
    bound_curve surface(&g, KSV3_GT_PARAMETRIC_SURFACE, segment, KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    KSV3_iso_par_3d along_v(&surface.geometry, KSV3_1_parameter(0.0, KSV3_DS_UPPER), false);
    along_v.set_iso_parameter(0.4, KSV3_DS_NO_DISCONTINUITY);
    KSV3_iso_par_3d along_u(&surface.geometry, KSV3_1_parameter(1.5, KSV3_DS_UPPER), true);
    EXPECT_EQ(along_v.type(), KSV3_GT_ISO_PARAMETER_CURVE);
    EXPECT_EQ(along_v.fixed_parameter().parameter(), 0.4);
    EXPECT_EQ(along_v.fixed_parameter().side(), KSV3_DS_NO_DISCONTINUITY);

    const double t = 1.2;
    KSV3_vec_3d p;
    KSV3_vec_3d d1;
    KSV3_vec_3d d2;
    KSV3_vec_3d d3;
    along_v.curve_evaluator(&g, t, &p, &d1, &d2, &d3, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, {std::cos(0.4), std::sin(0.4), t * t});
    expect_vec(d1, {0, 0, 2 * t});
    expect_vec(d2, {0, 0, 2});
    expect_vec(d3, {0, 0, 0}, 1e-6);
    along_u.curve_evaluator(&g, t, &p, &d1, &d2, &d3, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, {std::cos(t), std::sin(t), 2.25});
    expect_vec(d1, {-std::sin(t), std::cos(t), 0});
    expect_vec(d2, {-std::cos(t), -std::sin(t), 0});
    expect_vec(d3, {std::sin(t), -std::cos(t), 0}, 1e-3);

    double lower = 0.0;
    double upper = 0.0;
    EXPECT_EQ(along_v.parametric_limits(&lower, &upper), KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(lower, -1.0);
    EXPECT_EQ(upper, 3.0);
    EXPECT_EQ(along_u.parametric_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(upper, 2 * M_PI);

    // The surface's u discontinuities limit steps along u only.
    const double joints[] = {1.0, 4.0};
    surface.data->m_discons = std::make_unique<KSV3_discontinuity_data>(&surface.geometry, KSV3_PARAMETRIC_PERIODIC, 2,
                                                                        joints, 2 * M_PI, 0.0, 1e-12);
    int index = -1;
    EXPECT_TRUE(along_u.discontinuity_at_parameter(1.0, &index));
    EXPECT_NEAR(along_u.parametric_step_factor(0.5, 1.0, KSV3_DS_NO_DISCONTINUITY, &index), 0.5, 1e-12);
    EXPECT_FALSE(along_v.discontinuity_at_parameter(1.0, &index));
    EXPECT_EQ(along_v.parametric_step_factor(0.5, 1.0, KSV3_DS_NO_DISCONTINUITY, &index), 2.0);
}

} // namespace
