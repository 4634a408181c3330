// Clearing the host's biases through the plain function, seen in the biased lists.
#include "tests/solid/api/bias_model.h"
#include "host/solid_host.h"
#include "solid/journal/interface_enums.h"

#include <gtest/gtest.h>

TEST(remove_all_bias, ClearsOnlyTheKindsInTheMask)
{
    bias_model m;
    KSV3_dimension_system* s = m.system.get();
    ASSERT_EQ(KSV3_add_bias_to_g(s, m.point, KSV3_BIAS_TRANSFORM_STRONG, 0.5, KSV3_BIAS_COMPONENT_WHOLE),
              KSV3_OUTCOME_SUCCEEDED);
    ASSERT_EQ(KSV3_add_bias_to_g(s, m.circle, KSV3_BIAS_TRANSFORM_WEAK, 0.5, KSV3_BIAS_COMPONENT_AXIS),
              KSV3_OUTCOME_SUCCEEDED);
    ASSERT_EQ(KSV3_add_bias_to_g(s, m.circle, KSV3_BIAS_TRANSFORM_STRONG, 0.5, KSV3_BIAS_COMPONENT_AXIS),
              KSV3_OUTCOME_SUCCEEDED);
    ASSERT_EQ(KSV3_add_bias_to_v(s, m.v, KSV3_BIAS_TRANSFORM_WEAK, 2.0), KSV3_OUTCOME_SUCCEEDED);
    ASSERT_EQ(KSV3_list_biased_g_nodes(s, 1, 0, nullptr, nullptr), 2);
    ASSERT_EQ(KSV3_list_biased_g_nodes(s, 2, 0, nullptr, nullptr), 1);
    ASSERT_EQ(KSV3_list_biased_v_nodes(s, 2, 0, nullptr, nullptr), 1);

    EXPECT_EQ(KSV3_remove_all_bias(s, 1), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_EQ(KSV3_list_biased_g_nodes(s, 1, 0, nullptr, nullptr), 0);
    g_node* weak = nullptr;
    EXPECT_EQ(KSV3_list_biased_g_nodes(s, 2, 1, &weak, nullptr), 1) << "weak biases stay";
    EXPECT_EQ(weak, m.circle);
    EXPECT_EQ(KSV3_list_biased_v_nodes(s, 2, 0, nullptr, nullptr), 1);

    EXPECT_EQ(KSV3_remove_all_bias(s, 2), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_EQ(KSV3_list_biased_g_nodes(s, 3, 0, nullptr, nullptr), 0);
    EXPECT_EQ(KSV3_list_biased_v_nodes(s, 3, 0, nullptr, nullptr), 0);
}
