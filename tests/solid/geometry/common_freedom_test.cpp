#include "solid/geometry/common_freedom.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/geometry/dir_3d.h"

#include <cmath>
#include <vector>

namespace {

using test_support::expect_vec;

struct common_freedom_fixture : test_support::geometry_host_fixture {
    struct state {
        bool any;
        int rotations;
        int translations;
        KSV3_vec_3d point;
        KSV3_dir_3d direction;
    };
    state narrow(const std::vector<host::solid_geometry*>& hosts, const std::vector<std::int32_t>& types)
    {
        owned.clear();
        std::vector<const KSV3_geometry*> list;
        for (std::size_t i = 0; i < hosts.size(); ++i) {
            owned.push_back(on(hosts[i], types[i]));
            list.push_back(owned.back().get());
        }
        state s{false, -1, -1, KSV3_vec_3d(0), z_dir()};
        s.any = narrow_common_freedom_of_list(&s.rotations, &s.translations, &s.point, &s.direction, list);
        return s;
    }
    std::vector<std::unique_ptr<KSV3_geometry>> owned;
};

TEST_F(common_freedom_fixture, Points)
{
    state s = narrow({host.add_point({1, 2, 3}), host.add_point({1, 2, 3 + 1e-9})}, {KSV3_GT_POINT, KSV3_GT_POINT});
    EXPECT_TRUE(s.any);
    EXPECT_EQ(s.rotations, 3);
    EXPECT_EQ(s.translations, 0);
    expect_vec(s.point, {1, 2, 3});
    // Two distinct points leave the turn about their line; a third off it
    // leaves nothing.
    s = narrow({host.add_point({0, 0, 0}), host.add_point({0, 0, 2}), host.add_point({0, 0, 5})},
               {KSV3_GT_POINT, KSV3_GT_POINT, KSV3_GT_POINT});
    EXPECT_EQ(s.rotations, 1);
    expect_vec(s.direction.vec_3d(), {0, 0, 1});
    s = narrow({host.add_point({0, 0, 0}), host.add_point({0, 0, 2}), host.add_point({1, 0, 5})},
               {KSV3_GT_POINT, KSV3_GT_POINT, KSV3_GT_POINT});
    EXPECT_FALSE(s.any);
    EXPECT_EQ(s.rotations, 0);
}

TEST_F(common_freedom_fixture, LinesAndPlanes)
{
    state s = narrow({host.add_line({1, 0, 0}, {0, 1, 0})}, {KSV3_GT_LINE});
    EXPECT_TRUE(s.any);
    EXPECT_EQ(s.rotations, 1);
    EXPECT_EQ(s.translations, 1);
    // A second, parallel line elsewhere: translation along them only.
    s = narrow({host.add_line({1, 0, 0}, {0, 1, 0}), host.add_line({4, 0, 0}, {0, -1, 0})},
               {KSV3_GT_LINE, KSV3_GT_LINE});
    EXPECT_EQ(s.rotations, 0);
    EXPECT_EQ(s.translations, 1);
    // Two planes at an angle: along their line of intersection.
    s = narrow({host.add_plane({0, 0, 0}, {0, 0, 1}), host.add_plane({0, 0, 0}, {1, 0, 0})},
               {KSV3_GT_PLANE, KSV3_GT_PLANE});
    EXPECT_EQ(s.rotations, 0);
    EXPECT_EQ(s.translations, 1);
    EXPECT_NEAR(std::fabs(s.direction.vec_3d().y), 1.0, 1e-15);
    // A plane and a line lying along it: translation along the line.
    s = narrow({host.add_plane({0, 0, 0}, {0, 0, 1}), host.add_line({0, 0, 0}, {1, 1, 0})},
               {KSV3_GT_PLANE, KSV3_GT_LINE});
    EXPECT_EQ(s.rotations, 0);
    EXPECT_EQ(s.translations, 1);
}

TEST_F(common_freedom_fixture, AxialKindsAndCurves)
{
    // A circle and a coaxial torus: the turn about their axis only.
    state s = narrow({host.add_circle({0, 0, 1}, {0, 0, 1}, 2), host.add_torus({0, 0, 5}, {0, 0, -1}, 3, 1)},
                     {KSV3_GT_CIRCLE, KSV3_GT_TORUS});
    EXPECT_EQ(s.rotations, 1);
    EXPECT_EQ(s.translations, 0);
    // Off the axis: nothing.
    s = narrow({host.add_circle({0, 0, 1}, {0, 0, 1}, 2), host.add_torus({1, 0, 5}, {0, 0, 1}, 3, 1)},
               {KSV3_GT_CIRCLE, KSV3_GT_TORUS});
    EXPECT_FALSE(s.any);
    s = narrow({host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1)}, {KSV3_GT_ELLIPSE});
    EXPECT_FALSE(s.any);
}

TEST_F(common_freedom_fixture, RotationAllowedByAxialGeometries)
{
    auto a = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto l1 = on(host.add_line({5, 5, 0}, {0, 0, 1}), KSV3_GT_LINE);
    auto l2 = on(host.add_cylinder({1, 5, 0}, {0, 0, -1}, 1), KSV3_GT_CYLINDER);
    auto across = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    int rotations = -1;
    int translations = -1;
    KSV3_vec_3d point(0);
    KSV3_dir_3d direction;
    // About the point, only turns about z keep the parallel axial set.
    KSV3_common_rotation_freedom(&globals, &rotations, &translations, &point, &direction, {a.get()},
                                 {l1.get(), l2.get()});
    EXPECT_EQ(rotations, 1);
    EXPECT_EQ(translations, 0);
    EXPECT_NEAR(std::fabs(direction.vec_3d().z), 1.0, 1e-15);
    KSV3_common_rotation_freedom(&globals, &rotations, &translations, &point, &direction, {a.get()},
                                 {l1.get(), across.get()});
    EXPECT_EQ(rotations, 0);
}

} // namespace
