#pragma once
// Surface arcs: where an edge meets a face. A fin is an edge on the boundary
// of a face, with its sense and its place in a loop; a prop is an edge lying
// inside a face. The arcs of one edge form a circular chain that the edge
// enters through its first arc; the face lists them too. Whichever of the
// edge and the face is destroyed first takes its arcs out of the other and
// frees them.

#include "kernel/foundation/mutex.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/isopar.h"
#include "kernel/topology/instance_table.h"

#include <cstdint>

class QV_sarc_splits;
class QV_sarc_uv_data;
class QV_svec;
class TPX_edge;
class TPX_face;
class TPX_fin;

class TPX_sarc {
public:
    enum kind_type : int { fin_kind = 0, prop_kind = 1, vbridge_kind = 2 };
    // Silhouette segment types along an arc.
    static bool is_front(int segment_type) { return segment_type == 0 || segment_type == 2; }
    static bool is_back(int segment_type) { return segment_type == 1 || segment_type == 3; }
    static bool is_silhouette(int segment_type) { return segment_type >= 2 && segment_type <= 4; }

    virtual ~TPX_sarc();
    TPX_sarc(const TPX_sarc&) = delete;
    TPX_sarc& operator=(const TPX_sarc&) = delete;

    kind_type kind() const { return m_kind; }
    kind_type type() const { return m_kind; }
    virtual int sense() const { return 1; }
    virtual bool is_seam() const { return false; }
    virtual bool DBG_check() const { return true; }
    TPX_edge* edge() const { return m_edge; }
    TPX_face* face() const { return m_face; }
    void set_edge(TPX_edge* edge) { m_edge = edge; }
    void set_face(TPX_face* face) { m_face = face; }
    // The next arc of the edge's chain; the arc itself when it is alone.
    TPX_sarc* next() const { return m_next; }
    void set_next(TPX_sarc* arc) { m_next = arc; }
    // The bounding curve points of the arc, and whether they are set.
    const QV_cvec* bounds() const { return m_bounds; }
    bool curve_is_set() const { return m_bounds_set; }
    void set_bounds(const QV_cvec& start, const QV_cvec& end);
    double tolerance() const { return m_tolerance; }
    void set_tolerance(double tolerance) { m_tolerance = tolerance; }
    // The arc's own mapping from a curve point to the surface point of its
    // face: the point's position placed on the face's surface; the surface
    // point's valid flag tells success.
    bool svec_from_cvec(const QV_cvec& point, QV_svec* out) const;
    // The silhouette splits of the arc: null, 0, false and false without a
    // splits record.
    const std::int32_t* get_segment_types() const;
    std::int32_t num_splits() const;
    bool get_sil_cvec(QV_cvec* out, std::int32_t index) const;
    bool silsegs_set() const;
    // The splits kept per instance set, in a table that replicas share.
    using QV_splits_table = TPX_instance_table<QV_sarc_splits>;
    QV_splits_table* establish_splits_table();
    // Takes the table of the other arc (made there when missing).
    void synchronise_splits_table(TPX_sarc* other);
    // The record of the splits; the arc does not own it.
    QV_sarc_splits* splits() const { return m_splits; }
    void set_splits(QV_sarc_splits* splits) { m_splits = splits; }
    // How the arc lies along its face's parameter lines, from its uv data
    // when that has been built; neither without.
    virtual void isopar_data(QV_isopar* out) const;

    // The arc in its face's parameter space, for faces whose surface the
    // host evaluates; built on first asking, once, and null when it could
    // not be.
    bool have_uv_data() const { return m_uv_data_tried; }
    QV_sarc_uv_data* get_uv_data() { return m_uv_data ? m_uv_data : set_uv_data(); }
    // Without uv data: false, true, null, false and false.
    bool can_map();
    bool isopar_alignment();
    // u min, v min, u max, v max; null without a box.
    const double* uvbox();
    // Runs along a constant u (v); writes it when asked.
    bool is_u_constant(double* u);
    bool is_v_constant(double* v);
    // Writes the tolerance; whether it is above 0.
    bool is_tolerant(double* tolerance) const
    {
        *tolerance = m_tolerance;
        return m_tolerance > 0.0;
    }
    // Leaves the edge's chain, so that the edge no longer reaches it.
    void unlink_from_edge();

protected:
    // Joins the edge's chain of arcs.
    TPX_sarc(kind_type kind, TPX_face* face, TPX_edge* edge);

    // Builds the uv data on the first call and answers it; the surface
    // points of the ends, when given, are set to agree with it.
    QV_sarc_uv_data* set_uv_data(QV_svec* start = nullptr, QV_svec* end = nullptr);

    // The first arc of the given kind after the arc along its chain; null
    // for a null arc or when the walk comes back without one.
    static TPX_sarc* next_of_kind(const TPX_sarc* arc, kind_type kind);

private:
    kind_type m_kind;
    TPX_face* m_face;
    TPX_edge* m_edge;
    TPX_sarc* m_next;
    QV_cvec m_bounds[2];
    bool m_bounds_set = false;
    double m_tolerance = 0.0;
    QV_sarc_splits* m_splits = nullptr;
    QV_splits_table* m_splits_table = nullptr; // shared with replicas
    QV_sarc_uv_data* m_uv_data = nullptr;      // owned
    bool m_uv_data_tried = false;
    TPX_mutex m_mutex; // guards building the uv data

    // The uv data of an arc of a piece of a compound edge, from the
    // compound edge's arc on the same face.
    QV_sarc_uv_data* set_uv_data_from_parent(QV_svec* start, QV_svec* end);
};

class TPX_fin final : public TPX_sarc {
public:
    // Keeps the loop number and position only when neither is -1.
    TPX_fin(TPX_face* face, TPX_edge* edge, int sense, int loop_number, int loop_position);

    int sense() const override { return m_sense; }
    int raw_sense() const { return m_sense; }
    void set_sense(int sense) { m_sense = sense; }
    // The next fin of the edge's chain.
    TPX_fin* next() const;
    // Another fin of the edge lies on the same face.
    bool is_seam() const override;
    int loop_number() const { return m_loop_number; }
    int loop_position() const { return m_loop_position; }
    int original_loop_position() const { return m_original_loop_position; }
    static TPX_fin* next_fin(const TPX_sarc* arc) { return static_cast<TPX_fin*>(next_of_kind(arc, fin_kind)); }

private:
    int m_sense; // a TPX_EDGE_FACE_SENSE
    int m_loop_number = -1;
    int m_loop_position = -1;
    int m_original_loop_position = -1;
};

class TPX_prop final : public TPX_sarc {
public:
    TPX_prop(TPX_face* face, TPX_edge* edge) : TPX_sarc(prop_kind, face, edge) {}
    ~TPX_prop() override;

    int sense() const override { return 2; }
    // The next prop of the edge's chain.
    TPX_prop* next() const;
    bool vector_into_face_in_view() const { return false; }

    static TPX_prop* next_prop(const TPX_sarc* arc) { return static_cast<TPX_prop*>(next_of_kind(arc, prop_kind)); }

    // Whether the prop's silhouette splits are analysed, per instance set,
    // in a table that synchronised props share.
    using QV_analysed_table = TPX_instance_table<bool>;
    QV_analysed_table* retrieve_analysed_table() const { return m_analysed_table; }
    // The table, made when missing.
    QV_analysed_table* establish_analysed_table();
    // Takes the table of the other prop (made there when missing).
    void synchronise_analysed_table(TPX_prop* other);

private:
    QV_analysed_table* m_analysed_table = nullptr; // shared with synchronised props
};

// A bridge across a vertex between two fins of a face's loop.
class TPX_vbridge final : public TPX_sarc {
public:
    TPX_vbridge(TPX_face* face, TPX_edge* edge, TPX_fin* start, TPX_fin* end)
        : TPX_sarc(vbridge_kind, face, edge), m_start(start), m_end(end)
    {
    }

    TPX_fin* start_fin() const { return m_start; }
    TPX_fin* end_fin() const { return m_end; }

private:
    TPX_fin* m_start;
    TPX_fin* m_end;
};
