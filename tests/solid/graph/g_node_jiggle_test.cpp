#include "g_node_host_fixture.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/jiggle_iterator.h"

#include <cmath>

namespace {

struct jiggling : graph_test::g_node_host_fixture {
    // The jiggle's shift at scale, from its closed form.
    KSV3_vec_3d expected_shift(double scale) const
    {
        const double l = graph_globals.resabs() / std::sqrt(graph_globals.resnor());
        const double s = scale + 1;
        return KSV3_vec_3d(1.23456789 * l * s, 1.87654321 * l * (1 - 0.5 * s), 1.29384756 * l * (1.5 - s));
    }
    KSV3_vec_3d value_under(KSV3_g_node& n, KSV3_at_status at)
    {
        graph_globals.set_apply_transforms(at);
        const KSV3_vec_3d v = n.geometry()->value();
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        return v;
    }
};

TEST_F(jiggling, JiggleMovesOnlyTheJiggledCopy)
{
    KSV3_g_node& point = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    graph_globals.set_apply_transforms(KSV3_AT_STATUS_3);
    point.jiggle(1.1, false, false, nullptr, false, false);
    // The turn is about the origin, so the point only takes the shift.
    const KSV3_vec_3d shift = expected_shift(1.1);
    EXPECT_NEAR(length(value_under(point, KSV3_AT_STATUS_3) - shift), 0.0, 1e-15);
    EXPECT_NEAR(length(value_under(point, KSV3_AT_STATUS_1)), 0.0, 1e-15);
    // Reversed, the shift is undone in its translation.
    graph_globals.set_apply_transforms(KSV3_AT_STATUS_3);
    point.jiggle(1.1, false, true, nullptr, false, true);
    EXPECT_NEAR(length(value_under(point, KSV3_AT_STATUS_3)), 0.0, 1e-15);
}

TEST_F(jiggling, OnlyFreeNodesOutsideSetsAreJiggled)
{
    struct row {
        KSV3_fixed_type fixed;
        bool jiggled;
    } rows[] = {
        {KSV3_FT_FREE, true},
        {KSV3_FT_SPLINE_FIXED, true},
        {KSV3_FT_HOST_FIXED, false},
        {KSV3_FT_EFFECTIVELY_FIXED, false},
    };
    KSV3_jiggle_iterator jiggler;
    ++jiggler;
    for (const row& r : rows) {
        SCOPED_TRACE(r.fixed);
        KSV3_g_node& point = node_on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
        point.set_fixed_status(r.fixed);
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_3);
        EXPECT_EQ(point.jiggle_g_node(jiggler), r.jiggled);
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        const double moved = length(value_under(point, KSV3_AT_STATUS_3) - KSV3_vec_3d(1, 2, 3));
        EXPECT_EQ(moved > 0.0, r.jiggled);
        if (r.jiggled) {
            EXPECT_EQ(point.jiggle_index(), jiggler.factor());
        }
    }
}

} // namespace
