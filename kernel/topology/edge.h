#pragma once
// TPX_edge: a bounded piece of a curve between two end points, owned by a
// set. It owns its curve and the surface arcs by which faces use it. The
// edge kinds differ in their curve; the plain edge answers the generic kind.

#include "kernel/geometry/cvec.h"
#include "kernel/topology/primitive.h"

class QV_curve;
class QV_line;
class QV_circle;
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
    bool a_free_edge() const { return !m_first_sarc; }
    bool is_wire_edge() const { return !m_first_sarc; }
    bool is_interpenetration_edge() const { return !m_set; }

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
    bool is_start_tolerant() const { return false; }
    bool is_end_tolerant() const { return false; }

    // The edge's own bits.
    bool is_interp() const { return (m_logicals & interp_bit) != 0; }
    void set_interp(bool on) { set_bit(interp_bit, on); }
    bool is_self_interp() const { return (m_logicals & self_interp_bit) != 0; }
    void set_self_interp(bool on) { set_bit(self_interp_bit, on); }
    // Small fields kept on the original edge, shared by its replicas.
    int is_app_suppressed() const { return original_edge()->field(2, 2); }
    void set_app_suppressed(int value) { original_edge()->set_field(2, 2, value); }
    int is_occludee() const { return original_edge()->field(4, 2); }
    void set_occludee(int value) { original_edge()->set_field(4, 2, value); }
    int get_tolerance_type() const { return original_edge()->field(6, 3); }
    void set_tolerance_type(int value) { original_edge()->set_field(6, 3, value); }
    int is_smooth() const { return original_edge()->field(9, 2); }
    void set_smooth(int value) { original_edge()->set_field(9, 2, value); }

    virtual bool concave() const { return false; }

private:
    static constexpr std::uint32_t interp_bit = 0x1;
    static constexpr std::uint32_t self_interp_bit = 0x2;

    TPX_edge* original_edge() const { return static_cast<TPX_edge*>(original_primitive()); }
    int field(int shift, int width) const { return static_cast<int>((m_logicals >> shift) & ((1u << width) - 1)); }
    void set_field(int shift, int width, int value);
    void set_bit(std::uint32_t bit, bool on) { m_logicals = on ? (m_logicals | bit) : (m_logicals & ~bit); }

    QV_curve* m_curve; // owned
    QV_cvec m_start;
    QV_cvec m_end;
    TPX_sarc* m_first_sarc = nullptr; // the chain of arcs, owned
    TPX_set* m_set = nullptr;
    TPX_edge* m_parent;
    std::uint32_t m_logicals = 0;
};

// An edge along a straight line.
class TPX_linear_edge final : public TPX_edge {
public:
    using TPX_edge::TPX_edge;

    TPX_primitive_type identify() const override { return TPX_LINEAR_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_LINEAR_EDGE || TPX_edge::am_i_a(kind); }
    QV_line* line() const;
    bool is_convexity_cached() const { return m_convexity_cached; }
    // The convexity (0 convex, 1 concave) is cached from now on.
    void set_convexity_cached(int convexity)
    {
        m_convexity_cached = true;
        m_convexity = convexity;
    }
    int get_cached_convexity() const { return m_convexity; }

private:
    bool m_convexity_cached = false;
    int m_convexity = 0;
};

// An edge along a circle.
class TPX_circular_edge final : public TPX_edge {
public:
    using TPX_edge::TPX_edge;

    TPX_primitive_type identify() const override { return TPX_CIRCULAR_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_CIRCULAR_EDGE || TPX_edge::am_i_a(kind); }
    QV_circle* circle() const;
};
