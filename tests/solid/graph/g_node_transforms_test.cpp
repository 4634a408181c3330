#include "g_node_host_fixture.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/g_node_transforms.h"

#include <cmath>

namespace {

using g_node_transforms = graph_test::g_node_host_fixture;

TEST_F(g_node_transforms, RestoreBringsBackTheLatestSavedTransformAndFreedoms)
{
    KSV3_g_node& circle = node_on(host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    KSV3_geometry& g = *circle.geometry();
    circle.restore_transform(); // nothing saved: nothing happens
    EXPECT_DOUBLE_EQ(g.radius(), 2.0);
    EXPECT_NEAR(length(g.value()), 0.0, 1e-12);

    EXPECT_TRUE(circle.save_transform());
    g.set_transform(shift(1, 2, 3));
    g.set_internal_freedom(0, 5);
    EXPECT_TRUE(circle.save_transform());
    g.set_transform(shift(7, 0, 0));
    g.set_internal_freedom(0, 9);
    EXPECT_EQ(circle.n_saved_transforms(), 2);

    circle.restore_transform();
    EXPECT_NEAR(length(g.value() - KSV3_vec_3d(1, 2, 3)), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(g.radius(), 5.0);
    circle.delete_saved_transform(); // dropped without being applied
    EXPECT_EQ(circle.n_saved_transforms(), 0);
    EXPECT_NEAR(length(g.value() - KSV3_vec_3d(1, 2, 3)), 0.0, 1e-12);
}

TEST_F(g_node_transforms, PointWithoutFreedomsRestoresItsTransformOnly)
{
    KSV3_g_node& point = node_on(host.add_point({1, 1, 1}), KSV3_GT_POINT);
    point.save_transform();
    point.geometry()->set_transform(shift(0, 0, 4));
    point.restore_transform();
    EXPECT_NEAR(length(point.geometry()->value() - KSV3_vec_3d(1, 1, 1)), 0.0, 1e-12);
}

TEST_F(g_node_transforms, HostMoveComposesAndApplies)
{
    KSV3_g_node& circle = node_on(host.add_circle({1, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    KSV3_geometry& g = *circle.geometry();
    // Without a move nothing is composed or applied.
    circle.concatenate_to_move(shift(5));
    circle.set_transform_to_move();
    EXPECT_EQ(circle.move(), nullptr);
    EXPECT_NEAR(length(g.value() - KSV3_vec_3d(1, 0, 0)), 0.0, 1e-12);

    circle.start_move();
    circle.concatenate_to_move(shift(0, 1));
    KSV3_transform_3d quarter;
    quarter.set_rotation(&graph_globals, KSV3_vec_3d(0), x_dir(), y_dir());
    circle.concatenate_to_move(quarter); // after the shift: (1,0,0) -> (1,1,0) -> (-1,1,0)
    circle.concatenate_to_move(0.5, 0);
    circle.concatenate_to_move(0.25, 0);

    circle.concatenate_move_to_transform();
    EXPECT_NEAR(length(g.value() - KSV3_vec_3d(-1, 1, 0)), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(g.radius(), 2.75);

    // Set afresh from the start position: the same place, the host's radius plus the increments.
    g.set_transform(shift(10));
    g.set_internal_freedom(0, 8);
    circle.set_transform_to_move();
    EXPECT_NEAR(length(g.value() - KSV3_vec_3d(-1, 1, 0)), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(g.radius(), 2.75);
    circle.end_move();
    EXPECT_EQ(circle.move(), nullptr);
}

TEST_F(g_node_transforms, WildOnlyBeyondTheWildBox)
{
    const double near = partition.near_wild_box_size();
    struct row {
        double moved;
        bool wild;
    } rows[] = {
        {0.4 * near, false}, // inside the near-wild box
        {5 * near, false},   // moved, but less than the wild box
        {20 * near, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.moved / near);
        KSV3_g_node& point = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
        point.geometry()->set_transform(shift(r.moved));
        EXPECT_EQ(point.has_wild_transform(), r.wild);
        // Never wild while the jiggled copy is read.
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_3);
        point.geometry()->set_transform(shift(r.moved));
        EXPECT_FALSE(point.has_wild_transform());
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
    }
}

TEST_F(g_node_transforms, CanonicalTransformConcatenatesWithItsOffsets)
{
    KSV3_g_node& circle = node_on(host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    circle.geometry()->set_transform(shift(1));
    const double offsets[] = {0.5, 0.0};
    circle.canonical_transform(shift(0, 2), offsets, false);
    EXPECT_NEAR(length(circle.geometry()->value() - KSV3_vec_3d(1, 2, 0)), 0.0, 1e-12);
    // A set's solve leaves a node without numeric geometry where it is.
    circle.canonical_transform(shift(0, 0, 9), nullptr, true);
    EXPECT_NEAR(length(circle.geometry()->value() - KSV3_vec_3d(1, 2, 0)), 0.0, 1e-12);
    EXPECT_EQ(circle.transform_object(), &circle);
}

} // namespace
