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

// The code a node's supports give, spread to what is connected to it: a
// partition still to do its jiggled compute defers the decision unless
// asked; a jiggled copy computed to grade 5 tells another reason, once two
// supports exist and nothing is dragged; two supports on one far end that
// nothing measured leave the reason unknown.
TEST_F(consistency, NotConsistentCodeFromTheSupports)
{
    struct support_case {
        const char* what;
        bool jiggled_compute, flag, grade_5, dragging;
        int supports;
        KSV3_node_status expected;
    };
    const support_case cases[] = {
        {"deferred to the jiggled compute", true, false, false, false, 1, KSV3_NS_NOT_CONSISTENT_BOUND},
        {"asked during the jiggled compute", true, true, false, false, 1, KSV3_NS_NOT_CONSISTENT_DIMENSIONS},
        {"two supports, coarse jiggled copy", false, false, true, false, 2, KSV3_NS_NOT_CONSISTENT_OTHER},
        {"one support has no pair", false, false, true, false, 1, KSV3_NS_NOT_CONSISTENT_DIMENSIONS},
        {"dragging", false, false, true, true, 2, KSV3_NS_NOT_CONSISTENT_UNKNOWN},
        {"fine jiggled copy", false, false, false, false, 2, KSV3_NS_NOT_CONSISTENT_UNKNOWN},
    };
    for (const support_case& c : cases) {
        SCOPED_TRACE(c.what);
        partition.set_do_jiggled_compute(c.jiggled_compute);
        partition.set_evaluation_type(c.dragging ? KSV3_EVAL_DRAG : KSV3_EVAL_FULL);
        KSV3_g_node& line = node(KSV3_GT_LINE);
        KSV3_g_node& far = node(KSV3_GT_PLANE);
        KSV3_g_node& apart = node(KSV3_GT_PLANE);
        for (int i = 0; i < c.supports; ++i)
            bond(line, far);
        globals.set_apply_transforms(KSV3_AT_STATUS_3);
        line.set_compute_accuracy(c.grade_5 ? 5 : 2);
        globals.set_apply_transforms(KSV3_AT_STATUS_1);
        for (KSV3_g_node* g : {&line, &far, &apart})
            g->set_status(KSV3_NS_RESOLVED);

        line.not_consistent(c.flag);
        EXPECT_EQ(line.status(), c.expected);
        EXPECT_EQ(far.status(), c.expected);
        EXPECT_EQ(apart.status(), KSV3_NS_RESOLVED);
    }
    partition.set_do_jiggled_compute(false);
    partition.set_evaluation_type(KSV3_EVAL_FULL);
}

// A deferred inconsistency is decided once the jiggled compute is done;
// any other status is left alone.
TEST_F(consistency, DeferredInconsistencyIsDecidedLater)
{
    KSV3_g_node& line = node(KSV3_GT_LINE);
    KSV3_g_node& far = node(KSV3_GT_PLANE);
    bond(line, far);
    partition.set_do_jiggled_compute(true);
    line.set_status(KSV3_NS_RESOLVED);
    line.update_not_consistent(false);
    EXPECT_EQ(line.status(), KSV3_NS_RESOLVED);

    line.not_consistent(false);
    ASSERT_EQ(line.status(), KSV3_NS_NOT_CONSISTENT_BOUND);
    partition.set_do_jiggled_compute(false);
    line.update_not_consistent(true);
    EXPECT_EQ(line.status(), KSV3_NS_NOT_CONSISTENT_DIMENSIONS);
    EXPECT_EQ(far.status(), KSV3_NS_NOT_CONSISTENT_DIMENSIONS);
}

// A node alone still takes the code, with nothing to spread to.
TEST_F(consistency, LoneNodeTakesTheCode)
{
    KSV3_g_node& lone = node(KSV3_GT_POINT);
    KSV3_g_node& other = node(KSV3_GT_POINT);
    other.set_status(KSV3_NS_RESOLVED);
    lone.not_consistent(true);
    EXPECT_EQ(lone.status(), KSV3_NS_NOT_CONSISTENT_DIMENSIONS);
    EXPECT_EQ(other.status(), KSV3_NS_RESOLVED);
}

} // namespace
