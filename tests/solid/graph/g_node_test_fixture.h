#pragma once
// A partition with an unknown list on which geometry nodes are built with
// fresh solver geometry of a given type.

#include "graph_test_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>

namespace graph_test {

using test_globals = globals;

struct g_node_fixture : ::testing::Test {
    std::int32_t counter = 0;
    test_globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_g_node_list list{"unknown_list", &partition};

    ~g_node_fixture() override { list.erase_list_members(); }

    template <class node_type = KSV3_g_node> node_type& node(std::int32_t type)
    {
        auto* n = new node_type(&globals, &list);
        n->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, type, nullptr));
        return *n;
    }
};

} // namespace graph_test
