// Lists, statuses, host pointers, values and associations of equations,
// radii and variables through the public api.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/e_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Variables a = 3 and b = 5 of the host's and one of the solver's own;
// equations 2a + b and b of the host's and one of the solver's own; a
// radius on a circle.
struct model {
    host::solid_host host;
    host::solid_system system{host};
    g_node* circle = system.add(host.add_circle({0, 0, 0}, {0, 0, 1}, 2.0));
    KSV3_idimension_system& idim = *system.get()->implementation().solver_graph_globals().idim_sys();
    KSV3_partition& partition = *idim.graph()->partitions().front().get();
    int host_a = 0;
    int host_b = 0;
    KSV3_variable_g_node* a = variable(&host_a, 3.0);
    KSV3_variable_g_node* b = variable(&host_b, 5.0);
    KSV3_variable_g_node* own = variable(nullptr, 7.0);
    host::solid_dimension* first = host.add_dimension(KSV3_RADIUS, 0.0);
    host::solid_dimension* second = host.add_dimension(KSV3_RADIUS, 0.0);
    e_node* e1 = equation(first, {a, b});
    e_node* e2 = equation(second, {b});
    e_node* e_own = equation(nullptr, {own});
    r_node* radius = make_radius();

    KSV3_variable_g_node* variable(void* application, double value)
    {
        return new KSV3_variable_g_node(partition.globals(), partition.unknown_list(), application, nullptr,
                                        KSV3_variable_g_node::simple_variable, value);
    }
    e_node* equation(host::solid_dimension* application, std::initializer_list<KSV3_variable_g_node*> variables)
    {
        auto* e = new KSV3_e_node(partition.globals(), partition.equation_list(), nullptr, KSV3_equation_kind::linear,
                                  KSV3_equation_data{}, false);
        for (KSV3_variable_g_node* v : variables)
            e->add_term(new KSV3_cf_node(v, 1.0, false));
        if (application != nullptr)
            idim.change_app_pointer(e, application, nullptr);
        return reinterpret_cast<e_node*>(static_cast<KSV3_v_node*>(e));
    }
    r_node* make_radius()
    {
        auto* r = new KSV3_r_node(partition.globals(), partition.radius_list(), nullptr, KSV3_basic_of(circle),
                                  RADIUS, 2.0, false);
        idim.change_app_pointer(r, first, nullptr);
        return reinterpret_cast<r_node*>(static_cast<KSV3_v_node*>(r));
    }
    v_node* handle(KSV3_variable_g_node* v) { return reinterpret_cast<v_node*>(static_cast<KSV3_basic_g_node*>(v)); }
};

} // namespace

TEST(node_enquiries, ListsHoldTheHostsNodesOnly)
{
    model m;
    KSV3_dimension_system* s = m.system.get();
    EXPECT_EQ(KSV3_list_v_nodes(s, 0, nullptr, nullptr), 2);
    std::array<v_node*, 2> variables{};
    std::array<void*, 2> pointers{};
    ASSERT_EQ(KSV3_list_v_nodes(s, 1, variables.data(), pointers.data()), 2);
    EXPECT_TRUE(variables[0] == m.handle(m.a) || variables[0] == m.handle(m.b));
    EXPECT_EQ(pointers[0], variables[0] == m.handle(m.a) ? static_cast<void*>(&m.host_a) : &m.host_b);
    EXPECT_EQ(variables[1], nullptr) << "nothing beyond the capacity";

    std::array<e_node*, 3> equations{};
    std::array<void*, 3> equation_pointers{};
    ASSERT_EQ(KSV3_list_e_nodes(s, 3, equations.data(), equation_pointers.data()), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(equations[i] == m.e1 || equations[i] == m.e2);
        EXPECT_EQ(equation_pointers[i], equations[i] == m.e1 ? m.first : m.second);
    }
    EXPECT_NE(equations[0], equations[1]);
    EXPECT_EQ(equations[2], nullptr);
    EXPECT_EQ(KSV3_list_r_nodes(s, 0, nullptr, nullptr), 1);
}

TEST(node_enquiries, EquationsAndTheirVariables)
{
    model m;
    KSV3_dimension_system* s = m.system.get();
    std::array<v_node*, 2> variables{};
    std::array<void*, 2> pointers{};
    ASSERT_EQ(KSV3_get_v_of_e(s, m.e1, 2, variables.data(), pointers.data()), 2);
    EXPECT_EQ(variables[0], m.handle(m.b)) << "the variable added last comes first";
    EXPECT_EQ(variables[1], m.handle(m.a));
    EXPECT_EQ(pointers[0], &m.host_b);
    std::array<e_node*, 2> equations{};
    EXPECT_EQ(KSV3_get_e_of_v(s, m.handle(m.b), 2, equations.data(), nullptr), 2);
    EXPECT_TRUE((equations[0] == m.e1 && equations[1] == m.e2) || (equations[0] == m.e2 && equations[1] == m.e1));
    EXPECT_EQ(KSV3_get_e_of_v(s, m.handle(m.a), 0, nullptr, nullptr), 1);
    EXPECT_EQ(KSV3_get_e_of_v(s, nullptr, 2, equations.data(), nullptr), 0);
    EXPECT_EQ(KSV3_get_v_of_e(s, nullptr, 2, variables.data(), nullptr), 0);
}

TEST(node_enquiries, StatusesPointersAndValues)
{
    model m;
    KSV3_dimension_system* s = m.system.get();
    EXPECT_EQ(KSV3_application_e_pointer(s, m.e1), m.first);
    EXPECT_EQ(KSV3_application_r_pointer(s, m.radius), m.first);
    EXPECT_EQ(KSV3_application_v_pointer(s, m.handle(m.b)), &m.host_b);
    EXPECT_EQ(KSV3_application_e_pointer(s, nullptr), nullptr);
    EXPECT_EQ(KSV3_application_p_pointer(s, nullptr), nullptr);
    EXPECT_EQ(KSV3_status_e(s, m.e1), KSV3_D_UNKNOWN) << "nothing is evaluated yet";
    EXPECT_EQ(KSV3_status_r(s, nullptr), KSV3_D_UNKNOWN);
    EXPECT_EQ(KSV3_status_v(s, nullptr), KSV3_G_UNKNOWN);
    EXPECT_EQ(KSV3_status_p(s, nullptr), KSV3_G_UNKNOWN);
    EXPECT_EQ(KSV3_enquire_value(s, m.handle(m.a)), 3.0);
    EXPECT_EQ(KSV3_enquire_value(s, m.handle(m.b)), 5.0);
    EXPECT_EQ(KSV3_enquire_value(s, nullptr), 0.0);
    // A geometry handle is no variable.
    EXPECT_EQ(KSV3_enquire_value(s, reinterpret_cast<v_node*>(m.circle)), 0.0);
}
