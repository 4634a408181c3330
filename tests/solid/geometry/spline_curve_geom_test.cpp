#include "solid/geometry/spline_curve_geom.h"

#include "expect_vec.h"
#include "geometry_test_globals.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/gl_integral.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/spline_plane_status.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using test_support::expect_vec;

struct spline_geom_fixture : ::testing::Test {
    std::unique_ptr<KSV3_geometry> spline()
    {
        return std::make_unique<KSV3_geometry>(&globals, reinterpret_cast<KSV3_application_geometry*>(&host),
                                               KSV3_GT_SPLINE_CURVE, nullptr);
    }
    // The polyline through points as a degree-1 spline, one unit of
    // parameter per segment.
    static void polyline(KSV3_geometry& g, const std::vector<KSV3_vec_3d>& points)
    {
        const int n = static_cast<int>(points.size());
        std::vector<double> knots{0};
        for (int i = 0; i < n; ++i)
            knots.push_back(i);
        knots.push_back(n - 1);
        g.cache()->update_spline_geometry(false, false, false, 2, n, points, std::vector<double>(n, 1.0), knots);
    }
    void multithreaded(bool on)
    {
        KSV3_user_settings settings;
        settings.set_option2(30160, on ? 1 : 0);
        globals.partition.set_user_settings(settings);
    }

    test_support::geometry_globals globals;
    int host = 0;
};

TEST_F(spline_geom_fixture, AnswersThroughItsSpline)
{
    const auto g = spline();
    KSV3_i_geom_data* cache = g->cache();
    ASSERT_NE(dynamic_cast<KSV3_spline_curve_geom*>(cache), nullptr);
    EXPECT_EQ(cache->my_order(), 0);
    EXPECT_EQ(cache->n_points(), 0);
    EXPECT_EQ(cache->n_knots(), 0);
    expect_vec(cache->my_control_point(0, false), KSV3_vec_3d(0, 0, 0), 0.0);
    EXPECT_FALSE(cache->update_cache(false, false)) << "nothing is read from the host";

    const KSV3_vec_3d p0(0, 0, 0);
    const KSV3_vec_3d p1(1, 2, 0);
    const KSV3_vec_3d p2(2, 0, 1);
    cache->update_spline_geometry(false, false, false, 3, 3, {p0, p1, p2}, {1, 1, 1}, {0, 0, 0, 1, 1, 1});
    EXPECT_EQ(cache->my_order(), 3);
    EXPECT_EQ(cache->n_knots(), 6);
    EXPECT_EQ(cache->my_weight(0, 0), 0.0);
    EXPECT_EQ(cache->knot_multiplicity(1.0), 3);
    EXPECT_FALSE(cache->periodic());
    ASSERT_NE(cache->spline_curve(), nullptr);
    double lower = -1;
    double upper = -1;
    EXPECT_EQ(cache->parametric_curve_limits(&lower, &upper), KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(upper, 1.0);
    const double t = 0.25;
    const KSV3_vec_3d expected = (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
    KSV3_vec_3d p(0);
    cache->parametric_curve_evaluator(t, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true);
    expect_vec(p, expected);
    double values[6] = {};
    ASSERT_TRUE(cache->external_parametric_curve_evaluator(t, 1, values, KSV3_DS_NO_DISCONTINUITY));
    expect_vec(KSV3_vec_3d(values[0], values[1], values[2]), expected);
}

// A polyline's length is the sum of its pieces; the ends of a range inside
// a span cut that span.
TEST_F(spline_geom_fixture, LengthOfAPolyline)
{
    multithreaded(false);
    const auto g = spline();
    polyline(*g, {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}});
    struct row {
        double t0, t1, length;
    } rows[] = {{0, 2, 17}, {0.5, 1.5, 2.5 + 6}, {0.2, 0.6, 2}, {1, 1, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.t0 + r.t1);
        double length = -1;
        ASSERT_TRUE(g->cache()->curve_length_calc(1e-12, r.t0, r.t1, &length, nullptr));
        EXPECT_NEAR(length, r.length, 1e-12);
    }
}

// The rational quarter circle of radius 3 is 3 pi / 2 long.
TEST_F(spline_geom_fixture, LengthOfARationalQuarterCircle)
{
    const auto g = spline();
    g->cache()->update_spline_geometry(false, true, false, 3, 3, {{3, 0, 0}, {3, 3, 0}, {0, 3, 0}},
                                       {1, std::sqrt(0.5), 1}, {0, 0, 0, 1, 1, 1});
    double length = -1;
    ASSERT_TRUE(g->cache()->curve_length_calc(1e-12, 0, 1, &length, nullptr));
    EXPECT_NEAR(length, 1.5 * std::numbers::pi, 1e-11);
}

// Seventeen spans: in five tasks when multithreaded (run here in the
// calling thread), the same length and the same accepted pieces either way.
TEST_F(spline_geom_fixture, LengthBySpansInTasks)
{
    const auto g = spline();
    std::vector<KSV3_vec_3d> points;
    double expected = 0.0;
    for (int i = 0; i <= 17; ++i) {
        points.emplace_back(i, (i % 2) * 2.0, 0);
        if (i > 0)
            expected += std::sqrt(5.0);
    }
    polyline(*g, points);
    double lengths[2] = {};
    std::size_t segments[2] = {};
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        multithreaded(on);
        KSV3_curve_length_info info;
        ASSERT_TRUE(g->cache()->curve_length_calc(1e-12, 0, 17, &lengths[on], &info));
        segments[on] = info.segments().size();
        ASSERT_FALSE(info.segments().empty());
        EXPECT_EQ(info.segments().front().first, 0.0);
        EXPECT_EQ(info.segments().back().second, 17.0);
    }
    EXPECT_NEAR(lengths[1], expected, 1e-11);
    EXPECT_NEAR(lengths[0], lengths[1], 1e-12);
    EXPECT_EQ(segments[0], segments[1]);
}

// The control points of a spline span a point, a line or a plane; a plane
// is the curve's plane only when every control point lies in it.
TEST_F(spline_geom_fixture, PlaneOfTheControlPoints)
{
    const auto g = spline();
    int dimension = -1;
    KSV3_vec_3d point;
    KSV3_ray_3d line;
    KSV3_pla_3d plane;

    polyline(*g, {{1, 2, 3}, {1, 2, 3 + 1e-9}, {1, 2, 3}});
    EXPECT_EQ(g->create_plane_from_cps(&plane, &dimension, &point, &line), KSV3_SPLINE_PLANE_POINT);
    EXPECT_EQ(dimension, 0);
    expect_vec(point, {1, 2, 3}, 0.0);
    EXPECT_TRUE(g->cps_are_coplanar(&dimension, &point, &line, &plane));

    polyline(*g, {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, {2, 2, 0}});
    EXPECT_EQ(g->create_plane_from_cps(&plane, &dimension, &point, &line), KSV3_SPLINE_PLANE_LINE);
    EXPECT_EQ(dimension, 1);
    expect_vec(line.point(), {0, 0, 0}, 0.0);
    EXPECT_NEAR(std::fabs(line.dir()->vec_3d().x), std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(line.dir()->vec_3d().x, line.dir()->vec_3d().y, 1e-15);
    EXPECT_TRUE(g->cps_are_coplanar(&dimension, &point, &line, &plane));

    // In the plane x + y + z = 1.
    polyline(*g, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, -1, 0}, {0.5, 0.5, 0}});
    ASSERT_EQ(g->create_plane_from_cps(&plane, &dimension, nullptr, nullptr), KSV3_SPLINE_PLANE_FOUND);
    EXPECT_EQ(dimension, 2);
    const KSV3_vec_3d n = plane.dir()->vec_3d();
    EXPECT_NEAR(std::fabs(n.x + n.y + n.z), std::sqrt(3.0), 1e-12);
    KSV3_pla_3d coplanar;
    EXPECT_TRUE(g->cps_are_coplanar(&dimension, nullptr, nullptr, &coplanar));
    EXPECT_NEAR(coplanar.distance_to_vec(&globals, {1.0 / 3, 1.0 / 3, 1.0 / 3}), 0.0, 1e-12);

    // The last point leaves the plane of the others.
    polyline(*g, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, -1, 0}, {0.5, 0.5, 1e-6}});
    EXPECT_EQ(g->create_plane_from_cps(nullptr, &dimension, nullptr, nullptr), KSV3_SPLINE_PLANE_FOUND);
    EXPECT_FALSE(g->cps_are_coplanar(&dimension, nullptr, nullptr, &plane));
}

} // namespace
