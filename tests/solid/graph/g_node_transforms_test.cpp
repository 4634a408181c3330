#include "g_node_host_fixture.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/g_node_kinds.h"
#include "solid/graph/g_node_transforms.h"
#include "solid/numerical/subdiagram.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/solve/signatures.h"
#include "solid/splines/spline_g_node_data.h"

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
    circle.canonical_transform(shift(0, 2), offsets, nullptr, false);
    EXPECT_NEAR(length(circle.geometry()->value() - KSV3_vec_3d(1, 2, 0)), 0.0, 1e-12);
    // A set's solve leaves a node without numeric geometry where it is.
    circle.canonical_transform(shift(0, 0, 9), nullptr, nullptr, true);
    EXPECT_NEAR(length(circle.geometry()->value() - KSV3_vec_3d(1, 2, 0)), 0.0, 1e-12);
    EXPECT_EQ(circle.transform_object(), &circle);
}

TEST_F(g_node_transforms, ApplyTransformTellsTheHostAndCountsTheChange)
{
    host::solid_geometry* moved_h = host.add_point({1, 0, 0});
    KSV3_g_node& moved = node_on(moved_h, KSV3_GT_POINT);
    KSV3_g_node& still = node_on(host.add_point({2, 0, 0}), KSV3_GT_POINT);
    // A system copy standing for another node leaves the geometry to it.
    KSV3_g_node& copy = *moved.create_superset_copy();
    copy.set_system(true);
    copy.geometry()->set_transform(shift(7));
    moved.geometry()->set_transform(shift(3, 4, 5));
    KSV3_transform_signature signature;
    copy.apply_transform(signature);
    EXPECT_DOUBLE_EQ(moved_h->transform[3], 0.0);
    for (KSV3_g_node* n : {&moved, &still})
        n->apply_transform(signature);
    EXPECT_EQ(signature.values()[2], 1); // one geometry changed
    EXPECT_EQ(signature.values()[3], 0); // no set
    EXPECT_DOUBLE_EQ(moved_h->transform[3], 3.0);
    EXPECT_DOUBLE_EQ(moved_h->transform[7], 4.0);
    EXPECT_DOUBLE_EQ(moved_h->transform[11], 5.0);
    // The undoable transform keeps what was handed over.
    EXPECT_NEAR(length(moved.geometry()->value() - KSV3_vec_3d(4, 4, 5)), 0.0, 1e-12);
}

TEST_F(g_node_transforms, SolutionTogglesSwapGeometryAndUnderDefinedBits)
{
    KSV3_g_node& point = node_on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    point.geometry()->set_transform(shift(0, 2));
    point.set_int_underdef_status(3);
    point.set_inter_from_current();
    point.set_int_underdef_status(7);

    point.toggle_with_inter(); // the current copy is inverted
    EXPECT_NEAR(length(point.geometry()->value() - KSV3_vec_3d(1, -2, 0)), 0.0, 1e-12);
    EXPECT_EQ(point.int_underdef_status(), 3);
    point.toggle_with_inter();
    EXPECT_NEAR(length(point.geometry()->value() - KSV3_vec_3d(1, 2, 0)), 0.0, 1e-12);
    EXPECT_EQ(point.int_underdef_status(), 7);

    point.set_worst_aborted_status(2);
    point.toggle_with_start();
    EXPECT_EQ(point.aborted_status(), 0);
    EXPECT_FALSE(point.geometry()->dynamic_undo());
    point.use_dynamic_undo();
    EXPECT_TRUE(point.geometry()->dynamic_undo());
    KSV3_marker_g_node& marker = *new KSV3_marker_g_node(&graph_globals, &list);
    marker.use_dynamic_undo();
    EXPECT_FALSE(marker.geometry()->dynamic_undo());
}

TEST_F(g_node_transforms, ZeroingReachesTheWholeFamily)
{
    KSV3_transform_3d turned;
    turned.set_rotation(&graph_globals, KSV3_vec_3d(0), x_dir(), y_dir());
    turned.set_translation(KSV3_vec_3d(0, 0, 6));
    for (const bool translation_only : {true, false}) {
        SCOPED_TRACE(translation_only);
        KSV3_g_node& line = node_on(host.add_line({1, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
        auto& angular = *new KSV3_angular_g_node(&graph_globals, &line, &list);
        for (KSV3_g_node* n : {&line, static_cast<KSV3_g_node*>(&angular)})
            n->geometry()->set_transform(turned);
        // Asked of the view, the family of its original is zeroed.
        if (translation_only)
            angular.zero_translation(true);
        else
            angular.zero_transform(true);
        for (KSV3_g_node* n : {&line, static_cast<KSV3_g_node*>(&angular)}) {
            // (1,0,0) turned a quarter about z: (0,1,0), shifted by 6 in z unless zeroed.
            const KSV3_vec_3d expected = translation_only ? KSV3_vec_3d(0, 1, 0) : KSV3_vec_3d(1, 0, 0);
            EXPECT_NEAR(length(n->geometry()->value() - expected), 0.0, 1e-12);
        }
    }
    // Without family only the node's own geometry is zeroed.
    KSV3_g_node& line = node_on(host.add_line({1, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto& angular = *new KSV3_angular_g_node(&graph_globals, &line, &list);
    line.geometry()->set_transform(shift(2));
    angular.geometry()->set_transform(shift(2));
    angular.zero_transform(false);
    EXPECT_NEAR(length(line.geometry()->value() - KSV3_vec_3d(3, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(length(angular.geometry()->value() - KSV3_vec_3d(1, 0, 0)), 0.0, 1e-12);
}

TEST_F(g_node_transforms, AngularViewOfADirectedGeometryIsNeverWild)
{
    const double far = 20 * partition.near_wild_box_size();
    KSV3_g_node& line = node_on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto& angular = *new KSV3_angular_g_node(&graph_globals, &line, &list);
    line.geometry()->set_transform(shift(far));
    angular.geometry()->set_transform(shift(far));
    EXPECT_TRUE(line.has_wild_transform());
    EXPECT_FALSE(angular.has_wild_transform());
    // A point's view carries its position: it can be wild.
    KSV3_g_node& point = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto& point_view = *new KSV3_angular_g_node(&graph_globals, &point, &list);
    point_view.geometry()->set_transform(shift(far));
    EXPECT_TRUE(point_view.has_wild_transform());
}

TEST_F(g_node_transforms, FlexibleSplineTakesACanonicalTransformOnlyFromItsSubdiagram)
{
    KSV3_g_node& point = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_subdiagram elsewhere;
    elsewhere.add_node(&point);
    KSV3_g_node& spline = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    spline.set_geometry_type(KSV3_GT_SPLINE_CURVE);
    spline.initialise_spline(KSV3_spline_g_node_data(&spline, graph_globals.resabs(), nullptr));
    ASSERT_NE(spline.spline_g_node(), nullptr);
    spline.spline_g_node()->set_rigidity(1);
    spline.canonical_transform(shift(1), nullptr, &elsewhere, false);
    EXPECT_NEAR(length(spline.geometry()->value()), 0.0, 1e-12);
    KSV3_subdiagram own;
    own.add_node(&spline);
    spline.canonical_transform(shift(1), nullptr, &own, false);
    EXPECT_NEAR(length(spline.geometry()->value() - KSV3_vec_3d(1, 0, 0)), 0.0, 1e-12);
    // A rigid spline moves whatever the subdiagram.
    spline.spline_g_node()->set_rigidity(0);
    spline.canonical_transform(shift(1), nullptr, nullptr, false);
    EXPECT_NEAR(length(spline.geometry()->value() - KSV3_vec_3d(2, 0, 0)), 0.0, 1e-12);
}

TEST_F(g_node_transforms, PositioningTransformsWithoutAPatternAreTheIdentity)
{
    KSV3_g_node& point = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    EXPECT_TRUE(point.positioning_transform().am_i_identity(&graph_globals, false, KSV3_current_accuracy(), nullptr));
    EXPECT_TRUE(point.pattern_positioning_transform(std::vector<std::int32_t>{1, 2})
                    .am_i_identity(&graph_globals, false, KSV3_current_accuracy(), nullptr));
    EXPECT_FALSE(point.set_positioning_transform({1}, shift(1)));
    EXPECT_FALSE(point.require_full_transform());
}

} // namespace
