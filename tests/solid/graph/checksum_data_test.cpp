#include "solid/graph/checksum_data.h"

#include "graph_test_globals.h"
#include "solid/foundation/resolutions.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string line(const KSV3_checksum_data& checksum, std::size_t size = 300)
{
    char buffer[300];
    checksum.text(buffer, size);
    return buffer;
}

struct checksum_fixture : ::testing::Test {
    checksum_fixture() { globals.set_resolutions(KSV3_resolutions(1e-6, 1000.0)); }
    ~checksum_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
        partition.dormant_list()->erase_list_members();
    }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_g_node_list geometry{"resolved_list", &partition};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
};

TEST_F(checksum_fixture, EmptyRecordPrintsResolutionsAndZeros)
{
    const KSV3_checksum_data checksum(&globals);
    EXPECT_EQ(line(checksum), "1,1e-06,1e-09,1e-09,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(line(checksum, 8), "1,1e-06") << "cut to the buffer";
}

TEST_F(checksum_fixture, MergingAddsCountsAndSumsAndKeepsTheFirstResolutions)
{
    std::int32_t other_counter = 0;
    graph_test::globals other_globals{&other_counter};
    other_globals.set_resolutions(KSV3_resolutions(1e-4, 10.0));

    KSV3_checksum_data first(&globals);
    first.count_node();
    first.add_position(KSV3_vec_3d(1.0, 2.0, 3.0));
    first.add_angle(0.5);
    KSV3_checksum_data second(&other_globals);
    second.count_node();
    second.count_node();
    second.add_position(KSV3_vec_3d(0.5, 0.0, -3.0));
    second.add_direction(KSV3_vec_3d(0.0, 0.0, 1.0));
    second.add_length(2.25);
    second.add_parameter(0.125);
    second.add_variable(7.0);

    first.merge(second);
    EXPECT_EQ(first.variable_sum(), 7.0) << "carried, though never printed";
    EXPECT_EQ(line(first), "1,1e-06,1e-09,1e-09,3,1.5,2,0,0,0,1,2.25,0.5,0.125");
}

// A geometry kind kept across solves.
struct persistent_node : KSV3_basic_g_node {
    using KSV3_basic_g_node::KSV3_basic_g_node;
    bool persistent_system() const override { return true; }
};

TEST_F(checksum_fixture, ListsSkipTheSolversOwnAndDormantNodesAndDimensionsAddNothing)
{
    KSV3_basic_g_node* plain = new KSV3_basic_g_node(&globals, &geometry);
    new KSV3_basic_g_node(&globals, &geometry);
    auto* imported_system = new KSV3_basic_g_node(&globals, &geometry);
    imported_system->set_imported();
    imported_system->set_imported_system();
    auto* imported_user = new KSV3_basic_g_node(&globals, &geometry);
    imported_user->set_imported();
    new persistent_node(&globals, &geometry);
    new KSV3_d_node(&globals, plain, imported_user, &dimensions, DISTANCE);

    KSV3_checksum_data checksum(&globals);
    geometry.add_to_checksum(&checksum);
    EXPECT_EQ(checksum.count(), 3);
    dimensions.add_to_checksum(&checksum);
    EXPECT_EQ(checksum.count(), 3) << "dimensions never change a checksum";

    // A dormant node adds nothing, even when its list is walked.
    auto* sleeping = new KSV3_basic_g_node(&globals, &geometry);
    sleeping->make_dormant();
    ASSERT_TRUE(sleeping->dormant());
    KSV3_checksum_data dormant(&globals);
    partition.dormant_list()->add_to_checksum(&dormant);
    EXPECT_EQ(dormant.count(), 0);
    EXPECT_EQ(line(dormant), "1,1e-06,1e-09,1e-09,0,0,0,0,0,0,0,0,0,0");
}

} // namespace
