#include "solid/freedom/align.h"

#include "solid/geometry/ray_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/transform_finders.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using feature = KSV3_align_feature;

KSV3_dir_3d dir(double x, double y, double z)
{
    const KSV3_vec_3d v = KSV3_vec_3d(x, y, z) / std::sqrt(x * x + y * y + z * z);
    return KSV3_dir_3d(&v);
}

// The known move: x to y, y to z, z to x, then the shift (4, -2, 1).
KSV3_transform_3d known_move()
{
    const double rows[4][4] = {{0, 0, 1, 4}, {1, 0, 0, -2}, {0, 1, 0, 1}, {0, 0, 0, 1}};
    KSV3_transform_3d t;
    t.set_transform(rows);
    return t;
}

KSV3_vec_3d moved(const KSV3_vec_3d& v)
{
    return KSV3_vec_3d(v.z + 4, v.x - 2, v.y + 1);
}

KSV3_vec_3d turned(const KSV3_vec_3d& v)
{
    return KSV3_vec_3d(v.z, v.x, v.y);
}

feature moved(const feature& f)
{
    feature m = f;
    m.point = moved(f.point);
    const KSV3_vec_3d d = turned(f.direction.vec_3d());
    m.direction = KSV3_dir_3d(&d);
    return m;
}

KSV3_vec_3d apply(const KSV3_transform_3d& t, KSV3_vec_3d v)
{
    t.apply(v);
    return v;
}

// Whether t carries f onto g: same point (or a point of g's line or plane),
// same direction, same radius.
bool carries(const KSV3_transform_3d& t, const feature& f, const feature& g)
{
    const KSV3_vec_3d d = t.rot() * f.direction.vec_3d();
    const KSV3_vec_3d& e = g.direction.vec_3d();
    const KSV3_vec_3d off = apply(t, f.point) - g.point;
    switch (f.kind) {
    case KSV3_align_kind::point:
        return length(off) < 1e-9;
    case KSV3_align_kind::line:
        return length(d - e) < 1e-9 && length(cross(off, e)) < 1e-9;
    case KSV3_align_kind::plane:
        return length(d - e) < 1e-9 && std::fabs(dot(off, e)) < 1e-9;
    case KSV3_align_kind::circle:
        return length(d - e) < 1e-9 && length(off) < 1e-9 && f.radius == g.radius;
    default:
        return length(d - e) < 1e-9;
    }
}

enum class found { whole, rotation, axis, point };

struct align_case {
    std::string name;
    std::vector<feature> sources;
    found what;       // what of the known move the alignment must reproduce
    KSV3_vec_3d axis; // for found::axis, the source direction left free to turn about
};

const feature point_a = feature::of_point({0, 0, 0});
const feature point_b = feature::of_point({1, 2, 3});
const feature point_c = feature::of_point({0, 1, 1});
const feature line_x = feature::of_line({0, 0, 0}, dir(1, 0, 0));
const feature line_y_high = feature::of_line({0, 0, 2}, dir(0, 1, 0));
const feature line_x_across = feature::of_line({0, 3, 0}, dir(1, 0, 0));
const feature plane_z = feature::of_plane({0, 0, 3}, dir(0, 0, 1));
const feature plane_x = feature::of_plane({1, 0, 0}, dir(1, 0, 0));
const feature plane_y = feature::of_plane({0, -2, 0}, dir(0, 1, 0));
const feature circle_z = feature::of_circle({1, 1, 1}, dir(0, 0, 1), 2.0);
const feature circle_x = feature::of_circle({0, 5, 0}, dir(1, 0, 0), 0.5);

TEST(align, carries_every_combination_onto_its_moved_copy)
{
    test_support::geometry_globals globals;
    const KSV3_transform_3d move = known_move();
    const std::vector<align_case> cases = {
        {"point", {point_b}, found::point, {}},
        {"line", {line_x}, found::axis, {1, 0, 0}},
        {"plane", {plane_z}, found::axis, {0, 0, 1}},
        {"circle", {circle_z}, found::axis, {0, 0, 1}},
        {"point point", {point_a, point_b}, found::axis, {1, 2, 3}},
        {"point point point", {point_a, point_b, point_c}, found::whole, {}},
        {"point off a line", {point_b, line_x}, found::whole, {}},
        {"point and plane", {point_b, plane_z}, found::axis, {0, 0, 1}},
        {"skew lines", {line_x, line_y_high}, found::whole, {}},
        {"parallel lines", {line_x, line_x_across}, found::rotation, {}},
        {"line along a plane", {feature::of_line({0, 0, 0}, dir(1, 1, 0)), plane_z}, found::rotation, {}},
        {"line through a plane", {feature::of_line({0, 0, 0}, dir(0, 1, 1)), plane_z}, found::whole, {}},
        {"two planes", {plane_z, plane_x}, found::rotation, {}},
        {"three planes", {plane_z, plane_x, plane_y}, found::whole, {}},
        {"circle and point", {circle_z, point_a}, found::whole, {}},
        {"two circles", {circle_z, circle_x}, found::whole, {}},
        {"circle and plane", {circle_z, plane_x}, found::whole, {}},
        {"circle and direction", {circle_z, feature::of_direction(dir(1, 0, 0))}, found::whole, {}},
        {"line and two directions",
         {line_x, feature::of_direction(dir(0, 1, 0)), feature::of_direction(dir(0, 0, 1))},
         found::whole, {}},
    };
    const KSV3_vec_3d probes[3] = {{0.5, -1, 2}, {3, 0.25, -1}, {-2, 1, 1}};
    for (const align_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<feature> targets;
        for (const feature& f : c.sources)
            targets.push_back(moved(f));
        KSV3_transform_3d t;
        KSV3_rotation rotation;
        ASSERT_TRUE(KSV3_align(&globals, &t, c.sources.data(), targets.data(), static_cast<int>(c.sources.size()),
                               nullptr, &rotation));
        for (std::size_t i = 0; i < c.sources.size(); ++i)
            EXPECT_TRUE(carries(t, c.sources[i], targets[i])) << "feature " << i;
        switch (c.what) {
        case found::whole:
            EXPECT_EQ(rotation.state, 0);
            for (const KSV3_vec_3d& p : probes)
                EXPECT_LT(length(apply(t, p) - apply(move, p)), 1e-9);
            break;
        case found::rotation:
            EXPECT_EQ(rotation.state, 0);
            for (const KSV3_vec_3d& p : probes)
                EXPECT_LT(length(t.rot() * p - turned(p)), 1e-9);
            break;
        case found::axis: {
            // Free to turn about the target direction through a target point.
            EXPECT_EQ(rotation.state, 1);
            EXPECT_LT(length(cross(rotation.direction.vec_3d(), turned(c.axis))), 1e-9);
            break;
        }
        case found::point:
            EXPECT_EQ(rotation.state, 2);
            EXPECT_LT(length(rotation.point - moved(point_b.point)), 1e-12);
            break;
        }
    }
}

TEST(align, configurations_no_rigid_move_matches_fail)
{
    test_support::geometry_globals globals;
    struct failing {
        std::string name;
        std::vector<feature> sources;
        std::vector<feature> targets;
    };
    feature bigger = moved(circle_z);
    bigger.radius = 2.5;
    const std::vector<failing> cases = {
        {"points further apart", {point_a, point_b}, {moved(point_a), feature::of_point(moved(point_b.point) * 1.5)}},
        {"circle of another radius", {circle_z}, {bigger}},
        {"lines at another angle", {line_x, line_y_high}, {moved(line_x), feature::of_line({0, 0, 0}, dir(1, 1, 0))}},
        {"parallel planes further apart",
         {plane_z, feature::of_plane({0, 0, 0}, dir(0, 0, 1))},
         {moved(plane_z), feature::of_plane({7, 0, 0}, dir(1, 0, 0))}},
        {"point at another height over a plane",
         {point_b, plane_z},
         {feature::of_point(moved(point_b.point) + KSV3_vec_3d(1, 0, 0)), moved(plane_z)}},
        {"directions at another angle",
         {feature::of_direction(dir(1, 0, 0)), feature::of_direction(dir(0, 1, 0))},
         {feature::of_direction(dir(1, 0, 0)), feature::of_direction(dir(1, 1, 0))}},
    };
    for (const failing& c : cases) {
        SCOPED_TRACE(c.name);
        KSV3_transform_3d t;
        EXPECT_FALSE(KSV3_align(&globals, &t, c.sources.data(), c.targets.data(), static_cast<int>(c.sources.size())));
    }
}

TEST(align, free_rotation_follows_the_reference)
{
    test_support::geometry_globals globals;
    const KSV3_transform_3d move = known_move();
    // A single point: the reference's rotation, the point carried.
    KSV3_transform_3d t;
    ASSERT_TRUE(KSV3_align_po(&globals, &t, point_b.point, moved(point_b.point), &move));
    for (const KSV3_vec_3d& p : {KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(0, 1, 0)})
        EXPECT_LT(length(t.rot() * p - turned(p)), 1e-12);
    EXPECT_LT(length(apply(t, point_b.point) - moved(point_b.point)), 1e-12);
    // A single line: the spin about it is the reference's, the slide along
    // it too.
    const feature target = moved(line_x);
    const KSV3_ray_3d source_ray(line_x.point, line_x.direction);
    const KSV3_ray_3d target_ray(target.point, target.direction);
    ASSERT_TRUE(KSV3_align_l(&globals, &t, source_ray, target_ray, &move));
    for (const KSV3_vec_3d& p : {KSV3_vec_3d(0.5, -1, 2), KSV3_vec_3d(3, 0.25, -1)})
        EXPECT_LT(length(apply(t, p) - apply(move, p)), 1e-9);
}

} // namespace
