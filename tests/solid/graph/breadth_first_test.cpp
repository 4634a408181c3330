// Walking the geometry nodes connected through dimensions, breadth first.

#include "graph_test_globals.h"
#include "solid/graph/all_connected_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Records the far ends of the bonds it follows, in order; finished once it
// has followed a bond to stop_at.
class recorder : public KSV3_all_connected_data {
public:
    using KSV3_all_connected_data::KSV3_all_connected_data;
    bool follow_bond(const KSV3_h_node* bond) override
    {
        KSV3_basic_g_node* far = bond->other()->geometry_node();
        reached.push_back(far);
        if (far == stop_at)
            done = true;
        return true;
    }
    bool follow_inside_sets() override { return inside_sets; }
    bool follow_third_end(const KSV3_d_node*) override { return third_ends; }
    bool finished() override { return done; }

    std::vector<KSV3_basic_g_node*> reached;
    KSV3_basic_g_node* stop_at = nullptr;
    bool inside_sets = false;
    bool third_ends = false;
    bool done = false;
};

struct walk_fixture : ::testing::Test {
    ~walk_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_g_node* g() { return new KSV3_g_node(&globals, &geometry); }
    KSV3_d_node* bond(KSV3_g_node* a, KSV3_g_node* b) { return new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE); }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
};

TEST_F(walk_fixture, EveryConnectedNodeIsVisitedOnceNearestFirst)
{
    // a - b - c - a (a cycle), c - d; e stands apart.
    KSV3_g_node *a = g(), *b = g(), *c = g(), *d = g(), *e = g();
    bond(a, b);
    bond(b, c);
    bond(c, a);
    bond(c, d);
    recorder visitor(&globals);
    a->breadth_first(visitor);
    for (KSV3_g_node* n : {a, b, c, d})
        EXPECT_TRUE(visitor.visited(n));
    EXPECT_FALSE(visitor.visited(e));
    // d is two bonds away: reached after both of a's neighbours.
    ASSERT_FALSE(visitor.reached.empty());
    const auto first_d = std::find(visitor.reached.begin(), visitor.reached.end(), d);
    const auto first_b = std::find(visitor.reached.begin(), visitor.reached.end(), b);
    EXPECT_LT(first_b, first_d);
    EXPECT_EQ(std::count(visitor.reached.begin(), visitor.reached.end(), d), 1);

    // The marks go with the visitor.
    recorder again(&globals);
    EXPECT_FALSE(again.visited(a));
    again.stop_at = b;
    a->breadth_first(again);
    EXPECT_FALSE(again.visited(d)); // stopped before the next level
}

TEST_F(walk_fixture, BondsInsideASetAndThirdEndsAreFollowedOnlyWhenAsked)
{
    KSV3_set_g_node* s = new KSV3_set_g_node(&globals, &geometry);
    KSV3_g_node *a = g(), *b = g(), *third = g();
    a->join_set(s);
    b->join_set(s);
    bond(a, b);
    KSV3_d_node* three = bond(a, g());
    three->create_h3_node(third);
    recorder plain(&globals);
    a->breadth_first(plain);
    EXPECT_FALSE(plain.visited(b));
    EXPECT_FALSE(plain.visited(third));
    recorder asking(&globals);
    asking.inside_sets = true;
    asking.third_ends = true;
    a->breadth_first(asking);
    EXPECT_TRUE(asking.visited(b));
    EXPECT_TRUE(asking.visited(third));
}

} // namespace
