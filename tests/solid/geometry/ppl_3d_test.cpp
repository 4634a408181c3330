#include "solid/freedom/residual.h"
#include "solid/geometry/ppl_3d.h"
#include "solid/geometry/pts_3d.h"
#include "solid/geometry/rotation_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double tight = 1e-12;
constexpr double resabs = 1e-8;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

struct ppl_3d_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
};

TEST_F(ppl_3d_test, derived_frames_are_right_handed)
{
    const KSV3_dir_3d axes[] = {dir(0, 0, 1), dir(1, 2, 2), dir(-3, 0, 4)};
    for (const KSV3_dir_3d& axis : axes) {
        const KSV3_ppl_3d frame(g, KSV3_vec_3d(1, 2, 3), axis);
        const KSV3_vec_3d x = frame.x_axis().vec_3d();
        const KSV3_vec_3d y = frame.y_axis().vec_3d();
        EXPECT_NEAR(dot(x, axis.vec_3d()), 0.0, tight);
        EXPECT_NEAR(length(x), 1.0, tight);
        expect_vec(y, cross(axis.vec_3d(), x));
        expect_vec(frame.pla()->dir()->vec_3d(), axis.vec_3d(), 0);
        expect_vec(frame.centre(), {1, 2, 3}, 0);
    }
    const KSV3_ppl_3d given(g, KSV3_vec_3d(0), dir(0, 0, 1), dir(1, 0, 0));
    expect_vec(given.y_axis().vec_3d(), {0, 1, 0});
    EXPECT_EQ(given.type(), 27);
    expect_vec(given.projected_vec(g, {5, 5, 5}), {0, 0, 0}, 0);
    EXPECT_EQ(given.dir2(), &*given.dir2());
    expect_vec(given.dir2()->vec_3d(), {1, 0, 0}, 0);
}

TEST_F(ppl_3d_test, set_direction_turns_or_derives)
{
    KSV3_ppl_3d fresh;
    fresh.set_direction(g, dir(0, 1, 0));
    EXPECT_NEAR(dot(fresh.x_axis().vec_3d(), dir(0, 1, 0).vec_3d()), 0.0, tight);
    expect_vec(fresh.y_axis().vec_3d(), cross(dir(0, 1, 0).vec_3d(), fresh.x_axis().vec_3d()));

    // A built frame turns x and y with the axis: a quarter turn about y
    // carrying z to x carries x to -z.
    KSV3_ppl_3d frame(KSV3_vec_3d(1, 1, 1), dir(0, 0, 1), dir(1, 0, 0), dir(0, 1, 0));
    frame.set_direction(g, dir(1, 0, 0));
    expect_vec(frame.direction().vec_3d(), {1, 0, 0});
    expect_vec(frame.x_axis().vec_3d(), {0, 0, -1});
    expect_vec(frame.y_axis().vec_3d(), {0, 1, 0});
    expect_vec(frame.pla()->dir()->vec_3d(), {1, 0, 0});
    expect_vec(frame.centre(), {1, 1, 1}, 0);

    frame.set_centre(KSV3_vec_3d(4, 5, 6));
    expect_vec(frame.ray()->point(), {4, 5, 6}, 0);
    expect_vec(frame.pla()->point(), {4, 5, 6}, 0);
    frame.set_x_axis(dir(0, 1, 0)); // stored without a check
    expect_vec(frame.x_axis().vec_3d(), {0, 1, 0}, 0);
}

TEST_F(ppl_3d_test, point_sets_from_points)
{
    KSV3_vec_3d p[7] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
    KSV3_pts_3d::point_stack stack;
    for (KSV3_vec_3d& v : p)
        stack.push(&v);
    const KSV3_ray_3d no_axis;
    KSV3_pts_3d* seven = KSV3_pts_3d::make(KSV3_GT_PARAMETRIC_SURFACE, stack, false, false, no_axis);
    EXPECT_EQ(stack.size(), 0);
    EXPECT_EQ(seven->count(), 5);
    EXPECT_EQ(seven->point(0).x, 6.0); // the last pushed first
    EXPECT_EQ(seven->point(4).x, 2.0);
    EXPECT_EQ(seven->type(), KSV3_GT_PARAMETRIC_SURFACE);
    seven->set_param_limits(0.0, 1.0, 2.0, 3.0);
    double a, b, c, d;
    seven->get_param_limits(&a, &b, &c, &d);
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(c, 2.0);
    seven->erase();
}

TEST_F(ppl_3d_test, point_set_comparison)
{
    auto make = [&](KSV3_geometry_type type, std::initializer_list<KSV3_vec_3d> points, const KSV3_ray_3d& axis,
                    bool periodic = false) {
        KSV3_vec_3d store[5];
        KSV3_pts_3d::point_stack stack;
        int i = 0;
        for (const KSV3_vec_3d& v : points) {
            store[i] = v;
            stack.push(&store[i++]);
        }
        return std::unique_ptr<KSV3_pts_3d>(KSV3_pts_3d::make(type, stack, periodic, false, axis));
    };
    const KSV3_ray_3d none;
    const KSV3_ray_3d z_line({0, 0, 0}, dir(0, 0, 1));
    const auto curve = make(KSV3_GT_PARAMETRIC_CURVE, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, none);
    const auto spline = make(KSV3_GT_SPLINE_CURVE, {{0, 0, 0}, {1, 1, 0.5 * resabs}, {2, 0, 0}}, none);
    const auto moved = make(KSV3_GT_SPLINE_CURVE, {{0, 0, 0}, {1, 1, 2 * resabs}, {2, 0, 0}}, none);
    const auto shorter = make(KSV3_GT_PARAMETRIC_CURVE, {{0, 0, 0}, {2, 0, 0}}, none);
    const auto periodic = make(KSV3_GT_PARAMETRIC_CURVE, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, none, true);
    const auto spin = make(KSV3_GT_SPIN_SURFACE, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, z_line);
    const auto spin_shifted =
        make(KSV3_GT_SPIN_SURFACE, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, KSV3_ray_3d({1, 0, 0}, dir(0, 0, 1)));
    // Sweep points may slide along the sweep direction.
    const auto sweep = make(KSV3_GT_SWEEP_SURFACE, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, z_line);
    const auto sweep_slid = make(KSV3_GT_SWEEP_SURFACE, {{0, 0, 5}, {1, 1, -3}, {2, 0, 1}}, z_line);
    const auto sweep_back =
        make(KSV3_GT_SWEEP_SURFACE, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, KSV3_ray_3d({0, 0, 0}, dir(0, 0, -1)));
    struct row {
        const KSV3_pts_3d* a;
        const KSV3_pts_3d* b;
        bool same;
    };
    const row rows[] = {
        {curve.get(), spline.get(), true},       {curve.get(), moved.get(), false},
        {curve.get(), shorter.get(), false},     {curve.get(), periodic.get(), false},
        {curve.get(), spin.get(), false},        {spin.get(), curve.get(), false}, // no axis to match
        {spin.get(), spin_shifted.get(), false}, {sweep.get(), sweep_slid.get(), true},
        {sweep.get(), sweep_back.get(), false},
    };
    for (const row& r : rows)
        EXPECT_EQ(r.a->coincident(g, *r.b, nullptr), r.same);
    EXPECT_TRUE(curve->coincident_pts(g, *spline));
    EXPECT_FALSE(curve->coincident_pts(g, *moved));
    // With a residual every comparison is made.
    KSV3_residual residual;
    EXPECT_FALSE(spin->coincident(g, *spin_shifted, &residual));
    EXPECT_NEAR(residual.linear(), 1.0, tight);
}

} // namespace
