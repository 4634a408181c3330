#include "solid/solve/signatures.h"

#include "host/solid_host.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

std::string g_text(const KSV3_g_signature_data& signature)
{
    char buffer[KSV3_g_signature_data::text_length];
    signature.write(buffer, sizeof buffer);
    return buffer;
}

std::string d_text(const KSV3_d_signature_data& signature)
{
    char buffer[KSV3_d_signature_data::text_length];
    signature.write(buffer, sizeof buffer);
    return buffer;
}

TEST(signatures, GTextCountsEachStatusInStatusOrder)
{
    KSV3_g_signature_data empty;
    EXPECT_EQ(g_text(empty), "1,0,0,0,0,0,0,0,0,0,0,0");
    // Status s adds to the (s + 2)-th number of the text.
    for (int s = 0; s <= 10; ++s) {
        KSV3_g_signature_data one;
        one.add(static_cast<KSV3_g_node_status>(s));
        std::vector<std::string> expected(12, "0");
        expected[0] = "1";
        expected[static_cast<std::size_t>(s) + 1] = "1";
        std::string joined = expected[0];
        for (std::size_t i = 1; i < expected.size(); ++i)
            joined += "," + expected[i];
        EXPECT_EQ(g_text(one), joined) << s;
    }
    KSV3_g_signature_data sum;
    sum.add(KSV3_G_FIXED);
    KSV3_g_signature_data other;
    other.add(KSV3_G_WELL_DEFINED);
    sum += other;
    EXPECT_EQ(g_text(sum), "1,0,1,0,0,0,0,0,0,1,0,0") << "a fixed and a well-defined node";
    EXPECT_EQ(sum.values()[0], 1) << "adding leaves the version";
}

TEST(signatures, DTextCountsBetweenFixedTwiceAndConstrainsRigidNowhere)
{
    struct d_case {
        KSV3_d_node_status status;
        const char* text;
    };
    const d_case cases[] = {
        {KSV3_D_UNKNOWN, "1,1,0,0,0,0,0,0,0,0,0,0"},
        {KSV3_D_NOT_CHANGED, "1,0,0,0,0,0,0,1,0,0,0,0"},
        {KSV3_D_BETWEEN_FIXED, "1,0,0,0,0,0,0,0,0,1,1,0"},
        {KSV3_D_CONSTRAINS_RIGID, "1,0,0,0,0,0,0,0,0,0,0,0"},
        {KSV3_D_NOT_SOLVED, "1,0,0,0,0,0,0,0,0,0,1,0"},
        {KSV3_D_SOLVED, "1,0,0,0,0,0,0,0,0,0,0,1"},
    };
    for (const d_case& c : cases) {
        KSV3_d_signature_data one;
        one.add(c.status);
        EXPECT_EQ(d_text(one), c.text) << c.status;
    }
}

TEST(signatures, TextIsCutToTheBuffer)
{
    KSV3_g_signature_data signature;
    char buffer[6];
    signature.write(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), "1,0,0");
}

std::array<int, 9> seen_counters{};
void keep_counters(const int* counters)
{
    for (std::size_t i = 0; i < seen_counters.size(); ++i)
        seen_counters[i] = counters[i];
}

TEST(signatures, TransformSignatureAddsAndOutputs)
{
    KSV3_transform_signature signature;
    signature.output(nullptr);
    signature.add_g_transform_output();
    signature.add_intf_changes_output(3);
    signature.add_help_point_changes_output(2);
    KSV3_transform_signature total;
    total += signature;
    total += signature;
    total.output(&keep_counters);
    EXPECT_EQ(seen_counters, (std::array<int, 9>{1, 9, 2, 0, 6, 0, 0, 4, 0}));
    total.clear();
    EXPECT_EQ(total.values(), (std::array<std::int32_t, 9>{1, 9, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(signatures, TransformationAchievedText)
{
    KSV3_transformation_achieved_signature signature(nullptr);
    char buffer[256];
    signature.write(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), "1,0");
    for (bool achieved : {true, false, true})
        signature.add(achieved);
    signature.write(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), "1,3,1,0,1 ");

    KSV3_transformation_achieved_signature long_one(nullptr);
    for (int i = 0; i < 21; ++i)
        long_one.add(true);
    long_one.write(buffer, sizeof buffer);
    std::string expected = "1,21,";
    for (int i = 0; i < 20; ++i)
        expected += "1,";
    expected += " \n      1 ";
    EXPECT_EQ(std::string(buffer), expected);
}

TEST(signatures, PartitionCountsTheStatusesItReported)
{
    host::solid_host host;
    host::solid_system system(host);
    g_node* fixed = system.add(host.add_point({0, 0, 0}));
    system.add(host.add_point({1, 0, 0}));
    KSV3_geometry_node_of(fixed)->gnode()->fix();
    KSV3_partition& partition = *system.get()->implementation().graph()->unique_partition();
    EXPECT_EQ(g_text(partition.g_signature()), "1,2,0,0,0,0,0,0,0,0,0,0") << "before evaluation: unknown";
    partition.evaluate(KSV3_EVALUATE_STANDARD, 0, nullptr);
    // One fixed; the free point is unresolved, which reaches the host as over-defined.
    EXPECT_EQ(g_text(partition.g_signature()), "1,0,1,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(d_text(partition.d_signature()), "1,0,0,0,0,0,0,0,0,0,0,0");
}

} // namespace
