#pragma once
// A partition with a dimension list and an unknown list, on which dimension
// nodes are built between geometry nodes; both lists are emptied at the end.

#include "graph_test_globals.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace graph_test {

struct d_node_fixture : ::testing::Test {
    ~d_node_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_d_node* d(KSV3_g_node* a, KSV3_g_node* b, dimension_type type = DISTANCE)
    {
        return new KSV3_d_node(&globals, a, b, &dimensions, type);
    }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
};

} // namespace graph_test
