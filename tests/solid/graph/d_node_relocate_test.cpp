// Moving an end of a dimension node onto another geometry node.

#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/node_status.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <array>

namespace {

struct relocate : graph_test::d_node_host_fixture {
    KSV3_g_node* point(std::array<double, 3> p) { return node(host.add_point(p), KSV3_GT_POINT); }
};

TEST_F(relocate, SolverNodeMovesItsOwnBond)
{
    KSV3_g_node* a = point({0, 0, 0});
    KSV3_g_node* o = point({1, 0, 0});
    KSV3_g_node* to = point({2, 0, 0});
    auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), a, o, &dimensions);
    EXPECT_EQ(d->relocate_bond_end(o, to), d);
    EXPECT_EQ(d->gact(), a);
    EXPECT_EQ(d->goth(), to);
    EXPECT_EQ(d->gorig_o(), to);
}

TEST_F(relocate, HostNodeIsDuplicatedAndPruned)
{
    KSV3_g_node* a = point({0, 0, 0});
    KSV3_g_node* o = point({1, 0, 0});
    KSV3_g_node* to = point({2, 0, 0});
    host::solid_dimension* h = host.add_dimension(KSV3_DISTANCE, 1.0);
    auto* d = new KSV3_d_node(&graph_globals, a, o, &dimensions, DISTANCE);
    auto* data = new KSV3_cached_dimension_data(&graph_globals, h, DISTANCE, &frustum);
    d->set_dimension_data(KSV3_dimension_data_ptr(data));
    data->initialise();

    KSV3_d_node* moved = d->relocate_bond_end(o, to);
    ASSERT_NE(moved, d);
    EXPECT_EQ(moved->gact(), a);
    EXPECT_EQ(moved->goth(), to);
    EXPECT_TRUE(d->pruned());
    EXPECT_TRUE(d->lnk_pruned_duplicate());
    EXPECT_EQ(d->status(), KSV3_NS_RESOLVED);
    EXPECT_FALSE(moved->pruned());
}

} // namespace
