#pragma once
// TPX_set: a body of faces, edges and vertices. An ordinary set is placed
// as itself; a reference set is placed by its instance sets; a group holds
// instance sets that move together.

#include "kernel/foundation/mutex.h"
#include "kernel/foundation/typed_stack.h"
#include "kernel/topology/instance_set.h"

class TPX_edge;
class TPX_face;
class TPX_facetted_face;
class TPX_vertex;
struct QV_vec3;

// How a set is used.
enum QVL_set_type : int {
    QVL_SET_ORDINARY = 0,
    QVL_SET_REFERENCE = 1,
    QVL_SET_REPLICA_REFERENCE = 2,
};

struct TPX_face_box_tree;

class TPX_set final : public TPX_instance_set {
public:
    TPX_set(TPX_AG* ag, std::int32_t tag, QV_world* world, TPX_primitive* parent);
    ~TPX_set() override;

    TPX_primitive_type identify() const override { return TPX_SET; }
    bool am_i_a(int kind) const override { return kind == TPX_SET || TPX_instance_set::am_i_a(kind); }

    int what_type_of_set() const override;
    // 0 without a copy set, 1 when the copy set is the set itself, 2 otherwise.
    QVL_set_type type() const;
    TPX_set* copy_set() const { return m_copy_set; }
    void set_copy_set(TPX_set* set) { m_copy_set = set; }
    bool is_group() const { return m_group_flag; }
    void set_group_flag(bool on) { m_group_flag = on; }
    void set_is_group(bool on) { m_group_flag = on; }

    // The instance set that carries this reference set, when there is one.
    TPX_instance_set* instance_set() const { return m_carrier; }
    void set_instance_set(TPX_instance_set* instance) { m_carrier = instance; }
    TPX_instance_set* actual_set() { return m_carrier ? m_carrier : this; }
    bool changed_by_qv_compute() const override;
    // The flag of the actual set.
    bool hidden_changed() const override;
    void set_hidden_changed(bool on) override;
    // The set's own placement by the host; not owned.
    QV_transform3* frustum_transform() const override { return m_application_transform; }
    void set_frustum_transform(QV_transform3* transform) { m_application_transform = transform; }
    // Hands the set's view box, depth interval and tangent range to its
    // carrying instance set.
    void cache_boxes_on_instance_set();

    // Members, borrowed from the world's lists.
    QV_typed_stack<TPX_face>& faces() { return m_faces; }
    QV_typed_stack<TPX_edge>& edges() { return m_edges; }
    QV_typed_stack<TPX_vertex>& vertices() { return m_vertices; }
    QV_typed_stack<TPX_instance_set>& member_sets() { return m_sets; }
    // Edges where the set's faces cut each other, borrowed.
    QV_typed_stack<TPX_edge>& self_interpenetration_edges() { return m_self_interpenetration_edges; }
    // Adds an instance set to a group.
    bool add_set(TPX_instance_set* instance);

    TPX_Demand_unload_manager* get_unload_manager() override;
    // The set holds data when it has a face or an edge loaded.
    bool holds_data() const { return !m_faces.empty() || !m_edges.empty(); }
    // Asks the host to supply the set's data when it holds none; false for
    // a group or when the host's set_load answered ERROR.
    bool load();

    // The faces, edges and vertices of the set, its self-intersection edges,
    // cached fin edges and external vertices.
    QV_typed_stack<TPX_face>& get_faces() { return m_faces; }
    QV_typed_stack<TPX_edge>& get_edges() { return m_edges; }
    QV_typed_stack<TPX_edge>& get_self_ints() { return m_self_ints; }
    QV_typed_stack<TPX_edge>& get_cached_fin_edges() { return m_cached_fin_edges; }
    QV_typed_stack<TPX_vertex>& get_external_vertices() { return m_external_vertices; }
    QV_typed_stack<TPX_instance_set>& get_sets() { return m_sets; }
    bool is_loaded() const { return holds_data(); }
    bool in_instance_position() const { return type() == QVL_SET_ORDINARY; }
    void add_vertex(TPX_vertex* vertex) { m_vertex_cache.push(vertex); }
    bool has_vertex_cache() const { return !m_vertex_cache.empty(); }
    // Empties the vertex cache of this set and of every replica set.
    void blowup_vertex_cache();
    // Forgets the hidden-line data its edges and faces keep for the instance.
    void erase_qv_data(const TPX_instance_set* instance);
    // Simplifies the curves of its edges and the surfaces of its faces, as
    // asked; false when some primitive could not be simplified.
    bool simplify_primitives(bool curves, bool surfaces);

    std::int32_t get_num_instances() const { return m_instance_count; }
    void set_num_instances(std::int32_t count) { m_instance_count = count; }
    // One more instance; at the second, with no replica recorded yet, the
    // set records itself among its replicas.
    void added_instance();
    // One fewer, never below 0.
    void erased_instance();
    void add_generic_face() { ++m_generic_faces; }
    void remove_generic_face() { --m_generic_faces; }
    std::int32_t num_generic_faces() const { return m_generic_faces; }
    void add_generic_fin_edge() { ++m_generic_fin_edges; }
    void remove_generic_fin_edge() { --m_generic_fin_edges; }
    std::int32_t num_generic_fin_edges() const { return m_generic_fin_edges; }

    bool get_frep_closed() const { return m_frep_closed; }
    void set_frep_closed(bool on) { m_frep_closed = on; }
    bool has_facets() const { return m_has_facets; }
    void has_facets(bool on) { m_has_facets = on; }
    // Whether the faces' boxes are gathered in the face box tree.
    bool faces_boxed() const { return m_faces_boxed != 0; }
    void set_faces_boxed(bool on) { m_faces_boxed = on ? 1 : 0; }
    TPX_face_box_tree* face_boxes_tree() const { return m_face_boxes_tree; }
    // Takes the tree over, freeing the one held.
    void set_face_boxes_tree(TPX_face_box_tree* tree);
    void destroy_face_boxes_tree() { set_face_boxes_tree(nullptr); }
    bool is_box_nrep() const { return m_box_nrep; }
    void is_box_nrep(bool on) { m_box_nrep = on; }
    bool simplification_attempted() const { return m_simplification_attempted; }
    void set_simplification_attempted(bool on) { m_simplification_attempted = on; }
    bool small_edge_removal_applied() const { return m_small_edge_removal; }
    void set_small_edge_removal_applied(bool on) { m_small_edge_removal = on; }
    bool checked_omitted_faces() const { return (get_logicals() & checked_omitted_faces_bit) != 0; }
    void checked_omitted_faces(bool on) { set_logical(checked_omitted_faces_bit, on); }
    std::int32_t has_lod1() const { return m_lod1; }
    QV_box3& lod1_box() { return m_lod1_box; }
    QV_transform3* lod1_trans() const { return m_lod1_transform; }
    TPX_facetted_face* netface() const { return m_netface; }

    int instance_count() const { return m_instance_count; }
    // Raises the count of instances and answers the new count.
    int add_instance() { return ++m_instance_count; }
    void remove_instance() { --m_instance_count; }
    int non_analytic_edge_count() const { return m_non_analytic_edges; }
    void count_non_analytic_edge() { ++m_non_analytic_edges; }
    void uncount_non_analytic_edge() { --m_non_analytic_edges; }

    // Where a point lies against the set's faces: 0 outside, 1 inside, 2 on
    // the boundary; 3 when no test ray could be fired cleanly, 4 when a face
    // could not be tested.
    int point_in_set(const QV_vec3& point);

    bool is_qv_uptodate() const { return m_qv_uptodate; }
    void set_qv_uptodate(bool on) { m_qv_uptodate = on; }
    bool has_sequestered() const { return m_sequestered; }
    // With more than one instance, keeps the given set as a replica of this;
    // a replica other than the set itself is owned from then on.
    void sequester_copy(TPX_set* set);
    // Frees every replica other than the set itself.
    void erase_replica_sets();
    // The replica-set stack of the set reached by following the copy sets
    // from this one until there is none or a set names itself.
    QV_typed_stack<TPX_set>& replica_sets();

    // The two drawing-mode bits; while neither is set the set's edges are
    // drawn plainly, their visibility held within their outlines where
    // their hidden-line records ask for it.
    std::uint8_t drawing_mode() const { return m_drawing_mode; }
    // Keeps the two low bits of the value.
    void set_drawing_mode(unsigned bits) { m_drawing_mode = static_cast<std::uint8_t>(bits & 0x3u); }
    bool plain_drawing() const { return m_drawing_mode == 0; }

private:
    static constexpr std::uint32_t checked_omitted_faces_bit = 0x800;

    TPX_set* m_copy_set = nullptr;
    TPX_instance_set* m_carrier = nullptr;
    QV_transform3* m_application_transform = nullptr;
    QV_typed_stack<TPX_edge> m_self_ints;
    QV_typed_stack<TPX_edge> m_cached_fin_edges;
    QV_typed_stack<TPX_vertex> m_external_vertices;
    QV_typed_stack<TPX_vertex> m_vertex_cache;
    std::int32_t m_generic_faces = 0;
    std::int32_t m_generic_fin_edges = 0;
    bool m_frep_closed = false;
    bool m_has_facets = false;
    bool m_box_nrep = false;
    std::uint8_t m_faces_boxed = 0;
    TPX_face_box_tree* m_face_boxes_tree = nullptr; // owned
    bool m_simplification_attempted = false;
    bool m_small_edge_removal = false;
    std::int32_t m_lod1 = 0;
    QV_box3 m_lod1_box;
    QV_transform3* m_lod1_transform = nullptr;
    TPX_facetted_face* m_netface = nullptr;
    bool m_group_flag = false;
    QV_typed_stack<TPX_face> m_faces;
    QV_typed_stack<TPX_edge> m_edges;
    QV_typed_stack<TPX_vertex> m_vertices;
    QV_typed_stack<TPX_instance_set> m_sets;
    QV_typed_stack<TPX_set> m_replicas;
    QV_typed_stack<TPX_edge> m_self_interpenetration_edges;
    int m_instance_count = 0;
    int m_non_analytic_edges = 0;
    bool m_qv_uptodate = false;
    bool m_sequestered = false;
    std::uint8_t m_drawing_mode = 0;
    TPX_mutex m_mutex; // guards the replica stack
};
