// Reading back the host's user biases: the counted lists and the backdoor's
// single-bias enquiries.
#include "tests/solid/api/bias_model.h"
#include "host/solid_host.h"
#include "solid/api/backdoor_functions.h"
#include "solid/journal/interface_enums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(bias_enquiries, GeometryBiasesComeWeakFirstThenByComponent)
{
    bias_model m;
    KSV3_dimension_system* s = m.system.get();
    ASSERT_EQ(KSV3_add_bias_to_g(s, m.circle, KSV3_BIAS_TRANSFORM_STRONG, 3.0, KSV3_BIAS_COMPONENT_DIRECTION),
              KSV3_OUTCOME_SUCCEEDED);
    ASSERT_EQ(KSV3_add_bias_to_g(s, m.circle, KSV3_BIAS_TRANSFORM_STRONG, 1.0, KSV3_BIAS_COMPONENT_WHOLE),
              KSV3_OUTCOME_SUCCEEDED);
    ASSERT_EQ(KSV3_add_bias_to_g(s, m.circle, KSV3_BIAS_TRANSFORM_WEAK, 2.0, KSV3_BIAS_COMPONENT_AXIS),
              KSV3_OUTCOME_SUCCEEDED);

    KSV3_bias kinds[4] = {};
    double values[4] = {};
    KSV3_bias_component components[4] = {};
    ASSERT_EQ(KSV3_enquire_biases_on_g(s, m.circle, 4, kinds, values, components), 3);
    const KSV3_bias want_kinds[] = {KSV3_BIAS_TRANSFORM_WEAK, KSV3_BIAS_TRANSFORM_STRONG, KSV3_BIAS_TRANSFORM_STRONG};
    const double want_values[] = {2.0, 1.0, 3.0};
    const KSV3_bias_component want_components[] = {KSV3_BIAS_COMPONENT_AXIS, KSV3_BIAS_COMPONENT_WHOLE,
                                                   KSV3_BIAS_COMPONENT_DIRECTION};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kinds[i], want_kinds[i]) << i;
        EXPECT_EQ(values[i], want_values[i]) << i;
        EXPECT_EQ(components[i], want_components[i]) << i;
    }

    // Only the first count entries are written; the answer is still the full count.
    double first[2] = {-1.0, -1.0};
    KSV3_bias_component first_component[2] = {KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2,
                                              KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2};
    EXPECT_EQ(KSV3_enquire_biases_on_g(s, m.circle, 1, nullptr, first, first_component), 3);
    EXPECT_EQ(first[0], 2.0);
    EXPECT_EQ(first_component[0], KSV3_BIAS_COMPONENT_AXIS);
    EXPECT_EQ(first[1], -1.0);
    EXPECT_EQ(first_component[1], KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2);

    EXPECT_EQ(KSV3_enquire_biases_on_g(s, m.point, 4, kinds, values, components), 0) << "no bias";
    EXPECT_EQ(KSV3_enquire_biases_on_g(s, nullptr, 4, kinds, values, components), 0);
    EXPECT_EQ(KSV3_enquire_biases_on_g(s, reinterpret_cast<g_node*>(m.v), 4, kinds, values, components), 0)
        << "a variable's handle is no geometry";
}

TEST(bias_enquiries, NanCountsAsABias)
{
    bias_model m;
    KSV3_dimension_system* s = m.system.get();
    ASSERT_EQ(KSV3_add_bias_to_g(s, m.point, KSV3_BIAS_TRANSFORM_WEAK, std::numeric_limits<double>::quiet_NaN(),
                                 KSV3_BIAS_COMPONENT_WHOLE),
              KSV3_OUTCOME_SUCCEEDED);
    double value = 0.0;
    EXPECT_EQ(KSV3_enquire_biases_on_g(s, m.point, 1, nullptr, &value, nullptr), 1);
    EXPECT_TRUE(std::isnan(value));
}

TEST(bias_enquiries, VariableHoldsOneRecordOfBothKinds)
{
    bias_model m;
    KSV3_dimension_system* s = m.system.get();
    KSV3_bias kinds[2] = {};
    double values[2] = {};
    EXPECT_EQ(KSV3_enquire_biases_on_v(s, m.v, 2, kinds, values), 0) << "before any bias";
    KSV3_add_bias_to_v(s, m.v, KSV3_BIAS_TRANSFORM_STRONG, 1.5);
    KSV3_add_bias_to_v(s, m.v, KSV3_BIAS_TRANSFORM_WEAK, -4.0);
    ASSERT_EQ(KSV3_enquire_biases_on_v(s, m.v, 2, kinds, values), 2);
    EXPECT_EQ(kinds[0], KSV3_BIAS_TRANSFORM_WEAK);
    EXPECT_EQ(values[0], -4.0);
    EXPECT_EQ(kinds[1], KSV3_BIAS_TRANSFORM_STRONG);
    EXPECT_EQ(values[1], 1.5);
    EXPECT_EQ(KSV3_enquire_biases_on_v(s, nullptr, 2, kinds, values), 0);
    EXPECT_EQ(KSV3_enquire_biases_on_p(s, nullptr, 2, kinds, values), 0);
    EXPECT_EQ(KSV3_enquire_biases_on_p(s, reinterpret_cast<p_node*>(m.v), 2, kinds, values), 0)
        << "a variable's handle is no parameter";
}

TEST(bias_enquiries, BackdoorSingleBias)
{
    bias_model m;
    KSV3_dimension_system* s = m.system.get();
    KSV3_add_bias_to_g(s, m.circle, KSV3_BIAS_TRANSFORM_STRONG, 3.0, KSV3_BIAS_COMPONENT_DIRECTION);
    KSV3_add_bias_to_v(s, m.v, KSV3_BIAS_TRANSFORM_WEAK, 2.5);

    struct row {
        const char* name;
        KSV3_bias kind;
        KSV3_bias_component component;
        KSV3_outcome outcome;
        double value;
    };
    const row rows[] = {
        {"held", KSV3_BIAS_TRANSFORM_STRONG, KSV3_BIAS_COMPONENT_DIRECTION, KSV3_OUTCOME_SUCCEEDED, 3.0},
        {"other kind on the record", KSV3_BIAS_TRANSFORM_WEAK, KSV3_BIAS_COMPONENT_DIRECTION, KSV3_OUTCOME_FAILED, 0.0},
        {"component without a record", KSV3_BIAS_TRANSFORM_STRONG, KSV3_BIAS_COMPONENT_AXIS, KSV3_OUTCOME_FAILED, 0.0},
        {"kind that is none", static_cast<KSV3_bias>(7), KSV3_BIAS_COMPONENT_DIRECTION, KSV3_OUTCOME_FAILED, 0.0},
    };
    for (const row& r : rows) {
        double value = -1.0;
        EXPECT_EQ(KSV3_enquire_bias_on_g(s, m.circle, r.kind, r.component, &value), r.outcome) << r.name;
        EXPECT_EQ(value, r.value) << r.name;
    }
    double value = -1.0;
    EXPECT_EQ(KSV3_enquire_bias_on_g(s, nullptr, KSV3_BIAS_TRANSFORM_STRONG, KSV3_BIAS_COMPONENT_WHOLE, &value),
              KSV3_OUTCOME_FAILED);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(KSV3_enquire_bias_on_v(s, m.v, KSV3_BIAS_TRANSFORM_WEAK, &value), KSV3_OUTCOME_SUCCEEDED);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(KSV3_enquire_bias_on_v(s, m.v, KSV3_BIAS_TRANSFORM_STRONG, &value), KSV3_OUTCOME_FAILED);
    EXPECT_EQ(KSV3_enquire_bias_on_p(s, nullptr, KSV3_BIAS_TRANSFORM_WEAK, &value), KSV3_OUTCOME_FAILED);

    KSV3_backdoor(s, 0);
    value = -1.0;
    EXPECT_EQ(KSV3_enquire_bias_on_g(s, m.circle, KSV3_BIAS_TRANSFORM_STRONG, KSV3_BIAS_COMPONENT_DIRECTION, &value),
              KSV3_OUTCOME_INVALID_PARAMETERS);
    EXPECT_EQ(value, -1.0) << "disabled, nothing is written";
    EXPECT_EQ(KSV3_enquire_bias_on_v(s, m.v, KSV3_BIAS_TRANSFORM_WEAK, &value), KSV3_OUTCOME_INVALID_PARAMETERS);
}
