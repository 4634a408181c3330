#include "g_node_host_fixture.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node_kinds.h"
#include "solid/graph/all_connected_data.h"

#include <vector>

namespace {

using node_kinds = graph_test::g_node_host_fixture;

struct recorder : KSV3_all_connected_data {
    using KSV3_all_connected_data::KSV3_all_connected_data;
    std::vector<KSV3_g_node*> seen;
    void visit(KSV3_g_node& node) override { seen.push_back(&node); }
};

TEST_F(node_kinds, AngularViewsAreRecordedOnTheirOriginal)
{
    KSV3_g_node& circle = node_on(host.add_circle({1, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    circle.geometry()->set_transform(shift(0, 3));
    auto* first = new KSV3_angular_g_node(&graph_globals, &circle, &list);
    auto* second = new KSV3_angular_g_node(&graph_globals, &circle, &list);
    // A view reads the original's geometry where the original is now.
    EXPECT_EQ(first->type(), KSV3_GT_CIRCLE);
    EXPECT_NEAR(length(first->geometry()->value() - KSV3_vec_3d(1, 3, 0)), 0.0, 1e-12);
    EXPECT_EQ(first->copy_data().original(), &circle);
    ASSERT_NE(circle.ag_list(), nullptr);
    EXPECT_EQ(circle.ag_list()->count(), 2);
    circle.add_angular(first); // already recorded
    EXPECT_EQ(circle.ag_list()->count(), 2);

    // A connected walk from a view reaches the whole.
    {
        // The walker marks what it visited until it goes, so it goes before any erase.
        recorder walker(&graph_globals);
        first->all_connected(walker);
        EXPECT_EQ(walker.seen, (std::vector<KSV3_g_node*>{first, &circle}));
    }

    first->erase();
    EXPECT_EQ(circle.ag_list()->count(), 1);
    EXPECT_EQ(static_cast<KSV3_ag_node*>(circle.ag_list()->head())->held_node(), second);
    circle.remove_all_angular();
    EXPECT_EQ(second->angular_entry(), nullptr);
    second->erase(); // the original no longer holds it
    EXPECT_TRUE(circle.ag_list()->empty());
}

TEST_F(node_kinds, RadialViewFillsTheOriginalsSlotWhileItLives)
{
    KSV3_g_node& sphere = node_on(host.add_sphere({0, 0, 0}, 2), KSV3_GT_SPHERE);
    auto* radial = new KSV3_radial_g_node(&graph_globals, &sphere, &list);
    EXPECT_EQ(sphere.radial_node(), radial);
    EXPECT_DOUBLE_EQ(radial->geometry()->radius(), 2.0);
    radial->erase();
    EXPECT_EQ(sphere.radial_node(), nullptr);
}

TEST_F(node_kinds, MarkerStandsForNoGeometry)
{
    auto* marker = new KSV3_marker_g_node(&graph_globals, &list);
    EXPECT_TRUE(marker->no_geometry());
    EXPECT_EQ(marker->application_pointer(), nullptr);
    EXPECT_EQ(marker->total_dof(), 0);
}

} // namespace
