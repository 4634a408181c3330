#include "solid/geometry/geometry.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <memory>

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

// Each kind's mirror image in x = 1 becomes a geometry of the same kind on
// an internal geometry holding the reflected value.
TEST_F(symmetry_fixture, MirroredGeometries)
{
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
    } rows[] = {
        {"point", host.add_point({4, 1, 2}), KSV3_GT_POINT},
        {"line", host.add_line({3, 0, 0}, {1, 1, 0}), KSV3_GT_LINE},
        {"circle", host.add_circle({4, 0, 0}, {1, 0, 0}, 2), KSV3_GT_CIRCLE},
        {"ellipse", host.add_ellipse({3, 1, 0}, {0, 0, 1}, {1, 0, 0}, 3, 1), KSV3_GT_ELLIPSE},
        {"plane", host.add_plane({3, 0, 0}, {1, 1, 0}), KSV3_GT_PLANE},
        {"cylinder", host.add_cylinder({3, 0, 0}, {0, 1, 0}, 2), KSV3_GT_CYLINDER},
        {"sphere", host.add_sphere({5, 0, 0}, 1.5), KSV3_GT_SPHERE},
        {"torus", host.add_torus({4, 0, 0}, {1, 1, 0}, 3, 1), KSV3_GT_TORUS},
        {"cone", host.add_cone({4, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::unique_ptr<KSV3_geometry> image = on(r.h, r.type)->mirror(*mirror, whole);
        ASSERT_NE(image->cache(), nullptr);
        ASSERT_TRUE(image->an_internal());
        EXPECT_EQ(image->type(), r.type);
        EXPECT_EQ(image->internal()->identify(), r.type);
    }
    expect_vec(on(rows[0].h, KSV3_GT_POINT)->mirror(*mirror, whole)->value(), {-2, 1, 2});
    const std::unique_ptr<KSV3_geometry> line = on(rows[1].h, KSV3_GT_LINE)->mirror(*mirror, whole);
    const auto& mirrored_line = static_cast<const KSV3_internal_line&>(*line->internal().get());
    expect_vec(mirrored_line.line_point(), {-1, 0, 0});
    EXPECT_NEAR(std::fabs(dot(mirrored_line.line_direction().vec_3d(), KSV3_vec_3d(-1, 1, 0))), std::sqrt(2.0), 1e-12);
    const std::unique_ptr<KSV3_geometry> circle = on(rows[2].h, KSV3_GT_CIRCLE)->mirror(*mirror, whole);
    const auto& mirrored_circle = static_cast<const KSV3_internal_circle&>(*circle->internal().get());
    expect_vec(mirrored_circle.circle_center(), {-2, 0, 0});
    EXPECT_NEAR(mirrored_circle.circle_radius(), 2.0, 1e-12);

    // A circle under alias 2 mirrors as its plane: x = 4 goes to x = -2.
    const std::unique_ptr<KSV3_geometry> plane = on(rows[2].h, KSV3_GT_CIRCLE)->mirror(*mirror, KSV3_ALIAS_PLANE);
    EXPECT_EQ(plane->type(), KSV3_GT_PLANE);
    EXPECT_NEAR(static_cast<const KSV3_internal_plane&>(*plane->internal().get()).plane_point().x, -2.0, 1e-12);
    // A kind without a value mirror gives an empty geometry.
    auto set = on(host.add_set(), KSV3_GT_SET);
    EXPECT_EQ(set->mirror(*mirror, whole)->cache(), nullptr);
}

} // namespace
