// Which geometry node carries a dimension end's help point, walks from the
// ends, and the joint state of the two ends.

#include "d_node_test_fixture.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/all_connected_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct end_lookups : graph_test::d_node_fixture {
    KSV3_g_node* point()
    {
        auto* n = new KSV3_g_node(&globals, &geometry);
        n->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_POINT, nullptr));
        return n;
    }
};

TEST_F(end_lookups, HelpPointStaysOnTheOriginalUnlessTheNewNodeStandsForIt)
{
    // Two points at the origin; end a is moved from the first to the second.
    KSV3_g_node* original = point();
    KSV3_g_node* current = point();
    KSV3_g_node* far = point();
    KSV3_d_node* node = d(original, far);
    node->end_a()->reassign(current);
    ASSERT_EQ(node->gact(), current);
    ASSERT_EQ(node->gorig_a(), original);

    // Unrelated nodes: the help point stays where it was given.
    EXPECT_EQ(node->gact_hp(), original);
    // One centre class and coincident centres: the new node carries it.
    original->geometry()->set_centre_class(4);
    current->geometry()->set_centre_class(4);
    EXPECT_EQ(node->gact_hp(), current);
    // Coincident centres in different classes do not count.
    current->geometry()->set_centre_class(5);
    EXPECT_EQ(node->gact_hp(), original);
    // A super-set copy of the original stands for it.
    KSV3_g_node* copy = original->create_superset_copy();
    node->end_a()->reassign(copy);
    EXPECT_EQ(node->gact_hp(), copy);

    // An end that never moved carries its own help point.
    EXPECT_EQ(node->goth_hp(), far);
    // Without parameter nodes the alignment ends are the ends.
    EXPECT_EQ(node->galact(), copy);
    EXPECT_EQ(node->galoth(), far);
}

TEST_F(end_lookups, AllEndsExternalAsksTheOriginalEnds)
{
    const struct {
        const char* what;
        bool a_system, o_system;
        dimension_type type;
        bool expected;
    } rows[] = {
        {"host ends", false, false, DISTANCE, true},
        {"solver end a", true, false, DISTANCE, false},
        {"solver end o", false, true, DISTANCE, false},
        {"solver end o of a dependence", false, true, DEPENDENCE, true},
        {"solver end a of a dependence", true, false, DEPENDENCE, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_g_node* a = point();
        KSV3_g_node* o = point();
        a->set_system(r.a_system);
        o->set_system(r.o_system);
        EXPECT_EQ(d(a, o, r.type)->all_ends_external(), r.expected);
    }
}

TEST_F(end_lookups, EffectivelyActiveNeedsActiveEndsOrAReason)
{
    enum reason { none, info, fixed };
    const struct {
        const char* what;
        bool redundant, passive;
        reason why;
        bool expected;
    } rows[] = {
        {"both active", false, false, none, true},
        {"redundant", true, false, none, false},
        {"redundant, info", true, false, info, true},
        {"redundant, between fixed", true, false, fixed, true},
        {"passive, info", false, true, info, false},
        {"passive, between fixed", false, true, fixed, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_g_node* a = point();
        KSV3_g_node* o = point();
        KSV3_d_node* node = d(a, o);
        if (r.redundant)
            node->end_o()->make_redundant();
        if (r.passive)
            node->end_o()->passify();
        if (r.why == info)
            node->make_info();
        if (r.why == fixed) {
            a->set_fixed_status(KSV3_FT_HOST_FIXED);
            o->set_fixed_status(KSV3_FT_HOST_FIXED);
        }
        EXPECT_EQ(node->effectively_active(), r.expected);
    }
}

// Records what it reaches and follows no bond.
struct stay_put : KSV3_all_connected_data {
    using KSV3_all_connected_data::KSV3_all_connected_data;
    bool follow_bond(const KSV3_h_node*) override { return false; }
    void visit(KSV3_g_node& node) override { reached.push_back(&node); }
    std::vector<KSV3_g_node*> reached;
};

TEST_F(end_lookups, AllConnectedWalksFromBothEnds)
{
    KSV3_g_node* a = point();
    KSV3_g_node* o = point();
    KSV3_g_node* beyond = point();
    KSV3_d_node* node = d(a, o);
    d(o, beyond);

    stay_put walker(&globals);
    node->all_connected(walker);
    EXPECT_EQ(walker.reached, (std::vector<KSV3_g_node*>{a, o}));
}

} // namespace
