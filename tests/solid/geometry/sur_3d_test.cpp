#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sur_3d.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct triple {
    double x, y, z;
};

triple unit(triple t)
{
    const double l = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
    return {t.x / l, t.y / l, t.z / l};
}

void expect_near(const KSV3_vec_3d& v, triple t, double tolerance)
{
    EXPECT_NEAR(v.x, t.x, tolerance);
    EXPECT_NEAR(v.y, t.y, tolerance);
    EXPECT_NEAR(v.z, t.z, tolerance);
}

// Closed-form surfaces for the frame arithmetic.
class closed_form_surface : public KSV3_sur_3d {
public:
    enum shape {
        SADDLE, // (u, v, u·v)
        FOLDED, // (u + v, 0, 0): parallel tangents everywhere
        POLE,   // (u·cos v, u·sin v, 0): Pv vanishes at u = 0
    };
    explicit closed_form_surface(shape s) : m_shape(s) {}

    void uv_evaluator(KSV3_g3_globals*, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                      KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side,
                      KSV3_discontinuity_side) const override
    {
        KSV3_vec_3d d[6];
        switch (m_shape) {
        case SADDLE:
            d[0] = {u, v, u * v};
            d[1] = {1, 0, v};
            d[2] = {0, 1, u};
            d[3] = {0, 0, 0};
            d[4] = {0, 0, 1};
            d[5] = {0, 0, 0};
            break;
        case FOLDED:
            d[0] = {u + v, 0, 0};
            d[1] = {1, 0, 0};
            d[2] = {1, 0, 0};
            d[3] = d[4] = d[5] = KSV3_vec_3d(0, 0, 0);
            break;
        case POLE:
            d[0] = {u * std::cos(v), u * std::sin(v), 0};
            d[1] = {std::cos(v), std::sin(v), 0};
            d[2] = {-u * std::sin(v), u * std::cos(v), 0};
            d[3] = {0, 0, 0};
            d[4] = {-std::sin(v), std::cos(v), 0};
            d[5] = {-u * std::cos(v), -u * std::sin(v), 0};
            break;
        }
        KSV3_vec_3d* out[6] = {p, pu, pv, puu, puv, pvv};
        for (int k = 0; k < 6; ++k) {
            if (out[k] != nullptr)
                *out[k] = d[k];
        }
    }
    bool turning_point(KSV3_g3_globals*, KSV3_help_point*, const KSV3_geo_3d&, KSV3_help_point*, KSV3_help_point*,
                       KSV3_help_point*, KSV3_nr_info*, bool, KSV3_nr_data_manager*) const override
    {
        return false;
    }
    // The square [-1, 1]², or periodic over [0, 2π) in v for the polar plane.
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) const override
    {
        *u_type = KSV3_PARAMETRIC_BOUNDED;
        *u_lower = m_shape == POLE ? 0.0 : -1.0;
        *u_upper = m_shape == POLE ? 3.0 : 1.0;
        *v_type = m_shape == POLE ? KSV3_PARAMETRIC_PERIODIC : KSV3_PARAMETRIC_BOUNDED;
        *v_lower = m_shape == POLE ? 0.0 : -1.0;
        *v_upper = m_shape == POLE ? 6.283185307179586 : 1.0;
    }

private:
    shape m_shape;
};

// The unit frame of the saddle in closed form: tu = (1, 0, v)/√(1+v²),
// tv = (0, 1, u)/√(1+u²), n = (-v, -u, 1)/√(1+u²+v²).
triple saddle_frame(int which, double u, double v)
{
    if (which == 0)
        return unit({1, 0, v});
    if (which == 1)
        return unit({0, 1, u});
    return unit({-v, -u, 1});
}

TEST(Sur3d, FrameAndItsDerivativesOnASaddle)
{
    test_support::geometry_globals g;
    const closed_form_surface saddle(closed_form_surface::SADDLE);
    const double h = 1e-6;
    for (double u : {-0.7, 0.0, 0.5, 1.3}) {
        for (double v : {-1.1, 0.2, 0.9}) {
            KSV3_dir_3d frame[3];
            KSV3_vec_3d along_u[3];
            KSV3_vec_3d along_v[3];
            ASSERT_TRUE(saddle.parasurf_derivatives(&g, KSV3_2_parameters(u, v, KSV3_DS_UPPER, KSV3_DS_UPPER),
                                                    &frame[0], &along_u[0], &along_v[0], &frame[1], &along_u[1],
                                                    &along_v[1], &frame[2], &along_u[2], &along_v[2]));
            for (int k = 0; k < 3; ++k) {
                expect_near(frame[k].vec_3d(), saddle_frame(k, u, v), 1e-14);
                // Central differences of the closed forms.
                const triple up = saddle_frame(k, u + h, v);
                const triple um = saddle_frame(k, u - h, v);
                const triple vp = saddle_frame(k, u, v + h);
                const triple vm = saddle_frame(k, u, v - h);
                expect_near(along_u[k], {(up.x - um.x) / (2 * h), (up.y - um.y) / (2 * h), (up.z - um.z) / (2 * h)},
                            1e-8);
                expect_near(along_v[k], {(vp.x - vm.x) / (2 * h), (vp.y - vm.y) / (2 * h), (vp.z - vm.z) / (2 * h)},
                            1e-8);
            }
            KSV3_dir_3d n;
            ASSERT_TRUE(saddle.surface_normal_uv(&g, u, v, &n));
            expect_near(n.vec_3d(), saddle_frame(2, u, v), 1e-14);
            // The unnormalised form is scaled by |tu × tv| = sin of the angle
            // between the tangents.
            KSV3_vec_3d scaled;
            ASSERT_TRUE(saddle.surface_normal_uv_vector(&g, u, v, &scaled));
            const triple tu = saddle_frame(0, u, v);
            const triple tv = saddle_frame(1, u, v);
            const double c = tu.x * tv.x + tu.y * tv.y + tu.z * tv.z;
            const double s = std::sqrt(1 - c * c);
            const triple nn = saddle_frame(2, u, v);
            expect_near(scaled, {s * nn.x, s * nn.y, s * nn.z}, 1e-14);
        }
    }
}

TEST(Sur3d, DegenerateTangents)
{
    test_support::geometry_globals g;
    // Parallel tangents: no unit normal, a zero scaled normal, no frame.
    const closed_form_surface folded(closed_form_surface::FOLDED);
    KSV3_dir_3d n;
    EXPECT_FALSE(folded.surface_normal_uv(&g, 0.3, 0.4, &n));
    KSV3_vec_3d scaled(7, 7, 7);
    EXPECT_TRUE(folded.surface_normal_uv_vector(&g, 0.3, 0.4, &scaled));
    expect_near(scaled, {0, 0, 0}, 1e-15);
    KSV3_dir_3d tu(z_dir(), 3, 3);
    EXPECT_FALSE(folded.parasurf_derivatives(&g, KSV3_2_parameters(0.3, 0.4, KSV3_DS_UPPER, KSV3_DS_UPPER), &tu,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    expect_near(tu.vec_3d(), {0, 0, 1}, 0.0);

    // At the pole of the polar plane Pv vanishes: nothing written.
    const closed_form_surface pole(closed_form_surface::POLE);
    KSV3_dir_3d untouched(z_dir(), 3, 3);
    KSV3_vec_3d untouched_vector(7, 7, 7);
    EXPECT_FALSE(pole.surface_normal_uv(&g, 0.0, 0.4, &untouched));
    EXPECT_FALSE(pole.surface_normal_uv_vector(&g, 0.0, 0.4, &untouched_vector));
    EXPECT_FALSE(pole.parasurf_derivatives(&g, KSV3_2_parameters(0.0, 0.4, KSV3_DS_UPPER, KSV3_DS_UPPER), &untouched,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    expect_near(untouched.vec_3d(), {0, 0, 1}, 0.0);
    expect_near(untouched_vector, {7, 7, 7}, 0.0);
    // Away from it the normal is +z.
    EXPECT_TRUE(pole.surface_normal_uv(&g, 2.0, 0.4, &untouched));
    expect_near(untouched.vec_3d(), {0, 0, 1}, 1e-15);
}

TEST(Sur3d, LineMeetsSurface)
{
    test_support::geometry_globals g;
    const closed_form_surface saddle(closed_form_surface::SADDLE);
    struct line_case {
        KSV3_vec_3d point;
        KSV3_vec_3d direction;
        double u, v; // where it meets z = u·v
    };
    // Vertical lines meet at their own (x, y). The slanted line through
    // (0.3, -0.2, -0.06) along (1, 2, 3) meets it where
    // (0.3 + s)(-0.2 + 2s) = -0.06 + 3s: s = 0 or s = 1.3, outside the patch.
    const line_case cases[] = {
        {{0.5, 0.25, 10}, {0, 0, 1}, 0.5, 0.25},
        {{-0.3, 0.8, -4}, {0, 0, -1}, -0.3, 0.8},
        {{0.3, -0.2, -0.06}, {1, 2, 3}, 0.3, -0.2},
    };
    for (const line_case& c : cases) {
        const KSV3_ray_3d line(c.point, normal(&g, c.direction));
        double u = 9.0;
        double v = 9.0;
        KSV3_nr_info info;
        ASSERT_TRUE(saddle.intersect_ray(&g, &line, 0.1, -0.1, &u, &v, &info, KSV3_current_accuracy()))
            << c.u << " " << c.v << " status " << info.status;
        // The point found lies on the line and on the surface.
        KSV3_vec_3d p;
        saddle.uv_evaluator(&g, u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER);
        EXPECT_LT(line.distance_to_vec(&g, p), 1e-9);
        EXPECT_NEAR(u, c.u, 1e-9);
        EXPECT_NEAR(v, c.v, 1e-9);
    }
    // A vertical line outside the patch: no meeting within [-1, 1]². The
    // start comes back from intersect_ray; relax_ray keeps where it stopped.
    const KSV3_ray_3d outside(KSV3_vec_3d(5, 0.5, 0), normal(&g, KSV3_vec_3d(0, 0, 1)));
    double u = 9.0;
    double v = 9.0;
    KSV3_nr_info info;
    EXPECT_FALSE(saddle.intersect_ray(&g, &outside, 0.1, -0.1, &u, &v, &info, KSV3_current_accuracy()));
    EXPECT_EQ(u, 0.1);
    EXPECT_EQ(v, -0.1);
    EXPECT_FALSE(saddle.relax_ray(&g, &outside, 0.1, -0.1, &u, &v, &info, KSV3_current_accuracy()));
    EXPECT_NE(u, 0.1);
    EXPECT_LE(u, 1.0);
}

TEST(Sur3d, ValueIdentity)
{
    closed_form_surface s(closed_form_surface::SADDLE);
    EXPECT_EQ(s.type(), KSV3_GT_PARAMETRIC_SURFACE);
    EXPECT_EQ(s.sur(), &s);
    EXPECT_EQ(s.ssf(), nullptr);
    EXPECT_EQ(s.geometry(), nullptr);
    KSV3_geometry* const tag = reinterpret_cast<KSV3_geometry*>(&s);
    s.set_geometry(tag);
    EXPECT_EQ(s.geometry(), tag);
    test_support::geometry_globals g;
    KSV3_vec_3d a;
    KSV3_vec_3d b;
    EXPECT_FALSE(s.near_point(&g, &a, &b, s, false));
    expect_near(s.projected_vec(&g, KSV3_vec_3d(1, 2, 3)), {0, 0, 0}, 0.0);
}

} // namespace
