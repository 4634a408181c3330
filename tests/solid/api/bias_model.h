#pragma once
// A small model for bias tests: a point, a circle and a variable, all in the
// system's first partition.

#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/graph/variable_g_node.h"
#include "solid/solve/partition.h"

struct bias_model {
    host::solid_host host;
    host::solid_system system{host};
    g_node* point = system.add(host.add_point({0, 0, 0}));
    g_node* circle = system.add(host.add_circle({0, 0, 5}, {0, 0, 1}, 2.0));
    KSV3_idimension_system& idim = *system.get()->implementation().solver_graph_globals().idim_sys();
    KSV3_partition& partition = *idim.graph()->partitions().front().get();
    int host_variable = 0;
    KSV3_variable_g_node* variable =
        new KSV3_variable_g_node(partition.globals(), partition.unknown_list(), &host_variable, nullptr,
                                 KSV3_variable_g_node::simple_variable, 1.0);
    v_node* v = reinterpret_cast<v_node*>(static_cast<KSV3_basic_g_node*>(variable));
};
