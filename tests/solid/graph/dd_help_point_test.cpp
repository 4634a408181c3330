// Dimension-end help-point records on the reference host's geometry: base
// values stay, setters move only the offsets, locks hold, toggles return to
// the start, points are taken out of a geometry's frame, torus angles are
// carried between frames, and the internal form picks its reference point.
#include "solid/geometry/dd_help_point.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_parameter.h"
#include "solid/graph/help_vector.h"
#include "solid/graph/uv_help.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

KSV3_transform_3d translation(double x, double y, double z)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(x, y, z));
    return t;
}

struct dd_help_points : test_support::geometry_host_fixture {
    // A unit circle about the origin in the xy plane.
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    // A torus about the z axis, radii 5 and 1.
    std::unique_ptr<KSV3_geometry> torus = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 5.0, 1.0), KSV3_GT_TORUS);

    // The unit circle's point at angle t from its own x axis.
    KSV3_vec_3d on_circle(double t) const
    {
        return circle->x_axis().vec_3d() * std::cos(t) + circle->y_axis().vec_3d() * std::sin(t);
    }
};

TEST_F(dd_help_points, FactoryGivesEachTypeItsRecord)
{
    const struct {
        KSV3_geometry_type type;
        const char* kind; // null: no record
    } cases[] = {
        {KSV3_GT_POINT, "vector"},       {KSV3_GT_PLANE, "vector"},
        {KSV3_GT_SPHERE, "vector"},      {KSV3_GT_CIRCLE, "circle"},
        {KSV3_GT_ELLIPSE, "pv"},         {KSV3_GT_TORUS, "uvv"},
        {KSV3_GT_CONE, "uvv"},           {KSV3_GT_SPLINE_CURVE, "parameter"},
        {KSV3_GT_SWEEP_SURFACE, "sweep"}, {KSV3_GT_SPIN_SPLINE_SURFACE, "spin"},
        {KSV3_GT_SPLINE_SURFACE, "uv"},  {KSV3_GT_ISO_PARAMETER_CURVE, nullptr},
        {KSV3_GT_SET, nullptr},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<KSV3_dd_help_point> r = KSV3_new_dd_help_point(&globals, nullptr, c.type);
        if (c.kind == nullptr) {
            EXPECT_EQ(r, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(r, nullptr) << c.type;
        const std::string kind = c.kind;
        const KSV3_dd_help_point* p = r.get();
        const char* found = dynamic_cast<const KSV3_dd_spin_help*>(p)        ? "spin"
                            : dynamic_cast<const KSV3_dd_sweep_help*>(p)     ? "sweep"
                            : dynamic_cast<const KSV3_dd_circle_help_point*>(p) ? "circle"
                            : dynamic_cast<const KSV3_dd_parameter_vector*>(p)  ? "pv"
                            : dynamic_cast<const KSV3_dd_help_uv_vector*>(p)    ? "uvv"
                            : dynamic_cast<const KSV3_dd_uv_help*>(p)           ? "uv"
                            : dynamic_cast<const KSV3_dd_help_parameter*>(p)    ? "parameter"
                            : dynamic_cast<const KSV3_dd_help_vector*>(p)       ? "vector"
                                                                                : "?";
        EXPECT_EQ(kind, found) << c.type;
    }

    // Made from a help point: its values become the base values, and an
    // unmapped help point gives a record with a curve-length reference.
    KSV3_help_parameter source(&globals, circle.get(), 1.25);
    source.add_curve_length_ref();
    const std::unique_ptr<KSV3_dd_help_point> r =
        KSV3_new_dd_help_point(&globals, circle.get(), KSV3_GT_CIRCLE, source);
    double t = 0.0;
    ASSERT_TRUE(r->current_parameter(&t));
    EXPECT_EQ(t, 1.25);
    EXPECT_EQ(r->curve_length_refs(), 1);
    EXPECT_LT(length(r->current_vector() - on_circle(1.25)), 1e-12);
}

TEST_F(dd_help_points, ParameterMovesOnlyTheOffsetAndTogglesBackToTheStart)
{
    KSV3_dd_help_parameter r(&globals, circle.get(), 0.5);
    r.set_parameter(1.0);
    double t = 0.0;
    r.current_parameter(&t);
    EXPECT_DOUBLE_EQ(t, 1.0);
    EXPECT_LT(length(r.current_vector() - on_circle(1.0)), 1e-12);
    r.toggle_with_start();
    r.current_parameter(&t);
    EXPECT_EQ(t, 0.5) << "the base value never changed";
    r.toggle_with_start();
    r.current_parameter(&t);
    EXPECT_DOUBLE_EQ(t, 1.0);

    // Mapped into the circle's range unless curve lengths use it.
    r.set_parameter(7.0);
    r.current_parameter(&t);
    EXPECT_NEAR(t, 7.0 - 2 * pi, 1e-14);
    r.add_curve_length_ref();
    r.set_parameter(7.0);
    r.current_parameter(&t);
    EXPECT_DOUBLE_EQ(t, 7.0);

    // Either lock word of the first parameter holds it.
    for (const bool compute : {false, true}) {
        KSV3_dd_help_parameter locked(&globals, circle.get(), 0.5);
        compute ? locked.set_compute_lock(0, 1) : locked.set_lock(0, 1);
        EXPECT_TRUE(locked.locked());
        locked.set_parameter(1.0);
        locked.current_parameter(&t);
        EXPECT_EQ(t, 0.5) << compute;
        // Taking another help point's parameter makes no lock test.
        KSV3_help_parameter other(&globals, circle.get(), 2.0);
        locked.set_from(other, nullptr);
        locked.current_parameter(&t);
        EXPECT_DOUBLE_EQ(t, 2.0) << compute;
    }
}

TEST_F(dd_help_points, VectorIsTakenOutOfTheGeometrysFrame)
{
    std::unique_ptr<KSV3_geometry> point = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    point->set_transform(translation(1, 2, 3));
    KSV3_dd_help_vector r(&globals, KSV3_vec_3d(5, 5, 5));
    EXPECT_FALSE(r.locked());
    r.set_vector(KSV3_vec_3d(4, 4, 4), point.get());
    EXPECT_LT(length(r.current_vector() - KSV3_vec_3d(3, 2, 1)), 1e-14);
    r.set_vector(KSV3_vec_3d(4, 4, 4), nullptr);
    EXPECT_LT(length(r.current_vector() - KSV3_vec_3d(4, 4, 4)), 1e-14);
    r.toggle_with_start();
    EXPECT_LT(length(r.current_vector() - KSV3_vec_3d(5, 5, 5)), 1e-14);

    // Snapping back: the stored position is imposed again.
    r.toggle_with_start();
    r.store_pre_snap_position();
    r.set_vector(KSV3_vec_3d(0, 0, 0), nullptr);
    r.impose_pre_snap_position();
    EXPECT_LT(length(r.current_vector() - KSV3_vec_3d(4, 4, 4)), 1e-14);
}

TEST_F(dd_help_points, UvHelpKeepsALockedFirstParameter)
{
    KSV3_dd_uv_help r(&globals, torus.get(), 0.5, 1.0);
    r.set_lock(0, 1);
    EXPECT_FALSE(r.locked()) << "a uv help is locked only with both parameters";
    KSV3_uv_help other(&globals, torus.get());
    other.set_uv_values(1.5, 2.0);
    r.set_from(other, nullptr);
    double u = 0.0;
    double v = 0.0;
    r.current_uv_parameters(&u, &v, nullptr);
    EXPECT_EQ(u, 0.5);
    EXPECT_DOUBLE_EQ(v, 2.0);
    r.set_compute_lock(1, 1);
    EXPECT_TRUE(r.locked());
    r.toggle_with_start();
    r.current_uv_parameters(&u, &v, nullptr);
    EXPECT_EQ(v, 1.0);
}

TEST_F(dd_help_points, TorusAngleIsAnsweredInAnotherSurfacesFrame)
{
    std::unique_ptr<KSV3_geometry> turned = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 5.0, 1.0), KSV3_GT_TORUS);
    KSV3_transform_3d quarter;
    quarter.set_rotation(&globals.resolutions(), KSV3_vec_3d(0, 0, 0), torus->direction(), 1.0, 0.0);
    turned->set_transform(quarter);
    const KSV3_vec_3d xa = torus->x_axis().vec_3d();
    const KSV3_vec_3d ya = torus->y_axis().vec_3d();
    const KSV3_vec_3d xb = turned->x_axis().vec_3d();
    const KSV3_vec_3d yb = turned->y_axis().vec_3d();
    ASSERT_GT(length(xa - xb), 0.5) << "the frames must differ for the test to mean something";

    KSV3_dd_help_uv_vector r(&globals, torus.get(), 0.25, 0.5);
    double u = 0.0;
    double v = 0.0;
    r.current_uv_parameters(&u, &v, turned.get());
    // The same direction about the axis, measured from the other x axis.
    const KSV3_vec_3d d = xa * std::cos(0.5) + ya * std::sin(0.5);
    const double expected = std::atan2(dot(d, yb), dot(d, xb));
    EXPECT_EQ(u, 0.25);
    EXPECT_NEAR(std::remainder(v - expected, 2 * pi), 0.0, 1e-12);
    r.current_uv_parameters(&u, &v, torus.get());
    EXPECT_EQ(v, 0.5);
}

TEST_F(dd_help_points, CircleInternalFormPicksItsReferencePoint)
{
    const KSV3_vec_3d first = on_circle(0.5);
    const KSV3_vec_3d second = on_circle(pi);
    const auto internal_parameter = [&](const KSV3_transform_3d& move) {
        KSV3_dd_circle_help_point r(&globals, circle.get(), 0.0);
        circle->set_transform(KSV3_transform_3d());
        r.record_reference_points(first, second);
        circle->set_transform(move);
        r.take_internal_form();
        double t = 0.0;
        r.current_parameter(&t);
        return t;
    };
    // Not moved: the first point. Moved so that the second point no longer
    // lies on it: the first. Tilted about the line through the second point
    // (its own x axis), which keeps that point on it: the second, at pi.
    EXPECT_NEAR(internal_parameter(KSV3_transform_3d()), 0.5, 1e-9);
    EXPECT_NEAR(internal_parameter(translation(0, 0, 1)), 0.5, 1e-9);
    KSV3_transform_3d tilted;
    tilted.set_rotation(&globals.resolutions(), KSV3_vec_3d(0, 0, 0), circle->x_axis(), std::sin(0.3), std::cos(0.3));
    EXPECT_NEAR(std::remainder(internal_parameter(tilted) - pi, 2 * pi), 0.0, 1e-9);
    circle->set_transform(KSV3_transform_3d());
}

} // namespace
