#include "solid/geometry/ell_3d.h"

#include "geometry_test_globals.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/gl_integral.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

void expect_vec(const KSV3_vec_3d& got, const KSV3_vec_3d& want, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The ellipse of the tests: centre (1, 2, 3), normal z, major axis x with
// a = 3, minor axis y with b = 2: P(t) = (1 + 3 cos t, 2 + 2 sin t, 3).
KSV3_ell_3d test_ellipse(KSV3_g3_globals* g, double a = 3.0, double b = 2.0)
{
    return KSV3_ell_3d(g, KSV3_ray_3d({1, 2, 3}, z_dir()), x_dir(), a, b);
}

// Ellipse data for a solver geometry: the test ellipse.
class ellipse_data : public KSV3_base_geom_data {
public:
    explicit ellipse_data(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    KSV3_vec_3d ellipse_centre() const override { return {1, 2, 3}; }
    KSV3_dir_3d ellipse_axis() const override { return z_dir(); }
    KSV3_dir_3d major_axis_dir() const override { return x_dir(); }
    double ellipse_major_radius() const override { return 3.0; }
    double ellipse_minor_radius() const override { return 2.0; }
};

// Opens the protected rough parameter for the tests.
class open_ellipse : public KSV3_ell_3d {
public:
    explicit open_ellipse(const KSV3_ell_3d& e) : KSV3_ell_3d(e) {}
    using KSV3_ell_3d::rough_parameter_of_point;
};

TEST(ell_3d, EvaluatesInClosedFormWithWrappedParameters)
{
    test_support::geometry_globals g;
    const KSV3_ell_3d e = test_ellipse(&g);
    struct row {
        double t;     // as given
        double angle; // the equivalent angle in [0, 2π)
    } rows[] = {{0.0, 0.0}, {1.0, 1.0}, {2 * M_PI, 0.0}, {-M_PI / 2, 3 * M_PI / 2}, {7.0, 7.0 - 2 * M_PI}};
    for (const row& r : rows) {
        const double c = std::cos(r.angle);
        const double s = std::sin(r.angle);
        KSV3_vec_3d p, d1, d2, d3;
        e.curve_evaluator(&g, r.t, &p, &d1, &d2, &d3, KSV3_DS_NO_DISCONTINUITY);
        expect_vec(p, {1 + 3 * c, 2 + 2 * s, 3});
        expect_vec(d1, {-3 * s, 2 * c, 0});
        expect_vec(d2, {-3 * c, -2 * s, 0});
        expect_vec(d3, {3 * s, -2 * c, 0});
    }
    double lower = -1, upper = -1;
    EXPECT_EQ(e.parametric_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, 2 * M_PI);
    EXPECT_DOUBLE_EQ(e.parametric_accuracy(), 2 * M_PI * 2.220446049250313e-15);
    int index = 0;
    EXPECT_FALSE(e.discontinuity_at_parameter(0.0, &index));
    EXPECT_EQ(e.parametric_step_factor(0.0, 1.0, KSV3_DS_NO_DISCONTINUITY, &index), 2.0);
    EXPECT_EQ(e.type(), KSV3_GT_ELLIPSE);
    EXPECT_EQ(e.ell(), &e);
    EXPECT_EQ(e.par(), &e);
    EXPECT_EQ(*e.if1(), 3.0);
    EXPECT_EQ(*e.if2(), 2.0);
    expect_vec(e.minor_axis_dir().vec_3d(), {0, 1, 0}); // N × X
    EXPECT_EQ(e.geometry(), nullptr);
}

TEST(ell_3d, ReadsItsFrameAndRadiiFromItsSolverGeometry)
{
    test_support::geometry_globals g;
    KSV3_geometry geometry(&g, nullptr, KSV3_GT_ELLIPSE, nullptr);
    geometry.set_cache(std::make_unique<ellipse_data>(&geometry));
    const KSV3_ell_3d e(&geometry);
    EXPECT_EQ(e.geometry(), &geometry);
    EXPECT_EQ(e.major_radius(), 3.0);
    EXPECT_EQ(e.minor_radius(), 2.0);
    KSV3_vec_3d p;
    e.curve_evaluator(&g, M_PI / 2, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    expect_vec(p, {1, 4, 3});
    // The mirror image in x = 0 of the same ellipse is symmetric to it.
    const KSV3_pla_3d mirror_plane({0, 0, 0}, x_dir());
    EXPECT_TRUE(e.mirror(&g, mirror_plane).symmetric(&g, &geometry, mirror_plane, nullptr));
}

TEST(ell_3d, RoughParameterIsTheScaledAngleInThePlane)
{
    test_support::geometry_globals g;
    const open_ellipse e(test_ellipse(&g));
    struct row {
        KSV3_vec_3d point;
        double t;
    } rows[] = {
        {{1, 2, 3}, 0.0},                                           // the centre
        {{1, 2, -4}, 0.0},                                          // on the normal through it
        {{1 + 3 * std::cos(2.0), 2 + 2 * std::sin(2.0), 8}, 2.0},   // above the curve
        {{1 + 6 * std::cos(4.0), 2 + 4 * std::sin(4.0), 3}, 4.0},   // outside, same scaled angle
        {{1 + 1.5 * std::cos(5.5), 2 + 1 * std::sin(5.5), 0}, 5.5}, // inside
    };
    for (const row& r : rows)
        EXPECT_NEAR(e.rough_parameter_of_point(&g, r.point), r.t, 1e-12) << r.t;
}

TEST(ell_3d, CoincidenceAcceptsEitherSenseOfTheMajorAxis)
{
    test_support::geometry_globals g;
    const KSV3_ell_3d e = test_ellipse(&g);
    struct row {
        KSV3_ell_3d other;
        bool coincident;
    } rows[] = {
        {KSV3_ell_3d(&g, KSV3_ray_3d({1, 2, 3}, z_dir()), x_dir(), 3.0, 2.0), true},
        {KSV3_ell_3d(&g, KSV3_ray_3d({1, 2, 3}, z_dir()), normal(&g, {-1, 0, 0}), 3.0, 2.0), true},
        {KSV3_ell_3d(&g, KSV3_pla_3d({1, 2, 3}, z_dir()), x_dir(), 3.0, 2.0), true},
        {KSV3_ell_3d(&g, KSV3_ray_3d({1, 2, 3}, z_dir()), x_dir(), 3.0 + 1e-6, 2.0), false},
        {KSV3_ell_3d(&g, KSV3_ray_3d({1, 2, 3}, z_dir()), x_dir(), 3.0, 2.5), false},
        {KSV3_ell_3d(&g, KSV3_ray_3d({1, 2, 3}, z_dir()), y_dir(), 3.0, 2.0), false},
        {KSV3_ell_3d(&g, KSV3_ray_3d({1, 2, 4}, z_dir()), x_dir(), 3.0, 2.0), false},
        {KSV3_ell_3d(&g, KSV3_ray_3d({1, 2, 3}, y_dir()), x_dir(), 3.0, 2.0), false},
    };
    for (const row& r : rows)
        EXPECT_EQ(e.coincident(&g, r.other, nullptr), r.coincident) << &r - rows;
    EXPECT_TRUE(e.coincident(&g, KSV3_pla_3d({5, 5, 3}, z_dir()), KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(e.coincident(&g, KSV3_pla_3d({5, 5, 3.1}, z_dir()), KSV3_current_accuracy(), nullptr));
}

TEST(ell_3d, MirrorImagesAreSymmetric)
{
    test_support::geometry_globals g;
    const KSV3_ell_3d e = test_ellipse(&g);
    // The plane x = 0 takes the centre to (-1, 2, 3) and X to -x.
    const KSV3_pla_3d mirror_plane({0, 0, 0}, x_dir());
    const KSV3_ell_3d image = e.mirror(&g, mirror_plane);
    EXPECT_EQ(image.geometry(), nullptr);
    expect_vec(image.centre(), {-1, 2, 3});
    expect_vec(image.major_axis_dir().vec_3d(), {-1, 0, 0});
    EXPECT_EQ(image.major_radius(), 3.0);
    EXPECT_EQ(image.minor_radius(), 2.0);
    EXPECT_TRUE(e.symmetric(&g, image, mirror_plane, nullptr));
    EXPECT_FALSE(e.symmetric(&g, e, mirror_plane, nullptr));
    EXPECT_FALSE(e.symmetric(&g, test_ellipse(&g, 3.0, 2.5).mirror(&g, mirror_plane), mirror_plane, nullptr));
    // The image of the major axis must follow: a quarter turn breaks it.
    KSV3_ell_3d turned = image;
    turned.set_major_axis(&g, y_dir());
    EXPECT_FALSE(e.symmetric(&g, turned, mirror_plane, nullptr));
}

TEST(ell_3d, SettingTheMajorAxisTurnsTheFrame)
{
    test_support::geometry_globals g;
    // In the plane: a turn about the normal, so Y = N × X = -x.
    KSV3_ell_3d e = test_ellipse(&g);
    e.set_major_axis(&g, y_dir());
    expect_vec(e.major_axis_dir().vec_3d(), {0, 1, 0});
    expect_vec(e.minor_axis_dir().vec_3d(), {-1, 0, 0});
    expect_vec(e.direction().vec_3d(), {0, 0, 1});
    // Out of the plane: the normal turns with X and stays perpendicular.
    KSV3_ell_3d tilted = test_ellipse(&g);
    const KSV3_dir_3d d = normal(&g, {1, 0, 1});
    tilted.set_major_axis(&g, d);
    expect_vec(tilted.major_axis_dir().vec_3d(), d.vec_3d());
    EXPECT_NEAR(dot(tilted.direction().vec_3d(), d.vec_3d()), 0.0, 1e-12);
    expect_vec(tilted.centre(), {1, 2, 3});
}

// Ellipse data with chosen radii in the plane z = 0.
class radii_data : public ellipse_data {
public:
    radii_data(KSV3_geometry* g, double a, double b) : ellipse_data(g), m_a(a), m_b(b) {}
    double ellipse_major_radius() const override { return m_a; }
    double ellipse_minor_radius() const override { return m_b; }

private:
    double m_a;
    double m_b;
};

// The arc length from t1 to t2 of radii (a, b), by a fine midpoint sum.
double arc_length(double a, double b, double t1, double t2)
{
    const int n = 200000;
    const double h = (t2 - t1) / n;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = t1 + (i + 0.5) * h;
        sum += std::hypot(a * std::sin(t), b * std::cos(t));
    }
    return sum * h;
}

TEST(ell_3d, RadiusDerivativesOfArcLength)
{
    test_support::geometry_globals g;
    struct row {
        double a, b, t1, t2;
    } rows[] = {
        {2.0, 2.0, 0.0, M_PI / 2}, {2.0, 2.0, 0.3, 2.0}, {3.0, 1.0, 0.2, 5.0},
        {1.0, 4.0, -1.0, 1.0},     {3.0, 1.0, 5.0, 0.2}, // reversed: negated
    };
    for (const row& r : rows) {
        KSV3_geometry geometry(&g, nullptr, KSV3_GT_ELLIPSE, nullptr);
        geometry.set_cache(std::make_unique<radii_data>(&geometry, r.a, r.b));
        const KSV3_ell_3d e(&geometry);
        double dl_da = 0.0;
        double dl_db = 0.0;
        KSV3_curve_length_info info;
        ASSERT_TRUE(e.curve_length_radial_derivatives(r.t1, r.t2, &dl_da, &dl_db, &info));
        if (r.a == r.b) {
            // A circle: the integrands are sin²t and cos²t.
            const auto sin2 = [](double t) { return t / 2 - std::sin(2 * t) / 4; };
            const auto cos2 = [](double t) { return t / 2 + std::sin(2 * t) / 4; };
            EXPECT_NEAR(dl_da, sin2(r.t2) - sin2(r.t1), 1e-9);
            EXPECT_NEAR(dl_db, cos2(r.t2) - cos2(r.t1), 1e-9);
        } else {
            // Central differences of the arc length in each radius.
            const double h = 1e-4;
            const double da = (arc_length(r.a + h, r.b, r.t1, r.t2) - arc_length(r.a - h, r.b, r.t1, r.t2)) / (2 * h);
            const double db = (arc_length(r.a, r.b + h, r.t1, r.t2) - arc_length(r.a, r.b - h, r.t1, r.t2)) / (2 * h);
            EXPECT_NEAR(dl_da, da, 1e-6) << r.t1 << " " << r.t2;
            EXPECT_NEAR(dl_db, db, 1e-6) << r.t1 << " " << r.t2;
        }
        EXPECT_FALSE(info.segments().empty());
    }
    // An empty interval gives nothing.
    KSV3_geometry geometry(&g, nullptr, KSV3_GT_ELLIPSE, nullptr);
    geometry.set_cache(std::make_unique<radii_data>(&geometry, 3.0, 1.0));
    double dl_da = 1.0;
    double dl_db = 1.0;
    ASSERT_TRUE(KSV3_ell_3d(&geometry).curve_length_radial_derivatives(0.7, 0.7, &dl_da, &dl_db, nullptr));
    EXPECT_EQ(dl_da, 0.0);
    EXPECT_EQ(dl_db, 0.0);
}

} // namespace

namespace {

// P(t) of the test ellipse and its in-plane outward normal.
KSV3_vec_3d ellipse_point(double t)
{
    return {1 + 3 * std::cos(t), 2 + 2 * std::sin(t), 3};
}

KSV3_vec_3d ellipse_normal(double t)
{
    const double n = std::hypot(2 * std::cos(t), 3 * std::sin(t));
    return {2 * std::cos(t) / n, 3 * std::sin(t) / n, 0};
}

TEST(ell_3d, ProjectsPointsToTheFootOfTheirPerpendicular)
{
    test_support::geometry_globals g;
    const KSV3_ell_3d e = test_ellipse(&g);
    // Points along the ellipse's normal at t (within the evolute, so that the
    // foot is the nearest point) and out of its plane.
    for (double t : {0.0, 0.7, 1.5707963267948966, 2.5, 4.0, 5.9}) {
        const KSV3_vec_3d v = ellipse_point(t) + 0.4 * ellipse_normal(t) + KSV3_vec_3d(0, 0, 1.5);
        double found = -1.0;
        ASSERT_TRUE(e.parameter_point(&g, v, &found)) << t;
        EXPECT_NEAR(std::remainder(found - t, 2 * M_PI), 0.0, 1e-9) << t;
        expect_vec(e.projected_vec(&g, v), ellipse_point(t), 1e-9);
    }
    // Equal radii: the nearest point of the circle.
    const KSV3_ell_3d round = test_ellipse(&g, 2.0, 2.0);
    expect_vec(round.projected_vec(&g, {1 + 3, 2 + 4, 7}), {1 + 1.2, 2 + 1.6, 3}, 1e-12);
}

TEST(ell_3d, PositionsCoincideOnlyOnTheEllipse)
{
    test_support::geometry_globals g;
    const KSV3_ell_3d e = test_ellipse(&g);
    KSV3_residual residual;
    EXPECT_TRUE(e.coincident(&g, ellipse_point(1.1), KSV3_current_accuracy(), &residual));
    EXPECT_LT(residual.linear(), 1e-12);
    EXPECT_FALSE(e.coincident(&g, ellipse_point(1.1) + KSV3_vec_3d(0, 0, 1e-6), KSV3_current_accuracy(), &residual));
    EXPECT_NEAR(residual.linear(), 1e-6, 1e-12);
    EXPECT_FALSE(e.coincident(&g, ellipse_point(2.0) + 1e-6 * ellipse_normal(2.0), KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(e.coincident(&g, ellipse_point(2.0) + 1e-9 * ellipse_normal(2.0), KSV3_current_accuracy(), nullptr));
}

} // namespace
