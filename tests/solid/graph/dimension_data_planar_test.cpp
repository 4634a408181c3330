// Planar half spaces of a dimension between two circles or lines lying in a
// plane: what the host answers is kept per end, which cases count as
// specified, the circle root the two sides name and the signed distance.

#include "solid/graph/dimension_data.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/dim_end.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <memory>

namespace {

// The host puts the first circle on the positive side, any other geometry on the negative.
const void* positive_geometry = nullptr;
int planar_calls = 0;

KSV3_half_space host_planar_half_space(void*, void* geometry, void*, void*)
{
    ++planar_calls;
    return geometry == positive_geometry ? KSV3_HALF_SPACE_POSITIVE : KSV3_HALF_SPACE_NEGATIVE;
}

KSV3_half_space host_without_half_space(void*, void*, void*, void*)
{
    return KSV3_HALF_SPACE_NOT_SPECIFIED;
}

struct planar_half_spaces : test_support::geometry_host_fixture {
    planar_half_spaces()
    {
        planar_calls = 0;
        zrk.dimension_planar_half_space = &host_planar_half_space;
        frustum.set_zrk_functions(&zrk);
    }
    // Host dimension data with ends on g1 and g2.
    std::unique_ptr<KSV3_dimension_data> data(KSV3_geometry& g1, KSV3_geometry& g2)
    {
        auto d = std::make_unique<KSV3_dimension_data>(&host_dimension, &frustum);
        d->set_globals(&graph_globals);
        for (const bool first : {true, false}) {
            auto end = std::make_unique<KSV3_dim_end>();
            end->geometry = first ? &g1 : &g2;
            d->set_end(first, std::move(end));
        }
        positive_geometry = g1.external();
        return d;
    }
    KSV3_zrk_frustum_functions zrk{};
    int host_dimension = 0;
};

TEST_F(planar_half_spaces, HostSidesNameTheCircleRoot)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto up = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    struct row {
        std::array<double, 3> second_axis;
        std::int32_t sign2;
        std::int32_t croot;
    };
    // End 1 is aligned with the plane and positive: -1 (code 2). End 2 is
    // negative: -1 when aligned (code 2), +1 when reversed (code 1).
    for (const row r : {row{{0, 0, 1}, -1, 18}, row{{0, 0, -1}, 1, 15}}) {
        auto other = on(host.add_circle({5, 0, 0}, r.second_axis, 2), KSV3_GT_CIRCLE);
        auto d = data(*up, *other);
        EXPECT_FALSE(d->planar_half_space_case());
        d->cache_planar_half_spaces(plane.get());
        EXPECT_EQ(planar_calls % 2, 0);
        EXPECT_EQ(d->end(true)->half_space, KSV3_HALF_SPACE_POSITIVE);
        EXPECT_EQ(d->end(false)->half_space, KSV3_HALF_SPACE_NEGATIVE);
        EXPECT_EQ(d->end(false)->planar_reference, plane.get());
        EXPECT_TRUE(d->planar_half_space_case());
        EXPECT_TRUE(d->specified_planar_half_space_case());
        EXPECT_EQ(d->planar_half_space_implied_alignment(), KSV3_ALIGNMENT_ALIGN);
        EXPECT_EQ(d->circle_root_sign(true), -1);
        EXPECT_EQ(d->circle_root_sign(false), r.sign2);
        d->pcircle_root()->set_singular(true);
        d->set_circle_root_from_planar_half_space();
        EXPECT_EQ(d->circle_root().croot(), r.croot);
        EXPECT_FALSE(d->circle_root().singular());
        // Computing the root of a circle keeps to the planar sides.
        d->pcircle_root()->set_croot(0);
        bool changed = true;
        d->set_compute_circle_root(up.get(), other.get(), &changed);
        EXPECT_EQ(d->circle_root().croot(), r.croot);
        // The radii 1 and 2 signed by the two ends' signs.
        double distance = 0.0;
        EXPECT_TRUE(d->measured_distance(&distance, up.get(), other.get(), d->circle_root(), false, 0.0, nullptr,
                                         nullptr, false, false, false, nullptr, false));
        EXPECT_DOUBLE_EQ(distance, -1.0 - r.sign2 * 2.0);
    }
    EXPECT_EQ(planar_calls, 4);
}

TEST_F(planar_half_spaces, LinesTakeTheSignOfEndTwosPositiveSide)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto first = on(host.add_line({4, 3, 0}, {1, 0, 0}), KSV3_GT_LINE);
    struct row {
        std::array<double, 3> second_axis;
        std::array<double, 3> positive; // (axis x plane normal), reversed for a negative side
        double distance;
    };
    // End 2 is on the negative side, so its positive direction is -(d x (0, 0, 1)).
    for (const row r : {row{{1, 0, 0}, {0, 1, 0}, 3.0}, row{{-1, 0, 0}, {0, -1, 0}, -3.0}}) {
        auto second = on(host.add_line({0, 0, 0}, r.second_axis), KSV3_GT_LINE);
        auto d = data(*first, *second);
        d->cache_planar_half_spaces(plane.get());
        ASSERT_EQ(d->end(false)->half_space, KSV3_HALF_SPACE_NEGATIVE);
        const KSV3_vec_3d positive = d->planar_positive_direction(false, plane.get()).vec_3d();
        EXPECT_NEAR(positive.x, r.positive[0], 1e-12);
        EXPECT_NEAR(positive.y, r.positive[1], 1e-12);
        EXPECT_NEAR(positive.z, r.positive[2], 1e-12);
        double distance = 0.0;
        EXPECT_TRUE(d->measured_distance(&distance, first.get(), second.get(), d->circle_root(), false, 0.0, nullptr,
                                         nullptr, false, false, false, nullptr, false));
        EXPECT_NEAR(distance, r.distance, 1e-12);
    }
}

TEST_F(planar_half_spaces, SameSidesImplyAntiAlignment)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto a = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto b = on(host.add_circle({5, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto d = data(*a, *b);
    positive_geometry = nullptr; // both ends negative
    d->cache_planar_half_spaces(plane.get());
    EXPECT_EQ(d->planar_half_space_implied_alignment(), KSV3_ALIGNMENT_ANTI_ALIGN);
    // End 1 aligned and not positive: +1; end 2 aligned and negative: -1.
    EXPECT_EQ(d->circle_root_sign(true), 1);
    EXPECT_EQ(d->circle_root_sign(false), -1);
}

TEST_F(planar_half_spaces, UnspecifiedOrInvalidSidesLeaveTheRootAlone)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto a = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    auto b = on(host.add_circle({5, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);

    auto valid = data(*a, *b);
    valid->cache_planar_half_spaces(plane.get());
    valid->mark_valid_planar_half_spaces(false);
    EXPECT_TRUE(valid->planar_half_space_case());
    EXPECT_FALSE(valid->specified_planar_half_space_case());
    EXPECT_EQ(valid->planar_half_space_implied_alignment(), KSV3_ALIGNMENT_NOT_SPECIFIED);
    valid->pcircle_root()->set_croot(7);
    valid->set_circle_root_from_planar_half_space();
    EXPECT_EQ(valid->circle_root().croot(), 7);
    valid->mark_valid_planar_half_spaces(true);
    EXPECT_TRUE(valid->specified_planar_half_space_case());

    zrk.dimension_planar_half_space = &host_without_half_space;
    frustum.set_zrk_functions(&zrk); // the frustum copies the table
    auto unspecified = data(*a, *b);
    unspecified->cache_planar_half_spaces(plane.get());
    EXPECT_TRUE(unspecified->planar_half_space_case());
    EXPECT_FALSE(unspecified->specified_planar_half_space_case());

    // One end only: the host is not asked and nothing becomes planar.
    auto lone = std::make_unique<KSV3_dimension_data>(&host_dimension, &frustum);
    auto end = std::make_unique<KSV3_dim_end>();
    end->geometry = a.get();
    lone->set_end(true, std::move(end));
    planar_calls = 0;
    zrk.dimension_planar_half_space = &host_planar_half_space;
    frustum.set_zrk_functions(&zrk);
    lone->cache_planar_half_spaces(plane.get());
    EXPECT_EQ(planar_calls, 0);
    EXPECT_FALSE(lone->planar_half_space_case());
    EXPECT_EQ(lone->circle_root_sign(false), 0);
}

// A planar case keeps its signed distance only while its sides are valid,
// and an end's raw half space is the side cached with it.
TEST_F(planar_half_spaces, PlanarSidesDecideTheSignAndTheRawHalfSpace)
{
    auto plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto a = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto b = on(host.add_line({0, 3, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto d = data(*a, *b);
    d->set_type(DISTANCE);
    EXPECT_FALSE(d->allowed_signed_distance(a.get(), b.get(), true)) << "two lines carry no half space";
    d->cache_planar_half_spaces(plane.get());
    EXPECT_TRUE(d->allowed_signed_distance(a.get(), b.get(), true));
    EXPECT_EQ(d->cached_raw_half_space(a.get(), true), KSV3_HALF_SPACE_POSITIVE);
    EXPECT_EQ(d->cached_raw_half_space(b.get(), false), KSV3_HALF_SPACE_NEGATIVE);
    d->mark_valid_planar_half_spaces(false);
    EXPECT_FALSE(d->allowed_signed_distance(a.get(), b.get(), true));
}

} // namespace

namespace {

TEST_F(planar_half_spaces, NumericalPlanarDistanceRootTurnsWithTheGeometry)
{
    // Ends on lines along x in the plane z = 0; g1 along x or -x, g2 a plane
    // facing +z or -z. Each disagreement with the end's geometry or plane
    // swaps the root the end's side names.
    auto x = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto minus_x = on(host.add_line({0, 1, 0}, {-1, 0, 0}), KSV3_GT_LINE);
    auto up = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    auto down = on(host.add_plane({0, 0, 1}, {0, 0, -1}), KSV3_GT_PLANE);
    struct row {
        const char* what;
        bool first;
        KSV3_half_space side;
        const KSV3_geometry* g1;
        const KSV3_geometry* g2;
        std::int32_t root;
    };
    const row rows[] = {
        {"end 1 positive", true, KSV3_HALF_SPACE_POSITIVE, minus_x.get(), up.get(), 2},
        {"end 1 negative", true, KSV3_HALF_SPACE_NEGATIVE, minus_x.get(), up.get(), 1},
        {"g1 runs with the end", true, KSV3_HALF_SPACE_POSITIVE, x.get(), up.get(), 1},
        {"and g2 against the plane", true, KSV3_HALF_SPACE_POSITIVE, x.get(), down.get(), 2},
        {"end 2 negative", false, KSV3_HALF_SPACE_NEGATIVE, minus_x.get(), up.get(), 2},
        {"end 2 positive", false, KSV3_HALF_SPACE_POSITIVE, minus_x.get(), up.get(), 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_dimension_data d(&host_dimension, &frustum);
        auto end = std::make_unique<KSV3_dim_end>();
        end->geometry = x.get();
        end->planar_reference = up.get();
        end->half_space = r.side;
        d.set_end(r.first, std::move(end));
        EXPECT_EQ(d.numerical_planar_distance_root(r.g1, r.g2), r.root);
    }
    KSV3_dimension_data bare(&host_dimension, &frustum);
    EXPECT_EQ(bare.numerical_planar_distance_root(x.get(), up.get()), 1);
}

} // namespace
