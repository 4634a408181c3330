#pragma once
// KSV3_implementation: all the state of one dimension system. It owns the
// constraint graph with its graph api and holds the system's globals at
// every level: the graph-level settings, geometry and solver globals, and
// the master globals with the system-level globals partitions copy from.

#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/geometry/g3_graph_globals.h"

class KSV3_graph;
class KSV3_graph_api;

class KSV3_implementation {
public:
    // The graph-level globals, then the master globals; no graph yet.
    KSV3_implementation();
    KSV3_implementation(const KSV3_implementation&) = delete;
    KSV3_implementation& operator=(const KSV3_implementation&) = delete;
    // Deletes the graph if still there, then every level of globals.
    ~KSV3_implementation();

    // A graph named "KSV" on the master globals and a new graph api, both owned.
    void create_graph();
    // The graph api (when owned), then the graph; the internal dimension
    // system goes back to the master's system globals. Nothing without a graph.
    void delete_graph();
    // Erases every node of the graph, keeping the graph.
    void expunge_graph_contents();
    // Takes an api a product implements itself; it is never deleted here.
    void replace_graph_api(KSV3_graph_api* api);

    KSV3_graph* graph() const noexcept { return m_graph; }
    KSV3_graph_api* graph_api() const noexcept { return m_graph_api; }
    KSV3_ksv_graph_globals& settings_graph_globals() noexcept { return m_settings_graph_globals; }
    KSV3_g3_graph_globals& geometry_graph_globals() noexcept { return m_geometry_graph_globals; }
    KSV3_ksv3_graph_globals& solver_graph_globals() noexcept { return m_solver_graph_globals; }
    KSV3_ksv3_master_globals& master_globals() noexcept { return m_master_globals; }

private:
    KSV3_ksv_graph_globals m_settings_graph_globals;
    KSV3_g3_graph_globals m_geometry_graph_globals;
    KSV3_ksv3_graph_globals m_solver_graph_globals;
    KSV3_graph* m_graph = nullptr;         // owned
    KSV3_graph_api* m_graph_api = nullptr; // owned while m_owns_graph_api
    bool m_owns_graph_api = true;
    KSV3_ksv3_master_globals m_master_globals;
};
