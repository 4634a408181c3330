// Distance roots made from a dimension's recorded and surface roots, and
// roots checked against packed ones.

#include "solid/graph/droot.h"

#include "solid/foundation/root.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <memory>

namespace {

constexpr KSV3_half_space none = KSV3_HALF_SPACE_NOT_SPECIFIED;
constexpr KSV3_half_space positive = KSV3_HALF_SPACE_POSITIVE;
constexpr KSV3_half_space negative = KSV3_HALF_SPACE_NEGATIVE;

struct droot_makers : test_support::geometry_host_fixture {
    std::unique_ptr<KSV3_dimension_data> data(dimension_type type)
    {
        auto d = std::make_unique<KSV3_dimension_data>(std::make_unique<KSV3_int_dim_tv>(nullptr, type, 1.0));
        d->set_globals(&graph_globals);
        return d;
    }
    static void expect_root(const KSV3_droot& root, std::int32_t first, std::int32_t second, KSV3_droot_type type)
    {
        std::int32_t a = -1;
        std::int32_t b = -1;
        KSV3_droot_type t = KSV3_DROOT_NONE;
        root.get_root(&a, &b, &t);
        EXPECT_EQ(a, first);
        EXPECT_EQ(b, second);
        EXPECT_EQ(t, type);
    }
    static KSV3_ddroot packed(std::int32_t value)
    {
        KSV3_ddroot r;
        r.set_ddroot(value);
        return r;
    }
};

TEST_F(droot_makers, TwoLinesTakeTheSecondPartOfTheRecordedRoot)
{
    auto l1 = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto l2 = on(host.add_line({0, 0, 2}, {0, 1, 0}), KSV3_GT_LINE);
    auto d = data(DISTANCE);
    d->set_ddroot(packed(33 * 4));
    expect_root(KSV3_droot::make_droot(*d, l1.get(), l2.get(), false), 2, 2, KSV3_DROOT_DISTANCE);
    d->set_ddroot(packed(33 * 3));
    expect_root(KSV3_droot::make_droot(*d, l1.get(), l2.get(), false), 1, 1, KSV3_DROOT_DISTANCE);
    d->set_ddroot(packed(0));
    EXPECT_EQ(KSV3_droot::make_droot(*d, l1.get(), l2.get(), false).word(), 4096);
    EXPECT_EQ(KSV3_droot::make_plane_droot(*d, l1.get(), l2.get(), false).word(), 4096);
    // Only distances have distance roots.
    EXPECT_EQ(KSV3_droot::make_droot(*data(ANGLE), l1.get(), l2.get(), false).word(), 0);
}

TEST_F(droot_makers, SurfaceRootsReconcileHalfSpacesWithTheOrientation)
{
    auto p1 = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto p2 = on(host.add_plane({0, 0, 3}, {0, 0, 1}), KSV3_GT_PLANE);
    struct row {
        KSV3_half_space h1;
        KSV3_half_space h2;
        bool type4;
        std::int32_t first;
        std::int32_t second;
        KSV3_droot_type type;
    };
    const row rows[] = {
        // Different half spaces agree with aligned planes and stay.
        {positive, negative, false, 1, 2, KSV3_DROOT_DISTANCE},
        // Equal half spaces go with anti-aligned surfaces: the aligned
        // planes turn the first.
        {positive, positive, false, 2, 1, KSV3_DROOT_DISTANCE},
        // The half-space form copies the half spaces.
        {positive, positive, true, 1, 1, KSV3_DROOT_HALF_SPACE_DISTANCE},
        // An unknown half space weighs -1: negative.
        {none, positive, true, 2, 1, KSV3_DROOT_HALF_SPACE_DISTANCE},
    };
    for (const row& r : rows) {
        auto d = data(DISTANCE);
        d->surf_root().set_specified_values(r.h1, r.h2, KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED, false, false);
        expect_root(KSV3_droot::make_droot(*d, p1.get(), p2.get(), r.type4), r.first, r.second, r.type);
    }
}

TEST_F(droot_makers, CheckingAgainstPackedRoots)
{
    auto p1 = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto p2 = on(host.add_plane({0, 0, 3}, {0, 0, 1}), KSV3_GT_PLANE);
    auto point = on(host.add_point({0, 0, 3}), KSV3_GT_POINT);
    auto d = data(DISTANCE);
    const KSV3_droot plus(1, 1, KSV3_DROOT_DISTANCE);
    const KSV3_droot minus(2, 2, KSV3_DROOT_DISTANCE);
    // Nothing to check against.
    EXPECT_TRUE(KSV3_droot::check_droot(*d, plus, packed(0), packed(0), p1.get(), p2.get(), true));
    // A firm first code seen from the first end must carry the other sign.
    EXPECT_TRUE(KSV3_droot::check_droot(*d, minus, packed(0), packed(1), p1.get(), p2.get(), true));
    EXPECT_FALSE(KSV3_droot::check_droot(*d, plus, packed(0), packed(1), p1.get(), p2.get(), true));
    // Firm recorded codes on two planes decide by either end.
    EXPECT_TRUE(KSV3_droot::check_droot(*d, minus, packed(1 + 32 * 1), packed(1 + 32 * 1), p1.get(), p2.get(), true));
    EXPECT_FALSE(KSV3_droot::check_droot(*d, plus, packed(1 + 32 * 1), packed(1 + 32 * 1), p1.get(), p2.get(), true));
    // A point's codes weigh nothing.
    EXPECT_TRUE(KSV3_droot::check_droot(*d, plus, packed(0), packed(1 + 32 * 1), point.get(), point.get(), true));
}

TEST_F(droot_makers, MovingARootFlipsCodesWhereAReplacementRunsTheOtherWay)
{
    auto p1 = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto p2 = on(host.add_plane({0, 0, 3}, {0, 0, 1}), KSV3_GT_PLANE);
    auto p3 = on(host.add_plane({0, 0, 0}, {0, 0, -1}), KSV3_GT_PLANE);
    auto l1 = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto l2 = on(host.add_line({0, 0, 2}, {0, 1, 0}), KSV3_GT_LINE);
    auto l3 = on(host.add_line({0, 0, 0}, {-1, 0, 0}), KSV3_GT_LINE);
    // One direction class; the replacement runs against the original.
    const KSV3_tt_type tt = globals.tt_type();
    for (auto* g : {p1.get(), l1.get()})
        g->set_direction_alignment_class(tt, KSV3_ALIAS_WHOLE, 5);
    for (auto* g : {p3.get(), l3.get()})
        g->set_direction_alignment_class(tt, KSV3_ALIAS_WHOLE, -5);
    EXPECT_FALSE(KSV3_directions_same_sense(p1.get(), p3.get()));
    EXPECT_TRUE(KSV3_directions_same_sense(p1.get(), p2.get())); // no class to compare
    EXPECT_FALSE(KSV3_directions_aligned(p1.get(), p3.get(), false));
    EXPECT_TRUE(KSV3_directions_aligned(p1.get(), p3.get(), true));

    auto d = data(DISTANCE);
    const KSV3_droot root(1, 2, KSV3_DROOT_DISTANCE);
    expect_root(root.move(p1.get(), p2.get(), p3.get(), p2.get(), *d, nullptr, nullptr), 2, 2, KSV3_DROOT_DISTANCE);
    expect_root(root.move(p1.get(), p2.get(), p1.get(), p2.get(), *d, nullptr, nullptr), 1, 2, KSV3_DROOT_DISTANCE);
    // A coincidence skips the plane test.
    auto coincident = data(COINCIDENT);
    expect_root(root.move(p1.get(), p2.get(), p3.get(), p2.get(), *coincident, nullptr, nullptr), 1, 2,
                KSV3_DROOT_DISTANCE);
    // Lines: the first code flips when one end alone turned.
    const KSV3_droot line_root(1, 1, KSV3_DROOT_DISTANCE);
    expect_root(line_root.move(l1.get(), l2.get(), l3.get(), l2.get(), *d, nullptr, nullptr), 2, 2,
                KSV3_DROOT_DISTANCE);
    // Symmetry: the first sign flips with a turned end, the second with a
    // symmetry plane pair facing apart.
    const KSV3_droot symmetric(3, 3, KSV3_DROOT_SYMMETRY);
    auto s = data(SYMMETRY);
    expect_root(symmetric.move(l1.get(), l2.get(), l3.get(), l2.get(), *s, nullptr, nullptr), 4, 4,
                KSV3_DROOT_SYMMETRY);
    expect_root(symmetric.move(l1.get(), l2.get(), l1.get(), l2.get(), *s, l1.get(), l3.get()), 1, 1,
                KSV3_DROOT_SYMMETRY);
}

} // namespace
