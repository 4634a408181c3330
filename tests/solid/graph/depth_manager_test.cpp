#include "solid/graph/depth_manager.h"

#include "graph_test_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

// Geometry nodes in a partition that numbers its graphs, each given a graph
// number and a depth from root.
struct depth_fixture : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_g_node_list list{"unknown_list", &partition};
    KSV3_depth_manager manager;

    depth_fixture() { partition.set_graph_partitions_are_numbered(true); }
    ~depth_fixture() override { list.erase_list_members(); }
    KSV3_basic_g_node* node(std::int32_t graph, std::int32_t depth)
    {
        auto* n = new KSV3_basic_g_node(&globals, &list);
        n->initialise_graph_num(graph, true);
        n->set_depth_from_root(depth);
        return n;
    }
};

TEST_F(depth_fixture, NoDepthLeavesTheManagerInactive)
{
    KSV3_basic_g_node* n = node(1, 0);
    node(2, -1);
    manager.initialise(list);
    EXPECT_FALSE(manager.active());
    EXPECT_EQ(manager.n_graphs(), 0);
    EXPECT_TRUE(manager.ignore_depth(*n)) << "graph 1 is out of range";
    manager.add_depth(1, 1);
    EXPECT_FALSE(manager.remove_depth(1, 1));
}

TEST_F(depth_fixture, FirstEmptyDepthIsFoundPerGraph)
{
    // Graph 1: depths 1, 2, 4 (3 empty). Graph 2: depths 1..4 with 5 the largest depth
    // overall, so graph 2 keeps 5 (no empty depth below it).
    for (std::int32_t d : {1, 2, 4})
        node(1, d);
    for (std::int32_t d : {1, 2, 3, 4, 5})
        node(2, d);
    manager.initialise(list);
    ASSERT_TRUE(manager.active());
    EXPECT_EQ(manager.n_graphs(), 2);
    EXPECT_EQ(manager.max_depth(), 5);
    EXPECT_EQ(manager.first_empty_depth(1), 3);
    EXPECT_EQ(manager.first_empty_depth(2), 5);
    EXPECT_TRUE(manager.ignore_depth(*node(1, 4)));
    EXPECT_FALSE(manager.ignore_depth(*node(1, 3)));
}

TEST_F(depth_fixture, RemovingTheOnlyNodeAtADepthMovesTheMarkDown)
{
    for (std::int32_t d : {1, 2, 3, 4, 5})
        node(1, d);
    manager.initialise(list);
    EXPECT_EQ(manager.first_empty_depth(1), 5);
    EXPECT_TRUE(manager.remove_depth(3, 1));
    EXPECT_EQ(manager.first_empty_depth(1), 3);
    EXPECT_TRUE(manager.ignore_depth(*node(1, 4)));
    // A deeper removal does not raise it again.
    EXPECT_FALSE(manager.remove_depth(4, 1));
    EXPECT_EQ(manager.first_empty_depth(1), 3);
    // Depth 1 never becomes the first empty depth.
    EXPECT_FALSE(manager.remove_depth(1, 1));
    EXPECT_EQ(manager.first_empty_depth(1), 3);
    // Out of range is ignored.
    EXPECT_FALSE(manager.remove_depth(9, 1));
    EXPECT_FALSE(manager.remove_depth(2, 4));
}

TEST_F(depth_fixture, CountsAddUpBeforeADepthEmpties)
{
    for (std::int32_t d : {1, 2, 2, 3})
        node(1, d);
    manager.initialise(list);
    manager.add_depth(2, 1);
    KSV3_depth_stack twice;
    twice.push(2);
    twice.push(2);
    EXPECT_FALSE(manager.remove_depth(twice, 1)) << "one of three left";
    EXPECT_TRUE(manager.remove_depth(2, 1));
    EXPECT_EQ(manager.first_empty_depth(1), 2);
    manager.reset();
    EXPECT_FALSE(manager.active());
}

} // namespace
