#include "geometry_host_fixture.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sur_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double tol = 1e-12;

void expect_near(const KSV3_vec_3d& a, const KSV3_vec_3d& b, double t = tol)
{
    EXPECT_NEAR(a.x, b.x, t);
    EXPECT_NEAR(a.y, b.y, t);
    EXPECT_NEAR(a.z, b.z, t);
}

struct evaluation_fixture : test_support::geometry_host_fixture {
    // Moves a geometry by (10, -4, 2).
    static void shift(KSV3_geometry& g)
    {
        KSV3_transform_3d t;
        t.set_translation(KSV3_vec_3d(10, -4, 2));
        g.set_transform(t);
    }
    const KSV3_vec_3d offset{10, -4, 2};
};

// A circle of radius 2 about (1, 2, 3), normal z: P(t) = c + 2 (cos t x + sin t y)
// in its own frame; the apply flag alone decides whether the solved
// transform moves it.
TEST_F(evaluation_fixture, CircleCurveEvaluatesInClosedFormWithOrWithoutTransform)
{
    auto g = on(host.add_circle({1, 2, 3}, {0, 0, 1}, 2.0), KSV3_GT_CIRCLE);
    const KSV3_vec_3d x = g->x_axis().vec_3d();
    const KSV3_vec_3d y = g->y_axis().vec_3d();
    shift(*g);
    const double t = 0.7;
    KSV3_vec_3d p, d1, d2;
    g->parametric_curve_evaluator(t, &p, &d1, &d2, nullptr, KSV3_DS_NO_DISCONTINUITY, true, false);
    const KSV3_vec_3d c(1, 2, 3);
    expect_near(p, c + 2 * std::cos(t) * x + 2 * std::sin(t) * y);
    expect_near(d1, -2 * std::sin(t) * x + 2 * std::cos(t) * y);
    expect_near(d2, -2 * std::cos(t) * x - 2 * std::sin(t) * y);
    KSV3_vec_3d moved;
    g->parametric_curve_evaluator(t, &moved, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
    expect_near(moved, p + offset);
    // The status the call changed is back.
    EXPECT_EQ(globals.apply_transforms(), KSV3_AT_STATUS_1);
}

// An ellipse with a = 3 along x and b = 1 in the plane z = 0 about the
// origin: every point satisfies (x/3)² + y² = 1 and the derivative at
// t = 0 runs along the minor axis with length b.
TEST_F(evaluation_fixture, EllipseCurveEvaluatesThroughItsValue)
{
    auto g = on(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 3.0, 1.0), KSV3_GT_ELLIPSE);
    shift(*g);
    for (double t : {0.0, 0.4, 2.5, 4.0}) {
        KSV3_vec_3d p, d1;
        g->parametric_curve_evaluator(t, &p, &d1, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true, false);
        EXPECT_NEAR(p.x * p.x / 9 + p.y * p.y, 1.0, tol) << t;
        EXPECT_NEAR(p.z, 0.0, tol);
        EXPECT_NEAR(std::sqrt(dot(d1, d1)), std::sqrt(9 * std::sin(t) * std::sin(t) + std::cos(t) * std::cos(t)), tol);
        KSV3_vec_3d moved;
        g->parametric_curve_evaluator(t, &moved, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
        expect_near(moved, p + offset);
    }
}

// A torus about (0, 0, 1), axis z, R = 3, r = 1: (sqrt(x² + y²) - 3)² + (z - 1)² = 1;
// Pu and Pv are perpendicular (tube circle against spine circle).
TEST_F(evaluation_fixture, TorusSurfaceEvaluatesThroughItsValue)
{
    auto g = on(host.add_torus({0, 0, 1}, {0, 0, 1}, 3.0, 1.0), KSV3_GT_TORUS);
    shift(*g);
    for (auto [u, v] : {std::pair{0.3, 1.1}, std::pair{2.0, 4.0}}) {
        KSV3_vec_3d p, pu, pv;
        g->uv_evaluator(u, v, &p, &pu, &pv, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                        KSV3_DS_NO_DISCONTINUITY, true, false);
        const double rho = std::hypot(p.x, p.y);
        EXPECT_NEAR((rho - 3) * (rho - 3) + (p.z - 1) * (p.z - 1), 1.0, tol);
        EXPECT_NEAR(dot(pu, pv), 0.0, tol);
        KSV3_vec_3d moved, moved_u;
        g->uv_evaluator(u, v, &moved, &moved_u, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                        KSV3_DS_NO_DISCONTINUITY, true, true);
        expect_near(moved, p + offset);
        expect_near(moved_u, pu);
    }
    EXPECT_EQ(globals.apply_transforms(), KSV3_AT_STATUS_1);
}

// The saddle P(u, v) = (u, v, u v) as host surface data.
class saddle_data : public KSV3_base_geom_data {
public:
    explicit saddle_data(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu,
                      KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side, KSV3_discontinuity_side, bool,
                      bool) override
    {
        if (p != nullptr)
            *p = KSV3_vec_3d(u, v, u * v);
        if (pu != nullptr)
            *pu = KSV3_vec_3d(1, 0, v);
        if (pv != nullptr)
            *pv = KSV3_vec_3d(0, 1, u);
        if (puu != nullptr)
            *puu = KSV3_vec_3d(0, 0, 0);
        if (puv != nullptr)
            *puv = KSV3_vec_3d(0, 0, 1);
        if (pvv != nullptr)
            *pvv = KSV3_vec_3d(0, 0, 0);
    }
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override
    {
        *u_type = *v_type = KSV3_PARAMETRIC_BOUNDED;
        *u_lower = *v_lower = -1.0;
        *u_upper = *v_upper = 1.0;
    }
};

// At the saddle point the frame is the axes: tu = x, tv = y, n = z, with
// dtu/dv = dtv/du = z, dn/du = -y and dn/dv = -x (n ∝ (-v, -u, 1)).
TEST_F(evaluation_fixture, FreeformSurfacesGiveTheirFrameDerivatives)
{
    for (std::int32_t type : {KSV3_GT_PARAMETRIC_SURFACE, KSV3_GT_SPLINE_SURFACE}) {
        SCOPED_TRACE(type);
        KSV3_geometry g(&globals, nullptr, type, nullptr);
        g.set_cache(std::make_unique<saddle_data>(&g));
        const KSV3_2_parameters at(0.0, 0.0, KSV3_DS_UPPER, KSV3_DS_UPPER);
        KSV3_dir_3d tu, tv, n;
        KSV3_vec_3d tu_u, tu_v, tv_u, tv_v, n_u, n_v;
        ASSERT_TRUE(g.parasurf_derivatives(at, &tu, &tu_u, &tu_v, &tv, &tv_u, &tv_v, &n, &n_u, &n_v));
        expect_near(tu.vec_3d(), KSV3_vec_3d(1, 0, 0));
        expect_near(tv.vec_3d(), KSV3_vec_3d(0, 1, 0));
        expect_near(n.vec_3d(), KSV3_vec_3d(0, 0, 1));
        expect_near(tu_u, KSV3_vec_3d(0, 0, 0));
        expect_near(tu_v, KSV3_vec_3d(0, 0, 1));
        expect_near(tv_u, KSV3_vec_3d(0, 0, 1));
        expect_near(tv_v, KSV3_vec_3d(0, 0, 0));
        expect_near(n_u, KSV3_vec_3d(0, -1, 0));
        expect_near(n_v, KSV3_vec_3d(-1, 0, 0));
    }
    // Kinds without a surface value answer false.
    KSV3_geometry line(&globals, nullptr, KSV3_GT_LINE, nullptr);
    EXPECT_FALSE(line.parasurf_derivatives(KSV3_2_parameters(0, 0, KSV3_DS_UPPER, KSV3_DS_UPPER), nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The surface value evaluates and bounds itself through its solver geometry,
// in the geometry's current position.
TEST_F(evaluation_fixture, SurfaceValueReadsItsGeometry)
{
    KSV3_geometry g(&globals, nullptr, KSV3_GT_PARAMETRIC_SURFACE, nullptr);
    g.set_cache(std::make_unique<saddle_data>(&g));
    shift(g);
    const KSV3_sur_3d surface(&g);
    KSV3_vec_3d p, pv;
    surface.uv_evaluator(&globals, 0.5, -2.0, &p, nullptr, &pv, nullptr, nullptr, nullptr, KSV3_DS_UPPER,
                         KSV3_DS_UPPER);
    expect_near(p, KSV3_vec_3d(0.5, -2.0, -1.0) + offset);
    expect_near(pv, KSV3_vec_3d(0, 1, 0.5));
    KSV3_parametric_type ut = KSV3_PARAMETRIC_PERIODIC, vt = KSV3_PARAMETRIC_PERIODIC;
    double ul = 0, uu = 0, vl = 0, vu = 0;
    surface.uv_limits(&ut, &ul, &uu, &vt, &vl, &vu);
    EXPECT_EQ(ut, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(vt, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(ul, -1.0);
    EXPECT_EQ(vu, 1.0);
}

// As surfaces of revolution a torus (about (0, 0, 1), axis z, R = 3, r = 1)
// turns its tube circle: at t = 0 the point is R + r from the axis at the
// centre's height, and every point keeps (rho - 3)² + (z - 1)² = 1 with speed r;
// a cone (base radius 2 at the origin, half angle 30°) turns a generator whose
// distance from the axis is 2 - t sin 30°.
TEST_F(evaluation_fixture, TorusAndConeAsSpinSurfaces)
{
    auto torus = on(host.add_torus({0, 0, 1}, {0, 0, 1}, 3.0, 1.0), KSV3_GT_TORUS);
    for (double t : {0.0, 0.8, 2.5}) {
        KSV3_vec_3d p, d1, d2;
        torus->spin_surface_evaluator(t, &p, &d1, &d2, KSV3_DS_NO_DISCONTINUITY);
        const double rho = std::hypot(p.x, p.y);
        EXPECT_NEAR((rho - 3) * (rho - 3) + (p.z - 1) * (p.z - 1), 1.0, tol) << t;
        EXPECT_NEAR(length(d1), 1.0, tol);
        EXPECT_NEAR(dot(d1, d2), 0.0, tol);
        if (t == 0.0) {
            EXPECT_NEAR(rho, 4.0, tol);
            EXPECT_NEAR(p.z, 1.0, tol);
        }
    }
    auto cone = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 2.0, std::numbers::pi / 6), KSV3_GT_CONE);
    for (double t : {0.0, 1.0, 3.0}) {
        KSV3_vec_3d p, d1, d2;
        cone->spin_surface_evaluator(t, &p, &d1, &d2, KSV3_DS_NO_DISCONTINUITY);
        EXPECT_NEAR(std::hypot(p.x, p.y), 2.0 - 0.5 * t, tol) << t;
        EXPECT_NEAR(length(d1), 1.0, tol);
        expect_near(d2, KSV3_vec_3d(0, 0, 0));
    }
    // Other kinds write nothing.
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_vec_3d untouched(7, 7, 7);
    line->spin_surface_evaluator(0.5, &untouched, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_near(untouched, KSV3_vec_3d(7, 7, 7));
    // The spin axis of the torus is its own axis line.
    const KSV3_ray_3d axis = torus->spin_surface_axis();
    EXPECT_NEAR(axis.distance_to_vec(&globals, KSV3_vec_3d(0, 0, 42)), 0.0, tol);
    EXPECT_NEAR(std::fabs(axis.dir()->z()), 1.0, tol);
}

} // namespace
