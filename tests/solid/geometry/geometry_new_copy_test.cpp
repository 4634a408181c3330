#include "solid/geometry/geometry.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/guarded_evaluators.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/internal_parametric.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using test_support::expect_vec;

struct new_copy_fixture : test_support::geometry_host_fixture {};

KSV3_transform_3d translation(double x, double y, double z)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(x, y, z));
    return t;
}

TEST_F(new_copy_fixture, KindsThatCanBeCopied)
{
    for (int type = 0; type < 32; ++type) {
        const bool expected = type <= 8 || type == 18 || type == 20 || type == 21 || type == 22;
        EXPECT_EQ(KSV3_geometry::can_make_new_copy(static_cast<KSV3_geometry_type>(type)), expected) << type;
    }
}

// A cylinder about the z axis through (1, 2, 3) of radius 2, copied under
// each alias.
TEST_F(new_copy_fixture, NewCopyOfACylinderUnderEachAlias)
{
    auto cylinder = on(host.add_cylinder({1, 2, 3}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);

    const auto plane = cylinder->make_new_copy(nullptr, KSV3_ALIAS_PLANE);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->type(), KSV3_GT_PLANE);
    EXPECT_NEAR(std::fabs(plane->direction().vec_3d().z), 1.0, 1e-12);
    EXPECT_NEAR(plane->value().z, 3.0, 1e-12);

    const auto axis = cylinder->make_new_copy(nullptr, KSV3_ALIAS_CENTRE);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->type(), KSV3_GT_LINE);
    EXPECT_NEAR(length(cross(axis->value() - KSV3_vec_3d(1, 2, 3), KSV3_vec_3d(0, 0, 1))), 0.0, 1e-12);

    const KSV3_transform_3d shift = translation(1, 0, 0);
    const auto moved = cylinder->make_new_copy(&shift, KSV3_ALIAS_WHOLE);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->type(), KSV3_GT_CYLINDER);
    EXPECT_NEAR(moved->radius(), 2.0, 1e-12);
    EXPECT_NEAR(length(cross(moved->value() - KSV3_vec_3d(2, 2, 3), KSV3_vec_3d(0, 0, 1))), 0.0, 1e-12);
    // The original stays where it was.
    EXPECT_NEAR(length(cross(cylinder->value() - KSV3_vec_3d(1, 2, 3), KSV3_vec_3d(0, 0, 1))), 0.0, 1e-12);
}

TEST_F(new_copy_fixture, NewCopyOfPointsPatternsAndUncopiableKinds)
{
    auto sphere = on(host.add_sphere({4, 5, 6}, 1), KSV3_GT_SPHERE);
    const auto centre = sphere->make_new_copy(nullptr, KSV3_ALIAS_CENTRE);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->type(), KSV3_GT_POINT);
    expect_vec(centre->value(), KSV3_vec_3d(4, 5, 6));

    auto pattern = on(host.add_pattern(KSV3_LINEAR_PATTERN, {0, 0, 0}, {0, 1, 0}, 2.5), KSV3_GT_LINEAR_PATTERN);
    const auto step = pattern->make_new_copy(nullptr, KSV3_ALIAS_WHOLE);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->type(), KSV3_GT_LINEAR_PATTERN);
    EXPECT_NEAR(step->pattern_value(), 2.5, 1e-12);
    EXPECT_NEAR(step->direction().vec_3d().y, 1.0, 1e-12);

    KSV3_geometry surface(&globals, nullptr, KSV3_GT_PARAMETRIC_SURFACE, nullptr);
    EXPECT_EQ(surface.make_new_copy(nullptr, KSV3_ALIAS_WHOLE), nullptr);
}

TEST_F(new_copy_fixture, DeepCopies)
{
    // A host torus: a copy reading the same host torus.
    auto torus = on(host.add_torus({1, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS);
    const auto copy = torus->deep_copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<KSV3_copy_geometry*>(copy.get()), nullptr);
    EXPECT_EQ(copy->cache()->external(), torus->cache()->external());
    EXPECT_NEAR(copy->torus_major_radius(), 3.0, 1e-12);

    // An internal torus has no deep copy; an internal circle has its own.
    const auto internal_torus = torus->make_new_copy(nullptr, KSV3_ALIAS_WHOLE);
    ASSERT_NE(internal_torus, nullptr);
    EXPECT_EQ(internal_torus->deep_copy(), nullptr);

    auto circle = on(host.add_circle({0, 1, 0}, {1, 0, 0}, 4), KSV3_GT_CIRCLE);
    const auto internal_circle = circle->make_new_copy(nullptr, KSV3_ALIAS_WHOLE);
    ASSERT_NE(internal_circle, nullptr);
    const auto circle_copy = internal_circle->deep_copy();
    ASSERT_NE(circle_copy, nullptr);
    EXPECT_EQ(circle_copy->type(), KSV3_GT_CIRCLE);
    EXPECT_NE(circle_copy->internal().get(), internal_circle->internal().get());
    expect_vec(circle_copy->value(), KSV3_vec_3d(0, 1, 0));
    EXPECT_NEAR(circle_copy->radius(), 4.0, 1e-12);
}

// A copy of a spline curve keeps a spline of its own: the degree-1 spline
// through (0,0,0), (2,0,0), (2,2,0) is at (1,0,0) at t = 0.5.
TEST_F(new_copy_fixture, SplineCurveSourceBecomesAnInternalSpline)
{
    int spline_host = 0;
    KSV3_geometry source(&globals, reinterpret_cast<KSV3_application_geometry*>(&spline_host), KSV3_GT_SPLINE_CURVE,
                         nullptr);
    const std::vector<KSV3_vec_3d> points{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    source.cache()->update_spline_geometry(false, false, false, 2, 3, points, {1, 1, 1}, {0, 0, 1, 2, 2});
    KSV3_copy_geometry copy(&source);
    ASSERT_TRUE(copy.cache()->an_internal());
    EXPECT_EQ(copy.internal()->identify(), KSV3_GT_SPLINE_CURVE);
    KSV3_vec_3d p;
    copy.internal()->parametric_curve_evaluator(0.5, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, KSV3_vec_3d(1, 0, 0));
}

// The circle (cos t, sin t, 0), planar or not as the host says.
struct circle_host {
    bool planar = true;

    static KSV3_parametric_type limits(void*, double* lower, double* upper)
    {
        *lower = 0.0;
        *upper = 2 * std::numbers::pi;
        return KSV3_PARAMETRIC_PERIODIC;
    }
    static void evaluate(void*, double t, KSV3_vec_3d* p, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_discontinuity_side)
    {
        *p = KSV3_vec_3d(std::cos(t), std::sin(t), 0);
    }
    static bool plane(void* client, KSV3_pla_3d* plane, int)
    {
        const KSV3_vec_3d z(0, 0, 1);
        *plane = KSV3_pla_3d(KSV3_vec_3d(0, 0, 0), KSV3_dir_3d(&z));
        return static_cast<circle_host*>(client)->planar;
    }
    static int count(void*) { return 0; }
    static void values(void*, double*, int) {}
};

TEST_F(new_copy_fixture, InternalParametricCurveIsPlanarWhenItsHostSaysSo)
{
    for (const bool planar : {true, false}) {
        circle_host h{planar};
        auto* curve = new KSV3_internal_parametric_curve(&globals);
        KSV3_parametric_curve_function_ptrs f;
        f.client_data = &h;
        f.limits = circle_host::limits;
        f.evaluator = circle_host::evaluate;
        f.planar = circle_host::plane;
        f.discontinuity_count = circle_host::count;
        f.discontinuity_values = circle_host::values;
        curve->set_function_ptrs(f);
        const KSV3_geometry g(&globals, nullptr, KSV3_internal_handle(curve), KSV3_GT_TO_IDENTIFY, nullptr);
        EXPECT_EQ(g.type(), KSV3_GT_PARAMETRIC_CURVE);
        EXPECT_EQ(g.type_bp(), planar ? KSV3_BP_PLANAR_PARAMETRIC_CURVE : type_bp_of_type(KSV3_GT_PARAMETRIC_CURVE));
    }
}

} // namespace

namespace {

KSV3_dir_3d unit(double x, double y, double z)
{
    const KSV3_vec_3d v(x, y, z);
    return KSV3_dir_3d(&v);
}

// A unit circle about z at the origin is moved onto the circle of radius 4
// about x at (1, 2, 3) whose reference direction is y.
TEST_F(new_copy_fixture, MadeIdenticalToACircleValue)
{
    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    const KSV3_cir_3d target(&globals, KSV3_ray_3d(KSV3_vec_3d(1, 2, 3), unit(1, 0, 0)), 4, unit(0, 1, 0),
                             unit(0, 0, 1));
    circle->make_identical_to(target);
    expect_vec(circle->value(), KSV3_vec_3d(1, 2, 3));
    EXPECT_NEAR(circle->direction().vec_3d().x, 1.0, 1e-12);
    expect_vec(circle->x_axis().vec_3d(), KSV3_vec_3d(0, 1, 0));
    EXPECT_NEAR(circle->radius(), 4.0, 1e-12);

    auto point = on(host.add_point({1, 1, 1}), KSV3_GT_POINT);
    point->make_identical_to(KSV3_pos_3d(KSV3_vec_3d(4, 5, 6)));
    expect_vec(point->value(), KSV3_vec_3d(4, 5, 6));
}

} // namespace

namespace {

// The saddle (u, v, u v) on [0, 1] x [0, 1], without discontinuities.
struct saddle {
    static void limits(void*, KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                       KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
    {
        *u_type = KSV3_PARAMETRIC_BOUNDED;
        *v_type = KSV3_PARAMETRIC_BOUNDED;
        *u_lower = *v_lower = 0.0;
        *u_upper = *v_upper = 1.0;
    }
    static void evaluate(void*, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                         KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side,
                         KSV3_discontinuity_side)
    {
        *p = KSV3_vec_3d(u, v, u * v);
        if (du != nullptr)
            *du = KSV3_vec_3d(1, 0, v);
        if (dv != nullptr)
            *dv = KSV3_vec_3d(0, 1, u);
        if (duu != nullptr)
            *duu = KSV3_vec_3d(0, 0, 0);
        if (duv != nullptr)
            *duv = KSV3_vec_3d(0, 0, 1);
        if (dvv != nullptr)
            *dvv = KSV3_vec_3d(0, 0, 0);
    }
    static void counts(void*, int* nu, int* nv) { *nu = *nv = 0; }
    static void values(void*, double*, double*, int, int) {}
};

// A surface of the solver's own is evaluated by its internal geometry.
TEST_F(new_copy_fixture, GuardedEvaluatorFallsBackToTheInternalSurface)
{
    auto* internal = new KSV3_internal_parametric_surface(&globals);
    KSV3_parametric_surface_function_ptrs f;
    f.limits = saddle::limits;
    f.evaluator = saddle::evaluate;
    f.discontinuity_counts = saddle::counts;
    f.discontinuity_values = saddle::values;
    internal->set_function_ptrs(f);
    const KSV3_geometry surface(&globals, nullptr, KSV3_internal_handle(internal), KSV3_GT_TO_IDENTIFY, nullptr);
    KSV3_vec_3d p, du, dv, duv;
    guarded_para_surface_evaluator(&globals, &p, &du, &dv, nullptr, &duv, nullptr, surface, 0.5, 0.2);
    expect_vec(p, KSV3_vec_3d(0.5, 0.2, 0.1));
    expect_vec(du, KSV3_vec_3d(1, 0, 0.2));
    expect_vec(dv, KSV3_vec_3d(0, 1, 0.5));
    expect_vec(duv, KSV3_vec_3d(0, 0, 1));
}

} // namespace
