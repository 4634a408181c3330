#include "solid/geometry/cir_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tight = 1e-12;
constexpr double resabs = 1e-8;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct ray_placement_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    const KSV3_ray_3d x_axis{KSV3_vec_3d(0, 0, 0), dir(1, 0, 0)};

    // A vertical line through (x, y, z).
    static KSV3_ray_3d vertical(double x, double y, double z) { return {{x, y, z}, dir(0, 0, 1)}; }
};

TEST_F(ray_placement_test, from_one_point_and_one_line)
{
    KSV3_ray_3d line = vertical(5, 0, 0);
    EXPECT_EQ(line.from_one_point(g, {0, 0, 0}, 2.0, nullptr, KSV3_current_accuracy()), 1);
    expect_vec(line.point(), {2, 0, 0});
    EXPECT_EQ(line.from_one_point(g, {1, 1, 1}, 0.0, nullptr, KSV3_current_accuracy()), 2);
    EXPECT_NEAR(line.distance_to_vec(g, {1, 1, 1}), 0.0, tight);
    // A hint along the line is replaced by a direction across it.
    const KSV3_dir_3d along = dir(0, 0, 1);
    line.from_one_point(g, {0, 0, 0}, 3.0, &along, KSV3_current_accuracy());
    EXPECT_NEAR(line.distance_to_vec(g, {0, 0, 0}), 3.0, tight);
    const KSV3_dir_3d across = dir(0, 1, 0);
    line.from_one_point(g, {0, 0, 0}, 3.0, &across, KSV3_current_accuracy());
    expect_vec(line.point(), {0, 3, line.point().z});

    // Skew: the signed offset along d x L.d (here y).
    line = vertical(5, 0, 9);
    EXPECT_EQ(line.from_one_ray(g, x_axis, 3.0, nullptr, KSV3_current_accuracy()), 1);
    expect_vec(line.point(), {5, 3, 9});
    // Parallel: 0 puts the line on L, otherwise the offset from L towards it.
    KSV3_ray_3d parallel({5, 0, 0}, dir(1, 0, 0));
    const KSV3_ray_3d other({0, 0, 1}, dir(-1, 0, 0));
    KSV3_ray_3d on = parallel;
    EXPECT_EQ(on.from_one_ray(g, other, 0.0, nullptr, KSV3_current_accuracy()), 2);
    expect_vec(on.point(), {5, 0, 1});
    EXPECT_EQ(parallel.from_one_ray(g, other, 4.0, nullptr, KSV3_current_accuracy()), 1);
    expect_vec(parallel.point(), {5, 0, -3});

    KSV3_ray_3d slid = vertical(5, 5, 0);
    EXPECT_EQ(slid.sw_from_one_ray(g, vertical(0, 0, 0), 2.0, dir(1, 0, 0)), 1);
    expect_vec(slid.point(), {2, 0, 0});
}

TEST_F(ray_placement_test, from_two_points)
{
    struct row {
        double r1, r2;
        int choice;
        int result;
        KSV3_vec_3d point;
    };
    // Traces (0, 0, 7) and (6, 0, 7); radii 5 and 5 meet at (3, +-4, 7).
    const row rows[] = {
        {5, 5, 0, 2, {3, 4, 7}},
        {-5, 5, 1, 2, {3, -4, 7}},
        {3, 3 + 0.5 * resabs, 0, 2, {3, 0, 7}}, // touching
        {2, 2, 0, -1, {1, 1, 7}},
    };
    for (const row& r : rows) {
        KSV3_ray_3d line = vertical(1, 1, 7);
        EXPECT_EQ(line.from_two_points_translation_only(g, {0, 0, 0}, {6, 0, 0}, r.r1, r.r2, KSV3_root1(r.choice),
                                                        KSV3_current_accuracy()),
                  r.result);
        expect_vec(line.point(), r.point, 1e-7);
    }
    EXPECT_EQ(vertical(3, 4, 7).from_two_points_translation_only_root(g, {0, 0, 0}, {6, 0, 0}).number(), 0);
    EXPECT_EQ(vertical(3, -4, 7).from_two_points_translation_only_root(g, {0, 0, 0}, {6, 0, 0}).number(), 1);
}

TEST_F(ray_placement_test, from_line_and_plane_and_point)
{
    // The plane 0.6 x + 0.8 y = 1 and the x axis; the offset along y.
    const KSV3_pla_3d plane({0.6, 0.8, 0}, dir(0.6, 0.8, 0));
    for (int choice = 0; choice < 2; ++choice) {
        KSV3_ray_3d line = vertical(1, 2, 3);
        EXPECT_EQ(line.from_ray_and_plane(g, x_axis, plane, 3.0, 2.0, KSV3_root1(choice), KSV3_current_accuracy()), 2);
        EXPECT_NEAR(line.point().y, choice == 0 ? -3.0 : 3.0, tight);
        EXPECT_NEAR(dot(line.point() - plane.point(), plane.dir()->vec_3d()), 2.0, tight);
        EXPECT_NEAR(line.point().z, 3.0, tight);
    }

    struct row {
        double a;
        int choice;
        int result;
        KSV3_vec_3d point;
    };
    // 3 from the x axis (along y) and a from q = (2, 7, 0).
    const row rows[] = {
        {5, 0, 2, {-1, 3, 2}}, {5, 1, 2, {5, 3, 2}}, {4, 0, 2, {2, 3, 2}}, // touching
    };
    for (const row& r : rows) {
        KSV3_ray_3d line = vertical(1, 5, 2);
        EXPECT_EQ(line.from_ray_and_point(g, x_axis, {2, 7, 0}, 3.0, r.a, KSV3_root1(r.choice), false, false,
                                          KSV3_current_accuracy()),
                  r.result);
        expect_vec(line.point(), r.point, 1e-7);
        EXPECT_NEAR(line.distance_to_vec(g, {2, 7, 0}), r.a, 1e-7);
    }
    KSV3_ray_3d far = vertical(1, 5, 2);
    EXPECT_EQ(
        far.from_ray_and_point(g, x_axis, {2, 7, 0}, 3.0, 2.0, KSV3_root1(), true, false, KSV3_current_accuracy()), -1);
    expect_vec(far.point(), {2, 5, 0}); // relaxed: a towards the x axis side from q
    EXPECT_EQ(vertical(-1, 3, 2).from_ray_and_point_root(g, x_axis, {2, 7, 0}).number(), 0);
}

TEST_F(ray_placement_test, parallel_line_cases)
{
    const KSV3_ray_3d axis = vertical(0, 0, 0);
    struct row {
        double x, a;
        bool relax1, relax2;
        int result;
        KSV3_vec_3d point;
    };
    // q = (3, 4, 0) is 5 from the axis.
    const row rows[] = {
        {0, 5, false, false, 2, {0, 0, 2}},     // on the axis, 5 from q
        {0, 4, false, false, -1, {1, 5, 2}},    // impossible, unmoved
        {0, 4, true, false, -1, {0.6, 0.8, 2}}, // relaxed: 4 from q towards the axis
        {5, 0, false, false, 2, {3, 4, 2}},     // through q, 5 from the axis
        {3, 0, false, true, -1, {1.8, 2.4, 2}}, // relaxed: 3 from the axis towards q
    };
    for (const row& r : rows) {
        KSV3_ray_3d line = vertical(1, 5, 2);
        EXPECT_EQ(line.from_ray_and_point(g, axis, {3, 4, 0}, r.x, r.a, KSV3_root1(), r.relax1, r.relax2,
                                          KSV3_current_accuracy()),
                  r.result);
        expect_vec(line.point(), r.point, 1e-12);
    }

    const KSV3_ray_3d other = vertical(3, 4, 9);
    struct rays_row {
        double x1, x2;
        int result;
        KSV3_vec_3d point;
    };
    const rays_row rays[] = {
        {0, 5, 2, {0, 0, 2}},
        {0, 4, -1, {1, 5, 2}},
        {5, 0, 2, {3, 4, 2}},
    };
    for (const rays_row& r : rays) {
        KSV3_ray_3d line = vertical(1, 5, 2);
        EXPECT_EQ(line.from_two_rays(g, axis, other, r.x1, r.x2, nullptr, KSV3_current_accuracy()), r.result);
        expect_vec(line.point(), r.point, 1e-12);
    }
}

TEST_F(ray_placement_test, from_two_lines)
{
    const KSV3_ray_3d y_line({0, 0, 5}, dir(0, 1, 0));
    KSV3_ray_3d line = vertical(0, 0, 0);
    EXPECT_EQ(line.from_two_rays(g, x_axis, y_line, 2.0, 3.0, nullptr, KSV3_current_accuracy()), 2);
    expect_vec(line.point(), {-3, 2, 0});
    EXPECT_NEAR(line.signed_distance_to_ray(g, x_axis, nullptr), 2.0, tight);
    EXPECT_EQ(vertical(0, 0, 0).from_two_rays_root(g, x_axis, false, y_line, false).number(), 0);
    EXPECT_EQ(vertical(1, 4, 0).from_two_circles_root_ulr(g, vertical(0, 0, 0), vertical(0, 0, 1)).number(), 1);
}

TEST_F(ray_placement_test, parallel_line_and_plane_meet_on_the_cross_section_circle)
{
    // l is the z axis, the line keeps the direction z; the plane x = 3 + y.
    const KSV3_ray_3d axis = vertical(0, 0, 0);
    const KSV3_pla_3d plane({3, 0, 0}, dir(1, 0, 0));
    struct row {
        int choice;
        double y;
        int result;
        KSV3_vec_3d point;
    };
    const row rows[] = {
        {0, 0, 2, {3, -4, 2}}, // 5 from the axis along n x d = -y, then into the plane
        {1, 0, 2, {3, 4, 2}},
        {0, 1, 2, {4, -3, 2}},
        {0, 3, -1, {}}, // x = 6 misses the circle of radius 5
    };
    for (const row& r : rows) {
        KSV3_ray_3d line = vertical(1, 5, 2);
        EXPECT_EQ(line.from_ray_and_plane(g, axis, plane, 5.0, r.y, KSV3_root1(r.choice), KSV3_current_accuracy()),
                  r.result);
        if (r.result == 2)
            expect_vec(line.point(), r.point, 1e-12);
    }
}

TEST_F(ray_placement_test, parallel_line_and_point_meet_where_two_circles_cross)
{
    // Circles of radius 5 about the axis trace (0, 0) and about q's trace
    // (3, 4): they cross at (1.5, 2) -+ sqrt(18.75) (-0.8, 0.6).
    const KSV3_ray_3d axis = vertical(0, 0, 0);
    const KSV3_vec_3d q(3, 4, -7);
    const double h = std::sqrt(18.75);
    const KSV3_vec_3d first(1.5 + 0.8 * h, 2 - 0.6 * h, 2);
    const KSV3_vec_3d second(1.5 - 0.8 * h, 2 + 0.6 * h, 2);
    struct row {
        double x, a;
        int choice;
        KSV3_vec_3d point;
    };
    // A negative distance flips the choice, two negatives flip it back.
    const row rows[] = {
        {5, 5, 0, first}, {5, 5, 1, second}, {-5, 5, 0, second}, {-5, -5, 1, second}, {5, -5, 1, first},
    };
    for (const row& r : rows) {
        KSV3_ray_3d line = vertical(1, 5, 2);
        EXPECT_EQ(
            line.from_ray_and_point(g, axis, q, r.x, r.a, KSV3_root1(r.choice), false, false, KSV3_current_accuracy()),
            2);
        expect_vec(line.point(), r.point, 1e-12);
        EXPECT_NEAR(line.distance_to_vec(g, q), 5.0, 1e-12);
    }
    // The root of each place gives that place back.
    for (int choice = 0; choice < 2; ++choice) {
        KSV3_ray_3d line = vertical(1, 5, 2);
        line.from_ray_and_point(g, axis, q, 5, 5, KSV3_root1(choice), false, false, KSV3_current_accuracy());
        EXPECT_EQ(line.from_ray_and_point_root(g, axis, q).number(), choice);
    }
    // Circles apart: no place; q on the axis: any place 3 from it.
    KSV3_ray_3d apart = vertical(1, 5, 2);
    EXPECT_EQ(apart.from_ray_and_point(g, axis, q, 2, 0.5, KSV3_root1(), false, false, KSV3_current_accuracy()), -1);
    KSV3_ray_3d around = vertical(1, 5, 2);
    EXPECT_EQ(around.from_ray_and_point(g, axis, {0, 0, 7}, 3, 3, KSV3_root1(), false, false, KSV3_current_accuracy()),
              1);
    EXPECT_NEAR(around.distance_to_vec(g, {0, 0, 0}), 3.0, 1e-12);
}

TEST_F(ray_placement_test, two_parallel_lines_meet_where_two_circles_cross)
{
    const KSV3_ray_3d axis = vertical(0, 0, 0);
    const KSV3_ray_3d other = vertical(3, 4, 9);
    const double h = std::sqrt(18.75);
    const KSV3_vec_3d first(1.5 + 0.8 * h, 2 - 0.6 * h, 2);
    const KSV3_vec_3d second(1.5 - 0.8 * h, 2 + 0.6 * h, 2);
    for (int choice = 0; choice < 2; ++choice) {
        KSV3_ray_3d line = vertical(1, 5, 2);
        const KSV3_root1 root(choice);
        EXPECT_EQ(line.from_two_rays(g, axis, other, 5, 5, &root, KSV3_current_accuracy()), 2);
        expect_vec(line.point(), choice == 0 ? first : second, 1e-12);
        EXPECT_EQ(line.from_two_rays_root(g, axis, true, other, true).number(), choice);
        // One negative distance takes the other point.
        KSV3_ray_3d flipped = vertical(1, 5, 2);
        flipped.from_two_rays(g, axis, other, -5, 5, &root, KSV3_current_accuracy());
        expect_vec(flipped.point(), choice == 0 ? second : first, 1e-12);
    }
    // Without a root the point nearer the line's place is taken.
    KSV3_ray_3d guided = vertical(4, 0, 2);
    EXPECT_EQ(guided.from_two_rays(g, axis, other, 5, 5, nullptr, KSV3_current_accuracy()), 2);
    expect_vec(guided.point(), first, 1e-12);
    KSV3_ray_3d apart = vertical(1, 5, 2);
    EXPECT_EQ(apart.from_two_rays(g, axis, other, 1, 1, nullptr, KSV3_current_accuracy()), -1);
}

TEST_F(ray_placement_test, one_parallel_and_one_crossing_line)
{
    // The z axis (parallel) at 5 and the x axis (crossing) at signed 3 along
    // z x x = y: the line meets the plane y = 3 on the circle of radius 5.
    const KSV3_ray_3d axis = vertical(0, 0, 0);
    KSV3_vec_3d places[2];
    for (int choice = 0; choice < 2; ++choice) {
        KSV3_ray_3d line = vertical(1, 5, 2);
        const KSV3_root1 root(choice);
        EXPECT_EQ(line.from_two_rays(g, axis, x_axis, 5, 3, &root, KSV3_current_accuracy()), 2);
        EXPECT_NEAR(std::fabs(line.point().x), 4.0, 1e-12);
        EXPECT_NEAR(line.point().y, 3.0, 1e-12);
        EXPECT_NEAR(line.signed_distance_to_ray(g, x_axis, nullptr), 3.0, 1e-12);
        places[choice] = line.point();
        // The lines given the other way round place the line alike.
        KSV3_ray_3d swapped = vertical(1, 5, 2);
        EXPECT_EQ(swapped.from_two_rays(g, x_axis, axis, 3, 5, &root, KSV3_current_accuracy()), 2);
        EXPECT_NEAR(swapped.distance_to_vec(g, {0, 0, 0}), 5.0, 1e-12);
        EXPECT_NEAR(swapped.point().y, 3.0, 1e-12);
    }
    EXPECT_NEAR(places[0].x, -places[1].x, 1e-12);
    // Radius 2 does not reach y = 3: the circle point nearest the plane.
    KSV3_ray_3d missed = vertical(1, 5, 2);
    EXPECT_EQ(missed.from_two_rays(g, axis, x_axis, 2, 3, nullptr, KSV3_current_accuracy()), -1);
    expect_vec(missed.point(), {0, 2, 2}, 1e-12);
}

TEST_F(ray_placement_test, tangent_to_one_circle)
{
    // Circle about the origin in z = 0, radius 2.
    const KSV3_cir_3d circle(g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0);
    for (int choice = 0; choice < 2; ++choice) {
        KSV3_ray_3d line({5, 1, 3}, dir(1, 0, 1));
        EXPECT_EQ(line.from_one_circle(g, circle, KSV3_root1(choice), KSV3_current_accuracy()), 3);
        // N x d is y: the tangent on the +y side for root 0.
        expect_vec(line.point(), {5, choice == 0 ? 2.0 : -2.0, 0});
        EXPECT_NEAR(std::fabs(line.dir()->x()), 1.0, tight);
        EXPECT_EQ(line.from_one_circle_root(g, circle).number(), choice);
    }
    // Along the axis: turned into the plane, still tangent.
    KSV3_ray_3d along = vertical(1, 1, 1);
    along.from_one_circle(g, circle, KSV3_root1(), KSV3_current_accuracy());
    EXPECT_NEAR(along.dir()->z(), 0.0, tight);
    EXPECT_NEAR(along.distance_to_vec(g, {0, 0, 0}), 2.0, tight);

    // Offsets from the centre with the direction kept.
    KSV3_ray_3d offset({5, 1, 3}, dir(1, 0, 0));
    EXPECT_EQ(offset.from_one_circle_ulr(g, circle, 3.0, nullptr, KSV3_current_accuracy()), 3);
    expect_vec(offset.point(), {5, 3, 0});
    const KSV3_dir_3d up = dir(0, 0, 1);
    EXPECT_EQ(offset.from_one_circle_ulr(g, circle, 3.0, &up, KSV3_current_accuracy()), 3);
    expect_vec(offset.point(), {5, 0, 3});
}

TEST_F(ray_placement_test, offsets_from_two_circle_centres)
{
    const KSV3_dir_3d z = dir(0, 0, 1);
    const KSV3_cir_3d c1(g, KSV3_vec_3d(0, 0, 0), z, 1.0);
    const KSV3_cir_3d c2(g, KSV3_vec_3d(10, 0, 0), z, 1.0);
    const KSV3_cir_3d c2_reversed(g, KSV3_vec_3d(10, 0, 0), dir(0, 0, -1), 1.0);
    // Offset x1 along m = d x N1 from c1's centre and x2 from c2's: with
    // e = x1 - x2 = -2 the direction is (-sqrt(0.96), -0.2, 0) for root 0.
    struct row {
        const KSV3_cir_3d* second;
        double x2;
        int choice;
        KSV3_vec_3d direction;
    };
    const double s = std::sqrt(0.96);
    const row rows[] = {
        {&c2, 3, 0, {-s, -0.2, 0}},
        {&c2, 3, 1, {s, -0.2, 0}},
        {&c2_reversed, -3, 0, {-s, -0.2, 0}}, // a reversed normal reverses its offset
    };
    for (const row& r : rows) {
        KSV3_ray_3d line({2, 2, 2}, dir(0, 1, 0));
        EXPECT_EQ(line.from_two_circles_ulr(g, c1, 1.0, nullptr, *r.second, r.x2, nullptr, KSV3_root1(r.choice),
                                            KSV3_current_accuracy()),
                  4);
        expect_vec(line.dir()->vec_3d(), r.direction);
        const KSV3_vec_3d m = cross(line.dir()->vec_3d(), z.vec_3d());
        EXPECT_NEAR(dot(line.point() - c1.centre(), m), 1.0, tight);
        EXPECT_NEAR(dot(line.point() - c2.centre(), m), 3.0, tight);
    }
    KSV3_ray_3d too_far({2, 2, 2}, dir(0, 1, 0));
    EXPECT_EQ(
        too_far.from_two_circles_ulr(g, c1, 20.0, nullptr, c2, 0.0, nullptr, KSV3_root1(), KSV3_current_accuracy()),
        -1);
    // Concentric circles with equal offsets: the one-circle placement.
    KSV3_ray_3d concentric({2, 2, 2}, dir(1, 0, 0));
    EXPECT_EQ(
        concentric.from_two_circles_ulr(g, c1, 2.0, nullptr, c1, 2.0, nullptr, KSV3_root1(), KSV3_current_accuracy()),
        3);
    expect_vec(concentric.point(), {2, 2, 0});
}

} // namespace
