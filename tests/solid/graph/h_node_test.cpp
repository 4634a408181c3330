#include "solid/graph/h_node.h"

#include "graph_test_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct h_node_fixture : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
    KSV3_g_node* hub = line();

    ~h_node_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_g_node* line()
    {
        auto* n = new KSV3_g_node(&globals, &geometry);
        n->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, 1, nullptr));
        return n;
    }
    // A dimension from the hub to a fresh line; its link on the hub.
    KSV3_h_node* bond() { return (new KSV3_d_node(&globals, hub, line(), &dimensions, DISTANCE))->end_a(); }

    // The hub's main list in order.
    std::vector<KSV3_h_node*> main_list() const
    {
        std::vector<KSV3_h_node*> out;
        for (KSV3_node_iter it(hub->h_list()); it.cur() != nullptr; it.next())
            out.push_back(static_cast<KSV3_h_node*>(it.cur()));
        return out;
    }
    std::vector<KSV3_h_node*> active_walk() const
    {
        std::vector<KSV3_h_node*> out;
        for (KSV3_active_h_node_iter it(hub->h_list()); it.cur() != nullptr; it.next()) {
            EXPECT_TRUE(it.check());
            out.push_back(it.cur());
        }
        return out;
    }
};

TEST_F(h_node_fixture, StateChangesKeepTheMainListInStateOrder)
{
    KSV3_h_node* a = bond();
    KSV3_h_node* b = bond();
    KSV3_h_node* c = bond();
    KSV3_h_node* d = bond();
    using v = std::vector<KSV3_h_node*>;
    EXPECT_EQ(main_list(), (v{a, b, c, d}));
    EXPECT_EQ(active_walk(), (v{a, b, c, d}));

    a->passify();
    EXPECT_EQ(main_list(), (v{b, c, d, a}));
    c->make_redundant();
    EXPECT_EQ(main_list(), (v{b, d, c, a}));
    EXPECT_EQ(active_walk(), (v{b, d}));
    // A new link joins the active links, ahead of redundant and passive ones.
    KSV3_h_node* e = bond();
    EXPECT_EQ(main_list(), (v{b, d, e, c, a}));
    a->activate();
    EXPECT_EQ(main_list(), (v{b, d, e, a, c}));
    c->activate();
    EXPECT_EQ(active_walk(), (v{b, d, e, a, c}));

    // Everything passive: nothing active to walk.
    for (KSV3_h_node* link : v{b, d, e, a, c})
        link->passify();
    EXPECT_EQ(active_walk(), v{});
    EXPECT_EQ(hub->n_active(), 0);
    // Activating one link of an all-passive list puts it at the front.
    e->activate();
    EXPECT_EQ(main_list().front(), e);
    EXPECT_EQ(active_walk(), (v{e}));
}

TEST_F(h_node_fixture, StateChangesApplyOnlyFromTheirStates)
{
    KSV3_h_node* a = bond();
    KSV3_h_node* b = bond();
    struct step {
        void (KSV3_h_node::*change)();
        KSV3_h_node::link_state expected;
    };
    // From passive: make_redundant and restore change nothing.
    a->passify();
    for (const step& s : {step{&KSV3_h_node::make_redundant, KSV3_h_node::passive},
                          step{&KSV3_h_node::restore_to_graph, KSV3_h_node::passive},
                          step{&KSV3_h_node::make_non_dormant, KSV3_h_node::passive},
                          step{&KSV3_h_node::remove_from_graph, KSV3_h_node::removed},
                          step{&KSV3_h_node::remove_from_graph, KSV3_h_node::removed},
                          step{&KSV3_h_node::make_redundant, KSV3_h_node::removed},
                          step{&KSV3_h_node::activate, KSV3_h_node::removed},
                          step{&KSV3_h_node::restore_to_graph, KSV3_h_node::active},
                          step{&KSV3_h_node::restore_to_graph, KSV3_h_node::active},
                          step{&KSV3_h_node::make_dormant, KSV3_h_node::dormant},
                          step{&KSV3_h_node::activate, KSV3_h_node::dormant},
                          step{&KSV3_h_node::make_non_dormant, KSV3_h_node::active}}) {
        (a->*s.change)();
        EXPECT_EQ(a->state(), s.expected);
    }
    EXPECT_EQ(main_list(), (std::vector<KSV3_h_node*>{b, a}));
}

TEST_F(h_node_fixture, PrunedAndDormantLinksLeaveTheMainList)
{
    KSV3_h_node* a = bond();
    KSV3_h_node* b = bond();
    a->remove_from_graph();
    EXPECT_EQ(a->owner(), hub->pruned_h_list());
    EXPECT_EQ(hub->h_list()->count(), 1);
    b->make_dormant();
    EXPECT_EQ(b->owner(), hub->dormant_h_list());
    EXPECT_TRUE(hub->h_list()->empty());
    a->restore_to_graph();
    b->make_non_dormant();
    EXPECT_TRUE(hub->pruned_h_list()->empty());
    EXPECT_TRUE(hub->dormant_h_list()->empty());
    EXPECT_EQ(main_list(), (std::vector<KSV3_h_node*>{a, b}));
}

TEST_F(h_node_fixture, ErasingALinkClearsItsPartner)
{
    KSV3_h_node* a = bond();
    KSV3_basic_g_node* far = a->other()->geometry_node();
    a->other()->erase();
    EXPECT_EQ(a->other(), nullptr);
    EXPECT_TRUE(far->h_list()->empty());
    // The dimension's own erasure still takes its remaining link.
    a->d_node()->erase();
    EXPECT_TRUE(hub->h_list()->empty());
}

TEST_F(h_node_fixture, ReassignKeepsTheStateAndRemembersTheEnds)
{
    KSV3_h_node* a = bond();
    a->passify();
    KSV3_g_node* elsewhere = line();
    KSV3_h_node* there = (new KSV3_d_node(&globals, elsewhere, line(), &dimensions, DISTANCE))->end_a();
    a->reassign(elsewhere);
    EXPECT_EQ(a->geometry_node(), elsewhere);
    EXPECT_EQ(a->gnode(), elsewhere);
    EXPECT_EQ(a->geometry_node_before_reassign(), hub);
    EXPECT_EQ(a->original_geometry_node(), hub);
    EXPECT_EQ(a->original_application_basic_gnode(), hub);
    EXPECT_TRUE(a->moved());
    EXPECT_EQ(a->state(), KSV3_h_node::passive);
    // Passive links stay behind the active one on their new end.
    EXPECT_EQ(elsewhere->h_list()->head(), there);
    EXPECT_TRUE(hub->h_list()->empty());
}

TEST_F(h_node_fixture, EffectiveFixingNamesTheDirectionOnBothEnds)
{
    KSV3_h_node* a = bond();
    KSV3_h_node* o = a->other();
    EXPECT_FALSE(a->effective_fixed_directed());
    a->set_effective_fixed_active();
    EXPECT_TRUE(a->effective_fixed_active_passive());
    EXPECT_FALSE(o->effective_fixed_active_passive());
    EXPECT_TRUE(o->effective_fixed_directed());
    o->set_effective_fixed_redundant();
    EXPECT_TRUE(a->effective_fixed_redundant());
    EXPECT_FALSE(a->effective_fixed_active_passive());
    a->initialise();
    EXPECT_FALSE(a->effective_fixed_directed());
    EXPECT_TRUE(o->effective_fixed_redundant());
}

TEST_F(h_node_fixture, ErasingTheGeometryErasesDimensionsOnEveryList)
{
    KSV3_h_node* a = bond();
    KSV3_h_node* b = bond();
    KSV3_h_node* c = bond();
    KSV3_basic_g_node* pruned_partner = a->other()->geometry_node();
    a->d_node()->prune(KSV3_NS_UNSET);
    b->d_node()->make_dormant();
    c->d_node()->make_passive();
    EXPECT_EQ(dimensions.count() + partition.dormant_d_list()->count(), 3);
    hub->erase();
    hub = nullptr;
    EXPECT_EQ(dimensions.count() + partition.dormant_d_list()->count(), 0);
    EXPECT_TRUE(pruned_partner->h_list()->empty());
    EXPECT_TRUE(pruned_partner->pruned_h_list() == nullptr || pruned_partner->pruned_h_list()->empty());
}

} // namespace
