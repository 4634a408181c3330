// The depth-first walk over bonds: cycles, refused geometry, stopping, and
// the active-bond variant, over geometry nodes joined by dimension nodes.

#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/preprocess/search.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <vector>

namespace {

// Records what it enters; refuses one node; stops once it entered `stop_at`.
struct recorder : KSV3_search_data {
    std::vector<KSV3_basic_g_node*> entered;
    const KSV3_basic_g_node* refused = nullptr;
    const KSV3_basic_g_node* stop_at = nullptr;
    bool accept_node(KSV3_basic_g_node& g) override
    {
        if (&g == refused)
            return false;
        entered.push_back(&g);
        return true;
    }
    bool accept_bond(const KSV3_h_node&) override { return true; }
    bool stop_search() override
    {
        for (const KSV3_basic_g_node* g : entered)
            if (g == stop_at)
                return true;
        return false;
    }
};

struct search_fixture : graph_test::d_node_host_fixture {
    KSV3_g_node* point(double x) { return node(host.add_point({x, 0, 0}), KSV3_GT_POINT); }
    KSV3_d_node* join(KSV3_g_node* a, KSV3_g_node* b)
    {
        return new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), a, b, &dimensions);
    }
};

TEST_F(search_fixture, ChainIsATreeAndTriangleACycle)
{
    KSV3_g_node* a = point(0);
    KSV3_g_node* b = point(1);
    KSV3_g_node* c = point(2);
    join(a, b);
    join(b, c);
    {
        KSV3_search search(&graph_globals);
        recorder data;
        EXPECT_TRUE(search.search(a, data));
        EXPECT_EQ(data.entered.size(), 3u);
    }
    join(c, a);
    KSV3_search search(&graph_globals);
    recorder data;
    EXPECT_FALSE(search.search(a, data));
    EXPECT_EQ(data.entered.size(), 3u);
    EXPECT_TRUE(search.visited(c));
    search.clear();
    EXPECT_FALSE(search.visited(c));
}

TEST_F(search_fixture, RefusedGeometryStaysUnmarkedAndStoppingEndsTheWalk)
{
    KSV3_g_node* a = point(0);
    KSV3_g_node* b = point(1);
    KSV3_g_node* c = point(2);
    join(a, b);
    join(b, c);
    join(c, a);
    KSV3_search search(&graph_globals);
    recorder refusing;
    refusing.refused = c;
    EXPECT_TRUE(search.search(a, refusing)) << "meeting a refused node again is no cycle";
    EXPECT_FALSE(search.visited(c));

    KSV3_search stopping(&graph_globals);
    recorder stopper;
    stopper.stop_at = a;
    EXPECT_TRUE(stopping.search(a, stopper));
    EXPECT_EQ(stopper.entered.size(), 1u) << "stopped at the start";
}

TEST_F(search_fixture, ActiveSearchSkipsBondsThatAreNotActive)
{
    KSV3_g_node* a = point(0);
    KSV3_g_node* b = point(1);
    KSV3_g_node* c = point(2);
    join(a, b);
    KSV3_d_node* passive = join(a, c);
    passive->make_passive();
    {
        KSV3_active_search active(&graph_globals);
        recorder data;
        EXPECT_TRUE(active.search(a, data));
        EXPECT_FALSE(active.visited(c));
        EXPECT_TRUE(active.visited(b));
    }
    KSV3_search all(&graph_globals);
    recorder data;
    all.search(a, data);
    EXPECT_TRUE(all.visited(c));
}

} // namespace
