#pragma once
// Dimension nodes between geometry nodes on the reference host's geometry,
// read through the host's whole table (with its dimension entries), in a
// partition whose dimension and unknown lists are emptied at the end.

#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cstdint>

namespace graph_test {

struct d_node_host_fixture : test_support::geometry_host_fixture {
    d_node_host_fixture()
    {
        table = host::solid_host::functions();
        frustum.set_functions(&table);
    }
    ~d_node_host_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }

    // A geometry node on h, owned by the unknown list.
    KSV3_g_node* node(host::solid_geometry* h, std::int32_t type)
    {
        auto* n = new KSV3_g_node(&graph_globals, &geometry);
        n->set_geometry(on(h, type));
        return n;
    }

    KSV3_partition partition{&graph_globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
};

} // namespace graph_test
