#pragma once
// Geometry nodes joined by plain dimension nodes of a given type, kept on a
// dimension list the fixture erases before the nodes.

#include "g_node_test_fixture.h"
#include "solid/graph/d_node.h"

namespace graph_test {

struct bonded_g_node_fixture : g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};

    ~bonded_g_node_fixture() override { dimensions.erase_list_members(); }

    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b, dimension_type type)
    {
        return new KSV3_d_node(&globals, &a, &b, &dimensions, type);
    }
    // A concentric dimension that counts as a same-centre bond.
    KSV3_d_node* concentric(KSV3_g_node& a, KSV3_g_node& b)
    {
        KSV3_d_node* d = bond(a, b, CONCENTRIC);
        d->fake_same_centre();
        return d;
    }
};

} // namespace graph_test
