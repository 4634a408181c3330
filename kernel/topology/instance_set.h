#pragma once
// TPX_instance_set: a reference set placed in the model by a rigid
// transform. A set placed as itself (TPX_set) is its own set.

#include "kernel/foundation/mutex.h"
#include "kernel/foundation/tangent_range.h"
#include "kernel/foundation/typed_stack.h"
#include "kernel/topology/primitive.h"

class TPX_set;
class TPX_Demand_unload_manager;
class TPX_face;
class TPX_edge;
class TPX_path;
class TPX_primitive_property;
class TPX_transmit;
struct TPX_NODE;
struct TPX_pointer_bucket;
template <class K, class V, class Bucket> class QV_hash_table;
using TPX_instance_set_ptr_table = QV_hash_table<TPX_instance_set*, TPX_NODE*, TPX_pointer_bucket>;
// The interpenetration edges an instance set made with each other one: an
// entry per edge, keyed by the other instance set.
using TPX_interpenetration_edge_table = QV_hash_table<TPX_instance_set*, TPX_edge*, TPX_pointer_bucket>;

// How many edges of an instance set can be occluded or occlude, and whose.
struct TPX_edge_counts {
    std::int32_t occludable = 0;
    std::int32_t occluder = 0;
    std::int32_t non_occludable = 0;
    std::int32_t non_occluder = 0;
    std::int32_t only_own_set = 0;
    std::int32_t only_other_set = 0;
};

class TPX_instance_set : public TPX_primitive {
public:
    // Copies the transform; null places the set at the identity.
    TPX_instance_set(TPX_AG* ag, std::int32_t tag, TPX_set* set, const QV_transform3* transform, QV_world* world,
                     TPX_primitive* parent);
    ~TPX_instance_set() override;

    TPX_primitive_type identify() const override { return TPX_INSTANCE_SET; }
    bool am_i_a(int kind) const override { return kind == TPX_PRIMITIVE || kind == TPX_INSTANCE_SET; }

    TPX_set* set() const { return m_set; }
    TPX_instance_set* actual_set() { return this; }
    // Keeps the view box (unset when the given one is not valid), the depth
    // interval (an invalid one becomes the unbounded interval) and the
    // tangent range (reset when its count is below 0).
    void cache_boxes(const QV_box2& view_box, const QV_interval& depth, const QV_tangent_range& range);
    // The reference set this instance set instantiates.
    TPX_set* defining_set() const { return m_set; }
    void set_defining_set(TPX_set* set) { m_set = set; }
    bool am_i_a_reference_set() const;
    // The defining set is the set, or was copied to it.
    bool am_i_instance_of_set(const TPX_set* set) const;
    // Frees the transform held and keeps the given one, which the instance
    // set then owns.
    void set_transform(QV_transform3* transform);
    TPX_path* get_path() const { return m_path; }
    TPX_path* get_previous_path() const { return m_previous_path; }
    void active(bool on) { m_active = on; }
    bool am_i_active() const { return m_active; }

    // Bits of the logical word.
    bool instantiated() const { return (get_logicals() & instantiated_bit) != 0; }
    void set_instantiated() { set_logical(instantiated_bit, true); }
    void reset_instantiated() { set_logical(instantiated_bit, false); }
    bool instance_fully_analysed() const { return (get_logicals() & not_fully_analysed_bit) == 0; }
    void mark_instance_fully_analysed() { set_logical(not_fully_analysed_bit, false); }
    void mark_instance_not_fully_analysed() { set_logical(not_fully_analysed_bit, true); }
    void set_ifr_excluded_faces(bool on) { set_logical(ifr_excluded_faces_bit, on); }
    void set_ifr_excluded_set(bool on) { set_logical(ifr_excluded_set_bit, on); }
    // An excluded set counts as excluded faces.
    bool lnk_excluded_faces() const { return (get_logicals() & (lnk_excluded_faces_bit | lnk_excluded_set_bit)) != 0; }
    bool lnk_excluded_set() const { return (get_logicals() & lnk_excluded_set_bit) != 0; }
    void set_lnk_excluded_faces(bool on) { set_logical(lnk_excluded_faces_bit, on); }
    void set_lnk_excluded_set(bool on) { set_logical(lnk_excluded_set_bit, on); }
    bool active_interpenetration_faces() const
    {
        return (get_logicals() & (active_interpenetration_faces_bit | active_interpenetration_set_bit)) != 0;
    }
    bool active_interpenetration_set() const { return (get_logicals() & active_interpenetration_set_bit) != 0; }
    void set_active_interpenetration_faces(bool on) { set_logical(active_interpenetration_faces_bit, on); }
    void set_active_interpenetration_set(bool on) { set_logical(active_interpenetration_set_bit, on); }

    // The box state: 0 unset, 1 recalculated (to be cached), 2 cached.
    void boxes_unset() { m_box_state = 0; }
    void boxes_recalculated() { m_box_state = 1; }
    void boxes_cached() { m_box_state = 2; }
    bool cache_boxes() const { return m_box_state == 1; }
    const QV_box3& get_inbox() const { return m_inbox; }
    bool has_inbox() const { return m_inbox.is_valid(); }
    void set_inbox(const QV_box3& box) { m_inbox.set_box(box); }
    void invalidate_inbox() { m_inbox.unset_box(); }
    QV_tangent_range tangent_range() const { return m_tangent_range; }

    std::int32_t collision_stamp() const { return m_collision_stamp; }
    void set_collision_stamp(std::int32_t stamp) { m_collision_stamp = stamp; }
    std::int32_t noncoll_stamp() const { return m_noncoll_stamp; }
    void set_noncoll_stamp(std::int32_t stamp) { m_noncoll_stamp = stamp; }
    // The new count.
    std::int32_t increment_instantiation() { return ++m_instantiations; }
    std::int32_t decrement_instantiation() { return --m_instantiations; }
    void lock_for_instantiation() { m_instantiation_mutex.lock(); }
    void unlock_for_instantiation() { m_instantiation_mutex.unlock(); }

    // Flags of the hidden-line work.
    bool contains_transparent_faces() const { return m_transparent_faces; }
    void set_contains_transparent_faces(bool on) { m_transparent_faces = on; }
    bool contains_non_def_face_vis() const { return m_non_def_face_vis; }
    void set_contains_non_def_face_vis(bool on) { m_non_def_face_vis = on; }
    bool contains_interpenetrations() const { return m_interpenetrations; }
    void set_contains_interpenetrations(bool on) { m_interpenetrations = on; }
    virtual bool hidden_changed() const { return m_hidden_changed; }
    virtual void set_hidden_changed(bool on) { m_hidden_changed = on; }
    bool imprint_changed() const { return m_imprint_changed; }
    void mark_imprint_changed(bool on) { m_imprint_changed = on; }
    // Lists, once each, the edges of the world's interpenetration records
    // on the faces of this instance's set, whose imprint changes with it,
    // and marks the imprint changed; false when there were none.
    bool log_imprint_change(QV_typed_stack<TPX_edge>& edges);
    // The instance's part of the hidden-line region is stale and is rebuilt
    // by the next region build, which clears the mark.
    void mark_qv_region_for_recompute() { m_qv_region_stale = true; }
    bool qv_region_needs_recompute() const { return m_qv_region_stale; }
    void qv_region_recomputed() { m_qv_region_stale = false; }
    virtual bool changed_by_qv_compute() const { return m_changed_by_qv_compute; }
    void set_changed_by_qv_compute(bool on) { m_changed_by_qv_compute = on; }
    bool incomplete_vdd() const { return m_incomplete_vdd; }
    void set_incomplete_vdd(bool on) { m_incomplete_vdd = on; }
    void set_occl_options_set(int value) { m_occl_options_set = value != 0; }
    std::uint32_t get_occl_logicals() const { return m_occl_logicals; }
    std::int32_t visibility_status() const { return m_visibility_status; }
    void set_visibility_status(std::int32_t status) { m_visibility_status = status; }
    std::int32_t get_totally_occluded() const { return m_totally_occluded; }
    void set_totally_occluded(std::int32_t value) { m_totally_occluded = value; }
    // The edge counts; false when the record does not exist.
    bool has_occludable_edges() const { return m_edge_counts && m_edge_counts->occludable > 0; }
    bool has_occluder_edges() const { return m_edge_counts && m_edge_counts->occluder > 0; }
    bool has_non_occludable_edges() const { return m_edge_counts && m_edge_counts->non_occludable > 0; }
    bool has_non_occluder_edges() const { return m_edge_counts && m_edge_counts->non_occluder > 0; }
    bool has_only_own_set_edges() const { return m_edge_counts && m_edge_counts->only_own_set > 0; }
    bool has_only_other_set_edges() const { return m_edge_counts && m_edge_counts->only_other_set > 0; }
    // Made on first request; null when no memory was given.
    TPX_edge_counts* provide_edge_counts();
    TPX_face* get_cop_face_mask() const { return m_cop_face_mask; }
    void set_cop_face_mask(TPX_face* face) { m_cop_face_mask = face; }

    // The sets this one contains and is contained by; made on first
    // request, null when no memory was given.
    TPX_instance_set_ptr_table* get_contained_sets();
    TPX_instance_set_ptr_table* get_container_sets();
    // Leaves the contained-set tables of every set recorded as containing
    // this one and forgets them; a container left containing nothing tells
    // the world that the collision setup changed.
    void container_status_changed();
    // Made on first request; null when no memory was given.
    TPX_interpenetration_edge_table* get_interpenetration_edge_table();
    // Drops every entry keyed by the other instance set.
    void remove_interpenetrations_with(TPX_instance_set* other);
    QV_typed_stack<TPX_primitive_property>& primitive_properties() { return m_properties; }
    // The record of the geometry ignored for this instance set.
    TPX_transmit* get_ignored_geometry_data() const { return m_ignored_geometry; }
    bool ignored_geometry() const { return m_ignored_geometry != nullptr; }
    void set_ignored_geometry_data(TPX_transmit* record) { m_ignored_geometry = record; }
    // Writes the ignored-geometry record to the transmit file, when there is one.
    void ignored_geometry_xmit();
    // How the instance set stands in the model: 0 a reference set, which is
    // never placed itself; 1 an ordinary set placed as itself; 2 an instance
    // of a reference set; 3 a group.
    virtual int what_type_of_set() const { return 2; }
    // The placement; null at the identity.
    QV_transform3* my_transform() const override { return m_transform; }
    QV_transform3* frustum_transform() const override { return m_transform; }
    // Replaces the placement; null or the identity removes it.
    void replace_transform(const QV_transform3* transform);
    TPX_set* my_group() const { return m_group; }
    void set_my_group(TPX_set* group) { m_group = group; }
    TPX_primitive* parent() const { return m_parent; }
    // The need tracking of demand unloading, made on first use; null when
    // the memory functions gave no block.
    virtual TPX_Demand_unload_manager* get_unload_manager();

    // The instance sets whose faces hidden-line work ignores for this one;
    // a count of 0 forgets them.
    void set_ignored_sets(int count, TPX_instance_set* const* sets);
    bool is_ignored_set(const TPX_instance_set* other) const;
    // The faces (each of an instance set) that hidden-line work ignores for
    // this one; a count of 0 forgets them.
    void set_ignored_faces(int count, TPX_instance_set* const* instances, TPX_face* const* faces);
    bool is_ignored_face(const TPX_instance_set* instance, const TPX_face* face) const;

protected:
    TPX_Demand_unload_manager* m_unload_manager = nullptr; // owned

private:
    static constexpr std::uint32_t instantiated_bit = 0x1;
    static constexpr std::uint32_t not_fully_analysed_bit = 0x2;
    static constexpr std::uint32_t ifr_excluded_faces_bit = 0x10;
    static constexpr std::uint32_t ifr_excluded_set_bit = 0x20;
    static constexpr std::uint32_t lnk_excluded_faces_bit = 0x80;
    static constexpr std::uint32_t lnk_excluded_set_bit = 0x100;
    static constexpr std::uint32_t active_interpenetration_faces_bit = 0x2000;
    static constexpr std::uint32_t active_interpenetration_set_bit = 0x4000;

    TPX_path* m_path = nullptr;
    TPX_path* m_previous_path = nullptr;
    bool m_active = false;
    std::int32_t m_box_state = 0;
    QV_box3 m_inbox;
    QV_tangent_range m_tangent_range;
    std::int32_t m_collision_stamp = 0;
    std::int32_t m_noncoll_stamp = 0;
    std::int32_t m_instantiations = 0;
    TPX_mutex m_instantiation_mutex;
    bool m_transparent_faces = false;
    bool m_non_def_face_vis = false;
    bool m_interpenetrations = false;
    bool m_hidden_changed = false;
    bool m_imprint_changed = false;
    bool m_qv_region_stale = false;
    bool m_changed_by_qv_compute = false;
    bool m_incomplete_vdd = false;
    bool m_occl_options_set = false;
    std::uint32_t m_occl_logicals = 0;
    std::int32_t m_visibility_status = 0;
    std::int32_t m_totally_occluded = 0;
    TPX_edge_counts* m_edge_counts = nullptr;       // owned
    TPX_face* m_cop_face_mask = nullptr;
    TPX_instance_set_ptr_table* m_contained = nullptr; // owned
    TPX_instance_set_ptr_table* m_containers = nullptr; // owned
    TPX_interpenetration_edge_table* m_interpenetration_edges = nullptr; // owned
    QV_typed_stack<TPX_primitive_property> m_properties;
    TPX_transmit* m_ignored_geometry = nullptr;
    TPX_set* m_set;
    QV_transform3* m_transform = nullptr; // owned
    TPX_set* m_group = nullptr;
    TPX_primitive* m_parent;
    QV_typed_stack<TPX_instance_set> m_ignored_sets;
    // Parallel lists: face i of instance i.
    QV_typed_stack<TPX_instance_set> m_ignored_face_instances;
    QV_typed_stack<TPX_face> m_ignored_faces;
};
