#include "solid/api/graph_link_nodes.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

namespace {

struct graph_links : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
    KSV3_graph_d_node_list graph;
    KSV3_basic_g_node* a = new KSV3_basic_g_node(&globals, &geometry);
    KSV3_basic_g_node* b = new KSV3_basic_g_node(&globals, &geometry);
    KSV3_basic_g_node* c = new KSV3_basic_g_node(&globals, &geometry);
    KSV3_d_node* ab = new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE);
    KSV3_d_node* bc = new KSV3_d_node(&globals, b, c, &dimensions, ANGLE);

    ~graph_links() override
    {
        graph.erase_list_members();
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    static std::int32_t links(const KSV3_basic_g_node* node)
    {
        return node->graph_h_list() != nullptr ? node->graph_h_list()->count() : 0;
    }
    // The geometry at the far end of a link.
    static KSV3_basic_g_node* across(const KSV3_graph_h_node* link)
    {
        return static_cast<KSV3_graph_h_node_list*>(link->partner()->owner())->geometry();
    }
};

TEST_F(graph_links, EachDimensionLinksItsTwoGeometries)
{
    EXPECT_EQ(a->graph_h_list(), nullptr);
    auto* first = new KSV3_graph_d_node(ab, &graph);
    auto* second = new KSV3_graph_d_node(bc, &graph);
    EXPECT_EQ(graph.count(), 2);
    EXPECT_EQ(links(a), 1);
    EXPECT_EQ(links(b), 2);
    EXPECT_EQ(links(c), 1);
    EXPECT_EQ(b->graph_h_list()->n_ap_active(), 2);
    EXPECT_EQ(b->graph_h_list()->geometry(), b);

    const KSV3_graph_h_node* link = first->first_link();
    EXPECT_EQ(link->h_node(), ab->end_a());
    EXPECT_EQ(link->partner()->h_node(), ab->end_o());
    EXPECT_EQ(link->partner()->partner(), link);
    EXPECT_EQ(link->graph_d_node(), first);
    EXPECT_EQ(link->partner()->graph_d_node(), first);
    EXPECT_EQ(link->d_node(), ab);
    EXPECT_EQ(first->d_node(), ab);
    EXPECT_EQ(ab->graph_node(), first);
    EXPECT_EQ(bc->graph_node(), second);

    // From a through both dimensions to c, never touching their own lists.
    KSV3_basic_g_node* at = across(static_cast<KSV3_graph_h_node*>(a->graph_h_list()->head()));
    EXPECT_EQ(at, b);
    const KSV3_graph_h_node* onward = nullptr;
    for (KSV3_node_iter it(b->graph_h_list()); it.cur() != nullptr; it.next())
        if (static_cast<KSV3_graph_h_node*>(it.cur())->d_node() != ab)
            onward = static_cast<KSV3_graph_h_node*>(it.cur());
    ASSERT_NE(onward, nullptr);
    EXPECT_EQ(across(onward), c);
}

TEST_F(graph_links, ErasingUnlinksBothEnds)
{
    auto* first = new KSV3_graph_d_node(ab, &graph);
    new KSV3_graph_d_node(bc, &graph);
    first->erase();
    EXPECT_EQ(ab->graph_node(), nullptr);
    EXPECT_EQ(links(a), 0);
    EXPECT_EQ(links(b), 1);
    EXPECT_EQ(b->graph_h_list()->n_ap_active(), 1);
    EXPECT_EQ(graph.count(), 1);

    // A dimension erased with a graph node takes the node and its links along.
    bc->erase();
    EXPECT_EQ(graph.count(), 0);
    EXPECT_EQ(links(b), 0);
    EXPECT_EQ(links(c), 0);
}

} // namespace
