// The model jiggle over a partition's placed geometry, and the resolution
// it runs under for a huge box.
#include "solid/foundation/flagged.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/solve/solver.h"
#include "tests/solid/graph/g_node_host_fixture.h"

#include <gtest/gtest.h>

namespace {

struct model_jiggle : graph_test::g_node_host_fixture {
    KSV3_g_node& placed_point(double x, KSV3_fixed_type fixed = KSV3_FT_FREE)
    {
        KSV3_g_node& point = node_on(host.add_point({x, 0, 0}), KSV3_GT_POINT);
        point.set_fixed_status(fixed);
        point.move_to_list(partition.resolved_list());
        point.move_to_tail();
        return point;
    }
    double jiggled_distance(KSV3_g_node& point, double x)
    {
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_3);
        const double d = length(point.geometry()->value() - KSV3_vec_3d(x, 0, 0));
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        return d;
    }
    ~model_jiggle() override { partition.resolved_list()->erase_list_members(); }
};

TEST_F(model_jiggle, EachJiggledNodeTakesTheNextFactor)
{
    KSV3_g_node& first = placed_point(1);
    KSV3_g_node& fixed = placed_point(2, KSV3_FT_HOST_FIXED);
    KSV3_g_node& second = placed_point(3);
    KSV3_g_node& third = placed_point(4);
    KSV3_solver solver(&partition, &graph_globals);
    graph_globals.set_apply_transforms(KSV3_AT_STATUS_3);
    // Start at 9: 9, then 10 (the fixed point takes none), then round to 1.
    EXPECT_EQ(solver.do_jiggle(2, 9, nullptr), 2);
    graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
    EXPECT_EQ(first.jiggle_index(), 9);
    EXPECT_EQ(second.jiggle_index(), 10);
    EXPECT_EQ(third.jiggle_index(), 1);
    EXPECT_GT(jiggled_distance(first, 1), 0.0);
    EXPECT_EQ(jiggled_distance(fixed, 2), 0.0);
    EXPECT_EQ(fixed.jiggle_index(), 0);

    // Mode 1 moves no geometry and leaves the iterator where it started.
    EXPECT_EQ(solver.do_jiggle(1, 4, nullptr), 4);
}

TEST_F(model_jiggle, OnlyFlaggedNodesAreJiggledAndCounted)
{
    KSV3_g_node& outside = placed_point(1);
    KSV3_g_node& inside = placed_point(2);
    KSV3_flagged<KSV3_basic_g_node> flagged(&graph_globals);
    flagged.add(&inside);
    KSV3_solver solver(&partition, &graph_globals);
    graph_globals.set_apply_transforms(KSV3_AT_STATUS_3);
    EXPECT_EQ(solver.do_jiggle(2, 1, &flagged), 2);
    graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
    EXPECT_EQ(inside.jiggle_index(), 1) << "the node outside the set took no factor";
    EXPECT_EQ(jiggled_distance(outside, 1), 0.0);
    EXPECT_GT(jiggled_distance(inside, 2), 0.0);
}

TEST_F(model_jiggle, HugeBoxResolutionOnlyForParametricCurvesInASmallBox)
{
    const double resabs = graph_globals.resabs();
    const double resnor = graph_globals.resnor();
    const double model_size = resabs / resnor;
    KSV3_geometry_box& box = partition.geometry_box();
    box.add(KSV3_vec_3d(0, 0, 0));
    box.add(KSV3_vec_3d(1e-3 * model_size, 0, 0));
    EXPECT_EQ(partition.get_tmp_resabs_for_huge_box(), resabs) << "no parametric curve";

    auto* curve = new KSV3_basic_g_node(&graph_globals, partition.unknown_list());
    curve->set_geometry_type(9);
    EXPECT_NEAR(partition.get_tmp_resabs_for_huge_box(), 100.0 * 1e-3 * model_size * resnor, 1e-12 * resabs);
    // A hundred times the box reaching the model size: the linear resolution.
    box.add(KSV3_vec_3d(0.02 * model_size, 0, 0));
    EXPECT_EQ(partition.get_tmp_resabs_for_huge_box(), resabs);
    partition.unknown_list()->erase_list_members();
}

TEST_F(model_jiggle, WildBoxOnlyWidens)
{
    const double before = partition.wild_box_size();
    KSV3_geometry_box small(&graph_globals.resolutions(), false);
    small.add(KSV3_vec_3d(0, 0, 0));
    small.add(KSV3_vec_3d(1, 0, 0));
    partition.expand_wild_box(small);
    EXPECT_EQ(partition.wild_box_size(), before);
    const double model_size = graph_globals.resabs() / graph_globals.resnor();
    KSV3_geometry_box large(&graph_globals.resolutions(), false);
    large.add(KSV3_vec_3d(0, 0, 0));
    large.add(KSV3_vec_3d(5 * model_size, 0, 0));
    partition.expand_wild_box(large);
    EXPECT_DOUBLE_EQ(partition.wild_box_size(), 10 * 5 * model_size);
}

} // namespace
