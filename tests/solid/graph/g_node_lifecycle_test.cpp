#include "g_node_host_fixture.h"
#include "g_node_test_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"

#include <vector>

namespace {

struct lifecycle : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    ~lifecycle() override { dimensions.erase_list_members(); }
    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b)
    {
        return new KSV3_d_node(&globals, &a, &b, &dimensions, DISTANCE);
    }
};

TEST_F(lifecycle, LinkListCheckFollowsStateOrder)
{
    KSV3_g_node& hub = node(KSV3_GT_POINT);
    EXPECT_TRUE(hub.check_h_list(false));
    KSV3_d_node* a = bond(hub, node(KSV3_GT_POINT));
    KSV3_d_node* b = bond(hub, node(KSV3_GT_POINT));
    bond(hub, node(KSV3_GT_POINT));
    EXPECT_TRUE(hub.check_h_list(false));
    a->end_a()->make_redundant();
    EXPECT_TRUE(hub.check_h_list(false));
    b->end_a()->passify();
    EXPECT_FALSE(hub.check_h_list(false)); // passive links only when allowed
    EXPECT_TRUE(hub.check_h_list(true));
    // A link put out of order by hand (active after passive) is caught.
    a->end_a()->move_to_tail();
    EXPECT_FALSE(hub.check_h_list(true));
}

TEST_F(lifecycle, CleanUpErasesOnlyTheSolversOwnNodes)
{
    KSV3_g_node& own = node(KSV3_GT_POINT);
    KSV3_g_node& host_made = node(KSV3_GT_POINT);
    bond(own, host_made);
    host_made.add_effectively_fixed_reason(&own);
    own.set_system(true);
    EXPECT_EQ(list.count(), 2);
    EXPECT_FALSE(own.clean_up());
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(dimensions.empty()); // its dimension went with it
    KSV3_g_node& child = node(KSV3_GT_POINT);
    child.init_split_g_node(host_made, false);
    host_made.add_child(&child);
    host_made.set_being_dragged(true);
    host_made.mark_pinned();
    EXPECT_TRUE(host_made.clean_up());
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(host_made.eff_list() == nullptr || host_made.eff_list()->empty());
    EXPECT_EQ(host_made.child(0), nullptr) << "the split children are dropped";
    EXPECT_FALSE(host_made.being_dragged());
    EXPECT_FALSE(host_made.being_pinned());
}

TEST_F(lifecycle, RestoringTheGraphMarksUnderDefined)
{
    KSV3_g_node& n = node(KSV3_GT_POINT);
    n.set_status(KSV3_NS_WELL_DEFINED);
    n.restore_graph();
    EXPECT_EQ(n.status(), KSV3_NS_UNDER_DEFINED);
}

using host_erasure = graph_test::g_node_host_fixture;

TEST_F(host_erasure, HostHearsOfErasedGeometryItAdded)
{
    static std::vector<void*> erased;
    erased.clear();
    table.erased_node = [](KSV3_node_type, void*, void* application) { erased.push_back(application); };
    frustum.set_functions(&table);
    host::solid_geometry* added = host.add_point({0, 0, 0});
    node_on(added, KSV3_GT_POINT).erase();
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0], added);
    // The solver's own node and a partition copy are not reported.
    KSV3_g_node& own = node_on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    own.set_system(true);
    own.erase();
    KSV3_g_node& original = node_on(host.add_point({2, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node& copy = node_on(host.add_point({2, 0, 0}), KSV3_GT_POINT);
    copy.set_partition_copy_of(&original);
    copy.erase();
    EXPECT_EQ(erased.size(), 1u);
}

} // namespace
