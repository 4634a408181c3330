// Circle, cylinder, cone and torus values built from solver geometries on
// the reference host, and their symmetry tests against such geometries.

#include "geometry_host_fixture.h"
#include "solid/foundation/vec_3d.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tight = 1e-12;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

void expect_near(const KSV3_vec_3d& v, const KSV3_vec_3d& expected)
{
    EXPECT_NEAR(v.x, expected.x, tight);
    EXPECT_NEAR(v.y, expected.y, tight);
    EXPECT_NEAR(v.z, expected.z, tight);
}

// X and Y are unit, perpendicular to N and to each other, and Y = N x X.
void expect_right_handed_frame(const KSV3_cir_3d& c)
{
    const KSV3_vec_3d n = c.direction().vec_3d();
    const KSV3_vec_3d x = c.x_axis().vec_3d();
    const KSV3_vec_3d y = c.y_axis().vec_3d();
    EXPECT_NEAR(length(x), 1.0, tight);
    EXPECT_NEAR(dot(x, n), 0.0, tight);
    expect_near(y, cross(n, x));
}

struct value_constructors : test_support::geometry_host_fixture {
    KSV3_g3_globals* g = &globals;
    // The plane x = 0.
    const KSV3_pla_3d mirror_x{KSV3_vec_3d(0, 0, 0), dir(1, 0, 0)};

    // A quarter turn about z, then (10, 0, 0): (x, y, z) goes to (10 - y, x, z).
    KSV3_transform_3d quarter_turn_and_shift()
    {
        KSV3_transform_3d t;
        t.set_rotation(&globals, KSV3_vec_3d(0), dir(1, 0, 0), dir(0, 1, 0));
        t.then_translate(KSV3_vec_3d(10, 0, 0));
        return t;
    }
};

TEST_F(value_constructors, CircleTakesTheMovedValueDirectionAndRadius)
{
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
        KSV3_vec_3d centre; // after the move
        KSV3_vec_3d normal;
        double radius;
        bool framed; // the geometry has its own x and y axes
    } rows[] = {
        {"circle", host.add_circle({1, 2, 3}, {0, 2, 0}, 4), KSV3_GT_CIRCLE, {8, 1, 3}, {-1, 0, 0}, 4, true},
        {"cylinder", host.add_cylinder({0, 1, 0}, {1, 0, 0}, 2), KSV3_GT_CYLINDER, {9, 0, 0}, {0, 1, 0}, 2, false},
        {"cone", host.add_cone({0, 0, 1}, {0, 0, 1}, 5, pi / 6), KSV3_GT_CONE, {10, 0, 1}, {0, 0, 1}, 5, true},
        {"torus", host.add_torus({0, 1, 0}, {1, 0, 0}, 3, 1), KSV3_GT_TORUS, {9, 0, 0}, {0, 1, 0}, 3, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto geometry = on(r.h, r.type);
        geometry->set_transform(quarter_turn_and_shift());
        const KSV3_cir_3d c(geometry.get());
        expect_near(c.centre(), r.centre);
        expect_near(c.direction().vec_3d(), r.normal);
        expect_near(c.plane().point(), r.centre);
        EXPECT_NEAR(c.radius(), r.radius, tight);
        EXPECT_TRUE(c.axes_set());
        expect_near(c.x_axis().vec_3d(), geometry->x_axis().vec_3d());
        expect_near(c.y_axis().vec_3d(), geometry->y_axis().vec_3d());
        if (r.framed)
            expect_right_handed_frame(c);
        EXPECT_EQ(c.geometry(), nullptr);
    }
}

TEST_F(value_constructors, CircleAxesGivenOrDefault)
{
    auto geometry = on(host.add_circle({1, 2, 3}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    // A frame turned by 45 degrees from the geometry's own.
    const double h = std::sqrt(0.5);
    const KSV3_dir_3d x = dir(h, h, 0);
    const KSV3_dir_3d y = dir(-h, h, 0);

    const KSV3_cir_3d by_reference(geometry.get(), x, y);
    expect_near(by_reference.x_axis().vec_3d(), x.vec_3d());
    expect_near(by_reference.y_axis().vec_3d(), y.vec_3d());
    const KSV3_cir_3d by_pointer(geometry.get(), &x, &y);
    expect_near(by_pointer.x_axis().vec_3d(), x.vec_3d());
    expect_near(by_pointer.y_axis().vec_3d(), y.vec_3d());
    EXPECT_NEAR(by_pointer.radius(), 2.0, tight);

    // A missing axis gives the default frame from the normal.
    for (const KSV3_cir_3d& c : {KSV3_cir_3d(geometry.get(), &x, nullptr), KSV3_cir_3d(geometry.get(), nullptr, &y)}) {
        expect_near(c.centre(), KSV3_vec_3d(1, 2, 3));
        EXPECT_TRUE(c.axes_set());
        expect_right_handed_frame(c);
        expect_near(c.x_axis().vec_3d(), orthogonal(g, c.direction()).vec_3d());
    }
}

TEST_F(value_constructors, LineAndCircleFromAGeometryTurnedAndMoved)
{
    auto line = on(host.add_line({1, 2, 3}, {0, 3, 4}), KSV3_GT_LINE);
    auto circle = on(host.add_circle({1, 2, 3}, {0, 0, 2}, 4), KSV3_GT_CIRCLE);
    line->set_parallel_class(7);
    circle->set_transform(quarter_turn_and_shift()); // centre (8, 1, 3), normal z
    const KSV3_vec_3d offset(0, 0, 5);

    const KSV3_ray_3d plain(line.get());
    expect_near(plain.point(), KSV3_vec_3d(1, 2, 3));
    expect_near(plain.dir()->vec_3d(), KSV3_vec_3d(0, 0.6, 0.8));
    EXPECT_EQ(plain.dir()->par_class(), 7);
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        const double s = reverse ? -1.0 : 1.0;
        const KSV3_ray_3d moved(line.get(), reverse, offset);
        expect_near(moved.point(), KSV3_vec_3d(1, 2, 8));
        expect_near(moved.dir()->vec_3d(), KSV3_vec_3d(0, 0.6 * s, 0.8 * s));
        EXPECT_EQ(moved.dir()->par_class(), 7); // kept when turned

        // The circle's axis is that line of its geometry; its axes and radius
        // stay the geometry's.
        const KSV3_cir_3d c(circle.get(), reverse, offset);
        expect_near(c.centre(), KSV3_vec_3d(8, 1, 8));
        expect_near(c.plane().point(), KSV3_vec_3d(8, 1, 8));
        expect_near(c.direction().vec_3d(), KSV3_vec_3d(0, 0, s));
        expect_near(c.plane().dir()->vec_3d(), KSV3_vec_3d(0, 0, s));
        expect_near(c.x_axis().vec_3d(), circle->x_axis().vec_3d());
        expect_near(c.y_axis().vec_3d(), circle->y_axis().vec_3d());
        EXPECT_NEAR(c.radius(), 4.0, tight);
        EXPECT_EQ(c.geometry(), nullptr);
    }
}

TEST_F(value_constructors, CircleSymmetricWithAGeometry)
{
    // Radius 2 about (1, 2, 3) normal to z; its image in x = 0 is about (-1, 2, 3).
    const KSV3_cir_3d c(g, KSV3_vec_3d(1, 2, 3), dir(0, 0, 1), 2.0);
    struct row {
        const char* what;
        std::array<double, 3> centre;
        std::array<double, 3> normal;
        double radius;
        bool expected;
        double linear; // the least linear residual
    } rows[] = {
        {"image", {-1, 2, 3}, {0, 0, 1}, 2.0, true, 0.0},
        {"image, normal reversed", {-1, 2, 3}, {0, 0, -1}, 2.0, true, 0.0},
        {"radius apart", {-1, 2, 3}, {0, 0, 1}, 2.5, false, 0.5},
        {"raised", {-1, 2, 4}, {0, 0, 1}, 2.0, false, 0.0},
        {"unmirrored", {1, 2, 3}, {0, 0, 1}, 2.0, false, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto geometry = on(host.add_circle(r.centre, r.normal, r.radius), KSV3_GT_CIRCLE);
        EXPECT_EQ(c.symmetric(g, geometry.get(), mirror_x, nullptr), r.expected);
        KSV3_residual residual;
        EXPECT_EQ(c.symmetric(g, geometry.get(), mirror_x, &residual), r.expected);
        EXPECT_GE(residual.linear(), r.linear - tight);
    }
}

TEST_F(value_constructors, CylinderFromAGeometry)
{
    auto geometry = on(host.add_cylinder({0, 1, 0}, {1, 0, 0}, 2), KSV3_GT_CYLINDER);
    geometry->set_transform(quarter_turn_and_shift());
    const KSV3_cyl_3d plain(geometry.get());
    expect_near(plain.axis().point(), KSV3_vec_3d(9, 0, 0));
    expect_near(plain.axis().dir()->vec_3d(), KSV3_vec_3d(0, 1, 0));
    EXPECT_NEAR(plain.radius(), 2.0, tight);

    const KSV3_vec_3d offset(0, 0, 5);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const KSV3_cyl_3d moved(geometry.get(), reversed, offset);
        expect_near(moved.axis().point(), KSV3_vec_3d(9, 0, 5));
        expect_near(moved.axis().dir()->vec_3d(), KSV3_vec_3d(0, reversed ? -1 : 1, 0));
        EXPECT_NEAR(moved.radius(), 2.0, tight);
    }
}

TEST_F(value_constructors, CylinderSymmetricWithAGeometry)
{
    // Radius 2 about the line through (3, 0, 0) along z.
    const KSV3_cyl_3d z(KSV3_ray_3d(KSV3_vec_3d(3, 0, 0), dir(0, 0, 1)), 2.0);
    struct row {
        const char* what;
        std::array<double, 3> point;
        double radius;
        bool expected;
    } rows[] = {
        {"image", {-3, 0, 5}, 2.0, true},
        {"radius apart", {-3, 0, 0}, 2.1, false},
        {"unmirrored", {3, 0, 0}, 2.0, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto geometry = on(host.add_cylinder(r.point, {0, 0, 1}, r.radius), KSV3_GT_CYLINDER);
        EXPECT_EQ(z.symmetric(g, geometry.get(), mirror_x, nullptr), r.expected);
    }
    // Radii apart: false without touching the residual.
    auto wide = on(host.add_cylinder({-3, 0, 0}, {0, 0, 1}, 2.1), KSV3_GT_CYLINDER);
    KSV3_residual residual;
    EXPECT_FALSE(z.symmetric(g, wide.get(), mirror_x, &residual));
    EXPECT_EQ(residual.linear_state(), KSV3_RESIDUAL_NONE);
}

TEST_F(value_constructors, ConeFromAGeometry)
{
    auto geometry = on(host.add_cone({0, 0, 1}, {0, 0, 1}, 5, pi / 6), KSV3_GT_CONE);
    geometry->set_transform(quarter_turn_and_shift());
    const KSV3_con_3d cone(geometry.get());
    EXPECT_EQ(cone.geometry(), geometry.get());
    expect_near(cone.centre(), KSV3_vec_3d(10, 0, 1));
    expect_near(cone.direction().vec_3d(), KSV3_vec_3d(0, 0, 1));
    EXPECT_NEAR(cone.radius(), 5.0, tight);
    EXPECT_NEAR(cone.half_angle(), pi / 6, tight);
    EXPECT_NEAR(cone.sin_a(), 0.5, tight);
    EXPECT_NEAR(cone.cos_a(), std::sqrt(3.0) / 2, tight);
    expect_right_handed_frame(cone.circle());
    // The apex lies r0 / tan(alpha) below the centre.
    expect_near(cone.apex(g), KSV3_vec_3d(10, 0, 1 - 5 * std::sqrt(3.0)));

    const KSV3_dir_3d x = dir(0, 1, 0);
    const KSV3_dir_3d y = dir(-1, 0, 0);
    const KSV3_con_3d turned(geometry.get(), x, y);
    EXPECT_EQ(turned.geometry(), geometry.get());
    expect_near(turned.circle().x_axis().vec_3d(), x.vec_3d());
    expect_near(turned.circle().y_axis().vec_3d(), y.vec_3d());
    EXPECT_NEAR(turned.half_angle(), pi / 6, tight);

    // Values built otherwise have no solver geometry.
    EXPECT_EQ(KSV3_con_3d(cone.circle(), 0.5, 0.5).geometry(), nullptr);
}

TEST_F(value_constructors, ConeSymmetryWithAGeometry)
{
    // Radius 2 at (1, 0, 0) about z, half angle 30 degrees; the image in x = 0
    // has its reference circle at (-1, 0, 0).
    const KSV3_cir_3d circle(g, KSV3_vec_3d(1, 0, 0), dir(0, 0, 1), 2.0);
    const KSV3_con_3d cone(circle, 0.5, std::sqrt(3.0) / 2);
    struct row {
        const char* what;
        std::array<double, 3> centre;
        double radius;
        double half_angle;
        bool symmetric;
        bool rigidly;
    } rows[] = {
        {"image", {-1, 0, 0}, 2, pi / 6, true, true},
        // The half angles are not compared by the rigid test.
        {"other angle", {-1, 0, 0}, 2, pi / 9, false, true},
        // The same cone from a circle 1 higher (radius 2 + tan 30).
        {"circle moved along the axis", {-1, 0, 1}, 2 + std::tan(pi / 6), pi / 6, true, true},
        {"raised", {-1, 0, 1}, 2, pi / 6, false, false},
        {"unmirrored", {1, 0, 0}, 2, pi / 6, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto geometry = on(host.add_cone(r.centre, {0, 0, 1}, r.radius, r.half_angle), KSV3_GT_CONE);
        EXPECT_EQ(cone.symmetric(g, geometry.get(), mirror_x, nullptr), r.symmetric);
        EXPECT_EQ(cone.rigidly_symmetric(g, geometry.get(), mirror_x, nullptr), r.rigidly);
        KSV3_residual residual;
        EXPECT_EQ(cone.rigidly_symmetric(g, geometry.get(), mirror_x, &residual), r.rigidly);
    }
}

TEST_F(value_constructors, TorusFromAGeometry)
{
    auto geometry = on(host.add_torus({0, 1, 0}, {1, 0, 0}, 3, 1), KSV3_GT_TORUS);
    geometry->set_transform(quarter_turn_and_shift());
    const KSV3_tor_3d torus(geometry.get());
    EXPECT_EQ(torus.geometry(), geometry.get());
    expect_near(torus.centre(), KSV3_vec_3d(9, 0, 0));
    expect_near(torus.direction().vec_3d(), KSV3_vec_3d(0, 1, 0));
    EXPECT_NEAR(torus.major_radius(), 3.0, tight);
    EXPECT_NEAR(torus.minor_radius(), 1.0, tight);
    expect_right_handed_frame(torus.spine());
    // The outer equator at v = 0 lies R + r along X.
    KSV3_vec_3d p;
    torus.uv_evaluator(g, 0.0, 0.0, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                       KSV3_DS_NO_DISCONTINUITY);
    expect_near(p, KSV3_vec_3d(9, 0, 0) + 4.0 * torus.x_axis().vec_3d());

    const KSV3_dir_3d x = dir(0, 0, 1);
    const KSV3_dir_3d y = dir(1, 0, 0);
    const KSV3_tor_3d turned(geometry.get(), x, y);
    EXPECT_EQ(turned.geometry(), geometry.get());
    expect_near(turned.x_axis().vec_3d(), x.vec_3d());
    expect_near(turned.y_axis().vec_3d(), y.vec_3d());
    EXPECT_NEAR(turned.minor_radius(), 1.0, tight);
}

TEST_F(value_constructors, TorusSymmetricWithAGeometry)
{
    // R 3, r 1 about (2, 0, 0), axis z; the image in x = 0 is about (-2, 0, 0).
    const KSV3_tor_3d torus(KSV3_cir_3d(g, KSV3_vec_3d(2, 0, 0), dir(0, 0, 1), 3.0), 1.0);
    struct row {
        const char* what;
        std::array<double, 3> centre;
        double major;
        double minor;
        bool expected;
    } rows[] = {
        {"image", {-2, 0, 0}, 3, 1, true},
        {"tube apart", {-2, 0, 0}, 3, 1.5, false},
        {"spine apart", {-2, 0, 0}, 3.5, 1, false},
        {"unmirrored", {2, 0, 0}, 3, 1, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto geometry = on(host.add_torus(r.centre, {0, 0, 1}, r.major, r.minor), KSV3_GT_TORUS);
        EXPECT_EQ(torus.symmetric(g, geometry.get(), mirror_x, nullptr), r.expected);
        KSV3_residual residual;
        EXPECT_EQ(torus.symmetric(g, geometry.get(), mirror_x, &residual), r.expected);
    }
}

} // namespace
