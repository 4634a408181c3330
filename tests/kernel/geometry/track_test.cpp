// Marched curves and ellipses, parameter distances along curves, and the
// freeform surface's continuity and ruled answers.

#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/freeform_surface.h"
#include "kernel/geometry/track.h"
#include "tests/kernel/geometry/geometry_test_world.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
using tracks = geometry_test_world;

TEST_F(tracks, parameter_distances_wrap_on_periodic_curves_and_scale_on_tracks)
{
    QV_circle circle(world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 1.0);
    QV_line line(world, QV_vec3(), QV_vec3(1, 0, 0));
    QV_ellipse ellipse(world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 2.0, 1.0);
    const QV_cvec at_5(&circle, 5.0, 0), at_1(&circle, 1.0, 0);
    const QV_cvec line_5(&line, 5.0, 0), line_1(&line, 1.0, 0);
    const QV_cvec e_1(&ellipse, 1.0, 0);
    struct distance_case {
        const char* name;
        const QV_curve* curve;
        const QV_cvec *from, *to;
        double expected;
    };
    const distance_case cases[] = {
        {"circle forwards", &circle, &at_1, &at_5, 4.0},
        {"circle across the seam", &circle, &at_5, &at_1, 2 * pi - 4.0},
        {"circle from its start", &circle, nullptr, &at_1, 1.0},
        {"circle to its end", &circle, &at_5, nullptr, 2 * pi - 5.0},
        {"line backwards", &line, &line_5, &line_1, -4.0},
        {"ellipse to its end", &ellipse, &e_1, nullptr, 2 * pi - 1.0},
    };
    for (const distance_case& c : cases)
        EXPECT_NEAR(c.curve->Rparameter(c.from, c.to), c.expected, 1e-15) << c.name;
}

TEST_F(tracks, march_steps_bounds_and_defaults)
{
    QV_track track(world);
    EXPECT_EQ(track.identify(), QV_TRACK);
    EXPECT_TRUE(track.am_i_a(QV_CURVE));
    EXPECT_FALSE(track.is_analytic());
    EXPECT_TRUE(track.self_intersection_possible());
    EXPECT_EQ(track.replicate_curve(), nullptr);
    EXPECT_EQ(track.number_of_march_steps(), 0);
    const double steps[] = {0.0, 0.25, 1.0};
    ASSERT_TRUE(track.set_march_steps(steps, 3, 1e-4));
    EXPECT_EQ(track.number_of_march_steps(), 3);
    EXPECT_EQ(track.march_t(1), 0.25);
    EXPECT_EQ(track.chordal_error(), 1e-4);
    track.set_bounds(-1.0, 3.0);
    EXPECT_EQ(track.start_t(), -1.0);
    EXPECT_EQ(track.end_t(), 3.0);
    EXPECT_EQ(track.Rparameter(nullptr, nullptr), 4.0);
    track.lock_track_cache();
    track.lock_track_cache(); // recursive for the owner
    track.unlock_track_cache();
    track.unlock_track_cache();

    // The bare curve answers no to what only some curves can tell.
    QV_curve curve(world);
    const QV_view view(world->res);
    EXPECT_EQ(curve.coincident_in_view(&curve, view), QV_curve::coi_view_unknown);
    EXPECT_EQ(curve.surface(), nullptr);
    EXPECT_FALSE(curve.is_analytic());
    EXPECT_FALSE(curve.self_intersection_possible());
    EXPECT_EQ(curve.start_t(), -world->res->infinity());
    QV_cvec point(&curve, QV_vec3(1, 0, 0));
    EXPECT_FALSE(curve.parameterise_positioned_cvec(point));
}

TEST_F(tracks, ellipse_points_follow_major_and_minor_radii)
{
    // The major direction is taken square to the axis.
    QV_ellipse ellipse(world, QV_vec3(1, 1, 0), QV_vec3(0, 0, 2), QV_vec3(0, 1, 1), 3.0, 2.0);
    EXPECT_EQ(ellipse.identify(), QV_ELLIPSE);
    EXPECT_TRUE(ellipse.am_i_a(QV_TRACK));
    EXPECT_EQ(ellipse.param_scale(), 1.0);
    EXPECT_FALSE(ellipse.set_track_discontinuity_info());
    struct point_case {
        double t;
        QV_vec3 position, tangent;
    };
    // Minor direction = axis x major = (0, 0, 1) x (0, 1, 0) = (-1, 0, 0).
    for (const point_case& c : {point_case{0.0, QV_vec3(1, 4, 0), QV_vec3(-2, 0, 0)},
                                point_case{pi / 2, QV_vec3(-1, 1, 0), QV_vec3(0, -3, 0)}}) {
        QV_cvec point(&ellipse, c.t, 1);
        const QV_vec3 d = point.deriv(1);
        EXPECT_NEAR((point.pvec() - c.position).length(), 0.0, 1e-15) << c.t;
        EXPECT_NEAR((d - c.tangent).length(), 0.0, 1e-15) << c.t;
    }
    const QV_ell3 value = ellipse.ell(); // no transform: as stored
    EXPECT_EQ(value.major_direction, QV_vec3(0, 1, 0));
    EXPECT_EQ(value.major_radius, 3.0);
    double period = 0.0;
    ASSERT_TRUE(ellipse.periodic(&period));
    EXPECT_EQ(period, 2 * pi);
}

// A freeform surface whose continuity and sweep are given.
class given_surface final : public QV_freeform_surface {
public:
    given_surface(QV_world* world, int continuity, bool swept)
        : QV_freeform_surface(nullptr, world), m_given(continuity), m_swept(swept)
    {
    }
    bool is_swept(QV_vec3* direction, bool* planar) const override
    {
        *direction = QV_vec3(0, 0, 1);
        *planar = true;
        return m_swept;
    }
    mutable int asked = 0;

private:
    void set_geometric_continuity() const override
    {
        ++asked;
        store_continuity(m_given);
    }
    int m_given;
    bool m_swept;
};

TEST_F(tracks, freeform_continuity_is_found_once_and_sweeps_are_ruled)
{
    struct surface_case {
        int continuity;
        bool swept, g2;
    };
    for (const surface_case& c : {surface_case{4, true, true}, surface_case{2, false, false}}) {
        given_surface surface(world, c.continuity, c.swept);
        EXPECT_EQ(surface.is_G2(), c.g2);
        EXPECT_EQ(surface.is_G2(), c.g2);
        EXPECT_EQ(surface.asked, 1);
        EXPECT_EQ(surface.is_ruled(), c.swept);
    }
    QV_freeform_surface plain(nullptr, world);
    EXPECT_FALSE(plain.is_G2());
    EXPECT_FALSE(plain.is_ruled());
    EXPECT_FALSE(plain.built_bispan_tree());
    EXPECT_EQ(plain.degeneracy_flag(), 0);
}

} // namespace
