// Host types, pattern values and transforms and measured values through the
// reference host.
#include "host/solid_host.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

// Every kind the host adds comes back as its own host type.
TEST(identify, HostTypesComeBack)
{
    host::solid_host model;
    host::solid_system system(model);
    struct row {
        host::solid_geometry* geometry;
        KSV3_g_type type;
    };
    const std::vector<row> rows = {
        {model.add_point({0, 0, 0}), KSV3_POINT},
        {model.add_line({0, 0, 0}, {1, 0, 0}), KSV3_LINE},
        {model.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_CIRCLE},
        {model.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_PLANE},
        {model.add_cylinder({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_CYLINDER},
        {model.add_cone({0, 0, 0}, {0, 0, 1}, 1.0, 0.5), KSV3_CONE},
        {model.add_sphere({0, 0, 0}, 2.0), KSV3_SPHERE},
        {model.add_torus({0, 0, 0}, {0, 0, 1}, 3.0, 1.0), KSV3_TORUS},
    };
    for (const row& r : rows) {
        g_node* node = system.add(r.geometry);
        ASSERT_NE(node, nullptr);
        auto type = static_cast<KSV3_g_type>(-1);
        EXPECT_EQ(KSV3_identify_g(system.get(), node, &type), KSV3_OUTCOME_SUCCEEDED);
        EXPECT_EQ(type, r.type);
        EXPECT_EQ(KSV3_identify_g(system.get(), node, nullptr), KSV3_OUTCOME_SUCCEEDED);
    }
    auto type = KSV3_LINE;
    EXPECT_EQ(KSV3_identify_g(system.get(), nullptr, &type), KSV3_OUTCOME_INVALID_PARAMETERS);
    EXPECT_EQ(type, KSV3_POINT);
}

// A geometry that is no pattern has the value 0 and positions by the
// identity; a distance measures nothing and leaves the host's value.
TEST(identify, PatternEnquiriesAndMeasuredValueOfOtherNodes)
{
    host::solid_host model;
    host::solid_system system(model);
    g_node* a = system.add(model.add_point({0, 0, 0}));
    g_node* b = system.add(model.add_point({1, 0, 0}));
    d_node* d = system.add(model.add_dimension(KSV3_DISTANCE, 1.0), a, b);
    EXPECT_EQ(KSV3_enquire_pattern_value(system.get(), a), 0.0);
    EXPECT_EQ(KSV3_enquire_pattern_value(system.get(), nullptr), 0.0);
    double transform[4][4];
    for (auto& row : transform)
        for (double& x : row)
            x = std::numeric_limits<double>::quiet_NaN();
    double multipliers[] = {2.0};
    EXPECT_EQ(KSV3_enquire_pattern_transform(system.get(), a, 1, multipliers, transform), 0);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(transform[i][k], i == k ? 1.0 : 0.0);
    EXPECT_EQ(KSV3_enquire_pattern_transform(system.get(), a, 1, multipliers, nullptr), 0);
    double value = 42.0;
    EXPECT_EQ(KSV3_measured_value(system.get(), d, &value), KSV3_MEASURED_STATUS_UNSUPPORTED_TYPE);
    EXPECT_EQ(value, 42.0);
    EXPECT_EQ(KSV3_measured_value(system.get(), nullptr, &value), KSV3_MEASURED_STATUS_CANNOT_MEASURE);
}
