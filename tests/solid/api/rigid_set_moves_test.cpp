// Moving geometry between rigid sets and the p3 mode's world set, through
// the reference host.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/journal_lines.h"
#include "solid/api/handle_cast.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"
#include "tests/solid/api/partitioning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

KSV3_graph& graph_of(const host::solid_system& system)
{
    return *KSV3_idimension_system::graph_of(*system.get());
}

KSV3_g_node& geometry_of(g_node* handle)
{
    return *KSV3_geometry_node_of(handle)->gnode();
}

KSV3_set_g_node* set_of(g_node* handle)
{
    return KSV3_geometry_node_of(handle)->set_gnode();
}

// Two points joined by a distance, a third point on its own and a host set.
struct set_model {
    set_model()
    {
        for (double z : {0.0, 10.0, 20.0})
            points.push_back(system.add(host.add_point({0.0, 0.0, z})));
        distance = system.add(host.add_dimension(KSV3_DISTANCE, 10.0), points[0], points[1]);
        set = system.add(host.add_set());
    }

    host::solid_host host;
    host::solid_system system{host};
    std::vector<g_node*> points;
    d_node* distance = nullptr;
    g_node* set = nullptr;
};

} // namespace

// A geometry goes into a set, stays when sent where it is, leaves it with a
// null target; sets, null nodes and targets that are not sets are refused.
TEST(rigid_set_moves, MoveIntoStayAndLeave)
{
    set_model m;
    KSV3_dimension_system* s = m.system.get();
    KSV3_g_node& point = geometry_of(m.points[2]);
    EXPECT_EQ(KSV3_move_to_set(s, m.points[2], m.set), 1);
    EXPECT_EQ(point.original_set(), set_of(m.set));
    ASSERT_EQ(set_of(m.set)->members().size(), 1u);
    EXPECT_EQ(KSV3_move_to_set(s, m.points[2], m.set), 1);
    EXPECT_EQ(set_of(m.set)->members().size(), 1u);
    EXPECT_EQ(KSV3_move_to_set(s, m.set, nullptr), 0);
    EXPECT_EQ(KSV3_move_to_set(s, nullptr, m.set), 0);
    EXPECT_EQ(KSV3_move_to_set(s, m.points[0], m.points[1]), 0);
    EXPECT_EQ(geometry_of(m.points[0]).original_set(), nullptr);
    EXPECT_EQ(KSV3_move_to_set(s, m.points[2], nullptr), 1);
    EXPECT_EQ(point.original_set(), nullptr);
    EXPECT_EQ(point.si_node(true), nullptr);
    EXPECT_TRUE(set_of(m.set)->members().empty());
    EXPECT_TRUE(set_of(m.set)->si_list().empty());
}

// Moving a member from one set to another leaves the first without it.
TEST(rigid_set_moves, MoveBetweenSets)
{
    set_model m;
    KSV3_dimension_system* s = m.system.get();
    g_node* second = m.system.add(m.host.add_set());
    ASSERT_EQ(KSV3_move_to_set(s, m.points[0], m.set), 1);
    ASSERT_EQ(KSV3_move_to_set(s, m.points[0], second), 1);
    EXPECT_EQ(geometry_of(m.points[0]).original_set(), set_of(second));
    EXPECT_TRUE(set_of(m.set)->members().empty());
    EXPECT_EQ(set_of(second)->members().size(), 1u);
}

// With the p3 mode on, a partitioned graph collapses into one partition and
// every free geometry joins the fixed world set; switching it off lets them
// go and removes the world set. Both calls journal the flag as a boolean.
TEST(rigid_set_moves, P3ModeWorldSet)
{
    journal_path path("p3_mode", "sets_");
    set_model m;
    KSV3_dimension_system* s = m.system.get();
    ASSERT_EQ(KSV3_journal2(s, path.name().c_str()), 1);
    ASSERT_EQ(KSV3_move_to_set(s, m.points[2], m.set), 1);
    ASSERT_LE(partition_every_component(m.system), KSV3_SET_OPT_OK_NO_CHANGE);
    KSV3_evaluate(s, KSV3_EVALUATE_STANDARD);
    // The world set's coming and going leaves the evaluated answer as it was.
    const KSV3_d_node_status solved_before = KSV3_status_d(s, m.distance);
    KSV3_graph& graph = graph_of(m.system);
    ASSERT_GE(graph.n_partitions(), 2);

    KSV3_set_p3_mode(s, 1);
    EXPECT_EQ(graph.n_partitions(), 1);
    KSV3_set_g_node* world = graph.world_set();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->fixed());
    EXPECT_EQ(geometry_of(m.points[0]).original_set(), world);
    EXPECT_EQ(geometry_of(m.points[1]).original_set(), world);
    EXPECT_EQ(geometry_of(m.points[2]).original_set(), set_of(m.set));
    // A null target in p3 mode is the world set.
    EXPECT_EQ(KSV3_move_to_set(s, m.points[2], nullptr), 1);
    EXPECT_EQ(geometry_of(m.points[2]).original_set(), world);
    // Asking again keeps the one world set.
    KSV3_set_p3_mode(s, 1);
    EXPECT_EQ(graph.world_set(), world);

    KSV3_set_p3_mode(s, 0);
    EXPECT_EQ(graph.world_set(), nullptr);
    for (g_node* point : m.points)
        EXPECT_EQ(geometry_of(point).original_set(), nullptr);
    KSV3_evaluate(s, KSV3_EVALUATE_STANDARD);
    EXPECT_EQ(KSV3_status_d(s, m.distance), solved_before);

    KSV3_journal2(s, path.name().c_str());
    const std::vector<std::string> on = lines_with(path.path(), "-> KSV3_set_p3_mode ( TRUE )");
    const std::vector<std::string> off = lines_with(path.path(), "-> KSV3_set_p3_mode ( FALSE )");
    EXPECT_EQ(on.size(), 4u);
    EXPECT_EQ(off.size(), 2u);
}

// Erasing the whole model in p3 mode forgets the world set with the nodes.
TEST(rigid_set_moves, EraseAllDropsTheWorldSet)
{
    set_model m;
    KSV3_set_p3_mode(m.system.get(), 1);
    ASSERT_NE(graph_of(m.system).world_set(), nullptr);
    KSV3_erase_all(m.system.get());
    EXPECT_EQ(graph_of(m.system).world_set(), nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 0);
}

// The plain debug transmit writes the named file, and answers 0 for a file
// it cannot open.
TEST(rigid_set_moves, PlainDebugTransmit)
{
    journal_path path("debug", "xmit_");
    set_model m;
    EXPECT_EQ(KSV3_debug_xmit(m.system.get(), path.name().c_str(), 0), 1);
    EXPECT_FALSE(lines_of(path.path()).empty());
    EXPECT_EQ(KSV3_debug_xmit(m.system.get(), "/nonexistent-directory/x.xmt", 0), 0);
}
