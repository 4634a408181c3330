#include "g_node_test_fixture.h"
#include "solid/foundation/user_options.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"

namespace {

struct consistency : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    ~consistency() override { dimensions.erase_list_members(); }
    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b)
    {
        return new KSV3_d_node(&globals, &a, &b, &dimensions, DISTANCE);
    }
};

TEST_F(consistency, InconsistencyReachesEveryConnectedNodeOnce)
{
    // a - b - c in a cycle with a, and d apart.
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& c = node(KSV3_GT_POINT);
    KSV3_g_node& d = node(KSV3_GT_POINT);
    KSV3_d_node* ab = bond(a, b);
    bond(b, c);
    bond(c, a);
    KSV3_d_node* passive = bond(c, d);
    passive->make_passive(); // passive links connect too
    KSV3_g_node& e = node(KSV3_GT_POINT);
    for (KSV3_g_node* g : {&a, &b, &c, &d, &e})
        g->set_status(KSV3_NS_RESOLVED);

    KSV3_h_node_stack links;
    links.push(ab->end_o());
    KSV3_g_node::not_consistent_propagation(links, KSV3_NS_NOT_CONSISTENT_DIMENSIONS);
    for (KSV3_g_node* g : {&a, &b, &c, &d})
        EXPECT_EQ(g->status(), KSV3_NS_NOT_CONSISTENT_DIMENSIONS);
    EXPECT_EQ(e.status(), KSV3_NS_RESOLVED);
}

TEST_F(consistency, FailedAncestorWeakensDeeperNodesWhenAsked)
{
    KSV3_g_node& failed = node(KSV3_GT_POINT);
    KSV3_g_node& shallow = node(KSV3_GT_POINT);
    KSV3_g_node& deep = node(KSV3_GT_POINT);
    KSV3_g_node& finest = node(KSV3_GT_POINT);
    bond(failed, shallow);
    bond(failed, deep);
    bond(deep, finest);
    failed.set_depth(2);
    shallow.set_depth(1);
    deep.set_depth(3);
    finest.set_depth(4);
    for (KSV3_g_node* g : {&failed, &shallow, &deep})
        g->set_compute_accuracy(2);
    finest.set_compute_accuracy(1);

    failed.set_failed_ancestor(); // rigid-to-fixed off: nothing
    EXPECT_EQ(deep.compute_accuracy(), 2);

    globals.set_option(KSV3_OP_RIGID_TO_FIXED_ON);
    failed.set_failed_ancestor();
    EXPECT_EQ(failed.compute_accuracy(), 4);
    EXPECT_EQ(deep.compute_accuracy(), 4);
    EXPECT_EQ(shallow.compute_accuracy(), 2);
    EXPECT_EQ(finest.compute_accuracy(), 1);
}

} // namespace
