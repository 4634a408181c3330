#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Distance of p from the axis through o along the unit vector d.
double from_axis(const KSV3_vec_3d& p, const KSV3_vec_3d& o, const KSV3_vec_3d& d)
{
    return length(cross(p - o, d));
}

// How far p lies off each kind's surface or curve, from its defining numbers.
double off_line(const KSV3_vec_3d& p, const KSV3_vec_3d& o, const KSV3_vec_3d& d)
{
    return from_axis(p, o, d);
}

double off_circle(const KSV3_vec_3d& p, const KSV3_vec_3d& c, const KSV3_vec_3d& n, double r)
{
    return std::abs(dot(p - c, n)) + std::abs(length(p - c) - r);
}

double off_cylinder(const KSV3_vec_3d& p, const KSV3_vec_3d& o, const KSV3_vec_3d& d, double r)
{
    return std::abs(from_axis(p, o, d) - r);
}

double off_torus(const KSV3_vec_3d& p, const KSV3_vec_3d& c, const KSV3_vec_3d& n, double major, double minor)
{
    const double h = dot(p - c, n);
    const double rho = from_axis(p, c, n);
    return std::abs(std::hypot(rho - major, h) - minor);
}

struct geo_3d_pairs : test_support::geometry_host_fixture {
    KSV3_g3_globals* g = &globals;
    const KSV3_vec_3d zv{0, 0, 1};
    const KSV3_vec_3d xv{1, 0, 0};
    KSV3_dir_3d z{small_normal(zv)};
    KSV3_dir_3d x{small_normal(xv)};
};

TEST_F(geo_3d_pairs, ExtremaOfEachPairPutThisValuesPointsFirst)
{
    // A line 3 from the centre in the plane of a unit circle; a unit
    // cylinder about z with a unit circle centred 5 along x; a ring torus
    // (3, 1) about z with a line along z at x = 6 and a unit cylinder about
    // a parallel axis at x = 8.
    const KSV3_vec_3d origin(0, 0, 0), line_point(0, 3, 0), far_circle(5, 0, 0);
    const KSV3_vec_3d torus_line_point(6, 0, 0), torus_cylinder_point(8, 0, 0);
    const KSV3_ray_3d line(line_point, x);
    const KSV3_cir_3d circle(g, origin, z, 1.0);
    const KSV3_cyl_3d cylinder(KSV3_ray_3d(origin, z), 1.0);
    const KSV3_cir_3d apart(g, far_circle, z, 1.0);
    const KSV3_tor_3d torus(KSV3_cir_3d(g, origin, z, 3.0), 1.0);
    const KSV3_ray_3d torus_line(torus_line_point, z);
    const KSV3_cyl_3d torus_cylinder(KSV3_ray_3d(torus_cylinder_point, z), 1.0);

    auto on_line = [&](const KSV3_vec_3d& p) { return off_line(p, line_point, xv); };
    auto on_circle = [&](const KSV3_vec_3d& p) { return off_circle(p, origin, zv, 1.0); };
    auto on_cylinder = [&](const KSV3_vec_3d& p) { return off_cylinder(p, origin, zv, 1.0); };
    auto on_apart = [&](const KSV3_vec_3d& p) { return off_circle(p, far_circle, zv, 1.0); };
    auto on_torus = [&](const KSV3_vec_3d& p) { return off_torus(p, origin, zv, 3.0, 1.0); };
    auto on_torus_line = [&](const KSV3_vec_3d& p) { return off_line(p, torus_line_point, zv); };
    auto on_torus_cylinder = [&](const KSV3_vec_3d& p) { return off_cylinder(p, torus_cylinder_point, zv, 1.0); };

    using off = std::function<double(const KSV3_vec_3d&)>;
    struct pair_case {
        const char* what;
        const KSV3_geo_3d& one;
        const KSV3_geo_3d& two;
        off off_one, off_two;
        double nearest; // least distance between the two
    } const cases[] = {
        {"line, circle", line, circle, on_line, on_circle, 2.0},
        {"circle, line", circle, line, on_circle, on_line, 2.0},
        {"cylinder, circle", cylinder, apart, on_cylinder, on_apart, 3.0},
        {"line, torus", torus_line, torus, on_torus_line, on_torus, 2.0},
        {"torus, line", torus, torus_line, on_torus, on_torus_line, 2.0},
        {"cylinder, torus", torus_cylinder, torus, on_torus_cylinder, on_torus, 3.0},
        {"torus, cylinder", torus, torus_cylinder, on_torus, on_torus_cylinder, 3.0},
    };
    for (const pair_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_vec_3d first[16], last[16];
        int p[16] = {}, q[16] = {};
        const int n = c.one.extrema(g, first, last, p, q, c.two);
        ASSERT_GT(n, 0);
        ASSERT_LE(n, 16);
        double nearest = 1e300;
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(c.off_one(first[i]), 0.0, 1e-9) << i;
            EXPECT_NEAR(c.off_two(last[i]), 0.0, 1e-9) << i;
            nearest = std::min(nearest, length(first[i] - last[i]));
        }
        EXPECT_NEAR(nearest, c.nearest, 1e-9);
    }

    // A cylinder views as its axis line, yet a line and a cylinder have no
    // pair function: nothing is written.
    KSV3_vec_3d untouched[16], untouched_too[16];
    int p[16] = {}, q[16] = {};
    const KSV3_geo_3d& as_value = line;
    EXPECT_EQ(as_value.extrema(g, untouched, untouched_too, p, q, cylinder), 0);
    EXPECT_TRUE(std::isnan(untouched[0].x));
    EXPECT_TRUE(std::isnan(untouched_too[0].x));
}

// A point value that belongs to a solver geometry.
class owned_point : public KSV3_pos_3d {
public:
    owned_point(double x, double y, double z, KSV3_geometry* owner) : KSV3_pos_3d(x, y, z), owner(owner) {}
    KSV3_geometry* geometry() const override { return owner; }
    KSV3_geometry* owner;
};

TEST_F(geo_3d_pairs, ValueBoxesTakeTheirSolverGeometrysPoints)
{
    // A sphere of radius 0.5 at (-1, 0, 0): its box is 1 across about x = -1,
    // whatever the value's own coordinates are.
    auto sphere = on(host.add_sphere({-1, 0, 0}, 0.5), KSV3_GT_SPHERE);
    const owned_point owned(40, 40, 40, sphere.get());
    KSV3_geometry_box box(&globals.resolutions(), false);
    static_cast<const KSV3_geo_3d&>(owned).add_to_box(&box);
    EXPECT_EQ(box.count(), 2);
    EXPECT_DOUBLE_EQ(box.max_side(), 1.0);
    EXPECT_DOUBLE_EQ(box.centre().x, -1.0);

    const owned_point unowned(40, 40, 40, nullptr);
    KSV3_geometry_box empty(&globals.resolutions(), false);
    static_cast<const KSV3_geo_3d&>(unowned).add_to_box(&empty);
    EXPECT_EQ(empty.count(), 0);
}

TEST_F(geo_3d_pairs, PointsFromSolverGeometryTakeItsCurrentPosition)
{
    auto point = on(host.add_point({4, 5, 6}), KSV3_GT_POINT);
    auto circle = on(host.add_circle({1, 2, 3}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    const KSV3_vec_3d offset(1, -1, 2);
    struct position_case {
        const char* what;
        KSV3_pos_3d made;
        KSV3_vec_3d expected;
    } const cases[] = {
        {"point", KSV3_pos_3d(point.get()), KSV3_vec_3d(4, 5, 6)},
        {"point moved", KSV3_pos_3d(point.get(), offset), KSV3_vec_3d(5, 4, 8)},
        {"circle centre", KSV3_pos_3d(circle.get()), KSV3_vec_3d(1, 2, 3)},
        {"circle moved", KSV3_pos_3d(circle.get(), offset), KSV3_vec_3d(2, 1, 5)},
    };
    for (const position_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.made.x, c.expected.x);
        EXPECT_DOUBLE_EQ(c.made.y, c.expected.y);
        EXPECT_DOUBLE_EQ(c.made.z, c.expected.z);
        EXPECT_EQ(static_cast<int>(c.made.type()), 0);
    }

    // Where the geometry is now, not where the host put it.
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(10, 0, 0));
    point->set_transform(shift);
    const KSV3_pos_3d moved(point.get());
    EXPECT_DOUBLE_EQ(moved.x, 14.0);
    EXPECT_DOUBLE_EQ(moved.y, 5.0);
}

} // namespace
