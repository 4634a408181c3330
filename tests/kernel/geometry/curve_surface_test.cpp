#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/svec_tally.h"
#include "kernel/foundation/vec_and_parameters.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/freeform_surface.h"
#include "kernel/geometry/point.h"
#include "kernel/geometry/svec.h"

#include "geometry_test_world.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

void expect_near(const QV_vec3& a, const QV_vec3& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(GeometryKinds, AmIATable)
{
    struct Case {
        QV_geometry_type kind;
        std::vector<int> is_a;
    };
    const Case cases[] = {{QV_GEOMETRY, {0}},
                          {QV_LINE, {0, 2, 3}},
                          {QV_ELLIPSE, {0, 2, 5, 6}},
                          {QV_RBSIL, {0, 2, 5, 9, 10}},
                          {QV_UVISOPAR, {0, 2, 5, 13, 15}},
                          {QV_CONE, {0, 19, 23}},
                          {QV_ROLLING_BALL_SURFACE, {0, 19, 26, 28, 29}},
                          {QV_BSPLINE_SURFACE, {0, 19, 27, 28}}};
    for (const Case& c : cases)
        for (int asked = 0; asked <= 29; ++asked) {
            const bool expected = std::find(c.is_a.begin(), c.is_a.end(), asked) != c.is_a.end();
            EXPECT_EQ(QV_geometry_kind_is_a(c.kind, static_cast<QV_geometry_type>(asked)), expected)
                << c.kind << " is a " << asked;
        }
}

class CurveSurfaceTest : public geometry_test_world {};

TEST_F(CurveSurfaceTest, GeometryDefaults)
{
    const QV_curve curve(world);
    EXPECT_EQ(curve.identify(), QV_CURVE);
    EXPECT_EQ(curve.coincident(&curve), QV_UNKNOWN);
    EXPECT_EQ(curve.ray_extrema(nullptr, nullptr, QV_ray3()), 0);
    EXPECT_FALSE(curve.DBG_check());
    EXPECT_FALSE(curve.analytic());
    double extremal = 5.0;
    EXPECT_EQ(curve.extremal_type(&extremal), QV_CURVE);
    EXPECT_EQ(extremal, 0.0);
    QV_vec3 near, gradient(1, 1, 1);
    EXPECT_FALSE(curve.distance_gradient_tensor(&near, &gradient, nullptr, QV_vec3(1, 2, 3)));
    EXPECT_EQ(near, QV_vec3(1, 2, 3));
    EXPECT_EQ(gradient, QV_vec3());
    const QV_line line(world, QV_vec3(), QV_vec3(1, 0, 0));
    EXPECT_TRUE(line.analytic());
    EXPECT_TRUE(line.am_i_a(QV_CURVE));
    EXPECT_FALSE(line.am_i_a(QV_TRACK));
    EXPECT_EQ(line.get_res(), world->res);
}

TEST_F(CurveSurfaceTest, CurvePoints)
{
    QV_circle circle(world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 2.0);
    QV_cvec unset(&circle);
    EXPECT_EQ(unset.t(), -999.0);
    EXPECT_FALSE(unset.t_is_set());
    QV_cvec point(&circle, pi / 2, 1);
    EXPECT_TRUE(point.prepared());
    expect_near(point.pvec(), QV_vec3(0, 2, 0), 1e-15);
    expect_near(point.deriv(1), QV_vec3(-2, 0, 0), 1e-15);
    expect_near(point.deriv(2), QV_vec3(0, -2, 0), 1e-15); // evaluated on demand
    point.pvec(QV_vec3(2, 0, 0));                          // the parameter stays, no longer matching
    EXPECT_EQ(point.t(), pi / 2);
    QV_cvec from_position(&circle, QV_vec3(-2, 0, 0));
    ASSERT_TRUE(circle.parameterise_cvec(from_position));
    EXPECT_NEAR(from_position.t(), pi, 1e-15);
    EXPECT_TRUE(point.coincident(QV_cvec(&circle, QV_vec3(2, 0.9e-6, 0))));
    EXPECT_FALSE(point.coincident(QV_cvec(&circle, QV_vec3(2, 1e-6, 0))));
    QV_curve bare(world);
    QV_cvec failed(&bare, 1.0, 0);
    EXPECT_FALSE(failed.prepared());
    EXPECT_EQ(failed.t(), -999.0);
}

TEST_F(CurveSurfaceTest, SurfacePointsAndNormals)
{
    QV_cylinder cylinder(nullptr, world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), 2.0, QV_vec3(1, 0, 0));
    QV_svec point(&cylinder, QV_vec3(0, 2, 5));
    ASSERT_TRUE(point.prepare_derivs(1));
    EXPECT_NEAR(point.u(), pi / 2, 1e-15);
    EXPECT_NEAR(point.v(), 5.0, 1e-15);
    QV_vec3 normal;
    ASSERT_TRUE(point.n(normal));
    expect_near(normal, QV_vec3(0, 1, 0), 1e-15); // u-derivative x axis: outwards
    QV_surface bare(nullptr, world);
    QV_svec nowhere(&bare, QV_vec3(1, 1, 1));
    EXPECT_FALSE(nowhere.prepare_derivs(0));
}

TEST_F(CurveSurfaceTest, TransverseDirections)
{
    QV_view view(world->res);
    view.set_view(QV_vec3(0, 0, 1), false);
    QV_ray3 ray;
    // A circle in the view plane: the tangent itself.
    QV_circle flat(world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 1.0);
    QV_cvec on_flat(&flat, 0.0, 0);
    ASSERT_TRUE(view.transverse_direction(ray, on_flat, nullptr));
    expect_near(ray.point, QV_vec3(1, 0, 0), 1e-15);
    expect_near(ray.direction, QV_vec3(0, 1, 0), 1e-15);
    // A circle seen edge on, where its tangent runs along the sight: N x s.
    QV_circle edge_on(world, QV_vec3(), QV_vec3(0, 1, 0), QV_vec3(1, 0, 0), 1.0);
    QV_cvec on_edge(&edge_on, 0.0, 0);
    ASSERT_TRUE(view.transverse_direction(ray, on_edge, nullptr));
    expect_near(ray.direction, QV_vec3(1, 0, 0), 1e-15);
    // A line along the sight has no transverse direction.
    QV_line sight(world, QV_vec3(), QV_vec3(0, 0, 1));
    QV_cvec on_sight(&sight, 2.0, 0);
    ASSERT_TRUE(view.transverse_direction(ray, on_sight, nullptr));
    EXPECT_EQ(ray.direction, QV_vec3());
    // Along a surface: s x normal.
    QV_cylinder cylinder(nullptr, world, QV_vec3(), QV_vec3(0, 0, 1), 1.0, QV_vec3(1, 0, 0));
    ASSERT_TRUE(view.transverse_direction(ray, on_flat, &cylinder));
    expect_near(ray.direction, QV_vec3(0, 1, 0), 1e-15); // z x x
    // At the eye of a perspective view there is none.
    view.set_view(QV_vec3(1, 0, 0), true);
    EXPECT_FALSE(view.transverse_direction(ray, on_flat, nullptr));
    EXPECT_EQ(ray.point, QV_vec3());
}

TEST_F(CurveSurfaceTest, TallyMergesPointsAcrossTheSeam)
{
    QV_cylinder cylinder(nullptr, world, QV_vec3(), QV_vec3(0, 0, 1), 1.0, QV_vec3(1, 0, 0));
    QV_svec just_after, just_before, elsewhere;
    just_after.set(&cylinder, 1e-12, 0.5);           // u near 0
    just_before.set(&cylinder, 2 * pi - 1e-12, 0.5); // u near 2 pi: the same place
    elsewhere.set(&cylinder, 1.0, 0.5);
    QV_svec_tally tally;
    tally.add(&just_after, 1, true);
    tally.add(&elsewhere, 2, true);
    tally.add(&elsewhere, 0, true); // nothing
    ASSERT_EQ(tally.size(), 2);
    EXPECT_EQ(tally.point(0), &just_after);
    EXPECT_EQ(tally.multiplicity(1), 2);
    tally.add(&just_before, 2, true); // merges with just_after: 1 + 2
    ASSERT_EQ(tally.size(), 2);
    EXPECT_EQ(tally.multiplicity(0), 3);
    tally.add(&just_before, -3, true); // reaches 0: removed, order of the rest kept
    ASSERT_EQ(tally.size(), 1);
    EXPECT_EQ(tally.point(0), &elsewhere);
    QV_surface bare(nullptr, world);
    QV_svec unevaluable(&bare, QV_vec3());
    tally.add(&unevaluable, 1, false);
    EXPECT_EQ(tally.size(), 1);
}

} // namespace

namespace {

TEST_F(CurveSurfaceTest, PositionsWithParametersMoveIntoAndOutOfPoints)
{
    QV_circle circle(world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 1.0);
    QV_vec_and_parameters with_u(QV_vec3(), pi / 2);
    QV_cvec point(&circle);
    with_u.output_into(point); // at parameter u on the curve
    expect_near(point.pvec(), QV_vec3(0, 1, 0), 1e-15);
    QV_vec_and_parameters position_only(QV_vec3(-1, 0, 0));
    position_only.output_into(point); // parameterised by the curve
    EXPECT_NEAR(point.t(), pi, 1e-15);
    QV_vec_and_parameters from;
    from.set_from(point);
    EXPECT_TRUE(from.u());
    EXPECT_NEAR(from.get_u(), pi, 1e-15);
    from.set_from(QV_cvec(&circle, QV_vec3(1, 0, 0))); // parameter not set
    EXPECT_FALSE(from.u());
    EXPECT_EQ(from.p(), QV_vec3(1, 0, 0));

    QV_plane plane(nullptr, world, QV_vec3(0, 0, 1), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
    QV_svec on_plane;
    on_plane.surface(&plane);
    QV_vec_and_parameters uv(QV_vec3(), 2.0);
    uv.set_v(3.0);
    uv.output_into(on_plane);
    ASSERT_TRUE(on_plane.prepare_derivs(0));
    expect_near(on_plane.p(), QV_vec3(2, 3, 1), 1e-15);
    QV_vec_and_parameters no_v(QV_vec3(5, 6, 1), 2.0); // v missing: from the position
    no_v.output_into(on_plane);
    EXPECT_TRUE(on_plane.uv_are_set());
    EXPECT_NEAR(on_plane.u(), 5.0, 1e-15);
    from.set_from(on_plane);
    EXPECT_TRUE(from.v());
    EXPECT_NEAR(from.get_v(), 6.0, 1e-15);
    from.set_from(QV_vec3(7, 7, 7));
    EXPECT_FALSE(from.u());
    EXPECT_FALSE(from.v());
}

} // namespace

namespace {

TEST_F(CurveSurfaceTest, AnalyticSurfaceAnswers)
{
    const QV_vec3 o, z(0, 0, 1), x(1, 0, 0);
    const double s = std::sqrt(0.5);
    QV_plane plane(nullptr, world, o, z, x);
    QV_cylinder cylinder(nullptr, world, o, z, 2.0, x);
    QV_sphere sphere(nullptr, world, o, 1.0, z, x);
    QV_cone cone(nullptr, world, QV_vec3(0, 0, 5), 2.0, z, s, s, x); // apex two below the circle
    QV_torus ring(nullptr, world, o, z, 5.0, 1.0, x, false);
    QV_torus lemon(nullptr, world, o, z, 3.0, 5.0, x, false);
    struct Case {
        const QV_surface* surface;
        QV_geometry_type kind;
        bool quadric, ruled;
        QV_answer singular;
        int apices;
    };
    const Case cases[] = {{&plane, QV_PLANE, true, true, QV_NO, 0},    {&cylinder, QV_CYLINDER, true, true, QV_NO, 0},
                          {&sphere, QV_SPHERE, true, false, QV_NO, 0}, {&cone, QV_CONE, true, true, QV_YES, 1},
                          {&ring, QV_TORUS, false, false, QV_NO, 0},   {&lemon, QV_TORUS, false, false, QV_YES, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.surface->identify(), c.kind);
        EXPECT_TRUE(c.surface->is_analytic());
        EXPECT_TRUE(c.surface->is_G2());
        EXPECT_TRUE(c.surface->analytic());
        EXPECT_EQ(c.surface->is_quadric(), c.quadric);
        EXPECT_EQ(c.surface->is_ruled(), c.ruled);
        EXPECT_EQ(c.surface->is_singular(), c.singular);
        QV_vec3 points[2];
        EXPECT_EQ(c.surface->apices(points), c.apices);
    }
    QV_vec3 apex[1];
    cone.apices(apex);
    expect_near(apex[0], QV_vec3(0, 0, 3), 1e-15);
    EXPECT_FALSE(cone.point_on_apex(QV_vec3(0, 1e-6, 3))); // exactly resabs^2 away
    EXPECT_TRUE(cone.point_on_apex(QV_vec3(0, 0.9e-6, 3)));
    QV_vec3 singular[2];
    ASSERT_EQ(lemon.singularities(singular), 2); // centre +/- sqrt(25 - 9) along the axis
    expect_near(singular[0], QV_vec3(0, 0, 4), 1e-15);
    expect_near(singular[1], QV_vec3(0, 0, -4), 1e-15);
    double radius = 0.0;
    ASSERT_TRUE(ring.is_pipe(&radius));
    EXPECT_EQ(radius, 1.0);
    ASSERT_TRUE(cylinder.is_pipe(&radius));
    EXPECT_EQ(radius, 2.0);
    EXPECT_FALSE(sphere.is_pipe(&radius));
    const QV_surface plain(nullptr, world);
    EXPECT_EQ(plain.is_singular(), QV_YES);
    EXPECT_EQ(plain.silhouette_plane(), 4);
    EXPECT_EQ(plain.uparam_scale(), 1.0);
    EXPECT_FALSE(plain.reflected());
}

TEST_F(CurveSurfaceTest, FreeformFormFlags)
{
    QV_freeform_surface surface(nullptr, world);
    EXPECT_EQ(surface.identify(), QV_FREEFORM_SURFACE);
    EXPECT_EQ(surface.is_singular(), QV_UNKNOWN);
    surface.set_planar();
    EXPECT_TRUE(surface.known_if_planar());
    EXPECT_TRUE(surface.planar());
    EXPECT_EQ(surface.flags(), 0xcu);
    surface.set_not_planar();
    EXPECT_TRUE(surface.known_if_planar());
    EXPECT_FALSE(surface.planar());
    surface.reset_planar();
    EXPECT_FALSE(surface.known_if_planar());
    surface.set_helical_sweep();
    surface.set_continuous_v();
    EXPECT_EQ(surface.flags(), 0xc0000u | 0x8000u);
    EXPECT_FALSE(surface.known_if_rolling_ball());
    surface.reset_all_flags();
    EXPECT_EQ(surface.flags(), 0u);
}

TEST_F(CurveSurfaceTest, PointsAndLines)
{
    QV_point point(world, QV_vec3(1, 2, 3));
    EXPECT_EQ(point.identify(), QV_POINT);
    EXPECT_TRUE(point.analytic());
    point.set_pvec(QV_vec3(4, 5, 6));
    EXPECT_EQ(point.local_pvec(), QV_vec3(4, 5, 6));
    QV_line line(world, QV_vec3(), QV_vec3(0, 0, 2));
    bool linear = false;
    QV_vec3 direction;
    ASSERT_TRUE(line.is_linear(linear, direction));
    EXPECT_TRUE(linear);
    EXPECT_EQ(direction, QV_vec3(0, 0, 2));
    double period = 0.0;
    EXPECT_FALSE(line.periodic(&period));
}

} // namespace
