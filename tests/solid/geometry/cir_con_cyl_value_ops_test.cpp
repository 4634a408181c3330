// Construction, copying and assignment of the circle, cone and cylinder
// values, with the class numbers their directions carry, and the circle's
// axis setter.

#include "geometry_host_fixture.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/expect_vec.h"
#include "tests/solid/geometry/test_help_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tight = 1e-12;

using test_support::expect_vec;

KSV3_dir_3d dir(double x, double y, double z, std::int32_t par_class = -1, std::int32_t dir_class = -1)
{
    return KSV3_dir_3d(small_normal(KSV3_vec_3d(x, y, z)), par_class, dir_class);
}

void expect_classes(const KSV3_dir_3d& d, std::int32_t par_class, std::int32_t dir_class)
{
    EXPECT_EQ(d.par_class(), par_class);
    EXPECT_EQ(d.dir_class(), dir_class);
}

struct value_ops : test_support::geometry_host_fixture {
    KSV3_g3_globals* g = &globals;
    // Radius 2 about the z axis through the origin, x and y the frame.
    KSV3_cir_3d flat{g, KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1)), 2.0, dir(1, 0, 0), dir(0, 1, 0)};
};

TEST_F(value_ops, CylinderFromALineTakesItsClassesAndTheAbsoluteRadius)
{
    for (const std::int32_t par_class : {3, -1}) {
        const KSV3_cyl_3d c(KSV3_ray_3d(KSV3_vec_3d(1, 2, 3), dir(0, 1, 0, par_class, 7)), -2.5);
        EXPECT_EQ(c.radius(), 2.5);
        expect_vec(c.axis().point(), KSV3_vec_3d(1, 2, 3));
        expect_vec(c.axis().dir()->vec_3d(), KSV3_vec_3d(0, 1, 0));
        expect_classes(*c.axis().dir(), par_class, 7);
    }
    const KSV3_cyl_3d unset;
    EXPECT_TRUE(std::isnan(unset.axis().point().x));
    EXPECT_TRUE(std::isnan(unset.axis().dir()->z()));
    expect_classes(*unset.axis().dir(), -1, -1);
}

TEST_F(value_ops, CylinderCopyTakesClassesAsTheyAreAssignmentKeepsTheParallelClass)
{
    const KSV3_cyl_3d source(KSV3_ray_3d(KSV3_vec_3d(0, 0, 5), dir(1, 0, 0, -1, 9)), 1.5);
    const KSV3_cyl_3d copy(source);
    expect_classes(*copy.axis().dir(), -1, 9);

    KSV3_cyl_3d target(KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1, 4, 2)), 3.0);
    target = source;
    expect_vec(target.axis().point(), KSV3_vec_3d(0, 0, 5));
    expect_vec(target.axis().dir()->vec_3d(), KSV3_vec_3d(1, 0, 0));
    expect_classes(*target.axis().dir(), 4, 9);
    EXPECT_EQ(target.radius(), 1.5);

    // A source with a parallel class passes it on.
    target = KSV3_cyl_3d(KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), dir(0, 1, 0, 6, 1)), 1.0);
    expect_classes(*target.axis().dir(), 6, 1);
}

TEST_F(value_ops, CylinderDirectionSetterAndTangent)
{
    KSV3_cyl_3d c(KSV3_ray_3d(KSV3_vec_3d(1, 1, 1), dir(0, 0, 1, 5, 8)), 2.0);
    c.set_direction(g, *c.axis().dir());
    expect_vec(c.axis().dir()->vec_3d(), KSV3_vec_3d(0, 0, 1));
    expect_classes(*c.axis().dir(), 5, 8);

    c.set_direction(g, dir(0, 1, 0, -1, 3));
    expect_vec(c.axis().dir()->vec_3d(), KSV3_vec_3d(0, 1, 0));
    expect_classes(*c.axis().dir(), 5, 3);
    expect_vec(c.axis().point(), KSV3_vec_3d(1, 1, 1));

    // The tangent is the axis direction wherever the help point is.
    test_support::position_help far;
    far.set_value(KSV3_vec_3d(40, -7, 12));
    KSV3_vec_3d tangent(0, 0, 0);
    EXPECT_TRUE(c.curve_tangent(g, &tangent, &far));
    expect_vec(tangent, KSV3_vec_3d(0, 1, 0));
}

TEST_F(value_ops, ConeHalfAngleFromTheGivenSineAndCosine)
{
    const double h = std::sqrt(0.5);
    struct row {
        double s, c, half_angle;
    };
    const row rows[] = {{0.7071067811865476, 0.7071067811865476, pi / 4},
                        {1.0, 0.0, pi / 2},
                        {0.0, -1.0, pi},
                        {2.0, 2.0, pi / 4},
                        {h, -h, 3 * pi / 4}};
    for (const row& r : rows) {
        const KSV3_con_3d cone(flat, r.s, r.c);
        EXPECT_NEAR(cone.half_angle(), r.half_angle, tight) << r.s << ' ' << r.c;
        // Stored as given, not normalised.
        EXPECT_EQ(cone.sin_a(), r.s);
        EXPECT_EQ(cone.cos_a(), r.c);
        EXPECT_EQ(cone.radius(), 2.0);
        EXPECT_EQ(cone.type(), 8);
        EXPECT_EQ(cone.geometry(), nullptr);
    }
}

TEST_F(value_ops, ConeCopiesAndAssignmentsCarryTheSolverGeometry)
{
    auto geometry = on(host.add_cone({0, 0, 1}, {0, 0, 1}, 5, pi / 6), KSV3_GT_CONE);
    const KSV3_con_3d bound(geometry.get());
    const KSV3_con_3d copy(bound);
    EXPECT_EQ(copy.geometry(), geometry.get());
    EXPECT_EQ(copy.circle().geometry(), nullptr);
    EXPECT_EQ(copy.radius(), 5.0);
    EXPECT_EQ(copy.half_angle(), bound.half_angle());

    KSV3_con_3d target(flat, 0.6, 0.8);
    target = bound;
    EXPECT_EQ(target.geometry(), geometry.get());
    EXPECT_EQ(target.sin_a(), bound.sin_a());
    EXPECT_EQ(target.cos_a(), bound.cos_a());
    EXPECT_EQ(target.radius(), 5.0);

    target = KSV3_con_3d(flat, 0.6, 0.8);
    EXPECT_EQ(target.geometry(), nullptr);
    EXPECT_EQ(target.radius(), 2.0);
}

TEST_F(value_ops, CircleAxesCarryTheirClassNumbers)
{
    const KSV3_cir_3d c(g, KSV3_ray_3d(KSV3_vec_3d(1, 2, 3), dir(0, 0, 1, 3, -1)), 1.0, dir(1, 0, 0, 11, 12),
                        dir(0, 1, 0, -1, 13));
    const KSV3_ray_3d axis = c.axis();
    expect_vec(axis.point(), KSV3_vec_3d(1, 2, 3));
    expect_classes(*axis.dir(), 3, -1);
    expect_classes(c.x_axis(), 11, 12);
    expect_classes(c.y_axis(), -1, 13);

    // Assignment keeps the target's parallel classes where the source has none.
    KSV3_cir_3d target(g, KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), dir(1, 0, 0, 20, 21)), 4.0, dir(0, 1, 0, 22, 23),
                       dir(0, 0, 1, 24, 25));
    target = c;
    expect_vec(target.centre(), KSV3_vec_3d(1, 2, 3));
    expect_vec(target.plane().point(), KSV3_vec_3d(1, 2, 3));
    expect_classes(target.direction(), 3, -1);
    expect_classes(target.x_axis(), 11, 12);
    expect_classes(target.y_axis(), 24, 13);
    EXPECT_EQ(target.radius(), 1.0);
    EXPECT_TRUE(target.axes_set());
}

TEST_F(value_ops, SettingTheCircleAxisTurnsItsFrame)
{
    KSV3_cir_3d c = flat;
    // A quarter turn about y takes z to x and x to -z; y stays.
    c.set_axis(g, KSV3_ray_3d(KSV3_vec_3d(1, 2, 3), dir(1, 0, 0)));
    expect_vec(c.centre(), KSV3_vec_3d(1, 2, 3));
    expect_vec(c.direction().vec_3d(), KSV3_vec_3d(1, 0, 0));
    expect_vec(c.x_axis().vec_3d(), KSV3_vec_3d(0, 0, -1));
    expect_vec(c.y_axis().vec_3d(), KSV3_vec_3d(0, 1, 0));
    expect_vec(c.plane().point(), KSV3_vec_3d(1, 2, 3));
    expect_vec(c.plane().dir()->vec_3d(), KSV3_vec_3d(1, 0, 0));
    EXPECT_EQ(c.radius(), 2.0);
    // The point at parameter 0 follows the frame.
    KSV3_vec_3d p;
    c.curve_evaluator(g, 0.0, &p, nullptr, nullptr, nullptr, KSV3_discontinuity_side{});
    expect_vec(p, KSV3_vec_3d(1, 2, 1));

    // A circle without axes derives a right-handed frame from the new axis.
    KSV3_cir_3d fresh;
    ASSERT_FALSE(fresh.axes_set());
    const KSV3_dir_3d n = dir(1, -2, 2);
    fresh.set_axis(g, KSV3_ray_3d(KSV3_vec_3d(-1, 0, 4), n));
    EXPECT_TRUE(fresh.axes_set());
    expect_vec(fresh.centre(), KSV3_vec_3d(-1, 0, 4));
    const KSV3_vec_3d x = fresh.x_axis().vec_3d();
    EXPECT_NEAR(length(x), 1.0, tight);
    EXPECT_NEAR(dot(x, n.vec_3d()), 0.0, tight);
    expect_vec(fresh.y_axis().vec_3d(), cross(n.vec_3d(), x));
}

} // namespace
