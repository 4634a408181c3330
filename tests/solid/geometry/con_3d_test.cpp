#include "solid/geometry/con_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double tight = 1e-12;
constexpr double pi = std::numbers::pi;
const double sqrt3 = std::sqrt(3.0);

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct con_3d_test : ::testing::Test {
    con_3d_test() { globals.set_g3_graph_globals(&graph); }

    KSV3_cir_3d base(double r)
    {
        return KSV3_cir_3d(g, KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)), r, dir(1, 0, 0), dir(0, 1, 0));
    }
    // S(u, v) worked out by hand for the 30 degree cone on the radius 2 circle
    // about the origin in z = 0: the radius 2 - u / 2 at height -u sqrt(3) / 2.
    static KSV3_vec_3d surface(double u, double v)
    {
        const double r = 2.0 - u / 2.0;
        return KSV3_vec_3d(r * std::cos(v), r * std::sin(v), -u * sqrt3 / 2.0);
    }
    KSV3_vec_3d evaluate(const KSV3_con_3d& cone, double u, double v)
    {
        KSV3_vec_3d s;
        cone.uv_evaluator(g, u, v, &s, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_discontinuity_side{},
                          KSV3_discontinuity_side{});
        return s;
    }

    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    KSV3_g3_graph_globals graph;
    // Half angle 30 degrees, apex at (0, 0, -2 sqrt(3)), u = 4 there.
    KSV3_con_3d cone{base(2.0), 0.5, sqrt3 / 2};
};

TEST_F(con_3d_test, evaluation_and_derivatives)
{
    EXPECT_EQ(cone.type(), KSV3_GT_CONE);
    EXPECT_NEAR(cone.half_angle(), pi / 6, tight);
    for (const double u : {-3.0, 0.0, 1.0, 3.5}) {
        for (const double v : {0.0, 0.7, 2.0, 4.5}) {
            KSV3_vec_3d s, su, sv, suu, suv, svv;
            cone.uv_evaluator(g, u, v, &s, &su, &sv, &suu, &suv, &svv, KSV3_discontinuity_side{},
                              KSV3_discontinuity_side{});
            expect_vec(s, surface(u, v));
            // Central differences of the closed form.
            const double h = 1e-5;
            expect_vec(su, (surface(u + h, v) - surface(u - h, v)) / (2 * h), 1e-9);
            expect_vec(sv, (surface(u, v + h) - surface(u, v - h)) / (2 * h), 1e-9);
            expect_vec(suu, KSV3_vec_3d(0, 0, 0));
            const KSV3_vec_3d sv_ahead = (surface(u + h, v + h) - surface(u + h, v - h)) / (2 * h);
            const KSV3_vec_3d sv_behind = (surface(u - h, v + h) - surface(u - h, v - h)) / (2 * h);
            expect_vec(suv, (sv_ahead - sv_behind) / (2 * h), 1e-5);
            expect_vec(svv, (surface(u, v + h) - surface(u, v) * 2.0 + surface(u, v - h)) / (h * h), 1e-4);
            // The normal is r(u) N(v), perpendicular to both tangents.
            KSV3_vec_3d n;
            ASSERT_TRUE(cone.surface_normal_uv_vector(g, u, v, &n));
            EXPECT_NEAR(dot(n, su), 0.0, 1e-12);
            EXPECT_NEAR(dot(n, sv), 0.0, 1e-12);
            EXPECT_NEAR(length(n), std::fabs(2.0 - u / 2.0), 1e-12);
            KSV3_dir_3d unit_normal;
            ASSERT_TRUE(cone.surface_normal_uv(g, u, v, &unit_normal));
            expect_vec(unit_normal.vec_3d(), KSV3_vec_3d(sqrt3 / 2 * std::cos(v), sqrt3 / 2 * std::sin(v), -0.5));
        }
    }
}

TEST_F(con_3d_test, the_half_cone_ends_at_its_apex)
{
    const KSV3_vec_3d apex(0, 0, -2 * sqrt3);
    expect_vec(cone.apex(g), apex);
    EXPECT_TRUE(cone.on_apex(g, apex + KSV3_vec_3d(0, 5e-9, 0)));
    EXPECT_FALSE(cone.on_apex(g, apex + KSV3_vec_3d(0, 2e-8, 0)));
    expect_vec(cone.point_from_radius(g, 1.0), KSV3_vec_3d(0, 0, -sqrt3));
    EXPECT_NEAR(cone.radius_from_u(g, 2.0), 1.0, tight);
    // Beyond the apex: the apex while finite, the far nappe when infinite.
    expect_vec(evaluate(cone, 10.0, 0.3), apex);
    EXPECT_NEAR(cone.radius_from_u(g, 10.0), 0.0, tight);
    expect_vec(evaluate(cone, 4.0 + 5e-9, 0.3), surface(4.0 + 5e-9, 0.3)); // within resabs: not clamped
    graph.set_infinite_cones(true);
    expect_vec(evaluate(cone, 10.0, 0.3), surface(10.0, 0.3));
    EXPECT_NEAR(cone.radius_from_u(g, 10.0), -3.0, tight);

    KSV3_parametric_type ut, vt;
    double ul, uh, vl, vh;
    cone.uv_limits(g, &ut, &ul, &uh, &vt, &vl, &vh);
    EXPECT_EQ(ut, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(vt, KSV3_PARAMETRIC_PERIODIC);
    EXPECT_DOUBLE_EQ(ul, -5000.0); // five model sizes of 1000
    EXPECT_DOUBLE_EQ(uh, 5000.0);
    EXPECT_DOUBLE_EQ(vh, 2 * pi);
    graph.set_infinite_cones(false);
    cone.uv_limits(g, &ut, &ul, &uh, &vt, &vl, &vh);
    EXPECT_DOUBLE_EQ(uh, 4.0);
    EXPECT_DOUBLE_EQ(ul, 4.0 - 2000.0);
}

TEST_F(con_3d_test, degenerate_forms)
{
    const KSV3_con_3d cylinder(base(2.0), 0.0, 1.0);
    EXPECT_TRUE(cylinder.a_cylinder(g));
    EXPECT_FALSE(cylinder.a_plane(g));
    expect_vec(cylinder.apex(g), KSV3_vec_3d(0, 0, 0));
    expect_vec(cylinder.point_from_radius(g, 7.0), KSV3_vec_3d(0, 0, 0));
    EXPECT_FALSE(cylinder.on_apex(g, KSV3_vec_3d(0, 0, 0)));
    EXPECT_EQ(cylinder.a_circle_on_cone(g, nullptr).radius(), 2.0);
    KSV3_parametric_type ut, vt;
    double ul, uh, vl, vh;
    cylinder.uv_limits(g, &ut, &ul, &uh, &vt, &vl, &vh);
    EXPECT_DOUBLE_EQ(ul, -1000.0);
    EXPECT_DOUBLE_EQ(uh, 1000.0);

    EXPECT_TRUE(KSV3_con_3d(base(2.0), 1.0, 0.0).a_plane(g));
    EXPECT_TRUE(KSV3_con_3d(base(2.0), 0.0, -1.0).a_cylinder(g)); // alpha = pi
    EXPECT_FALSE(cone.a_cylinder(g));
    EXPECT_FALSE(cone.a_plane(g));

    // A reference circle at the apex moves a thousandth of the model size
    // up the axis, where the radius is that times tan(alpha).
    const KSV3_con_3d pointed(base(0.0), 0.5, sqrt3 / 2);
    const KSV3_con_3d better = pointed.a_better_cone(g);
    expect_vec(better.centre(), KSV3_vec_3d(0, 0, 1));
    EXPECT_NEAR(better.radius(), 1.0 / sqrt3, tight);
    EXPECT_NEAR(better.half_angle(), pi / 6, tight);
    const double shift = 0.25;
    EXPECT_NEAR(pointed.a_circle_on_cone(g, &shift).radius(), 0.25 / sqrt3, tight);
}

TEST_F(con_3d_test, parameters_of_points)
{
    double u = 0, v = 0;
    EXPECT_TRUE(cone.parameters_of_point(g, surface(1.0, 1.2), &u, &v));
    EXPECT_NEAR(u, 1.0, 1e-12);
    EXPECT_NEAR(v, 1.2, 1e-12);
    EXPECT_TRUE(cone.parameters_of_point(g, surface(-2.0, 5.5), &u, &v));
    EXPECT_NEAR(u, -2.0, 1e-12);
    EXPECT_NEAR(v, 5.5, 1e-12);
    // On the axis: v = 0, false.
    EXPECT_FALSE(cone.parameters_of_point(g, KSV3_vec_3d(0, 0, 1), &u, &v));
    EXPECT_EQ(v, 0.0);
    // On the far nappe of a finite cone: clamped to the apex.
    EXPECT_FALSE(cone.parameters_of_point(g, surface(7.0, 0.5), &u, &v));
    EXPECT_DOUBLE_EQ(u, 4.0);
    graph.set_infinite_cones(true);
    EXPECT_TRUE(cone.parameters_of_point(g, surface(7.0, 0.5), &u, &v));
    EXPECT_NEAR(u, 7.0, 1e-12);
}

TEST_F(con_3d_test, projection_onto_the_cone)
{
    // A point off the surface along the normal projects back to the surface.
    for (const double v : {0.7, 3.9}) {
        const KSV3_vec_3d n(sqrt3 / 2 * std::cos(v), sqrt3 / 2 * std::sin(v), -0.5);
        expect_vec(cone.projected_vector(g, surface(1.0, v) + n * 0.3, nullptr), surface(1.0, v), 1e-12);
        expect_vec(cone.projected_vec(g, surface(1.0, v) - n * 0.3), surface(1.0, v), 1e-12);
    }
    const KSV3_vec_3d apex = cone.apex(g);
    expect_vec(cone.projected_vector(g, apex, nullptr), apex);
    // Below the apex on the axis: the apex of a finite cone.
    expect_vec(cone.projected_vector(g, KSV3_vec_3d(0, 0, -20), nullptr), apex);
}

TEST_F(con_3d_test, generators_and_tangent_planes)
{
    const KSV3_ray_3d generator = cone.parameter_line(g, 0.0);
    expect_vec(generator.point(), KSV3_vec_3d(2, 0, 0));
    expect_vec(generator.dir()->vec_3d(), KSV3_vec_3d(-0.5, 0, -sqrt3 / 2));
    EXPECT_NEAR(cone.u_parameter(cone.apex(g), generator), 4.0, tight);
    EXPECT_NEAR(cone.parameter_line(g, KSV3_vec_3d(0, 3, 8)).point().y, 2.0, tight);
    EXPECT_NEAR(cone.angle_of_dir(KSV3_vec_3d(0, -1, 0)), 1.5 * pi, tight);

    double va = -1, vb = -1;
    // Parallel to the axis: the generator facing the line and its opposite.
    ASSERT_TRUE(cone.v_parameters_of_ray(g, KSV3_ray_3d(KSV3_vec_3d(0, 5, 0), dir(0, 0, 1)), &va, &vb));
    EXPECT_NEAR(va, pi / 2, tight);
    EXPECT_NEAR(vb, 1.5 * pi, tight);
    // Along T(v0): N(v) . T(v0) = cos(alpha) sin(v - v0) vanishes at v0 and v0 + pi.
    const double v0 = 0.9;
    ASSERT_TRUE(cone.v_parameters_of_ray(g, KSV3_ray_3d(KSV3_vec_3d(5, 0, 3), dir(-std::sin(v0), std::cos(v0), 0.0)),
                                         &va, &vb));
    const double low = std::min(va, vb), high = std::max(va, vb);
    EXPECT_NEAR(low, v0, 1e-12);
    EXPECT_NEAR(high, v0 + pi, 1e-12);
    EXPECT_NEAR(
        cone.v_parameter_of_ray(g, KSV3_ray_3d(KSV3_vec_3d(5, 0, 3), dir(-std::sin(v0), std::cos(v0), 0.0)), 4.0),
        v0 + pi, 1e-12);
    // Steeper than the cone: no tangent plane holds it.
    const double steep = 10.0 * pi / 180.0;
    EXPECT_FALSE(cone.v_parameters_of_ray(
        g, KSV3_ray_3d(KSV3_vec_3d(0, 5, 0), dir(std::sin(steep), 0, std::cos(steep))), &va, &vb));
    EXPECT_EQ(va, 0.0);
    EXPECT_EQ(vb, 0.0);
}

TEST_F(con_3d_test, angle_about_the_axis_of_other_values)
{
    EXPECT_NEAR(cone.v_parameter_of_geo(g, KSV3_pos_3d(0, 5, 1), 1.0), pi / 2, tight);
    EXPECT_NEAR(cone.v_parameter_of_geo(g, KSV3_pos_3d(0, 5, 1), 4.5), 1.5 * pi, tight); // flipped towards the hint
    EXPECT_NEAR(cone.v_parameter_of_geo(g, KSV3_pla_3d(KSV3_vec_3d(0, 0, 7), dir(0, 0, 1)), 2.5), 2.5, tight);
    EXPECT_NEAR(cone.v_parameter_of_geo(g, KSV3_pla_3d(KSV3_vec_3d(0, 0, 7), dir(-1, 0, 0)), 3.0), pi, tight);
    EXPECT_NEAR(cone.v_parameter_of_geo(g, KSV3_ray_3d(KSV3_vec_3d(3, 3, 0), dir(0, 0, 1)), 0.5), pi / 4, tight);
    EXPECT_TRUE(std::isnan(cone.v_parameter_of_geo(g, base(1.0), 0.0)));
}

TEST_F(con_3d_test, derivatives_by_the_half_angle)
{
    const double u = 1.5, v = 2.2, h = 1e-6;
    auto cone_at = [&](double alpha) { return KSV3_con_3d(base(2.0), std::sin(alpha), std::cos(alpha)); };
    const KSV3_con_3d ahead = cone_at(pi / 6 + h), behind = cone_at(pi / 6 - h);
    KSV3_vec_3d ds, dn, dsu;
    cone.angle_derivatives(u, v, &ds, &dn, &dsu);
    expect_vec(ds, (evaluate(ahead, u, v) - evaluate(behind, u, v)) / (2 * h), 1e-8);
    KSV3_dir_3d na, nb;
    ahead.surface_normal_uv(g, u, v, &na);
    behind.surface_normal_uv(g, u, v, &nb);
    expect_vec(dn, (na.vec_3d() - nb.vec_3d()) / (2 * h), 1e-8);
    KSV3_vec_3d sua, sub;
    ahead.uv_evaluator(g, u, v, nullptr, &sua, nullptr, nullptr, nullptr, nullptr, KSV3_discontinuity_side{},
                       KSV3_discontinuity_side{});
    behind.uv_evaluator(g, u, v, nullptr, &sub, nullptr, nullptr, nullptr, nullptr, KSV3_discontinuity_side{},
                        KSV3_discontinuity_side{});
    expect_vec(dsu, (sua - sub) / (2 * h), 1e-8);

    KSV3_dir_3d su, sv, n;
    KSV3_vec_3d n_v;
    ASSERT_TRUE(cone.parasurf_derivatives(g, v, &su, nullptr, nullptr, &sv, nullptr, nullptr, &n, nullptr, &n_v));
    EXPECT_NEAR(dot(su.vec_3d(), n.vec_3d()), 0.0, tight);
    EXPECT_NEAR(dot(sv.vec_3d(), n.vec_3d()), 0.0, tight);
    KSV3_dir_3d n_ahead;
    cone.surface_normal_uv(g, u, v + h, &n_ahead);
    KSV3_dir_3d n_behind;
    cone.surface_normal_uv(g, u, v - h, &n_behind);
    expect_vec(n_v, (n_ahead.vec_3d() - n_behind.vec_3d()) / (2 * h), 1e-8);
}

TEST_F(con_3d_test, mirror_keeps_the_angle)
{
    const KSV3_con_3d image = cone.mirror(g, KSV3_pla_3d(KSV3_vec_3d(0, 0, 1), dir(0, 0, 1)));
    EXPECT_NEAR(image.half_angle(), pi / 6, tight);
    expect_vec(image.centre(), KSV3_vec_3d(0, 0, 2));
    expect_vec(image.apex(g), KSV3_vec_3d(0, 0, 2 + 2 * sqrt3));
}

TEST_F(con_3d_test, spin_profile_is_a_generator)
{
    // 30 degrees on the radius 2 circle about z: at t the profile lies
    // 2 - t / 2 from the axis at height -t sqrt(3) / 2, and is straight.
    const KSV3_con_3d cone(base(2.0), 0.5, sqrt3 / 2.0);
    KSV3_vec_3d first_start;
    for (const double t : {0.0, 1.0, 2.5, -3.0}) {
        KSV3_vec_3d p, f1, f2;
        cone.spin_surface_evaluator(g, t, &p, &f1, &f2, KSV3_DS_NO_DISCONTINUITY);
        EXPECT_NEAR(std::hypot(p.x, p.y), std::fabs(2.0 - t / 2.0), tight);
        EXPECT_NEAR(p.z, -t * sqrt3 / 2.0, tight);
        EXPECT_NEAR(length(f1), 1.0, tight);
        expect_vec(f2, {0, 0, 0});
        if (t == 0.0)
            first_start = p;
        else
            expect_vec(p, first_start + t * f1);
    }
    // Null outputs are not written.
    cone.spin_surface_evaluator(g, 1.0, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
}

} // namespace
