// Help-point kinds on the reference host's geometry: the kind each geometry
// type gets, parameter mapping and tolerances on a circle, uv comparisons on
// a torus, copying rules and the tolerance helpers, against closed forms.
#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_parameter.h"
#include "solid/graph/uv_help.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

struct help_points : test_support::geometry_host_fixture {
    // A unit circle about the origin in the xy plane.
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    // A torus about the z axis, radii 5 and 1.
    std::unique_ptr<KSV3_geometry> torus = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 5.0, 1.0), KSV3_GT_TORUS);

    static std::unique_ptr<KSV3_help_point> kind(KSV3_geometry& g)
    {
        return std::unique_ptr<KSV3_help_point>(KSV3_new_help_point(&g, KSV3_ALIAS_WHOLE));
    }
    // The unit circle's point at angle t from its own x axis.
    KSV3_vec_3d on_circle(double t) const
    {
        return circle->x_axis().vec_3d() * std::cos(t) + circle->y_axis().vec_3d() * std::sin(t);
    }
};

TEST_F(help_points, FactoryGivesEachGeometryTypeItsKind)
{
    const struct {
        KSV3_geometry_type type;
        int kind; // -1: none
    } cases[] = {
        {KSV3_GT_POINT, 0},           {KSV3_GT_LINE, 0},
        {KSV3_GT_PLANE, 0},           {KSV3_GT_CYLINDER, 0},
        {KSV3_GT_SPHERE, 0},          {KSV3_GT_CIRCULAR_PATTERN, 0},
        {KSV3_GT_PARAMETRIC_CURVE, 1}, {KSV3_GT_SPLINE_CURVE, 1},
        {KSV3_GT_SWEEP_SURFACE, 2},   {KSV3_GT_SWEEP_SPLINE_SURFACE, 2},
        {KSV3_GT_SPIN_SURFACE, 3},    {KSV3_GT_SPIN_SPLINE_SURFACE, 3},
        {KSV3_GT_CIRCLE, 4},          {KSV3_GT_ELLIPSE, 4},
        {KSV3_GT_PARAMETRIC_SURFACE, 5}, {KSV3_GT_SPLINE_SURFACE, 5},
        {KSV3_GT_TORUS, 6},           {KSV3_GT_CONE, 6},
        {KSV3_GT_SET, -1},            {KSV3_GT_RELATIVE_TRANSFORM, -1},
        {KSV3_GT_LINEAR_PATTERN, -1}, {KSV3_GT_ISO_PARAMETER_CURVE, -1},
    };
    for (const auto& c : cases) {
        std::unique_ptr<KSV3_help_point> h(KSV3_new_help_point(&globals, c.type, nullptr));
        if (c.kind < 0) {
            EXPECT_EQ(h, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(h, nullptr) << c.type;
        EXPECT_EQ(h->identify(), c.kind) << c.type;
    }
    // The views: only the kind itself, or a kind it contains, answers.
    std::unique_ptr<KSV3_help_point> sweep(KSV3_new_help_point(&globals, KSV3_GT_SWEEP_SURFACE, nullptr));
    EXPECT_NE(sweep->help_vector(), nullptr);
    EXPECT_NE(sweep->help_parameter(), nullptr);
    EXPECT_EQ(sweep->spin_help(), nullptr);
    EXPECT_FALSE(sweep->defined_by_parameter());
    std::unique_ptr<KSV3_help_point> spin(KSV3_new_help_point(&globals, KSV3_GT_SPIN_SURFACE, nullptr));
    EXPECT_NE(spin->spin_help(), nullptr);
    EXPECT_NE(spin->uv_help(), nullptr);
    EXPECT_TRUE(spin->has_vector() && spin->has_parameter() && spin->has_uv_parameters());
}

TEST_F(help_points, HandleOnGeometryForwardsToItsKind)
{
    KSV3_help_point handle(&globals, *circle, KSV3_ALIAS_WHOLE);
    ASSERT_NE(handle.help(), nullptr);
    EXPECT_EQ(handle.identify(), KSV3_help_point::PARAMETER_VECTOR_HELP);
    EXPECT_EQ(handle.clone(), nullptr) << "a handle has no clone";
    handle.set_value(pi / 2);
    EXPECT_LT(length(handle.vector() - on_circle(pi / 2)), 1e-12);
    const KSV3_help_point copy(handle);
    EXPECT_DOUBLE_EQ(copy.parameter(), pi / 2);
    EXPECT_NE(copy.help(), handle.help());
}

TEST_F(help_points, CircleParameterIsWrappedUnlessUnmapped)
{
    std::unique_ptr<KSV3_help_point> h = kind(*circle);
    h->set_value(7.0);
    EXPECT_NEAR(h->parameter(), 7.0 - 2 * pi, 1e-14);
    double u = -1.0, v = -1.0;
    h->uv_parameters(&u, &v);
    EXPECT_EQ(u, 0.0);
    EXPECT_NEAR(v, 7.0 - 2 * pi, 1e-14);

    h->add_curve_length_ref();
    h->set_value(7.0);
    EXPECT_DOUBLE_EQ(h->parameter(), 7.0);

    // Found again near 6.2: the representative nearest the old parameter.
    h->set_value(6.2);
    h->find_parameters_of_vector(on_circle(0.1));
    EXPECT_NEAR(h->parameter(), 0.1 + 2 * pi, 1e-9);
}

TEST_F(help_points, ParametersAFullTurnApartAreEqualOnlyWhenMapped)
{
    std::unique_ptr<KSV3_help_point> a = kind(*circle);
    std::unique_ptr<KSV3_help_point> b = kind(*circle);
    a->add_curve_length_ref();
    b->add_curve_length_ref();
    a->set_value(1.0);
    b->set_value(1.0 + 2 * pi);
    EXPECT_FALSE(a->equal_parameter(*b, false, KSV3_WHICH_ALL)) << "unmapped parameters compare raw";
    a->remove_curve_length_ref();
    EXPECT_TRUE(a->equal_parameter(*b, false, KSV3_WHICH_ALL));
    // The point comparison of a circle help is on its stored vector.
    EXPECT_TRUE(a->equal(*b, false, KSV3_WHICH_ALL));

    // A copy of the curve stands for the curve.
    KSV3_copy_geometry copy(circle.get());
    KSV3_help_parameter on_copy(&globals, &copy, 1.0);
    EXPECT_TRUE(on_copy.equal(*a, false, KSV3_WHICH_ALL));
    // Another circle is another curve.
    std::unique_ptr<KSV3_geometry> other = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    KSV3_help_parameter on_other(&globals, other.get(), 1.0);
    EXPECT_FALSE(on_other.equal(*a, false, KSV3_WHICH_ALL));
}

TEST_F(help_points, ParameterToleranceIsLinearToleranceOverSpeed)
{
    // Radius 1000: the speed is 1000, so resabs 1e-8 gives 1e-11.
    std::unique_ptr<KSV3_geometry> big = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1000.0), KSV3_GT_CIRCLE);
    KSV3_help_parameter h(&globals, big.get(), 0.3);
    EXPECT_NEAR(h.parameter_tol(false), 1e-11, 1e-20);
    // Without a curve there is no speed: the floor.
    const KSV3_help_parameter bare(&globals, nullptr, 0.0);
    EXPECT_EQ(bare.parameter_tol(false), 2.220446049250313e-15);
}

TEST_F(help_points, ToleranceHelpersFollowTheirClosedForms)
{
    const KSV3_vec_3d d(1e-3, 0, 0);
    // lin / mean speed = 1e-8 / 1e-3 = 1e-5.
    EXPECT_TRUE(KSV3_help_point::equal_parameters_helper(&globals, 0.0, 0.9e-5, d, d, false));
    EXPECT_FALSE(KSV3_help_point::equal_parameters_helper(&globals, 0.0, 1.1e-5, d, d, false));
    const KSV3_vec_3d zero(0, 0, 0);
    EXPECT_TRUE(KSV3_help_point::equal_parameters_helper(&globals, 0.0, 5.0, zero, zero, false));

    // Derivatives 1e-6 radians apart with curvature 1: the step turns them
    // by about lin = 1e-8, so they differ.
    const KSV3_vec_3d a(1, 0, 0);
    const KSV3_vec_3d b(std::cos(1e-6), std::sin(1e-6), 0);
    const KSV3_vec_3d curv(0, 1, 0);
    EXPECT_FALSE(KSV3_help_point::equal_first_derivatives_helper(&globals, a, b, curv, curv, false));
    const KSV3_vec_3d c(std::cos(1e-9), std::sin(1e-9), 0);
    EXPECT_TRUE(KSV3_help_point::equal_first_derivatives_helper(&globals, a, c, curv, curv, false));
}

TEST_F(help_points, PeriodicMapLeavesAHairBelowTheLowEnd)
{
    EXPECT_NEAR(KSV3_periodic_map_into_range(7.0, 0.0, 2 * pi), 7.0 - 2 * pi, 1e-15);
    EXPECT_NEAR(KSV3_periodic_map_into_range(-1.0, 0.0, 2 * pi), 2 * pi - 1.0, 1e-15);
    EXPECT_EQ(KSV3_periodic_map_into_range(-1e-16, 0.0, 2 * pi), -1e-16);
}

TEST_F(help_points, TorusPointsCompareByParametersAndPosition)
{
    std::unique_ptr<KSV3_help_point> a = kind(*torus);
    std::unique_ptr<KSV3_help_point> b = kind(*torus);
    ASSERT_EQ(a->identify(), KSV3_help_point::UV_VECTOR_HELP);
    a->set_uv_values(0.5, 1.0);
    b->set_uv_values(0.5, 1.0);
    EXPECT_TRUE(a->equal(*b, false, KSV3_WHICH_ALL));
    b->set_uv_values(0.5, 1.5);
    EXPECT_FALSE(a->equal(*b, false, KSV3_WHICH_ALL));
    EXPECT_TRUE(a->equal(*b, false, KSV3_WHICH_FIRST)) << "only u compared";
    EXPECT_FALSE(a->equal(*b, false, KSV3_WHICH_SECOND));

    // A double does nothing on a uv vector help; a position finds (u, v).
    a->set_value(3.0);
    double u = 0, v = 0;
    a->uv_parameters(&u, &v);
    EXPECT_EQ(u, 0.5);
    EXPECT_EQ(v, 1.0);
    const KSV3_vec_3d p = b->vector();
    a->set_value(p);
    EXPECT_TRUE(a->equal(*b, false, KSV3_WHICH_ALL));
}

TEST_F(help_points, TorusAngleIsCarriedIntoAnotherSurfacesFrame)
{
    // The same torus, its frame a quarter turn on: the other's x axis is
    // this one's y axis.
    std::unique_ptr<KSV3_geometry> turned = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 5.0, 1.0), KSV3_GT_TORUS);
    const double offset = std::atan2(dot(turned->x_axis().vec_3d(), torus->y_axis().vec_3d()),
                                     dot(turned->x_axis().vec_3d(), torus->x_axis().vec_3d()));
    std::unique_ptr<KSV3_help_point> here = kind(*torus);
    std::unique_ptr<KSV3_help_point> there = kind(*turned);
    there->set_uv_values(0.25, 0.5);
    here->set_value(*there);
    double u = 0, v = 0;
    here->uv_parameters(&u, &v);
    EXPECT_EQ(u, 0.25);
    EXPECT_NEAR(std::remainder(v - (0.5 + offset), 2 * pi), 0.0, 1e-12);
    // Both name the same point in space.
    EXPECT_LT(length(here->vector() - there->vector()), 1e-9);
}

TEST_F(help_points, CopiesFollowTheKindsRules)
{
    KSV3_help_parameter locked(&globals, circle.get(), 1.0);
    locked.lock();
    locked.add_curve_length_ref();
    std::unique_ptr<KSV3_help_point> copy(locked.clone());
    EXPECT_FALSE(copy->locked());
    EXPECT_FALSE(copy->unmapped());
    std::unique_ptr<KSV3_help_point> via_factory(KSV3_new_help_point(&locked));
    EXPECT_TRUE(via_factory->unmapped()) << "a copy of an unmapped source is unmapped";
    EXPECT_EQ(via_factory->identify(), KSV3_help_point::HELP_PARAMETER);

    std::unique_ptr<KSV3_help_point> uv = kind(*torus);
    uv->lock();
    uv->add_curve_length_ref();
    std::unique_ptr<KSV3_help_point> uv_copy(uv->clone());
    EXPECT_TRUE(uv_copy->locked());
    EXPECT_TRUE(uv_copy->unmapped());
    EXPECT_EQ(KSV3_new_help_point(static_cast<const KSV3_help_point*>(nullptr)), nullptr);
}

} // namespace
