#pragma once
// Geometry nodes in a partition on the reference host's geometry; the nodes
// and their geometry share the graph globals, so one apply-transforms status
// selects both the status copy and the transform copy.

#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

namespace graph_test {

struct g_node_host_fixture : test_support::geometry_host_fixture {
    g_node_host_fixture() { graph_globals.set_apply_transforms(KSV3_AT_STATUS_1); }
    ~g_node_host_fixture() override { list.erase_list_members(); }

    KSV3_g_node& node_on(host::solid_geometry* h, std::int32_t type)
    {
        auto* n = new KSV3_g_node(&graph_globals, &list);
        auto g = std::make_unique<KSV3_geometry>(&graph_globals, reinterpret_cast<KSV3_application_geometry*>(h),
                                                 type, &frustum);
        g->cache()->update_cache(false, false);
        n->set_geometry(std::move(g));
        return *n;
    }
    // The copy under at takes t.
    void move(KSV3_g_node& n, KSV3_at_status at, const KSV3_transform_3d& t)
    {
        graph_globals.set_apply_transforms(at);
        n.geometry()->set_transform(t);
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
    }
    static KSV3_transform_3d shift(double x, double y = 0.0, double z = 0.0)
    {
        KSV3_transform_3d t;
        t.set_translation(KSV3_vec_3d(x, y, z));
        return t;
    }

    KSV3_partition partition{&graph_globals};
    KSV3_g_node_list list{"unknown_list", &partition};
};

} // namespace graph_test
