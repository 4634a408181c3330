#include "solid/geometry/geometry.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/pla_3d.h"

namespace {

constexpr KSV3_alias_type whole = KSV3_ALIAS_WHOLE;
using test_support::expect_vec;

// Mirror plane x = 1 throughout.
struct symmetry_fixture : test_support::geometry_host_fixture {
    std::unique_ptr<KSV3_geometry> mirror = on(host.add_plane({1, 5, 5}, {1, 0, 0}), KSV3_GT_PLANE);
};

TEST_F(symmetry_fixture, PairsInAPlane)
{
    struct row {
        const char* what;
        host::solid_geometry* a;
        host::solid_geometry* b;
        std::int32_t type;
        bool exact, expected;
    } rows[] = {
        {"points", host.add_point({0, 2, 3}), host.add_point({2, 2, 3}), KSV3_GT_POINT, true, true},
        {"points off", host.add_point({0, 2, 3}), host.add_point({2.001, 2, 3}), KSV3_GT_POINT, true, false},
        {"lines", host.add_line({0, 0, 0}, {1, 1, 0}), host.add_line({2, 0, 0}, {-1, 1, 0}), KSV3_GT_LINE, true, true},
        {"planes", host.add_plane({0, 0, 0}, {1, 1, 0}), host.add_plane({2, 0, 0}, {1, -1, 0}), KSV3_GT_PLANE, true,
         true},
        {"circles", host.add_circle({-1, 0, 0}, {1, 0, 0}, 2), host.add_circle({3, 0, 0}, {1, 0, 0}, 2), KSV3_GT_CIRCLE,
         true, true},
        {"circles of other radii", host.add_circle({-1, 0, 0}, {1, 0, 0}, 2), host.add_circle({3, 0, 0}, {1, 0, 0}, 3),
         KSV3_GT_CIRCLE, true, false},
        {"circles of other radii, loosely", host.add_circle({-1, 0, 0}, {1, 0, 0}, 2),
         host.add_circle({3, 0, 0}, {1, 0, 0}, 3), KSV3_GT_CIRCLE, false, true},
        {"spheres of other radii, loosely", host.add_sphere({0, 0, 0}, 1), host.add_sphere({2, 0, 0}, 4),
         KSV3_GT_SPHERE, false, true},
        {"spheres of other radii", host.add_sphere({0, 0, 0}, 1), host.add_sphere({2, 0, 0}, 4), KSV3_GT_SPHERE, true,
         false},
        {"cylinders", host.add_cylinder({0, 0, 0}, {0, 1, 1}, 1), host.add_cylinder({2, 3, 3}, {0, -1, -1}, 1),
         KSV3_GT_CYLINDER, true, true},
        {"tori", host.add_torus({0, 0, 0}, {1, 1, 0}, 3, 1), host.add_torus({2, 0, 0}, {-1, 1, 0}, 3, 1), KSV3_GT_TORUS,
         true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto a = on(r.a, r.type);
        auto b = on(r.b, r.type);
        EXPECT_EQ(a->symmetric(*b, *mirror, whole, r.exact, nullptr), r.expected);
    }
    auto point = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto line = on(host.add_line({2, 0, 0}, {0, 0, 1}), KSV3_GT_LINE);
    EXPECT_FALSE(point->symmetric(*line, *mirror, whole, true, nullptr));
}

TEST_F(symmetry_fixture, SelfSymmetry)
{
    auto in_plane = on(host.add_cylinder({1, 0, 0}, {0, 1, 1}, 2), KSV3_GT_CYLINDER);
    auto beside = on(host.add_cylinder({2, 0, 0}, {0, 1, 1}, 2), KSV3_GT_CYLINDER);
    auto across = on(host.add_circle({1, 4, 4}, {1, 0, 0}, 2), KSV3_GT_CIRCLE);
    auto flat = on(host.add_circle({1, 4, 4}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    EXPECT_TRUE(in_plane->self_symmetric(*mirror));
    EXPECT_FALSE(beside->self_symmetric(*mirror));
    EXPECT_TRUE(across->self_symmetric(*mirror));
    EXPECT_TRUE(flat->self_symmetric(*mirror));
    auto set = on(host.add_set(), KSV3_GT_SET);
    EXPECT_FALSE(set->self_symmetric(*mirror));
}

TEST_F(symmetry_fixture, MirrorImages)
{
    auto point = on(host.add_point({4, 1, 2}), KSV3_GT_POINT);
    auto image = point->geo_mirror(*mirror, whole);
    ASSERT_NE(image, nullptr);
    expect_vec(*image->vec(), {-2, 1, 2});
    // The circle's plane under alias 2: the plane x = 4 mirrors to x = -2.
    auto circle = on(host.add_circle({4, 0, 0}, {1, 0, 0}, 2), KSV3_GT_CIRCLE);
    auto plane = circle->geo_mirror(*mirror, KSV3_ALIAS_PLANE);
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(plane->pla(), nullptr);
    EXPECT_NEAR(plane->pla()->distance_to_vec(&globals, KSV3_vec_3d(-2, 7, 7)), 0.0, 1e-12);
    auto set = on(host.add_set(), KSV3_GT_SET);
    EXPECT_EQ(set->geo_mirror(*mirror, whole), nullptr);
}

} // namespace
