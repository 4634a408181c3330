// The host's biases through the plain functions, seen in the biased lists.
#include "tests/solid/api/bias_model.h"
#include "host/solid_host.h"
#include "solid/journal/interface_enums.h"

#include <gtest/gtest.h>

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
        bias_model m;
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
    bias_model m;
    EXPECT_EQ(KSV3_add_bias_to_g(m.system.get(), nullptr, KSV3_BIAS_TRANSFORM_STRONG, 1.0, KSV3_BIAS_COMPONENT_WHOLE),
              KSV3_OUTCOME_INVALID_PARAMETERS);
    // A variable's handle is no geometry.
    EXPECT_EQ(KSV3_add_bias_to_g(m.system.get(), reinterpret_cast<g_node*>(m.v), KSV3_BIAS_TRANSFORM_STRONG, 1.0,
                                 KSV3_BIAS_COMPONENT_WHOLE),
              KSV3_OUTCOME_INVALID_PARAMETERS);
}

TEST(add_bias, VariableBiasesAlwaysSucceed)
{
    bias_model m;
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
