#pragma once
// TPX_face: a bounded piece of a surface, owned by a set. It owns its
// surface; its boundary is the loops of fins the host gave, and edges lying
// inside it are its props. The face kinds differ in their surface.

#include "kernel/foundation/mutex.h"
#include "kernel/foundation/tangent_range.h"
#include "kernel/foundation/typed_stack.h"
#include "kernel/geometry/face_data.h"
#include "kernel/topology/instance_table.h"
#include "kernel/topology/primitive.h"
#include "kernel/topology/simplification_data.h"

class QV_surface;
class QV_svec;
struct QV_vec3;
class QV_plane;
class QV_cylinder;
class QV_sphere;
class QV_cone;
class QV_torus;
class QV_gensurface;
class QV_sil;
class TPX_fin;
class TPX_outline_loop;
class TPX_vbridge;
class TPX_prop;
class TPX_set;
class TPX_edge;
class QV_enter_leave;
class QV_view;
class QV_seg_x_seg_view;
class TPX_planar_face;
class TPX_cylindrical_face;
class TPX_spherical_face;
class TPX_conical_face;
class TPX_toroidal_face;
class TPX_face;
struct TPX_pointer_bucket;
struct QV_pla3;
enum QV_answer : int;
template <class K, class V, class Bucket> class QV_hash_table;
using TPX_face_table = QV_hash_table<TPX_face*, TPX_face*, TPX_pointer_bucket>;

class TPX_face : public TPX_primitive {
public:
    // Flags of the face's own word.
    static constexpr int tolerant_edges_flag = 8;

    // Takes ownership of the surface, which learns its face.
    TPX_face(TPX_AG* ag, std::int32_t tag, QV_surface* surface, QV_world* world, TPX_primitive* parent);
    ~TPX_face() override;

    TPX_primitive_type identify() const override { return TPX_FACE; }
    bool am_i_a(int kind) const override { return kind == TPX_PRIMITIVE || kind == TPX_FACE; }
    QV_surface* surface() const { return m_surface; }
    QV_geometry* geometry() const override;

    // The two boundary tests: the face has fins, and the ends of its fins'
    // edges pair up into closed loops.
    bool has_boundary() const { return !m_fins.empty(); }
    bool boundary_closed() const;

    // Boundary and interior edges, borrowed from their edges.
    void add_fin(TPX_fin* fin) { m_fins.push(fin); }
    // The prop stack's lock is made with the first prop.
    void add_prop(TPX_prop* prop);
    QV_typed_stack<TPX_fin>& get_fins() { return m_fins; }
    QV_typed_stack<TPX_prop>& get_props() { return m_props; }
    const QV_typed_stack<TPX_fin>& get_fins() const { return m_fins; }
    QV_typed_stack<TPX_vbridge>& get_vbs() { return m_vbs; }

    TPX_instance_set* owning_set() const override;
    TPX_primitive* parent() const { return m_parent; }
    TPX_set* set() const { return m_set; }
    void set_set(TPX_set* set) { m_set = set; }
    void set_set_without_transform(TPX_set* set) { m_set = set; }
    QV_transform3* my_transform() const override;
    QV_transform3* frustum_transform() const override;

    // The face's own flags (tolerant_edges_flag).
    int flags() const { return m_flags; }
    void add_flags(int flags) { m_flags |= flags; }

    // The attribute word: on-void value (3 bits from bit 0), fin loop
    // tolerant (bit 3), tolerance type (4 bits from bit 4), sense (4 bits
    // from bit 8), tolerant geometry set (bit 12).
    std::uint32_t get_attribs() const { return m_attribs; }
    void set_attribs(std::uint32_t word) { m_attribs = word; }
    int is_on_void() const { return field(0, 3); }
    void set_on_void(int value) { set_field(0, 3, value); }
    bool is_fin_loop_tolerant() const { return field(3, 1) != 0; }
    void set_fin_loop_tolerant(bool on) { set_field(3, 1, on ? 1 : 0); }
    int get_tolerance_type() const { return field(4, 4); }
    void set_tolerance_type(int value) { set_field(4, 4, value); }
    int get_sense() const { return field(8, 4); }
    // +1 when the material normal is the surface normal, -1 when opposite,
    // 0 when unknown; asked of the host the first time (2 same, 3 opposite
    // in the stored code), turned round when a reflection flips the face.
    int sense() const;
    void set_sense(int value) { set_field(8, 4, value); }
    bool is_tolerant_geometry_set() const { return field(12, 1) != 0; }
    void set_tolerant_geometry_set(bool on) { set_field(12, 1, on ? 1 : 0); }

    // Containment on planar faces bounded by straight edges, in the face's
    // own coordinates; each answers false when it cannot make the test.
    // Whether the point, taken onto the surface, lies within resabs of the
    // boundary.
    bool point_on_face_boundary(const QV_vec3& point, bool& on) const;
    // Whether the surface point lies inside the face's loops.
    bool point_in_face(const QV_svec& point, bool& inside) const;
    // Where the ray (a unit direction) crosses the face: the hit point and
    // its surface parameters. With the world's positive-only setting a
    // crossing behind the origin is no hit.
    bool ray_through_face(const QV_vec3& origin, const QV_vec3& direction, bool& hit, QV_vec3& point, double& u,
                          double& v) const;
    // Settles the geometry that tolerant tests use; the face's exact
    // geometry serves while none of its edges is tolerant.
    void prepare_tolerant_geometry() { set_tolerant_geometry_set(true); }

    bool is_forward_facing() const { return (get_logicals() & forward_facing_bit) != 0; }
    void set_forward_facing() { set_logical(forward_facing_bit, true); }
    void reset_forward_facing() { set_logical(forward_facing_bit, false); }

    // Simplification: the kind the face had before (0 without data) and
    // whether the simplified surface runs against the face.
    bool is_simplified() const override { return m_simplification != nullptr; }
    int get_original_type() const { return m_simplification ? m_simplification->original_type : 0; }
    bool get_simp_reversed() const { return m_simplification && !m_simplification->kept_sense; }
    // False when no memory was given.
    bool set_simplification_data(int original_type, bool kept_sense);
    bool set_simplification_data(const TPX_simplification_data& data);
    // Null for a face that was not simplified.
    const TPX_simplification_data* simplification_data() const { return m_simplification; }

    QV_tangent_range tangent_range() const { return m_tangent_range; }
    void set_tangent_range(std::uint32_t bits) override { m_tangent_range.set(bits, 0); }

    // The shared box that every face's uv box starts as: (999, -999) in u and v.
    static const QV_box2 sbox_unset;
    bool uvbox_set() const { return m_uvbox != &sbox_unset; }
    const QV_box2& uvbox() const { return *m_uvbox; }
    // Keeps a copy; false when no memory was given.
    bool set_uvbox(const QV_box2& box);

    // A reflecting placement reverses the fins' chirality on an analytic
    // surface other than a torus.
    bool change_fin_chirality() const;
    // A reflecting placement flips the sense of a torus or a freeform face.
    bool flip_face_sense() const;

    // Hidden-line data, made on first request under the lazy-data lock;
    // null when no memory was given.
    QV_face_data* provide_qv_data();
    // The data kept per instance set, in a table that replicas share.
    using QV_face_table = TPX_instance_table<QV_face_data>;
    QV_face_table* retrieve_table() const { return m_table; }
    QV_face_table* establish_qv_table();
    void synchronise_qv_tables(TPX_face* other) { TPX_synchronise_tables(m_table, other->establish_qv_table()); }
    QV_face_data* retrieve_stored_qv_data(const TPX_instance_set* instance) const
    {
        return m_table ? m_table->look(instance) : nullptr;
    }
    void acquire_loops(QV_typed_stack<TPX_outline_loop>& loops);
    void populate_sils(QV_typed_stack<QV_sil>& sils);
    // Every edge of the face is hidden (visible) all along in the stored
    // hidden-line results of the instance set; false for a face without
    // edges or with an edge that holds no result there.
    bool all_edges_hidden(const TPX_instance_set* instance) const;
    bool all_edges_visible(const TPX_instance_set* instance) const;
    const QV_typed_stack<QV_sil>* get_sils() const { return m_data ? &m_data->sils() : nullptr; }
    int num_sils() const { return m_data ? m_data->sils().size() : 0; }
    bool is_internal_sils() const { return bit(QV_face_data::internal_sils_bit); }
    bool is_moth_hole() const { return bit(QV_face_data::moth_hole_bit); }
    bool is_invisible() const { return bit(QV_face_data::invisible_bit); }
    bool is_active_interpenetration() const { return bit(QV_face_data::active_interpenetration_bit); }
    bool is_outside_voi() const { return bit(QV_face_data::outside_voi_bit); }
    int is_helical_in_view() const { return m_data ? m_data->field(QV_face_data::helical_in_view) : 2; }
    int visibility_status() const { return m_data ? m_data->field(QV_face_data::visibility_status) : 0; }
    int visibility_hint() const { return m_data ? m_data->field(QV_face_data::visibility_hint) : 0; }
    int orientation() const { return m_data ? m_data->field(QV_face_data::orientation) : 4; }
    void set_internal_sils(bool on) { set_bit(QV_face_data::internal_sils_bit, on); }
    void set_moth_hole(bool on) { set_bit(QV_face_data::moth_hole_bit, on); }
    void set_invisible(bool on) { set_bit(QV_face_data::invisible_bit, on); }
    void set_active_interpenetration(bool on) { set_bit(QV_face_data::active_interpenetration_bit, on); }
    void set_outside_voi(bool on) { set_bit(QV_face_data::outside_voi_bit, on); }
    void set_helical_in_view(int value) { set_field(QV_face_data::helical_in_view, value); }
    void set_visibility_status(int value) { set_field(QV_face_data::visibility_status, value); }
    void set_visibility_hint(int value) { set_field(QV_face_data::visibility_hint, value); }
    void set_orientation(int value) { set_field(QV_face_data::orientation, value); }
    // Pops every interpenetration off the data's stack; they are not freed.
    void lose_interpenetrations();

    // One lock per kind of lazily built data.
    void lock_lazy_data() { m_lazy_mutex.lock(); }
    void release_lazy_data() { m_lazy_mutex.unlock(); }
    void lock_create_verts() { m_verts_mutex.lock(); }
    void release_create_verts() { m_verts_mutex.unlock(); }
    void lock_tolerant_initialisation() { m_tolerant_mutex.lock(); }
    void release_tolerant_initialisation() { m_tolerant_mutex.unlock(); }
    virtual void lock_uv_box() { m_uvbox_mutex.lock(); }
    virtual void unlock_uv_box() { m_uvbox_mutex.unlock(); }
    // Nothing before the prop stack's lock exists.
    void lock_prop_stack();
    void unlock_prop_stack();

    bool penetrates_with_edge() const { return false; }
    int get_isolated_apices() const { return 0; }

    // Whether this face and the other may interpenetrate; false is final.
    // A true answer may come with the deepest candidate point on each
    // surface and whether each lies on its face (0 yes, 2 unknown); without
    // points both points and answers stay as they were. One form per kind
    // of the other face; a face that cannot tell answers true.
    virtual bool may_penetrate_with(TPX_toroidal_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                                    QV_answer& other_on_face);
    virtual bool may_penetrate_with(TPX_spherical_face* other, QV_svec& point, QV_answer& on_face,
                                    QV_svec& other_point, QV_answer& other_on_face);
    virtual bool may_penetrate_with(TPX_planar_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                                    QV_answer& other_on_face);
    virtual bool may_penetrate_with(TPX_cylindrical_face* other, QV_svec& point, QV_answer& on_face,
                                    QV_svec& other_point, QV_answer& other_on_face);
    virtual bool may_penetrate_with(TPX_conical_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                                    QV_answer& other_on_face);
    virtual bool may_penetrate_with(TPX_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                                    QV_answer& other_on_face);

    // Segmentation of an edge against the face in the view, narrowing the
    // hidden and occluded lists; the face kinds that hide anything replace
    // these, a face in general hides nothing.
    virtual void segment_bcurve_in_view(QV_enter_leave* /*hidden*/, QV_enter_leave* /*occluded*/, TPX_edge* /*edge*/,
                                        QV_view* /*view*/, QV_pla3* /*plane*/, QV_seg_x_seg_view* /*engine*/,
                                        int /*side_mode*/, TPX_face_table* /*table*/)
    {
    }
    // The same within the face's loops along the edge's view plane, with an
    // optional fin, stop flag and the two points where a stop was found.
    virtual void loop_segment_bcurve_in_view(QV_enter_leave* /*first*/, QV_enter_leave* /*second*/,
                                             TPX_edge* /*edge*/, QV_view* /*view*/, QV_pla3* /*plane*/,
                                             TPX_fin* /*fin*/, bool* /*stop*/, QV_vec3* /*plane_point*/,
                                             QV_vec3* /*edge_point*/)
    {
    }

private:
    // Asks the host for the sense code when it is not yet settled.
    void settle_sense();
    int field(int shift, int width) const { return static_cast<int>((m_attribs >> shift) & ((1u << width) - 1)); }
    void set_field(int shift, int width, int value);
    bool bit(std::uint32_t mask) const { return m_data && m_data->bit(mask); }
    void set_bit(std::uint32_t mask, bool on);
    void set_field(QV_face_data::field_place place, int value);
    void init_prop_stack_mutex();

    QV_surface* m_surface; // owned
    QV_typed_stack<TPX_fin> m_fins;
    QV_typed_stack<TPX_prop> m_props;
    TPX_primitive* m_parent;
    TPX_set* m_set = nullptr;
    int m_flags = 0;
    std::uint32_t m_attribs = 0;
    QV_typed_stack<TPX_vbridge> m_vbs;
    TPX_simplification_data* m_simplification = nullptr; // owned
    QV_tangent_range m_tangent_range;
    const QV_box2* m_uvbox = &sbox_unset; // owned unless the shared box
    QV_face_data* m_data = nullptr;       // hidden-line data, owned
    QV_face_table* m_table = nullptr;     // shared with replicas
    TPX_mutex m_lazy_mutex;
    TPX_mutex m_verts_mutex;
    TPX_mutex m_tolerant_mutex;
    TPX_mutex m_uvbox_mutex;
    TPX_mutex* m_prop_stack_mutex = nullptr; // owned, made with the first prop
};

// The analytic face kinds: each answers its code; its surface is the
// surface of that kind.
template <TPX_primitive_type Kind, class Surface> class TPX_analytic_face : public TPX_face {
public:
    using TPX_face::TPX_face;

    TPX_primitive_type identify() const override { return Kind; }
    bool am_i_a(int kind) const override { return kind == Kind || TPX_face::am_i_a(kind); }
};

// The kinds whose surface can have apices keep how many were found: -1
// until they are looked for.
template <TPX_primitive_type Kind, class Surface>
class TPX_apex_face : public TPX_analytic_face<Kind, Surface> {
public:
    using TPX_analytic_face<Kind, Surface>::TPX_analytic_face;

    bool apices_set() const { return m_apex_count != -1; }
    void set_apex_count(int count) { m_apex_count = count; }

private:
    int m_apex_count = -1;
};

class TPX_planar_face final : public TPX_analytic_face<TPX_PLANAR_FACE, QV_plane> {
public:
    using TPX_analytic_face::TPX_analytic_face;
    QV_plane* plane() const;
};

class TPX_cylindrical_face final : public TPX_analytic_face<TPX_CYLINDRICAL_FACE, QV_cylinder> {
public:
    using TPX_analytic_face::TPX_analytic_face;
    QV_cylinder* cylinder() const;
};

class TPX_spherical_face final : public TPX_analytic_face<TPX_SPHERICAL_FACE, QV_sphere> {
public:
    using TPX_analytic_face::TPX_analytic_face;
    QV_sphere* sphere() const;

    // Asked about a planar or cylindrical face, the face lets that face
    // answer with the sides exchanged. Other pairs of these kinds answer
    // true: passing them on as well would bounce between the two faces.
    bool may_penetrate_with(TPX_planar_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                            QV_answer& other_on_face) override;
    bool may_penetrate_with(TPX_cylindrical_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                            QV_answer& other_on_face) override;
    using TPX_face::may_penetrate_with;
};

class TPX_conical_face final : public TPX_apex_face<TPX_CONICAL_FACE, QV_cone> {
public:
    using TPX_apex_face::TPX_apex_face;
    QV_cone* cone() const;

    // Asked about a planar or cylindrical face, the face lets that face
    // answer with the sides exchanged. Other pairs of these kinds answer
    // true: passing them on as well would bounce between the two faces.
    bool may_penetrate_with(TPX_planar_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                            QV_answer& other_on_face) override;
    bool may_penetrate_with(TPX_cylindrical_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                            QV_answer& other_on_face) override;
    using TPX_face::may_penetrate_with;
};

class TPX_toroidal_face final : public TPX_apex_face<TPX_TOROIDAL_FACE, QV_torus> {
public:
    using TPX_apex_face::TPX_apex_face;
    QV_torus* torus() const;

    // Asked about a planar or cylindrical face, the face lets that face
    // answer with the sides exchanged. Other pairs of these kinds answer
    // true: passing them on as well would bounce between the two faces.
    bool may_penetrate_with(TPX_planar_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                            QV_answer& other_on_face) override;
    bool may_penetrate_with(TPX_cylindrical_face* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                            QV_answer& other_on_face) override;
    using TPX_face::may_penetrate_with;
};

// A face on a surface that the host evaluates. Its uv box is guarded by the
// surface's own bispan lock; it is never hierarchically analytic.
class TPX_generic_face final : public TPX_face {
public:
    using TPX_face::TPX_face;

    TPX_primitive_type identify() const override { return TPX_GENERIC_FACE; }
    bool am_i_a(int kind) const override { return kind == TPX_GENERIC_FACE || TPX_face::am_i_a(kind); }
    QV_gensurface* gensurface() const;
    void lock_uv_box() override;
    void unlock_uv_box() override;
    void determine_hierarchical_analytic_status() override { set_hierarchically_analytic(false); }
    bool apices_set() const { return m_apex_count != -1; }
    void set_apex_count(int count) { m_apex_count = count; }

private:
    int m_apex_count = -1;
};
