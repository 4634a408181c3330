#pragma once
// Solver geometries on the reference host's geometry, read through a real
// frustum, under the normal apply-transforms status.

#include "geometry_test_globals.h"
#include "host/solid_host.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/foundation/node_list.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test_support {

struct geometry_host_fixture : ::testing::Test {
    geometry_host_fixture()
    {
        frustum.set_functions(&table);
        globals.set_apply_transforms(KSV3_AT_STATUS_1);
    }
    ~geometry_host_fixture() override { nodes.erase_list_members(); }

    // A graph node of the kind given, without geometry, owned by the fixture.
    template <class node_type> node_type& make_node() { return *new node_type(&graph_globals, &nodes); }

    // A geometry of the type given on h, its cache read once.
    std::unique_ptr<KSV3_geometry> on(host::solid_geometry* h, std::int32_t type)
    {
        auto g =
            std::make_unique<KSV3_geometry>(&globals, reinterpret_cast<KSV3_application_geometry*>(h), type, &frustum);
        g->cache()->update_cache(false, false);
        return g;
    }

    int host_calls(const std::string& entry) const
    {
        int n = 0;
        for (const host::solid_call& call : host.calls())
            n += call.entry == entry;
        return n;
    }

    geometry_globals globals;
    int application = 0;
    int system = 0;
    KSV3_frustum_functions table = host::solid_host::geometry_functions();
    KSV3_application_frustum frustum{&globals, &application, &system};
    host::solid_host host;
    std::int32_t creation_counter = 0;
    graph_test::globals graph_globals{&creation_counter};
    KSV3_node_list nodes{"nodes", -1};
};

} // namespace test_support
