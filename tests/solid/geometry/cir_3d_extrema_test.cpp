#include "solid/geometry/cir_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double tight = 1e-9;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

struct extrema {
    KSV3_vec_3d a[8];
    KSV3_vec_3d b[8];
    int fa[8] = {};
    int fb[8] = {};
    int n = 0;

    std::vector<double> distances() const
    {
        std::vector<double> d;
        for (int i = 0; i < n; ++i)
            d.push_back(length(a[i] - b[i]));
        return d;
    }
};

struct cir_3d_extrema_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;

    extrema find(const KSV3_cir_3d& one, const KSV3_cir_3d& two)
    {
        extrema e;
        e.n = one.extrema_cir(g, e.a, e.b, e.fa, e.fb, two);
        return e;
    }

    // Every pair lies on the two circles, comes in order of distance, and
    // is stationary: the joining vector is normal to both tangents (points
    // flagged as representatives excepted).
    void expect_stationary(const KSV3_cir_3d& one, const KSV3_cir_3d& two, const extrema& e)
    {
        ASSERT_GT(e.n, 0);
        ASSERT_LE(e.n, 8);
        for (int i = 0; i < e.n; ++i) {
            EXPECT_NEAR(one.distance_to_vec(g, e.a[i]), 0.0, tight) << i;
            EXPECT_NEAR(two.distance_to_vec(g, e.b[i]), 0.0, tight) << i;
            const KSV3_vec_3d joining = e.a[i] - e.b[i];
            if (!e.fa[i]) {
                EXPECT_NEAR(dot(joining, cross(one.direction().vec_3d(), e.a[i] - one.centre())), 0.0, 1e-8) << i;
            }
            if (!e.fb[i]) {
                EXPECT_NEAR(dot(joining, cross(two.direction().vec_3d(), e.b[i] - two.centre())), 0.0, 1e-8) << i;
            }
            if (i > 0) {
                EXPECT_LE(length(e.a[i - 1] - e.b[i - 1]), length(joining) + tight);
            }
        }
    }

    // The least distance between the circles by sampling one circle finely
    // and projecting onto the other, then refining around the best sample.
    double least_distance(const KSV3_cir_3d& one, const KSV3_cir_3d& two)
    {
        auto at = [&](double t) {
            KSV3_vec_3d p;
            one.curve_evaluator(g, t, &p, nullptr, nullptr, nullptr, KSV3_discontinuity_side{});
            return two.distance_to_vec(g, p);
        };
        double best_t = 0.0;
        double best = at(0.0);
        const int samples = 20000;
        for (int i = 1; i < samples; ++i) {
            const double t = 2 * std::numbers::pi * i / samples;
            if (at(t) < best) {
                best = at(t);
                best_t = t;
            }
        }
        for (double step = 2 * std::numbers::pi / samples; step > 1e-14; step *= 0.5) {
            for (const double t : {best_t - step, best_t + step}) {
                if (at(t) < best) {
                    best = at(t);
                    best_t = t;
                }
            }
        }
        return best;
    }
};

void expect_distances(std::vector<double> found, std::vector<double> expected)
{
    ASSERT_EQ(found.size(), expected.size());
    std::sort(expected.begin(), expected.end());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], tight) << i;
}

TEST_F(cir_3d_extrema_test, coaxial_circles_give_one_representative_pair)
{
    const KSV3_cir_3d one(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0);
    const KSV3_cir_3d two(g, KSV3_vec_3d(0, 0, 3), dir(0, 0, -1), 6.0);
    const extrema e = find(one, two);
    ASSERT_EQ(e.n, 1);
    EXPECT_EQ(e.fa[0], 1);
    EXPECT_EQ(e.fb[0], 1);
    EXPECT_NEAR(length(e.a[0] - e.b[0]), 5.0, tight); // sqrt(3^2 + 4^2)
}

TEST_F(cir_3d_extrema_test, coplanar_circles_apart_pair_on_the_line_of_centres)
{
    const KSV3_cir_3d one(g, KSV3_vec_3d(10, 0, 0), dir(0, 0, 1), 2.0);
    const KSV3_cir_3d two(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 3.0);
    const extrema e = find(one, two);
    expect_distances(e.distances(), {5, 9, 11, 15});
    expect_stationary(one, two, e);
    for (int i = 0; i < e.n; ++i)
        EXPECT_NEAR(e.a[i].y, 0.0, tight);
}

TEST_F(cir_3d_extrema_test, parallel_circles_that_cross_seen_along_the_axes)
{
    // Radius 5 about (0, 0, 1) and about (8, 0, 0): seen along z they cross
    // at (4, +-3), one unit apart there.
    const KSV3_cir_3d one(g, KSV3_vec_3d(0, 0, 1), dir(0, 0, 1), 5.0);
    const KSV3_cir_3d two(g, KSV3_vec_3d(8, 0, 0), dir(0, 0, 1), 5.0);
    const extrema e = find(one, two);
    expect_distances(e.distances(), {1, 1, std::sqrt(5.0), std::sqrt(65.0), std::sqrt(65.0), std::sqrt(325.0)});
    expect_stationary(one, two, e);
    EXPECT_NEAR(std::fabs(e.a[0].y), 3.0, tight);
}

TEST_F(cir_3d_extrema_test, centre_on_the_other_axis)
{
    // The unit circle in z = 0; radius 2 about (0, 0, 3) in x = 0. With the
    // second circle's angle s, the stationary pairs are at s = +-90 degrees
    // (distances sqrt(10) -+ 2 by the partner along the chord) and in the
    // plane y = 0 (distances sqrt(2) and sqrt(26)), each twice.
    const KSV3_cir_3d one(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 1.0);
    const KSV3_cir_3d two(g, KSV3_vec_3d(0, 0, 3), dir(1, 0, 0), 2.0);
    const extrema e = find(one, two);
    const double r10 = std::sqrt(10.0);
    expect_distances(e.distances(), {std::sqrt(2.0), std::sqrt(2.0), r10 - 2, r10 - 2, r10 + 2, r10 + 2,
                                     std::sqrt(26.0), std::sqrt(26.0)});
    expect_stationary(one, two, e);
    // Pairs whose second point lies on the first circle's axis are only
    // representatives for the first circle.
    for (int i = 0; i < e.n; ++i) {
        const bool on_axis = std::hypot(e.b[i].x, e.b[i].y) < tight;
        EXPECT_EQ(e.fa[i], on_axis ? 1 : 0) << i;
        EXPECT_EQ(e.fb[i], 0) << i;
    }
}

TEST_F(cir_3d_extrema_test, first_centre_on_the_second_axis)
{
    // Radius r1 in z = 0 about the origin, radius r2 in x = c about (c, 0, 0):
    // |sqrt(c^2 + r2^2) -+ r1| and sqrt(r2^2 + (c -+ r1)^2), each twice.
    const double r1 = 1.5, r2 = 2.0, c = 4.0;
    const KSV3_cir_3d one(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), r1);
    const KSV3_cir_3d two(g, KSV3_vec_3d(c, 0, 0), dir(1, 0, 0), r2);
    const double h = std::hypot(c, r2);
    const double near = std::hypot(r2, c - r1);
    const double far = std::hypot(r2, c + r1);
    for (const bool swapped : {false, true}) {
        const extrema e = swapped ? find(two, one) : find(one, two);
        expect_distances(e.distances(), {h - r1, h - r1, h + r1, h + r1, near, near, far, far});
        if (swapped)
            expect_stationary(two, one, e);
        else
            expect_stationary(one, two, e);
    }
}

TEST_F(cir_3d_extrema_test, axes_in_one_plane_and_skew_axes)
{
    struct row {
        const char* name;
        KSV3_vec_3d centre;
        KSV3_dir_3d normal;
        double radius;
    } rows[] = {
        // Axis along x at height 1: meets the z axis, centres off the axes.
        {"axes in one plane", {5, 0, 1}, dir(1, 0, 0), 1.0},
        {"axes in one plane, linked", {2, 0, 0.5}, dir(1, 0, 0), 1.0},
        {"skew", {3, 1, 2}, dir(1, 1, 1), 1.5},
        {"skew, linked", {1.5, 0.3, 0.2}, dir(0.2, 1, 0.3), 1.0},
        {"skew, far", {9, -4, 6}, dir(-2, 1, 0.5), 3.0},
    };
    const KSV3_cir_3d one(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0);
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const KSV3_cir_3d two(g, r.centre, r.normal, r.radius);
        const extrema e = find(one, two);
        expect_stationary(one, two, e);
        // The least distance is among the pairs, and it comes first.
        EXPECT_NEAR(length(e.a[0] - e.b[0]), least_distance(one, two), 1e-7);
    }
}

} // namespace
