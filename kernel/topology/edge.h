#pragma once
// TPX_edge: a bounded piece of a curve between two end points, owned by a
// set. It owns its curve and the surface arcs by which faces use it. The
// edge kinds differ in their curve; the plain edge answers the generic kind.

#include "kernel/foundation/tangent_range.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/topology/instance_table.h"
#include "kernel/topology/primitive.h"
#include "kernel/topology/simplification_data.h"

class QV_curve;
class QV_line;
class QV_circle;
class QV_ellipse;
class QV_helix;
class QV_sil;
class QV_track;
class QV_view;
class TPX_sarc;
class TPX_fin;
class TPX_prop;
class TPX_set;
class TPX_face;

class TPX_edge : public TPX_primitive {
public:
    // Takes ownership of the curve, which learns its edge. The end points
    // are moved onto the curve.
    TPX_edge(TPX_AG* ag, std::int32_t tag, QV_curve* curve, const QV_cvec& start, const QV_cvec& end, QV_world* world,
             TPX_edge* parent);
    ~TPX_edge() override;

    TPX_primitive_type identify() const override { return TPX_GENERIC_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_PRIMITIVE || kind == TPX_EDGE; }
    QV_curve* curve() const { return m_curve; }
    QV_geometry* geometry() const override;

    // End points.
    const QV_cvec& local_start_cvec() const { return m_start; }
    const QV_cvec& local_end_cvec() const { return m_end; }
    void set_start_cvec(const QV_cvec& point) { m_start = point; }
    void set_end_cvec(const QV_cvec& point) { m_end = point; }
    // The stored start position carried through the edge's placement.
    QV_vec3 start_pvec() const;
    void set_start_pvec(const QV_vec3& position);
    void set_end_pvec(const QV_vec3& position);
    void set_start_t(double t) { m_start.t(t); }
    void set_end_t(double t) { m_end.t(t); }
    // Parameterises the end point first when its parameter is not set.
    double start_t();
    double end_t();
    bool closed() const { return m_start.coincident(m_end); }

    // Surface arcs.
    TPX_sarc* first_sarc() const { return m_first_sarc; }
    void set_first_sarc(TPX_sarc* arc) { m_first_sarc = arc; }
    TPX_fin* first_fin() const;
    TPX_prop* first_prop() const;
    // The fin or prop of the edge on the face; null when there is none.
    TPX_fin* get_fin(const TPX_face* face) const;
    TPX_prop* get_prop(const TPX_face* face) const;
    QV_sil* first_sil() const { return m_first_sil; }
    void set_first_sil(QV_sil* sil) { m_first_sil = sil; }
    // Every face the edge bounds has hidden-line data hinted hidden or
    // hidden interior; false for an edge without fins.
    bool all_hints_hidden() const;
    // No surface arc and no silhouette.
    bool a_free_edge() const { return !m_first_sarc && !m_first_sil; }
    bool is_wire_edge() const { return a_free_edge(); }
    // No silhouette and no owning set.
    bool is_interpenetration_edge() const { return !m_first_sil && !m_set; }

    // The owning set and the placement it gives.
    TPX_instance_set* owning_set() const override;
    TPX_set* set() const { return m_set; }
    void set_set(TPX_set* set) { m_set = set; }
    void set_set_without_transform(TPX_set* set) { m_set = set; }
    QV_transform3* my_transform() const override;
    QV_transform3* frustum_transform() const override;
    TPX_edge* parent_edge() const { return m_parent; }
    void set_parent_edge(TPX_edge* parent) { m_parent = parent; }

    // Tolerant ends, from the host's tolerance data.
    bool is_start_tolerant() const { return m_start_tolerant; }
    bool is_end_tolerant() const { return m_end_tolerant; }
    double start_tolerance() const { return m_start_tolerance; }
    double end_tolerance() const { return m_end_tolerance; }
    // Asks the host whether each end is tolerant and with what tolerance;
    // an end the host does not answer for stays exact.
    void set_tolerant_data_from_frustum();

    // The edge's own bits.
    bool is_interp() const { return (m_logicals & interp_bit) != 0; }
    void set_interp(bool on) { set_bit(interp_bit, on); }
    bool is_self_interp() const { return (m_logicals & self_interp_bit) != 0; }
    void set_self_interp(bool on) { set_bit(self_interp_bit, on); }
    // The spine of a rolling-ball face, which owns the edge.
    bool is_rolling_ball_spine() const { return (m_logicals & rolling_ball_spine_bit) != 0; }
    void set_rolling_ball_spine() { set_bit(rolling_ball_spine_bit, true); }
    // Small fields kept on the original edge, shared by its replicas.
    int is_app_suppressed() const { return original_edge()->field(2, 2); }
    void set_app_suppressed(int value) { original_edge()->set_field(2, 2, value); }
    int is_occludee() const { return original_edge()->field(4, 2); }
    void set_occludee(int value) { original_edge()->set_field(4, 2, value); }
    int get_tolerance_type() const { return original_edge()->field(6, 3); }
    void set_tolerance_type(int value) { original_edge()->set_field(6, 3, value); }
    int is_smooth() const { return original_edge()->field(9, 2); }
    void set_smooth(int value) { original_edge()->set_field(9, 2, value); }

    // How the two faces of the edge meet.
    enum QV_convexity : int {
        QV_CONVEXITY_CONVEX = 0,
        QV_CONVEXITY_CONCAVE = 1,
        QV_CONVEXITY_UNKNOWN = 2,
        QV_CONVEXITY_MIXED = 3
    };
    // At the given point on the edge (placed in the world), else at three
    // interior samples; the face normals and the tangent of the last sample
    // are filled when asked for. With a view, the tangent is taken across
    // the line of sight.
    QV_convexity convexity(const QV_vec3* point = nullptr, QV_vec3* normal1 = nullptr, QV_vec3* normal2 = nullptr,
                           QV_vec3* tangent = nullptr, const QV_view* view = nullptr) const;
    virtual QV_convexity get_convexity(const QV_vec3* point = nullptr);
    virtual QV_convexity get_cached_convexity() { return convexity(); }
    bool convex_convexity(const QV_vec3* point = nullptr) { return get_convexity(point) == QV_CONVEXITY_CONVEX; }
    bool concave_convexity(const QV_vec3* point = nullptr) { return get_convexity(point) == QV_CONVEXITY_CONCAVE; }
    virtual bool is_convexity_cached() const { return false; }
    virtual void cache_convexity(QV_convexity) {}
    // The fins of the edge's ring, from the first fin; answers the count.
    int get_fins(QV_typed_stack<TPX_fin>* fins) const;

    virtual bool concave() const { return false; }

    // Simplification: the kind the edge had before.
    bool is_simplified() const override { return m_simplification != nullptr; }
    // Callers ask is_simplified first.
    int get_original_type() const { return m_simplification->original_type; }
    // Keeps what the simplification replaced; false when no memory was given.
    bool set_simplification_data(int original_type, bool kept_sense);
    bool set_simplification_data(const TPX_simplification_data& data);
    // Null for an edge that was not simplified.
    const TPX_simplification_data* simplification_data() const { return m_simplification; }
    // A generic edge on a generic or B-spline curve.
    bool can_be_simplified() const;
    // Takes over the other edge's tolerant ends.
    void copy_tolerant_vertex_data(const TPX_edge& other);

    QV_tangent_range tangent_range() const { return m_tangent_range; }
    void set_tangent_range(std::uint32_t bits) override { m_tangent_range.set(bits, 0); }

    // Hidden-line data. The retrieve members and the tests read the data
    // only when it exists; the get and set members provide it first.
    QV_edge_data* provide_qv_data();
    // The data kept per instance set, in a table that replicas share.
    using QV_edge_table = TPX_instance_table<QV_edge_data>;
    QV_edge_table* retrieve_table() const { return m_table; }
    // The table, made when missing; null when no memory was given.
    QV_edge_table* establish_qv_table();
    // Takes the table of the other edge (made there when missing).
    void synchronise_qv_tables(TPX_edge* other) { TPX_synchronise_tables(m_table, other->establish_qv_table()); }
    // The data kept for the instance set, or null.
    QV_edge_data* retrieve_stored_qv_data(const TPX_instance_set* instance) const
    {
        return m_table ? m_table->look(instance) : nullptr;
    }
    // The data kept for the instance set, made when missing.
    QV_edge_data* provide_qv_data_for_instance(const TPX_instance_set* instance);
    QV_enter_leave* retrieve_occluded_data() const { return retrieve(QV_edge_data::occluded); }
    QV_enter_leave* retrieve_outline_data() const { return retrieve(QV_edge_data::outline); }
    QV_enter_leave* retrieve_self_hidden_data() const { return retrieve(QV_edge_data::self_hidden); }
    QV_enter_leave* retrieve_own_occluded_data() const { return retrieve(QV_edge_data::own_occluded); }
    QV_enter_leave* retrieve_self_occluded_data() const { return retrieve(QV_edge_data::self_occluded); }
    QV_enter_leave* retrieve_face_outline_left() const { return retrieve(QV_edge_data::face_outline_left); }
    QV_enter_leave* retrieve_face_outline_right() const { return retrieve(QV_edge_data::face_outline_right); }
    QV_enter_leave* retrieve_local_outline_data(const TPX_instance_set* instance) const;
    QV_typed_stack<QV_cvec>* get_face_outline_splits() const { return m_data ? &m_data->face_outline_splits() : nullptr; }
    void erase_face_outline_splits();
    bool is_own_occluded() const { return retrieve_own_occluded_data() != nullptr; }
    bool is_self_hidden() const { return retrieve_self_hidden_data() != nullptr; }
    bool is_self_occluded() const { return retrieve_self_occluded_data() != nullptr; }
    // Self occluded all along: the list starts outside and never crosses.
    bool is_fully_self_occluded() const;
    // QV_answer values; 2 (unknown) without data.
    int is_suppressed() const { return m_data ? m_data->suppressed() : 2; }
    int is_voi_computable() const { return m_data ? m_data->voi_computable() : 2; }
    void set_suppressed(int answer);
    // Whether the edge is suppressed in the view: the host's answer, asked
    // once and kept on the original, overruled where the edge is an
    // outline. Recorded in the hidden-line data when the edge has some.
    bool is_suppressed(const QV_view& view);
    bool is_occluder(const QV_view& view) { return !is_suppressed(view); }
    // Whether the edge can be occluded in the instance set. *defaulted (may
    // be null) is set when the answer is only the world's occlusion
    // setting, so that the edge's own answer may still decide.
    bool can_be_occluded(const TPX_instance_set* instance, bool* defaulted) const;
    // The host's answer whether the edge may be hidden, asked once and kept
    // on the original edge; true for an edge the host does not own.
    bool can_be_occluded_complex();
    void set_voi_computable(int answer);
    // Null only when the data could not be made.
    QV_enter_leave* get_hidden_data();
    QV_enter_leave* get_occluded_data() { return provide(QV_edge_data::occluded); }
    QV_enter_leave* get_outline_data() { return provide(QV_edge_data::outline); }
    QV_enter_leave* get_local_outline_data() { return provide(QV_edge_data::local_outline); }
    QV_enter_leave* get_own_occluded_data() { return provide(QV_edge_data::own_occluded); }
    QV_enter_leave* get_self_hidden_data() { return provide(QV_edge_data::self_hidden); }
    QV_enter_leave* get_self_occluded_data() { return provide(QV_edge_data::self_occluded); }
    QV_enter_leave* get_face_outline_left() { return provide(QV_edge_data::face_outline_left); }
    QV_enter_leave* get_face_outline_right() { return provide(QV_edge_data::face_outline_right); }
    QV_stitch_data* get_stitch_data();
    // The second number of the stitch; 0 when the data could not be made.
    std::int32_t get_stitch_min();
    bool add_face_outline_split(const QV_cvec& point);

protected:
    // Replaces the curve (destroying the one held) and both end points.
    void replace_curve(QV_curve* curve, const QV_cvec& start, const QV_cvec& end);

private:
    static constexpr std::uint32_t interp_bit = 0x1;
    static constexpr std::uint32_t self_interp_bit = 0x2;
    static constexpr std::uint32_t rolling_ball_spine_bit = 0x1000;

    TPX_edge* original_edge() const { return static_cast<TPX_edge*>(original_primitive()); }
    // The host's suppression answer of the edge, from the compound edge
    // when the edge's own is unknown.
    int host_suppression() const;
    // Asks the host about the geometry and keeps the answer on the
    // originals; answers whether the host wants the edge suppressed.
    bool ask_host_suppression(TPX_AG* geometry);
    // The edge is an outline everywhere in the view.
    bool outline_everywhere() const;
    int field(int shift, int width) const { return static_cast<int>((m_logicals >> shift) & ((1u << width) - 1)); }
    void set_field(int shift, int width, int value);
    void set_bit(std::uint32_t bit, bool on) { m_logicals = on ? (m_logicals | bit) : (m_logicals & ~bit); }
    QV_enter_leave* retrieve(QV_edge_data::record kind) const { return m_data ? m_data->get(kind) : nullptr; }
    QV_enter_leave* provide(QV_edge_data::record kind);

    QV_curve* m_curve; // owned
    QV_cvec m_start;
    QV_cvec m_end;
    TPX_sarc* m_first_sarc = nullptr; // the chain of arcs, owned
    QV_sil* m_first_sil = nullptr;
    TPX_simplification_data* m_simplification = nullptr; // owned
    QV_tangent_range m_tangent_range;
    QV_edge_data* m_data = nullptr; // hidden-line data, owned
    QV_edge_table* m_table = nullptr; // shared with replicas
    TPX_set* m_set = nullptr;
    TPX_edge* m_parent;
    bool m_start_tolerant = false;
    bool m_end_tolerant = false;
    double m_start_tolerance = 0.0;
    double m_end_tolerance = 0.0;
    // The host's answers start unknown: suppression, occludee and
    // smoothness 2, tolerance type 0. A replica reads its original's.
    std::uint32_t m_logicals = (2u << 2) | (2u << 4) | (2u << 9);
};

// An edge along a straight line.
class TPX_linear_edge final : public TPX_edge {
public:
    using TPX_edge::TPX_edge;

    TPX_primitive_type identify() const override { return TPX_LINEAR_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_LINEAR_EDGE || TPX_edge::am_i_a(kind); }
    QV_line* line() const;
    // Computed once, at the mid point, when both faces are analytic.
    QV_convexity get_convexity(const QV_vec3* point = nullptr) override;
    QV_convexity get_cached_convexity() override { return m_convexity; }
    bool is_convexity_cached() const override { return m_convexity_cached; }
    // The convexity is cached from now on; nothing clears it.
    void cache_convexity(QV_convexity convexity) override
    {
        m_convexity_cached = true;
        m_convexity = convexity;
    }
    void set_convexity_cached(QV_convexity convexity) { cache_convexity(convexity); }

private:
    bool m_convexity_cached = false;
    QV_convexity m_convexity = QV_CONVEXITY_UNKNOWN;
};

// An edge along a circle.
class TPX_circular_edge final : public TPX_edge {
public:
    using TPX_edge::TPX_edge;

    TPX_primitive_type identify() const override { return TPX_CIRCULAR_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_CIRCULAR_EDGE || TPX_edge::am_i_a(kind); }
    QV_circle* circle() const;
};

// An edge along an ellipse.
class TPX_elliptical_edge final : public TPX_edge {
public:
    using TPX_edge::TPX_edge;

    TPX_primitive_type identify() const override { return TPX_ELLIPTICAL_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_ELLIPTICAL_EDGE || TPX_edge::am_i_a(kind); }
    QV_ellipse* ellipse() const;
};

// An edge along a marched curve.
class TPX_generic_edge : public TPX_edge {
public:
    using TPX_edge::TPX_edge;

    TPX_primitive_type identify() const override { return TPX_GENERIC_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_GENERIC_EDGE || TPX_edge::am_i_a(kind); }
    QV_track* track() const;
    bool concave() const override { return true; }
    // Destroys the track held and keeps the new one with both end points.
    void set(QV_track* track, const QV_cvec& start, const QV_cvec& end);
    void DBG_replace_track(QV_track* track, const QV_cvec& start, const QV_cvec& end) { set(track, start, end); }
};

// An edge along a helix.
class TPX_helical_edge final : public TPX_edge {
public:
    using TPX_edge::TPX_edge;

    TPX_primitive_type identify() const override { return TPX_HELICAL_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_HELICAL_EDGE || TPX_edge::am_i_a(kind); }
    QV_helix* helix() const;
    bool concave() const override { return true; }
    void redefine_geometry() {}
    void set_tangent_range_in_view() override { set_tangent_range_full(); }
};
