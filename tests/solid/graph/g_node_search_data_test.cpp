#include "bonded_g_node_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node_search_data.h"
#include "solid/graph/h_node.h"
#include "solid/preprocess/set_search.h"

namespace {

using search_data = graph_test::bonded_g_node_fixture;

TEST_F(search_data, OneOtherFixedNodeThroughActiveLinksAndSets)
{
    KSV3_g_node& start = node(KSV3_GT_POINT);
    KSV3_g_node& middle = node(KSV3_GT_POINT);
    KSV3_g_node& far = node(KSV3_GT_POINT);
    start.fix();
    far.fix();
    bond(start, middle, DISTANCE);
    bond(middle, far, DISTANCE);
    {
        KSV3_set_search search(&globals);
        KSV3_find_one_fixed_data data(&start);
        EXPECT_TRUE(search.search(&start, data));
        EXPECT_TRUE(data.found());
        EXPECT_EQ(data.result(), &far);
    }
    // A passive link is not crossed.
    KSV3_g_node& passive_end = node(KSV3_GT_POINT);
    passive_end.fix();
    bond(middle, passive_end, DISTANCE)->end_a()->passify();
    // A fixed member of middle's set is reached through the set.
    auto* set = new KSV3_set_g_node(&globals, &list);
    KSV3_g_node& member = node(KSV3_GT_LINE);
    set->add_member(&middle);
    set->add_member(&member);
    {
        KSV3_set_search search(&globals);
        KSV3_find_one_fixed_data data(&start);
        EXPECT_FALSE(search.search(&start, data)) << "the set leads back to middle";
        EXPECT_EQ(data.result(), &far);
        EXPECT_FALSE(data.ambiguous());
    }
    member.fix();
    KSV3_find_one_fixed_data data(&start);
    {
        KSV3_set_search search(&globals);
        search.search(&start, data);
        EXPECT_TRUE(data.ambiguous());
        EXPECT_EQ(data.result(), nullptr);
        EXPECT_TRUE(search.visited(&start));
    }
    // The marks are gone once the search is.
    KSV3_set_search fresh(&globals);
    EXPECT_FALSE(fresh.visited(&start));
}

TEST_F(search_data, ReachedThroughSameCentreBondsOnly)
{
    KSV3_g_node& a = node(KSV3_GT_CIRCLE);
    KSV3_g_node& b = node(KSV3_GT_CIRCLE);
    KSV3_g_node& c = node(KSV3_GT_CIRCLE);
    KSV3_g_node& d = node(KSV3_GT_CIRCLE);
    concentric(a, b);
    concentric(b, c);
    bond(c, d, DISTANCE);
    {
        KSV3_search search(&globals);
        KSV3_identical_connected_data to_c(&c);
        EXPECT_TRUE(search.search(&a, to_c));
        EXPECT_TRUE(to_c.found());
    }
    {
        KSV3_search search(&globals);
        KSV3_identical_connected_data to_d(&d);
        search.search(&a, to_d);
        EXPECT_FALSE(to_d.found());
    }
    // A cycle reaches a node twice.
    concentric(c, a);
    KSV3_search search(&globals);
    KSV3_identical_connected_data none(nullptr);
    EXPECT_FALSE(search.search(&a, none));
}

} // namespace
