// Erasing geometry and rigid sets through the reference host: quick erases
// keep the evaluated model, other erases start it again, and a set leaves
// its members in the model in no set.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct erase_model {
    host::solid_host host;
    host::solid_system system{host};
    g_node* a = system.add(host.add_point({0, 0, 0}));
    g_node* b = system.add(host.add_point({3, 4, 0}));
    g_node* lone = system.add(host.add_point({0, 0, 9}));

    KSV3_idimension_system& idim() const { return *KSV3_idimension_system::idim_sys_of(*system.get()); }
    KSV3_consbal_status balance() const
    {
        int freedoms = 0, difference = 0, rigid = 0;
        return KSV3_constraint_balance(system.get(), &freedoms, &difference, &rigid);
    }
};

KSV3_set_g_node& set_of(g_node* handle)
{
    return *KSV3_basic_of(handle)->set_gnode();
}

KSV3_g_node& geometry_of(g_node* handle)
{
    return *KSV3_basic_of(handle)->gnode();
}

} // namespace

// A geometry with nothing on it goes without starting the model again (its
// partition's constraints only are to be counted again); one that carries a
// dimension starts the model again.
TEST(erasing_nodes, QuickEraseKeepsTheEvaluation)
{
    erase_model m;
    m.system.add(m.host.add_dimension(KSV3_DISTANCE, 5.0), m.a, m.b);
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    ASSERT_FALSE(m.idim().initialised(false, false));
    KSV3_idimension_system::graph_of(*m.system.get())->unique_partition()->set_counted_constraints(2);
    ASSERT_EQ(m.balance(), KSV3_CONSBAL_COMPLETED);

    KSV3_erase_g(m.system.get(), m.lone);
    EXPECT_FALSE(m.idim().initialised(false, false));
    EXPECT_EQ(m.balance(), KSV3_CONSBAL_INCOMPLETE);
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 2);

    KSV3_erase_g(m.system.get(), m.a);
    EXPECT_TRUE(m.idim().initialised(false, false));
    EXPECT_EQ(KSV3_list_d_nodes(m.system.get(), 0, nullptr, nullptr), 0);
}

// A member of a set is not erased quickly when it is fixed, and the set
// forgets it either way.
TEST(erasing_nodes, ErasedMemberLeavesItsSet)
{
    erase_model m;
    g_node* set = m.system.add(m.host.add_set());
    ASSERT_NE(set, nullptr);
    for (g_node* member : {m.a, m.b})
        set_of(set).add_member(&geometry_of(member));
    KSV3_fix(m.system.get(), m.a);
    m.idim().unmark_as_initialised();
    KSV3_erase_g(m.system.get(), m.a);
    EXPECT_TRUE(m.idim().initialised(false, false)) << "a fixed member of a set";
    ASSERT_EQ(set_of(set).members().size(), 1u);
    EXPECT_EQ(set_of(set).members()[0], &geometry_of(m.b));
    EXPECT_EQ(set_of(set).si_list().count(), 1);
}

// Erasing a set whose members the host was told were fixed with it: each
// member is left in no set, and the host hears, newest member first, that
// it is no longer fixed.
TEST(erasing_nodes, ErasingASetFreesItsMembers)
{
    erase_model m;
    host::solid_geometry* host_set = m.host.add_set();
    g_node* set = m.system.add(host_set);
    ASSERT_NE(set, nullptr);
    g_node* members[] = {m.a, m.b, m.lone};
    for (g_node* member : members) {
        set_of(set).add_member(&geometry_of(member));
        geometry_of(member).set_output_status(KSV3_G_FIXED);
    }
    m.idim().unmark_as_initialised();
    m.host.clear_calls();
    KSV3_erase_g(m.system.get(), set);

    EXPECT_TRUE(m.idim().initialised(false, false)) << "a set with members";
    EXPECT_EQ(KSV3_list_g_nodes(m.system.get(), 0, nullptr, nullptr), 3);
    std::vector<const void*> told;
    for (const host::solid_call& call : m.host.calls())
        if (call.entry == "g_status")
            told.push_back(call.object);
    const std::vector<const void*> newest_first = {KSV3_basic_of(m.lone)->application_pointer(),
                                                   KSV3_basic_of(m.b)->application_pointer(),
                                                   KSV3_basic_of(m.a)->application_pointer()};
    EXPECT_EQ(told, newest_first);
    for (g_node* member : members) {
        EXPECT_EQ(geometry_of(member).set(), nullptr);
        EXPECT_EQ(geometry_of(member).si_node(true), nullptr);
        EXPECT_EQ(KSV3_status_g(m.system.get(), member), KSV3_G_UNKNOWN);
    }
}
