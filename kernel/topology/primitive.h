#pragma once
// TPX_primitive: the common base of every model entity (vertices, edges,
// faces, sets and instance sets), each one a transmittable object. It keeps
// its tag, the host's application geometry, its world, the primitive it
// replicates, its 3D box, its logical word and its TPX_NODE handle, which it
// allocates through TPX_core_memory.

#include "kernel/foundation/box3.h"
#include "kernel/foundation/flag.h"
#include "kernel/foundation/interval.h"
#include "kernel/foundation/transmit.h"
#include "kernel/geometry/box2.h"

#include <cstdint>

class QV_geometry;
class QV_resolution;
class QV_transform3;
class QV_view;
class QV_world;
class TPX_instance_set;
struct QV_vec3;
struct TPX_AG;
struct TPX_NODE;

// The kind codes of the model classes.
enum TPX_primitive_type : int {
    TPX_PRIMITIVE = 0,
    TPX_VERTEX = 1,
    TPX_EDGE = 2,
    TPX_LINEAR_EDGE = 3,
    TPX_CIRCULAR_EDGE = 4,
    TPX_ELLIPTICAL_EDGE = 5,
    TPX_POLYGONAL_EDGE = 6,
    TPX_GENERIC_EDGE = 7,
    TPX_FACE = 8,
    TPX_PLANAR_FACE = 9,
    TPX_CYLINDRICAL_FACE = 10,
    TPX_SPHERICAL_FACE = 11,
    TPX_CONICAL_FACE = 12,
    TPX_TOROIDAL_FACE = 13,
    TPX_GENERIC_FACE = 14,
    TPX_FACETTED_FACE = 15,
    TPX_ROLLING_BALL_FACE = 16,
    TPX_SET = 17,
    TPX_INSTANCE_SET = 18,
    TPX_HELICAL_EDGE = 19,
    TPX_COMPOUND_EDGE = 20,
};

// Problems found in a primitive's host data.
enum : int {
    TPX_CORRUPT_EDGE_INTERVAL = 64,      // the edge's parameter interval was not found
    TPX_CORRUPT_UNSPLITTABLE_FACE = 512, // the facetted face's boundary cannot be split
    TPX_CORRUPT_FACE_DATA = 1024,        // the face's data cannot be used as given
};

class TPX_primitive : public TPX_transmit {
public:
    // Bits of the logical word.
    static constexpr std::uint32_t forward_facing_bit = 0x4;
    static constexpr std::uint32_t box_supplied_bit = 0x200;
    static constexpr std::uint32_t temporary_transform_bit = 0x400;
    static constexpr std::uint32_t hierarchically_analytic_bit = 0x10000;
    static constexpr std::uint32_t box_set_bit = 0x20000;
    static constexpr std::uint32_t lnk_data_bit = 0x40000;

    // A null handle when the memory functions gave no block.
    TPX_primitive(TPX_AG* ag, std::int32_t tag, QV_world* world);
    virtual ~TPX_primitive();
    TPX_primitive(const TPX_primitive&) = delete;
    TPX_primitive& operator=(const TPX_primitive&) = delete;

    virtual TPX_primitive_type identify() const { return TPX_PRIMITIVE; }
    // True for 0, the class's own code and the codes of its bases.
    virtual bool am_i_a(int kind) const { return kind == TPX_PRIMITIVE; }

    std::int32_t get_tag() const { return m_tag; }
    TPX_AG* get_ap() const { return m_ag; }
    void set_ap(TPX_AG* ag) { m_ag = ag; }
    TPX_NODE* get_tpx_node_int() const { return m_node; }
    void set_tpx_node_int(TPX_NODE* node) { m_node = node; }
    TPX_primitive* original_primitive() const { return m_original; }
    void set_original_primitive(TPX_primitive* original) { m_original = original; }
    bool replica_primitive() const { return m_original != this; }
    // The handle of the original primitive.
    TPX_NODE* my_tpx_node() const { return m_original->m_node; }
    QV_world* get_world() const override { return m_world; }
    // The world's resolution.
    QV_resolution* get_res() const;
    // The primitive that stores this one: itself, or a vertex's attachment.
    virtual const TPX_primitive* stored() const { return this; }

    std::uint32_t get_logicals() const { return m_logicals; }
    bool has_lnk_data() const { return (m_logicals & lnk_data_bit) != 0; }
    bool has_vkt_data() const { return m_vkt_data != nullptr; }
    void erase_lnk_data();
    bool box_supplied_by_application() const { return (m_logicals & box_supplied_bit) != 0; }
    void set_box_supplied_by_application() { set_logical(box_supplied_bit, true); }
    void reset_box_supplied_by_application() { set_logical(box_supplied_bit, false); }
    std::uint32_t has_temporary_transform() const { return m_logicals & temporary_transform_bit; }
    void set_has_temporary_transform() { set_logical(temporary_transform_bit, true); }
    void reset_has_temporary_transform() { set_logical(temporary_transform_bit, false); }
    bool is_box_set() const { return (m_logicals & box_set_bit) != 0; }
    bool is_hierarchically_analytic() const { return (m_logicals & hierarchically_analytic_bit) != 0; }
    void set_hierarchically_analytic(bool on) { set_logical(hierarchically_analytic_bit, on); }

    // Traversal flags.
    TPX_flag_set& flag() { return m_flags; }
    bool flag(TPX_flag f) const { return m_flags.flag(f); }
    void set_flag(TPX_flag f) { m_flags.set_flag(f); }
    void reset_flag(TPX_flag f) { m_flags.reset_flag(f); }
    void toggle_flag(TPX_flag f) { m_flags.toggle_flag(f); }
    void check_all_flags() { m_flags.reset_all(); }
    void reset_all_flags() { m_flags.reset_all(); }
    void copy_flags(const TPX_flag_set& other) { m_flags = other; }

    // Problems found in the host's data, a union of TPX_CORRUPT_ values; the
    // world lists every primitive so marked.
    void set_corrupt(int flag);
    int corrupt_flags() const { return m_corrupt; }

    // The primitive's own box, before its placement.
    virtual QV_box3* my_box() { return &m_box; }
    bool box_valid() const { return m_box.is_valid(); }
    // The box when it is valid, else null.
    QV_box3* my_loaded_box() { return box_valid() ? &m_box : nullptr; }
    // Copies the box; the box-set bit follows its valid flag.
    void set_box(const QV_box3& box);
    void invalidate_box();

    // The depth interval in the view; [-infinity, +infinity], not valid,
    // until set.
    QV_interval depth_box() const { return m_depth_box; }
    bool depth_box_valid() const { return m_depth_box.is_valid(); }
    void set_depth_box(const QV_interval& depth) { m_depth_box = depth; }
    void invalidate_depth_box();
    // The box in the view; a kind computes it in set_view_box.
    const QV_box2& view_box() const { return m_view_box; }
    bool view_box_valid() const { return m_view_box.is_valid(); }
    void invalidate_view_box() { m_view_box.unset_box(); }
    // Computes the view box; the base computes nothing and answers false.
    virtual bool set_view_box(const QV_view&) { return false; }
    // Outside a perspective view the box is rectangular; unsets it and
    // computes it again.
    bool set_view_box_for_pam(const QV_view& view);

    // Tangent ranges in the view: kept by the kinds that have one.
    virtual void set_tangent_range(std::uint32_t) {}
    void reset_tangent_range() { set_tangent_range(0); }
    void set_tangent_range_full() { set_tangent_range(all_tangents); }
    virtual void set_tangent_range_in_view() { set_tangent_range(all_tangents); }

    // Adds the components of the primitive's placement (its own transform,
    // then its defining set's when that is another object) to the sums.
    void add_placement_components(QV_vec3& translation, QV_vec3& axis, double& sine, double& cosine) const;

    // Virtual defaults of the model classes.
    virtual QV_geometry* geometry() const { return nullptr; }
    // The placement transform; null for none.
    virtual QV_transform3* my_transform() const { return nullptr; }
    virtual QV_transform3* frustum_transform() const { return nullptr; }
    virtual TPX_instance_set* owning_set() const { return nullptr; }
    virtual bool is_simplified() const { return false; }
    virtual bool measure_tolerance(double*) { return false; }
    virtual bool lnk_excluded() const { return false; }
    virtual bool ifr_excluded() const { return false; }
    virtual void create_vertices() {}
    virtual void determine_hierarchical_analytic_status() {}
    virtual bool part_above_or_void_below() const { return false; }
    virtual bool interior_point(QV_vec3*) const { return true; }
    virtual bool interior_near_point(const QV_vec3&, QV_vec3*) const { return true; }

protected:
    static constexpr std::uint32_t all_tangents = 0xffffffffu;
    QV_box2& view_box_for_update() { return m_view_box; }
    void set_logical(std::uint32_t bit, bool on) { m_logicals = on ? (m_logicals | bit) : (m_logicals & ~bit); }

private:
    void set_box_set(bool on) { set_logical(box_set_bit, on); }
    void set_lnk_data_set(bool on) { set_logical(lnk_data_bit, on); }

    std::int32_t m_tag;
    TPX_AG* m_ag;
    QV_world* m_world;
    TPX_primitive* m_original; // itself for an original
    TPX_NODE* m_node;          // the host's handle, owned
    QV_box3 m_box;
    QV_interval m_depth_box{0.0};
    QV_box2 m_view_box;
    TPX_flag_set m_flags;
    std::uint32_t m_logicals = hierarchically_analytic_bit;
    int m_corrupt = 0;
    void* m_lnk_data = nullptr; // the assembly manager's data
    void* m_vkt_data = nullptr; // the assembly constraint component's data
};
