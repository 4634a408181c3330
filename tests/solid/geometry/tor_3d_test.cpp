#include "solid/freedom/residual.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/rotation_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * pi;

using torus = KSV3_tor_3d;

using test_support::expect_vec;

// A tilted frame: N = (1, 1, 1)/sqrt 3, X = (1, -1, 0)/sqrt 2, Y = N x X.
struct frame {
    KSV3_vec_3d o{1.0, -2.0, 0.5};
    KSV3_vec_3d n{1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0)};
    KSV3_vec_3d x{1.0 / std::sqrt(2.0), -1.0 / std::sqrt(2.0), 0.0};
    KSV3_vec_3d y = cross(n, x);

    // The surface point written out from the frame, independently of the value.
    KSV3_vec_3d point(double big, double small, double u, double v) const
    {
        const KSV3_vec_3d rho = std::cos(v) * x + std::sin(v) * y;
        return o + (big + small * std::cos(u)) * rho - small * std::sin(u) * n;
    }
};

class tor_3d_test : public ::testing::Test {
protected:
    torus make(double big, double small)
    {
        const KSV3_ray_3d axis(f.o, normal(&globals, f.n));
        return torus(KSV3_cir_3d(&globals, axis, big, normal(&globals, f.x), normal(&globals, f.y)), small);
    }

    test_support::geometry_globals globals;
    frame f;
};

TEST_F(tor_3d_test, value_views_and_radii)
{
    const torus t = make(3.0, -1.0);
    EXPECT_EQ(t.type(), KSV3_GT_TORUS);
    EXPECT_EQ(t.tor(), &t);
    EXPECT_EQ(t.sur(), &t);
    EXPECT_DOUBLE_EQ(*t.if1(), 3.0);
    EXPECT_DOUBLE_EQ(*t.if2(), 1.0); // the minor radius is kept positive
    EXPECT_EQ(t.cir(), t.rigid_geo());
    EXPECT_EQ(t.ray(), t.centre_geo());
    expect_vec(*t.vec(), f.o, 0.0);
    EXPECT_FALSE(t.coincident(&globals, *t.pla(), KSV3_current_accuracy(), nullptr));

    KSV3_parametric_type ut, vt;
    double ul, uu, vl, vu;
    t.uv_limits(&ut, &ul, &uu, &vt, &vl, &vu);
    EXPECT_EQ(ut, KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(vt, KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(ul, 0.0);
    EXPECT_EQ(vl, 0.0);
    EXPECT_DOUBLE_EQ(uu, two_pi);
    EXPECT_DOUBLE_EQ(vu, two_pi);
}

// Position from the written-out formula; derivatives against central
// differences of it.
TEST_F(tor_3d_test, evaluation_and_derivatives)
{
    const struct {
        double big, small, u, v;
    } cases[] = {
        {3.0, 1.0, 0.0, 0.0}, {3.0, 1.0, pi / 2, 0.0}, {3.0, 1.0, 2.1, -0.7}, {1.0, 2.0, pi, 1.3}, {1.0, 2.0, 4.0, 5.5},
    };
    const double h = 1e-4;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.big << " " << c.small << " " << c.u << " " << c.v);
        const torus t = make(c.big, c.small);
        const auto at = [&](double u, double v) { return f.point(c.big, c.small, u, v); };
        KSV3_vec_3d p, pu, pv, puu, puv, pvv;
        t.uv_evaluator(&globals, c.u, c.v, &p, &pu, &pv, &puu, &puv, &pvv, KSV3_DS_NO_DISCONTINUITY,
                       KSV3_DS_NO_DISCONTINUITY);
        expect_vec(p, at(c.u, c.v), 1e-14);
        expect_vec(pu, (at(c.u + h, c.v) - at(c.u - h, c.v)) / (2 * h), 1e-7);
        expect_vec(pv, (at(c.u, c.v + h) - at(c.u, c.v - h)) / (2 * h), 1e-7);
        expect_vec(puu, (at(c.u + h, c.v) - 2.0 * p + at(c.u - h, c.v)) / (h * h), 1e-5);
        expect_vec(pvv, (at(c.u, c.v + h) - 2.0 * p + at(c.u, c.v - h)) / (h * h), 1e-5);
        expect_vec(puv,
                   (at(c.u + h, c.v + h) - at(c.u + h, c.v - h) - at(c.u - h, c.v + h) + at(c.u - h, c.v - h)) /
                       (4 * h * h),
                   1e-5);
        // Every output may be left out.
        t.uv_evaluator(&globals, c.u, c.v, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY);
    }
    // The named points of the parametrisation.
    const torus t = make(3.0, 1.0);
    KSV3_vec_3d p;
    t.uv_evaluator(&globals, 0.0, 0.0, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                   KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, f.o + 4.0 * f.x, 1e-14);
    t.uv_evaluator(&globals, pi / 2, 0.0, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                   KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, f.o + 3.0 * f.x - f.n, 1e-14);
}

// The normal points away from the tube centre, except on the lemon part
// where it points at it; the unit frame is (Pu, Pv) normalised and their
// cross product, and its derivatives match differences of that frame.
TEST_F(tor_3d_test, normals_and_unit_frame)
{
    const struct {
        double big, small, u, v;
        bool lemon;
    } cases[] = {
        {3.0, 1.0, 0.4, 1.0, false}, {3.0, 1.0, pi, 2.5, false},  {1.0, 2.0, pi, 0.3, true},
        {1.0, 2.0, 2.5, 4.0, true},  {1.0, 2.0, 1.0, 4.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.big << " " << c.small << " " << c.u << " " << c.v);
        const torus t = make(c.big, c.small);
        const KSV3_vec_3d rho = std::cos(c.v) * f.x + std::sin(c.v) * f.y;
        const KSV3_vec_3d away = (f.point(c.big, c.small, c.u, c.v) - (f.o + c.big * rho)) / c.small;
        const KSV3_vec_3d expected = c.lemon ? -away : away;
        KSV3_vec_3d nv;
        KSV3_dir_3d nd;
        EXPECT_TRUE(t.surface_normal_uv_vector(&globals, c.u, c.v, &nv));
        EXPECT_TRUE(t.surface_normal_uv(&globals, c.u, c.v, &nd));
        expect_vec(nv, expected, 1e-14);
        expect_vec(nd.vec_3d(), expected, 1e-14);

        const double h = 1e-5;
        const auto unit_frame = [&](double u, double v, KSV3_vec_3d* tu, KSV3_vec_3d* tv, KSV3_vec_3d* n) {
            const auto at = [&](double a, double b) { return f.point(c.big, c.small, a, b); };
            const double e = 1e-6;
            const KSV3_vec_3d pu = at(u + e, v) - at(u - e, v);
            const KSV3_vec_3d pv = at(u, v + e) - at(u, v - e);
            *tu = pu / length(pu);
            *tv = pv / length(pv);
            *n = cross(*tu, *tv);
        };
        KSV3_vec_3d etu, etv, en, tu1, tv1, n1, tu0, tv0, n0;
        unit_frame(c.u, c.v, &etu, &etv, &en);
        const KSV3_2_parameters at(c.u, c.v, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY);
        KSV3_dir_3d tu, tv, n;
        KSV3_vec_3d tu_u, tu_v, tv_u, tv_v, n_u, n_v;
        ASSERT_TRUE(t.parasurf_derivatives(&globals, at, &tu, &tu_u, &tu_v, &tv, &tv_u, &tv_v, &n, &n_u, &n_v));
        expect_vec(tu.vec_3d(), etu, 1e-8);
        expect_vec(tv.vec_3d(), etv, 1e-8);
        expect_vec(n.vec_3d(), en, 1e-8);
        expect_vec(n.vec_3d(), expected, 1e-8);
        unit_frame(c.u + h, c.v, &tu1, &tv1, &n1);
        unit_frame(c.u - h, c.v, &tu0, &tv0, &n0);
        expect_vec(tu_u, (tu1 - tu0) / (2 * h), 1e-4);
        expect_vec(tv_u, (tv1 - tv0) / (2 * h), 1e-4);
        expect_vec(n_u, (n1 - n0) / (2 * h), 1e-4);
        unit_frame(c.u, c.v + h, &tu1, &tv1, &n1);
        unit_frame(c.u, c.v - h, &tu0, &tv0, &n0);
        expect_vec(tu_v, (tu1 - tu0) / (2 * h), 1e-4);
        expect_vec(tv_v, (tv1 - tv0) / (2 * h), 1e-4);
        expect_vec(n_v, (n1 - n0) / (2 * h), 1e-4);
    }
}

TEST_F(tor_3d_test, radii_derivatives_match_differences)
{
    const double big = 2.0, small = 0.7, u = 2.2, v = 5.1, h = 1e-6;
    const torus t = make(big, small);
    KSV3_vec_3d d_big, d_small;
    t.radii_derivatives(KSV3_2_parameters(u, v, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY), &d_big, &d_small);
    expect_vec(d_big, (f.point(big + h, small, u, v) - f.point(big - h, small, u, v)) / (2 * h), 1e-8);
    expect_vec(d_small, (f.point(big, small + h, u, v) - f.point(big, small - h, u, v)) / (2 * h), 1e-8);
}

TEST_F(tor_3d_test, lemon_part_and_point_cases)
{
    const torus ring = make(3.0, 1.0);
    const torus spindle = make(1.0, 2.0); // lemon part for u in (2 pi/3, 4 pi/3)
    const struct {
        const torus* t;
        double u;
        bool lemon;
        KSV3_torus_coi_point_case point_case;
    } cases[] = {
        {&ring, pi, false, KSV3_TORUS_COI_INNER},     {&ring, 0.3, false, KSV3_TORUS_COI_OUTER},
        {&ring, 5.0, false, KSV3_TORUS_COI_OUTER},    {&ring, 1.7, false, KSV3_TORUS_COI_INNER},
        {&spindle, 2.0, false, KSV3_TORUS_COI_INNER}, {&spindle, 2.2, true, KSV3_TORUS_COI_LEMON},
        {&spindle, pi, true, KSV3_TORUS_COI_LEMON},   {&spindle, 4.1, true, KSV3_TORUS_COI_LEMON},
        {&spindle, 4.3, false, KSV3_TORUS_COI_INNER}, {&spindle, 0.5, false, KSV3_TORUS_COI_OUTER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t->major_radius() << " " << c.u);
        EXPECT_EQ(c.t->on_lemon(c.u), c.lemon);
        EXPECT_EQ(c.t->on_lemon(c.u - two_pi), c.lemon); // periodic
        const KSV3_vec_3d p = f.point(c.t->major_radius(), c.t->minor_radius(), c.u, 0.9);
        EXPECT_EQ(c.t->coi_point_case(&globals, p), c.point_case);
    }
}

// The parameters of a surface point are its own, in [0, 2 pi); on a
// self-crossing torus the nearer tube circle decides, and a point off the
// surface projects along the tube radius.
TEST_F(tor_3d_test, parameters_of_point_and_projection)
{
    const struct {
        double big, small, u, v;
    } cases[] = {
        {3.0, 1.0, 0.0, 0.0}, {3.0, 1.0, 1.2, 2.0}, {3.0, 1.0, 4.0, -1.0},
        {1.0, 2.0, pi, 0.5},  {1.0, 2.0, 2.5, 3.0}, {1.0, 2.0, 0.8, 4.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.big << " " << c.small << " " << c.u << " " << c.v);
        const torus t = make(c.big, c.small);
        const KSV3_vec_3d p = f.point(c.big, c.small, c.u, c.v);
        double u = -1.0, v = -1.0;
        EXPECT_TRUE(t.parameters_of_point(&globals, p, &u, &v));
        const double ue = c.u < 0 ? c.u + two_pi : c.u;
        const double ve = c.v < 0 ? c.v + two_pi : c.v;
        EXPECT_NEAR(u, ue, 1e-9);
        EXPECT_NEAR(v, ve, 1e-9);
        EXPECT_TRUE(t.parameters_of_point(&globals, p, nullptr, nullptr));
        expect_vec(t.projected_vec(&globals, p), p, 1e-12);
        // A point further out along the tube radius projects back on p.
        KSV3_vec_3d outward;
        t.surface_normal_uv_vector(&globals, c.u, c.v, &outward);
        const KSV3_vec_3d rho = std::cos(c.v) * f.x + std::sin(c.v) * f.y;
        const KSV3_vec_3d radial = (p - (f.o + c.big * rho)) / c.small;
        expect_vec(t.projected_vec(&globals, p + 0.1 * radial), p, 1e-12);
    }
}

TEST_F(tor_3d_test, tube_circle_carries_u)
{
    const torus t = make(2.5, 0.8);
    const double v = 1.9;
    const KSV3_cir_3d tube = t.v_parameter_circle(&globals, v);
    for (double u : {0.0, 1.0, 3.0, 5.5}) {
        KSV3_vec_3d p;
        tube.curve_evaluator(&globals, u, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
        expect_vec(p, f.point(2.5, 0.8, u, v), 1e-12);
    }
    EXPECT_TRUE(t.coincident_around_spine(&globals, tube, nullptr));
}

TEST_F(tor_3d_test, coincident_around_spine_rejects)
{
    const torus t = make(2.5, 0.8);
    const KSV3_vec_3d rho = std::cos(1.0) * f.x + std::sin(1.0) * f.y;
    const KSV3_vec_3d tau = -std::sin(1.0) * f.x + std::cos(1.0) * f.y;
    const KSV3_vec_3d centre = f.o + 2.5 * rho;
    const struct {
        const char* name;
        KSV3_vec_3d centre, axis;
        double radius;
        bool expected;
        double linear, angular; // residual raised to at least
    } cases[] = {
        {"tube", centre, tau, 0.8, true, 0.0, 0.0},
        {"radius", centre, tau, 0.9, false, 0.1, 0.0},
        {"off spine", centre + 0.2 * f.n, tau, 0.8, false, 0.2, 0.0},
        {"axis along radius", centre, rho, 0.8, false, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KSV3_cir_3d circle(&globals, KSV3_ray_3d(c.centre, normal(&globals, c.axis)), c.radius);
        EXPECT_EQ(t.coincident_around_spine(&globals, circle, nullptr), c.expected);
        KSV3_residual residual;
        EXPECT_EQ(t.coincident_around_spine(&globals, circle, &residual), c.expected);
        EXPECT_NEAR(residual.linear(), c.linear, 1e-12);
        EXPECT_NEAR(residual.angular(), c.angular, 1e-12);
    }
}

TEST_F(tor_3d_test, coincident_points)
{
    const struct {
        double big, small, u, v, off;
        bool expected;
    } cases[] = {
        {3.0, 1.0, 0.7, 2.0, 0.0, true},
        {3.0, 1.0, 0.7, 2.0, 1e-3, false},
        {3.0, 1.0, pi, 4.0, 1e-9, true},
        // Self-crossing: points of either tube circle in a half-plane pass.
        {1.0, 2.0, pi, 0.5, 0.0, true},
        {1.0, 2.0, 0.4, 0.5, 0.0, true},
        {1.0, 2.0, 2.5, 1.5, 1e-3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.big << " " << c.small << " " << c.u << " " << c.off);
        const torus t = make(c.big, c.small);
        const KSV3_vec_3d rho = std::cos(c.v) * f.x + std::sin(c.v) * f.y;
        const KSV3_vec_3d p = f.point(c.big, c.small, c.u, c.v);
        const KSV3_vec_3d q = p + c.off * (p - (f.o + c.big * rho)) / c.small;
        EXPECT_EQ(t.coincident(&globals, q, KSV3_current_accuracy(), nullptr), c.expected);
        KSV3_residual residual;
        EXPECT_EQ(t.coincident(&globals, q, KSV3_current_accuracy(), &residual), c.expected);
        EXPECT_NEAR(residual.linear(), c.off, 1e-12);
    }
}

TEST_F(tor_3d_test, coincident_tori_and_circles)
{
    const torus t = make(3.0, 1.0);
    std::int32_t level = 5;
    EXPECT_TRUE(t.coincident(&globals, make(3.0, 1.0), KSV3_current_accuracy(&level), nullptr));
    EXPECT_EQ(level, 2); // equal radii: the accuracy cannot be told apart from exact
    EXPECT_FALSE(t.coincident(&globals, make(3.0, 1.001), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(t.coincident(&globals, make(3.001, 1.0), KSV3_current_accuracy(), nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(t.coincident(&globals, make(3.0, 1.25), KSV3_current_accuracy(), &residual));
    EXPECT_NEAR(residual.linear(), 0.25, 1e-15);

    // A circle round the axis through a point of the surface lies on it.
    const double u = 0.9;
    const KSV3_vec_3d p = f.point(3.0, 1.0, u, 0.0);
    const KSV3_vec_3d centre = f.o + dot(p - f.o, f.n) * f.n;
    const KSV3_ray_3d axis(centre, normal(&globals, f.n));
    const KSV3_cir_3d on(&globals, axis, length(p - centre), normal(&globals, f.x), normal(&globals, f.y));
    EXPECT_TRUE(t.coincident(&globals, on, KSV3_current_accuracy(), nullptr));
    const KSV3_cir_3d wider(&globals, axis, length(p - centre) + 0.01, normal(&globals, f.x), normal(&globals, f.y));
    EXPECT_FALSE(t.coincident(&globals, wider, KSV3_current_accuracy(), nullptr));
    const KSV3_ray_3d tilted(centre, normal(&globals, f.n + 0.1 * f.x));
    const KSV3_cir_3d off_axis(&globals, tilted, length(p - centre));
    EXPECT_FALSE(t.coincident(&globals, off_axis, KSV3_current_accuracy(), nullptr));
}

// Radii of the cut circles: R +- sqrt(r^2 - h^2).
TEST_F(tor_3d_test, cuts_by_parallel_planes)
{
    const double x = globals.linear_accuracy();
    const struct {
        double h;
        int expected;
        double out1, out2;
        std::int32_t level;
    } cases[] = {
        {0.0, 2, 4.0, 2.0, 4},
        {0.6, 2, 3.8, 2.2, 4},
        {-0.6, 2, 3.8, 2.2, 4},
        {1.0, 0, -1.0, -1.0, 4},
        {1.5, 0, -1.0, -1.0, 4},
        // Grazing the top of the tube: both circles about the spine.
        {std::sqrt(1.0 - x / 2.0), 1, 3.0, 3.0, 4},
    };
    const torus t = make(3.0, 1.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        const KSV3_pla_3d plane(f.o + c.h * f.n + 5.0 * f.x, normal(&globals, -f.n));
        double out1 = -1.0, out2 = -1.0;
        std::int32_t level = 5;
        EXPECT_EQ(t.intersect_parallel_plane(&globals, plane, &out1, &out2, KSV3_current_accuracy(&level)), c.expected);
        EXPECT_NEAR(out1, c.out1, 1e-6);
        EXPECT_NEAR(out2, c.out2, 1e-6);
        EXPECT_EQ(level, c.level);
    }
    // A self-crossing torus cut near its equator: the inner radius is |R - s|.
    const torus spindle = make(1.0, 2.0);
    double out1 = 0.0, out2 = 0.0;
    const KSV3_pla_3d plane(f.o + 1.2 * f.n, normal(&globals, f.n));
    EXPECT_EQ(spindle.intersect_parallel_plane(&globals, plane, &out1, &out2, KSV3_current_accuracy()), 2);
    EXPECT_NEAR(out1, 2.6, 1e-12);
    EXPECT_NEAR(out2, 0.6, 1e-12);
}

TEST_F(tor_3d_test, angle_round_axis_of_other_geometry)
{
    const torus t = make(3.0, 1.0);
    const auto towards = [&](double a) { return std::cos(a) * f.x + std::sin(a) * f.y; };
    const KSV3_pos_3d point(f.o + 2.0 * towards(1.0) + 3.0 * f.n);
    const KSV3_ray_3d parallel_line(f.o + 4.0 * towards(2.5), normal(&globals, -f.n));
    const KSV3_ray_3d through_axis(f.o + f.n, normal(&globals, towards(0.4)));
    const KSV3_ray_3d skew(f.o + towards(0.0), normal(&globals, towards(pi / 2) + f.n));
    const KSV3_pla_3d side_plane(f.o, normal(&globals, towards(5.0)));
    const KSV3_pla_3d equator(f.o, normal(&globals, f.n));
    const struct {
        const char* name;
        const KSV3_geo_3d* other;
        double reference, expected;
    } cases[] = {
        {"point", &point, 1.0, 1.0},
        {"point far from reference", &point, 4.0, 1.0 + pi}, // a half turn towards the reference
        {"parallel line", &parallel_line, 2.5, 2.5},
        {"line through the axis", &through_axis, 0.5, 0.4},
        {"line through the axis, other side", &through_axis, 3.5, 0.4 + pi},
        {"plane", &side_plane, 5.0, 5.0},
        {"plane across the axis", &equator, 7.0, 7.0 - two_pi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(t.v_parameter_of_geo(&globals, *c.other, c.reference), c.expected, 1e-12);
    }
    EXPECT_TRUE(std::isnan(t.v_parameter_of_geo(&globals, skew, 0.0)));
    EXPECT_TRUE(std::isnan(t.v_parameter_of_geo(&globals, t, 0.0)));
    EXPECT_NEAR(t.angle_of_dir(towards(-0.5)), two_pi - 0.5, 1e-12);
}

TEST_F(tor_3d_test, mirror_symmetry_and_sides)
{
    const torus t = make(3.0, 1.0);
    const KSV3_pla_3d mirror_plane(KSV3_vec_3d(10.0, 0.0, 0.0), normal(&globals, KSV3_vec_3d(1.0, 0.0, 0.0)));
    const KSV3_cir_3d image_spine = t.spine().mirror(&globals, mirror_plane);
    EXPECT_TRUE(t.symmetric(&globals, torus(image_spine, 1.0), mirror_plane, nullptr));
    EXPECT_FALSE(t.symmetric(&globals, torus(image_spine, 1.1), mirror_plane, nullptr));
    EXPECT_FALSE(t.symmetric(&globals, t, mirror_plane, nullptr));

    // Help points on the circle's side of the axis, measured in the equator.
    const KSV3_vec_3d side = f.o + 3.0 * f.x;
    const KSV3_cir_3d circle(&globals, side + 0.5 * f.n, normal(&globals, f.y), 1.0);
    const struct {
        KSV3_vec_3d at;
        bool expected;
    } cases[] = {
        {f.o + 1.0 * f.x + 2.0 * f.n, true},
        {f.o + 5.5 * f.x + 4.0 * f.y, true},
        {f.o - 1.0 * f.x, false},
        {f.o + 6.5 * f.x, false},
    };
    for (const auto& c : cases) {
        test_support::position_help help;
        help.position = c.at;
        EXPECT_EQ(t.help_point_same_side_as_circle(&globals, help, circle), c.expected);
    }
}

TEST_F(tor_3d_test, tangency_with_spine)
{
    const torus t = make(3.0, 1.0);
    const KSV3_ray_3d tangent(f.o + 3.0 * f.x, normal(&globals, f.y));
    const KSV3_ray_3d across(f.o + 3.0 * f.x, normal(&globals, f.x + f.y));
    EXPECT_TRUE(t.tangent_to_spine(&globals, tangent, nullptr));
    EXPECT_FALSE(t.tangent_to_spine(&globals, across, nullptr));
}

// The torus turned about its centre: every surface point turns with it,
// the centre stays. Its box reaches R + r from the centre on every side.
TEST_F(tor_3d_test, rotation_about_the_centre_and_box)
{
    torus t = make(3.0, 1.0);
    const KSV3_vec_3d d(0.0, 0.6, 0.8);
    KSV3_rotation_3d turn;
    turn.set_rotation(&globals, normal(&globals, f.n), normal(&globals, d));
    t.rotate(&globals, turn);
    expect_vec(t.centre(), f.o, 0.0);
    expect_vec(t.direction().vec_3d(), d, 1e-14);
    for (const double u : {0.0, 1.0, 4.0})
        for (const double v : {0.5, 3.0}) {
            KSV3_vec_3d p;
            t.uv_evaluator(&globals, u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                           KSV3_DS_NO_DISCONTINUITY);
            expect_vec(p, f.o + turn * (f.point(3.0, 1.0, u, v) - f.o), 1e-12);
        }

    KSV3_geometry_box box(&globals.resolutions(), false);
    t.add_to_box(&box);
    EXPECT_DOUBLE_EQ(box.max_side(), 8.0);
}

// The image in a plane keeps the tube, has no solver geometry, carries every
// mirrored surface point, and is symmetric to the original.
TEST_F(tor_3d_test, mirror_image_in_a_plane)
{
    const torus t = make(3.0, 1.0);
    const KSV3_vec_3d m = KSV3_vec_3d(1.0, 2.0, -2.0) / 3.0;
    const KSV3_vec_3d on_plane(4.0, 0.0, 1.0);
    const KSV3_pla_3d plane(on_plane, normal(&globals, m));
    const KSV3_tor_3d* image = t.mirror(&globals, plane);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), nullptr);
    EXPECT_DOUBLE_EQ(image->minor_radius(), 1.0);
    EXPECT_DOUBLE_EQ(image->major_radius(), 3.0);
    for (const double u : {0.3, 2.0, 5.0})
        for (const double v : {0.0, 2.5}) {
            const KSV3_vec_3d p = f.point(3.0, 1.0, u, v);
            const KSV3_vec_3d reflected = p - 2.0 * dot(p - on_plane, m) * m;
            EXPECT_TRUE(image->coincident(&globals, reflected, KSV3_current_accuracy(), nullptr));
        }
    EXPECT_TRUE(t.symmetric(&globals, *image, plane, nullptr));
    KSV3_sur_3d::erase(image);
}

// As a surface of revolution the torus is its tube circle in the half-plane
// of p = orthogonal(N): at t the torus point (t, angle of p), with the
// tube-circle derivatives in t.
TEST_F(tor_3d_test, tube_profile_as_spin_surface)
{
    const torus t = make(3.0, 1.5);
    const KSV3_vec_3d p = t.direction().orthogonal(&globals).vec_3d();
    const double a = std::atan2(dot(p, f.y), dot(p, f.x));
    const double h = 1e-5;
    for (const double s : {0.0, 0.7, 2.0, 4.5}) {
        KSV3_vec_3d position, first, second;
        t.spin_surface_evaluator(&globals, s, &position, &first, &second, KSV3_DS_NO_DISCONTINUITY);
        expect_vec(position, f.point(3.0, 1.5, s, a), 1e-12);
        const KSV3_vec_3d up = f.point(3.0, 1.5, s + h, a);
        const KSV3_vec_3d down = f.point(3.0, 1.5, s - h, a);
        expect_vec(first, (up - down) / (2.0 * h), 1e-8);
        expect_vec(second, (up - 2.0 * position + down) / (h * h), 1e-4);
    }
}

} // namespace
