#include "solid/geometry/transform_finders.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

namespace {

using test_support::expect_vec;

KSV3_vec_3d operator*(const KSV3_transform_3d& t, KSV3_vec_3d v)
{
    t.apply(v);
    return v;
}

KSV3_dir_3d unit(double x, double y, double z)
{
    const KSV3_vec_3d v = KSV3_vec_3d(x, y, z) / std::sqrt(x * x + y * y + z * z);
    return KSV3_dir_3d(&v);
}

struct transform_finders_fixture : test_support::geometry_host_fixture {
    // A known rotation: a third of a turn about (1, 1, 1) takes x to y, y to
    // z and z to x.
    KSV3_vec_3d cycle(const KSV3_vec_3d& v) const { return KSV3_vec_3d(v.z, v.x, v.y); }
};

TEST_F(transform_finders_fixture, RotationAboutAPointFromDirections)
{
    const KSV3_vec_3d p(1, 2, 3);
    const KSV3_dir_3d a = unit(1, 2, 0);
    const KSV3_dir_3d c = unit(0, 1, 3);
    const KSV3_dir_3d b = unit(0, 1, 2); // cycle(a)
    const KSV3_dir_3d d = unit(3, 0, 1); // cycle(c)
    KSV3_transform_3d t;
    ASSERT_TRUE(KSV3_rotation_about_point_from_directions(&globals, &t, p, a, b, c, d));
    expect_vec(t * p, p);
    const KSV3_vec_3d probe(0.3, -1.1, 2.0);
    expect_vec(t * (p + probe), p + cycle(probe));

    // Angles that differ: no rotation.
    EXPECT_FALSE(KSV3_rotation_about_point_from_directions(&globals, &t, p, a, b, c, unit(1, 0, 0)));
    // a parallel to c: a is turned onto b only.
    ASSERT_TRUE(KSV3_rotation_about_point_from_directions(&globals, &t, p, a, b, a, b));
    expect_vec(t * (p + a.vec_3d()), p + b.vec_3d());
}

TEST_F(transform_finders_fixture, DirectionPairsOfGeometries)
{
    auto g1 = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto g2 = on(host.add_line({5, 5, 5}, {0, 1, 0}), KSV3_GT_LINE);
    auto g3 = on(host.add_plane({2, 0, 0}, {0, 1, 0}), KSV3_GT_PLANE);
    auto g4 = on(host.add_plane({9, 9, 9}, {0, 0, 1}), KSV3_GT_PLANE);
    auto g5 = on(host.add_line({0, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    auto g6 = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto wrong = on(host.add_line({0, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    KSV3_transform_3d t;
    ASSERT_TRUE(KSV3_rotation_from_two_direction_pairs(&t, *g1, *g2, *g3, *g4));
    // About the midpoint of the two value points, (1, 0, 0).
    expect_vec(t * KSV3_vec_3d(1, 0, 0), {1, 0, 0});
    expect_vec(t * KSV3_vec_3d(1, 0, 1), KSV3_vec_3d(1, 0, 0) + cycle(KSV3_vec_3d(0, 0, 1)));
    ASSERT_TRUE(KSV3_rotation_from_three_direction_pairs(&t, *g1, *g2, *g3, *g4, *g5, *g6));
    EXPECT_FALSE(KSV3_rotation_from_three_direction_pairs(&t, *g1, *g2, *g3, *g4, *g5, *wrong));
}

TEST_F(transform_finders_fixture, TransformCarriesGeometry)
{
    auto source = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto target = on(host.add_line({0, 4, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto reversed = on(host.add_line({0, 4, 0}, {-1, 0, 0}), KSV3_GT_LINE);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(7, 4, 0));
    EXPECT_TRUE(KSV3_transform_carries_geometry(&globals, shift, *source, *target, KSV3_ALIAS_WHOLE));
    EXPECT_FALSE(KSV3_transform_carries_geometry(&globals, shift, *source, *reversed, KSV3_ALIAS_WHOLE));
    shift.set_translation(KSV3_vec_3d(0, 3, 0));
    EXPECT_FALSE(KSV3_transform_carries_geometry(&globals, shift, *source, *target, KSV3_ALIAS_WHOLE));
}

} // namespace
