#include "solid/api/graph_scope.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/vkt_callbacks.h"

#include <gtest/gtest.h>

namespace {

using getter = bool (KSV3_ksv3_graph_globals::*)() const noexcept;
using setter = void (KSV3_ksv3_graph_globals::*)(bool) noexcept;

struct switch_case {
    const char* name;
    getter get;
    setter set;
    bool initial;
};

// Every switch with the value a new graph starts with.
const switch_case switches[] = {
    {"backdoor", &KSV3_ksv3_graph_globals::backdoor_enabled, &KSV3_ksv3_graph_globals::set_backdoor_enabled, true},
    {"allow_splitting", &KSV3_ksv3_graph_globals::allow_splitting, &KSV3_ksv3_graph_globals::set_allow_splitting, true},
    {"solving_for_lnk", &KSV3_ksv3_graph_globals::solving_for_lnk, &KSV3_ksv3_graph_globals::set_solving_for_lnk,
     false},
    {"allow_effectively_fixed", &KSV3_ksv3_graph_globals::allow_effectively_fixed,
     &KSV3_ksv3_graph_globals::set_allow_effectively_fixed, true},
    {"allow_numerics", &KSV3_ksv3_graph_globals::allow_numerics, &KSV3_ksv3_graph_globals::set_allow_numerics, true},
    {"order_d_nodes", &KSV3_ksv3_graph_globals::order_d_nodes, &KSV3_ksv3_graph_globals::set_order_d_nodes, true},
    {"order_g_nodes", &KSV3_ksv3_graph_globals::order_g_nodes, &KSV3_ksv3_graph_globals::set_order_g_nodes, true},
    {"order_h_nodes", &KSV3_ksv3_graph_globals::order_h_nodes, &KSV3_ksv3_graph_globals::set_order_h_nodes, true},
    {"order_p_nodes", &KSV3_ksv3_graph_globals::order_p_nodes, &KSV3_ksv3_graph_globals::set_order_p_nodes, true},
    {"order_si_nodes", &KSV3_ksv3_graph_globals::order_si_nodes, &KSV3_ksv3_graph_globals::set_order_si_nodes, true},
    {"allow_drag_nodes", &KSV3_ksv3_graph_globals::allow_drag_nodes, &KSV3_ksv3_graph_globals::set_allow_drag_nodes,
     true},
    {"splines_29", &KSV3_ksv3_graph_globals::splines_29, &KSV3_ksv3_graph_globals::set_splines_29, false},
    {"check_level_n_heap_order", &KSV3_ksv3_graph_globals::check_level_n_heap_order,
     &KSV3_ksv3_graph_globals::set_check_level_n_heap_order, false},
    {"correct_level_n_heap_order", &KSV3_ksv3_graph_globals::correct_level_n_heap_order,
     &KSV3_ksv3_graph_globals::set_correct_level_n_heap_order, false},
    {"correct_implied_set_geometries", &KSV3_ksv3_graph_globals::correct_implied_set_geometries,
     &KSV3_ksv3_graph_globals::set_correct_implied_set_geometries, false},
    {"sw_resolve_singular_subsystems", &KSV3_ksv3_graph_globals::sw_resolve_singular_subsystems,
     &KSV3_ksv3_graph_globals::set_sw_resolve_singular_subsystems, true},
    {"bd_resolve_singular_subsystems", &KSV3_ksv3_graph_globals::bd_resolve_singular_subsystems,
     &KSV3_ksv3_graph_globals::set_bd_resolve_singular_subsystems, true},
    {"imply_planar_angle_perpendiculars", &KSV3_ksv3_graph_globals::imply_planar_angle_perpendiculars,
     &KSV3_ksv3_graph_globals::set_imply_planar_angle_perpendiculars, false},
    {"solving_for_foa", &KSV3_ksv3_graph_globals::solving_for_foa, &KSV3_ksv3_graph_globals::set_solving_for_foa,
     false},
    {"configuring_or_autodefining_model", &KSV3_ksv3_graph_globals::configuring_or_autodefining_model,
     &KSV3_ksv3_graph_globals::set_configuring_or_autodefining_model, false},
};

TEST(Ksv3GraphGlobals, StartsWithDocumentedValues)
{
    const KSV3_ksv3_graph_globals g;
    for (const switch_case& c : switches)
        EXPECT_EQ((g.*c.get)(), c.initial) << c.name;
    EXPECT_FALSE(g.all_level_n_heap_checks_pass());
    EXPECT_EQ(g.find_resolutions_return(), 2);
    EXPECT_EQ(g.idim_sys(), nullptr);
    ASSERT_NE(g.vkt_callbacks(), nullptr);
    ASSERT_NE(g.lnk_callbacks(), nullptr);
    EXPECT_FALSE(g.vkt_callbacks()->vkt_avaliable());
    EXPECT_EQ(g.lnk_callbacks()->user_data, nullptr);
}

// Each setter moves its own switch and no other.
TEST(Ksv3GraphGlobals, EachSetterChangesOnlyItsSwitch)
{
    for (const switch_case& flipped : switches) {
        KSV3_ksv3_graph_globals g;
        (g.*flipped.set)(!flipped.initial);
        for (const switch_case& c : switches)
            EXPECT_EQ((g.*c.get)(), c.name == flipped.name ? !c.initial : c.initial)
                << "after setting " << flipped.name << ", " << c.name;
    }
}

void count_call(void* user_data)
{
    ++*static_cast<int*>(user_data);
}

// Tables are held by copy: the caller's table may change or go away after it is set,
// and copies of the globals never share a table.
TEST(Ksv3GraphGlobals, CallBackTablesAreOwnedCopies)
{
    int added = 0;
    KSV3_ksv3_graph_globals g;
    {
        KSV3_vkt_callbacks vkt;
        vkt.user_data = &added;
        vkt.add_g_fn = count_call;
        g.set_vkt_callbacks(vkt);
        KSV3_lnk_callbacks lnk;
        lnk.user_data = &added;
        lnk.initialise_fn = count_call;
        g.set_lnk_callbacks(lnk);
        vkt.add_g_fn = nullptr;
    }
    g.vkt_callbacks()->add_g();
    g.lnk_callbacks()->initialise();
    EXPECT_EQ(added, 2);

    g.set_allow_numerics(false);
    g.set_find_resolutions_return(4);
    const KSV3_ksv3_graph_globals copy(g);
    EXPECT_NE(copy.vkt_callbacks(), g.vkt_callbacks());
    EXPECT_NE(copy.lnk_callbacks(), g.lnk_callbacks());
    EXPECT_FALSE(copy.allow_numerics());
    EXPECT_EQ(copy.find_resolutions_return(), 4);
    g.vkt_callbacks()->user_data = nullptr;
    copy.vkt_callbacks()->add_g();
    EXPECT_EQ(added, 3);

    KSV3_ksv3_graph_globals assigned;
    assigned = copy;
    EXPECT_NE(assigned.vkt_callbacks(), copy.vkt_callbacks());
    EXPECT_FALSE(assigned.allow_numerics());
    assigned.vkt_callbacks()->add_g();
    EXPECT_EQ(added, 4);
}

} // namespace

namespace {

TEST(GraphScope, MarksForItsLifeAndRestoresTheOuterMark)
{
    KSV3_ksv3_graph_globals g;
    EXPECT_FALSE(g.scope_marker());
    {
        const KSV3_graph_scope outer(g);
        EXPECT_TRUE(g.scope_marker());
        {
            const KSV3_graph_scope inner(g);
            EXPECT_TRUE(g.scope_marker());
        }
        EXPECT_TRUE(g.scope_marker()); // the inner scope put back the outer mark
    }
    EXPECT_FALSE(g.scope_marker());
}

} // namespace
