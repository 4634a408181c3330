#include "geometry_host_fixture.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/transform_finders.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

namespace {

KSV3_vec_3d apply(const KSV3_transform_3d& t, KSV3_vec_3d v)
{
    t.apply(v);
    return v;
}

// The known move: x to y, y to z, z to x, then the shift (4, -2, 1).
KSV3_vec_3d moved(const KSV3_vec_3d& v)
{
    return KSV3_vec_3d(v.z + 4, v.x - 2, v.y + 1);
}

struct finders_fixture : test_support::geometry_host_fixture {
    std::unique_ptr<KSV3_geometry> point(double x, double y, double z)
    {
        return on(host.add_point({x, y, z}), KSV3_GT_POINT);
    }
    std::unique_ptr<KSV3_geometry> line(std::array<double, 3> p, std::array<double, 3> d)
    {
        return on(host.add_line(p, d), KSV3_GT_LINE);
    }
    std::unique_ptr<KSV3_geometry> plane(std::array<double, 3> p, std::array<double, 3> n)
    {
        return on(host.add_plane(p, n), KSV3_GT_PLANE);
    }
};

TEST_F(finders_fixture, PointPairsAtOneDistanceAreCarriedOthersAreNot)
{
    auto a = point(0, 0, 0);
    auto b = point(1, 0, 0);
    auto ta = point(5, 5, 5);
    auto tb = point(5, 6, 5);
    auto far = point(5, 7, 5);
    KSV3_transform_3d t;
    const KSV3_geometry_pair first{a.get(), ta.get(), KSV3_ALIAS_CENTRE};
    const KSV3_geometry_pair second{b.get(), tb.get(), KSV3_ALIAS_CENTRE};
    ASSERT_TRUE(KSV3_find_geometry_transform(&t, first, &second, nullptr));
    EXPECT_TRUE(KSV3_transform_carries_geometry(&globals, t, *a, *ta, KSV3_ALIAS_CENTRE));
    EXPECT_TRUE(KSV3_transform_carries_geometry(&globals, t, *b, *tb, KSV3_ALIAS_CENTRE));
    const KSV3_geometry_pair too_far{b.get(), far.get(), KSV3_ALIAS_CENTRE};
    EXPECT_FALSE(KSV3_find_geometry_transform(&t, first, &too_far, nullptr));
}

TEST_F(finders_fixture, ThreePairsFindTheKnownMove)
{
    auto p = point(1, 2, 3);
    auto l = line({0, 0, 0}, {1, 0, 0});
    auto pl = plane({0, 0, 7}, {0, 0, 1});
    const KSV3_vec_3d mp = moved({1, 2, 3});
    auto tp = point(mp.x, mp.y, mp.z);
    auto tl = line({4, -2, 1}, {0, 1, 0});
    auto tpl = plane({11, 0, 0}, {1, 0, 0});
    const KSV3_geometry_pair pairs[3] = {{p.get(), tp.get(), KSV3_ALIAS_CENTRE},
                                         {l.get(), tl.get(), KSV3_ALIAS_CENTRE},
                                         {pl.get(), tpl.get(), KSV3_ALIAS_CENTRE}};
    KSV3_transform_3d t;
    KSV3_rotation rotation;
    ASSERT_TRUE(KSV3_find_geometry_transform_three_pairs(&t, pairs[0], pairs[1], pairs[2], &rotation, nullptr));
    EXPECT_EQ(rotation.state, 0);
    for (const KSV3_vec_3d& probe : {KSV3_vec_3d(0.5, -1, 2), KSV3_vec_3d(3, 0.25, -1)})
        EXPECT_LT(length(apply(t, probe) - moved(probe)), 1e-9);
    // The general entry takes them in any order.
    KSV3_transform_3d u;
    ASSERT_TRUE(KSV3_find_transform_for_pairs(&u, &pairs[2], &pairs[0], &pairs[1], nullptr, nullptr));
    EXPECT_LT(length(apply(u, KSV3_vec_3d(0.5, -1, 2)) - moved({0.5, -1, 2})), 1e-9);

    // A circle among three pairs is served by no aligner.
    auto c = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    const KSV3_geometry_pair circle{c.get(), c.get(), KSV3_ALIAS_RIGID};
    EXPECT_FALSE(KSV3_find_geometry_transform(&t, pairs[0], &pairs[1], &circle));
}

TEST_F(finders_fixture, WholeGeometriesMatchOnlyWhenTheirSizesDo)
{
    auto c = on(host.add_circle({1, 1, 1}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    auto same = on(host.add_circle({5, -1, 2}, {1, 0, 0}, 2), KSV3_GT_CIRCLE);
    auto bigger = on(host.add_circle({5, -1, 2}, {1, 0, 0}, 3), KSV3_GT_CIRCLE);
    auto l = line({0, 0, 0}, {1, 0, 0});
    KSV3_transform_3d t;
    ASSERT_TRUE(KSV3_find_whole_geometry_transform(&t, *c, *same));
    EXPECT_TRUE(KSV3_transform_carries_geometry(&globals, t, *c, *same, KSV3_ALIAS_WHOLE));
    EXPECT_FALSE(KSV3_find_whole_geometry_transform(&t, *c, *bigger));
    // Different kinds cannot be carried onto each other.
    EXPECT_FALSE(KSV3_find_whole_geometry_transform(&t, *l, *same));
}

TEST_F(finders_fixture, SinglePairsReportTheFreedomLeft)
{
    auto l = line({0, 0, 0}, {1, 0, 0});
    auto tl = line({3, 3, 3}, {0, 0, 1});
    KSV3_transform_3d t;
    KSV3_rotation rotation;
    ASSERT_TRUE(KSV3_find_single_pair_transform(&t, *l, *tl, KSV3_ALIAS_CENTRE, &rotation, nullptr));
    EXPECT_EQ(rotation.state, 1);
    EXPECT_LT(length(cross(rotation.direction.vec_3d(), KSV3_vec_3d(0, 0, 1))), 1e-12);
    EXPECT_TRUE(KSV3_transform_carries_geometry(&globals, t, *l, *tl, KSV3_ALIAS_CENTRE));

    // By directions a pair always succeeds: a turn about the source's point.
    auto tl_far = line({30, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(KSV3_find_single_pair_transform(&t, *l, *tl_far, KSV3_ALIAS_SELF, nullptr, nullptr));
    EXPECT_LT(length(apply(t, KSV3_vec_3d(0, 0, 0))), 1e-12);
    EXPECT_LT(length(apply(t, KSV3_vec_3d(1, 0, 0)) - KSV3_vec_3d(0, 1, 0)), 1e-12);
}

TEST_F(finders_fixture, PairsGivenByDirectionsOnlyTurn)
{
    auto p = point(1, 0, 0);
    auto tp = point(0, 4, 0);
    auto l = line({0, 0, 0}, {1, 0, 0});
    auto tl = line({9, 9, 9}, {0, 1, 0});
    auto m = line({0, 0, 0}, {0, 0, 1});
    auto tm = line({9, 9, 9}, {0, 0, 1});
    // A point, and a direction that must turn x onto y.
    const KSV3_geometry_pair at{p.get(), tp.get(), KSV3_ALIAS_CENTRE};
    const KSV3_geometry_pair turn{l.get(), tl.get(), KSV3_ALIAS_SELF};
    KSV3_transform_3d t;
    ASSERT_TRUE(KSV3_find_transform_two_pairs_or_directions(&t, turn, at, nullptr, nullptr));
    EXPECT_LT(length(apply(t, KSV3_vec_3d(1, 0, 0)) - KSV3_vec_3d(0, 4, 0)), 1e-9);
    EXPECT_LT(length(t.rot() * KSV3_vec_3d(1, 0, 0) - KSV3_vec_3d(0, 1, 0)), 1e-9);
    // Two direction pairs: the rotation turning both.
    const KSV3_geometry_pair keep{m.get(), tm.get(), KSV3_ALIAS_SELF};
    ASSERT_TRUE(KSV3_find_transform_two_pairs_or_directions(&t, turn, keep, nullptr, nullptr));
    EXPECT_LT(length(t.rot() * KSV3_vec_3d(0, 0, 1) - KSV3_vec_3d(0, 0, 1)), 1e-9);
    EXPECT_LT(length(t.rot() * KSV3_vec_3d(1, 0, 0) - KSV3_vec_3d(0, 1, 0)), 1e-9);
}

} // namespace
