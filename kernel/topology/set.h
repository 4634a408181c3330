#pragma once
// TPX_set: a body of faces, edges and vertices. An ordinary set is placed
// as itself; a reference set is placed by its instance sets; a group holds
// instance sets that move together.

#include "kernel/foundation/mutex.h"
#include "kernel/foundation/typed_stack.h"
#include "kernel/topology/instance_set.h"

class TPX_edge;
class TPX_face;
class TPX_vertex;
struct QV_vec3;

// How a set is used.
enum QVL_set_type : int {
    QVL_SET_ORDINARY = 0,
    QVL_SET_REFERENCE = 1,
    QVL_SET_REPLICA_REFERENCE = 2,
};

class TPX_set final : public TPX_instance_set {
public:
    TPX_set(TPX_AG* ag, std::int32_t tag, QV_world* world, TPX_primitive* parent);

    TPX_primitive_type identify() const override { return TPX_SET; }
    bool am_i_a(int kind) const override { return kind == TPX_SET || TPX_instance_set::am_i_a(kind); }

    int what_type_of_set() const override;
    // 0 without a copy set, 1 when the copy set is the set itself, 2 otherwise.
    QVL_set_type type() const;
    TPX_set* copy_set() const { return m_copy_set; }
    void set_copy_set(TPX_set* set) { m_copy_set = set; }
    bool is_group() const { return m_group_flag; }
    void set_group_flag(bool on) { m_group_flag = on; }

    // Members, borrowed from the world's lists.
    QV_typed_stack<TPX_face>& faces() { return m_faces; }
    QV_typed_stack<TPX_edge>& edges() { return m_edges; }
    QV_typed_stack<TPX_vertex>& vertices() { return m_vertices; }
    QV_typed_stack<TPX_instance_set>& member_sets() { return m_sets; }
    // Adds an instance set to a group.
    bool add_set(TPX_instance_set* instance);

    TPX_Demand_unload_manager* get_unload_manager() override;
    // The set holds data when it has a face or an edge loaded.
    bool holds_data() const { return !m_faces.empty() || !m_edges.empty(); }
    // Asks the host to supply the set's data when it holds none; false for
    // a group or when the host's set_load answered ERROR.
    bool load();

    int instance_count() const { return m_instance_count; }
    // Raises the count of instances and answers the new count.
    int add_instance() { return ++m_instance_count; }
    void remove_instance() { --m_instance_count; }
    int non_analytic_edge_count() const { return m_non_analytic_edges; }
    void count_non_analytic_edge() { ++m_non_analytic_edges; }

    // Where a point lies against the set's faces: 0 outside, 1 inside, 2 on
    // the boundary; 3 when no test ray could be fired cleanly, 4 when a face
    // could not be tested.
    int point_in_set(const QV_vec3& point);

    bool is_qv_uptodate() const { return m_qv_uptodate; }
    void set_qv_uptodate(bool on) { m_qv_uptodate = on; }
    bool has_sequestered() const { return m_sequestered; }
    // With more than one instance, keeps the given set as a replica of this.
    void sequester_copy(TPX_set* set);
    const QV_typed_stack<TPX_set>& replica_sets() const { return m_replicas; }

private:
    TPX_set* m_copy_set = nullptr;
    bool m_group_flag = false;
    QV_typed_stack<TPX_face> m_faces;
    QV_typed_stack<TPX_edge> m_edges;
    QV_typed_stack<TPX_vertex> m_vertices;
    QV_typed_stack<TPX_instance_set> m_sets;
    QV_typed_stack<TPX_set> m_replicas;
    int m_instance_count = 0;
    int m_non_analytic_edges = 0;
    bool m_qv_uptodate = false;
    bool m_sequestered = false;
    TPX_mutex m_mutex; // guards the replica stack
};
