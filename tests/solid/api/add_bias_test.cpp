// The host's biases through the plain functions, seen in the biased lists.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

struct model {
    host::solid_host host;
    host::solid_system system{host};
    g_node* point = system.add(host.add_point({0, 0, 0}));
    g_node* circle = system.add(host.add_circle({0, 0, 5}, {0, 0, 1}, 2.0));
    KSV3_idimension_system& idim = *system.get()->implementation().solver_graph_globals().idim_sys();
    KSV3_partition& partition = *idim.graph()->partitions().front().get();
    int host_variable = 0;
    KSV3_variable_g_node* variable =
        new KSV3_variable_g_node(partition.globals(), partition.unknown_list(), &host_variable, nullptr,
                                 KSV3_variable_g_node::simple_variable, 1.0);
    v_node* v = reinterpret_cast<v_node*>(static_cast<KSV3_basic_g_node*>(variable));
};

} // namespace

TEST(add_bias, GeometryBiasesByKindAndComponent)
{
    struct row {
        const char* name;
        bool on_circle;
        int kind;
        int component;
        KSV3_outcome outcome;
        int strong_listed;
        int weak_listed;
    };
    const row rows[] = {
        {"strong on the whole", false, KSV3_BIAS_TRANSFORM_STRONG, KSV3_BIAS_COMPONENT_WHOLE, KSV3_OUTCOME_SUCCEEDED, 1,
         0},
        {"weak on an axis", true, KSV3_BIAS_TRANSFORM_WEAK, KSV3_BIAS_COMPONENT_AXIS, KSV3_OUTCOME_SUCCEEDED, 0, 1},
        {"no such kind", false, 0, KSV3_BIAS_COMPONENT_WHOLE, KSV3_OUTCOME_INVALID_PARAMETERS, 0, 0},
        {"no such component", false, KSV3_BIAS_TRANSFORM_STRONG, 9, KSV3_OUTCOME_INVALID_PARAMETERS, 0, 0},
    };
    for (const row& r : rows) {
        model m;
        KSV3_dimension_system* s = m.system.get();
        g_node* node = r.on_circle ? m.circle : m.point;
        EXPECT_EQ(KSV3_add_bias_to_g(s, node, static_cast<KSV3_bias>(r.kind), 0.5,
                                     static_cast<KSV3_bias_component>(r.component)),
                  r.outcome)
            << r.name;
        g_node* listed = nullptr;
        EXPECT_EQ(KSV3_list_biased_g_nodes(s, 1, 1, &listed, nullptr), r.strong_listed) << r.name;
        EXPECT_EQ(KSV3_list_biased_g_nodes(s, 2, 1, &listed, nullptr), r.weak_listed) << r.name;
        EXPECT_EQ(listed, r.strong_listed + r.weak_listed > 0 ? node : nullptr) << r.name;
    }
    model m;
    EXPECT_EQ(KSV3_add_bias_to_g(m.system.get(), nullptr, KSV3_BIAS_TRANSFORM_STRONG, 1.0, KSV3_BIAS_COMPONENT_WHOLE),
              KSV3_OUTCOME_INVALID_PARAMETERS);
    // A variable's handle is no geometry.
    EXPECT_EQ(KSV3_add_bias_to_g(m.system.get(), reinterpret_cast<g_node*>(m.v), KSV3_BIAS_TRANSFORM_STRONG, 1.0,
                                 KSV3_BIAS_COMPONENT_WHOLE),
              KSV3_OUTCOME_INVALID_PARAMETERS);
}

TEST(add_bias, VariableBiasesAlwaysSucceed)
{
    model m;
    KSV3_dimension_system* s = m.system.get();
    EXPECT_EQ(KSV3_add_bias_to_v(s, m.v, static_cast<KSV3_bias>(5), 1.0), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_EQ(KSV3_list_biased_v_nodes(s, 3, 0, nullptr, nullptr), 0) << "a kind that is none adds nothing";
    EXPECT_EQ(KSV3_add_bias_to_v(s, nullptr, KSV3_BIAS_TRANSFORM_STRONG, 1.0), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_EQ(KSV3_add_bias_to_p(s, nullptr, KSV3_BIAS_TRANSFORM_STRONG, 1.0), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_EQ(KSV3_add_bias_to_v(s, m.v, KSV3_BIAS_TRANSFORM_WEAK, 2.0), KSV3_OUTCOME_SUCCEEDED);
    v_node* listed = nullptr;
    void* pointer = nullptr;
    EXPECT_EQ(KSV3_list_biased_v_nodes(s, 1, 1, &listed, &pointer), 0);
    ASSERT_EQ(KSV3_list_biased_v_nodes(s, 2, 1, &listed, &pointer), 1);
    EXPECT_EQ(listed, m.v);
    EXPECT_EQ(pointer, &m.host_variable);
}
