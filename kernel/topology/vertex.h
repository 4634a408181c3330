#pragma once
// TPX_vertex: a point of the model, attached where it was made (to a
// primitive and a site on it), owned by a set.

#include "kernel/foundation/vertex_site.h"
#include "kernel/topology/primitive.h"

class QV_point;
class TPX_edge;
class TPX_set;
struct QV_vec3;

// Where a vertex is attached: a primitive and a site on it.
class TPX_attachment {
public:
    TPX_attachment(TPX_primitive* primitive, TPX_vertex_site site) : m_primitive(primitive), m_site(site) {}

    TPX_primitive* prim() const { return m_primitive; }
    TPX_edge* edge() const;
    TPX_vertex_site site() const { return m_site; }

private:
    TPX_primitive* m_primitive;
    TPX_vertex_site m_site;
};

class TPX_vertex final : public TPX_primitive {
public:
    // A vertex made from the host's data.
    static constexpr int from_host_flag = 4;

    // The vertex's point is built at the position; a null point leaves the
    // vertex without geometry.
    TPX_vertex(TPX_AG* ag, std::int32_t tag, const QV_vec3& position, TPX_primitive* parent, TPX_vertex_site site,
               QV_world* world, TPX_primitive* source);
    ~TPX_vertex() override;

    TPX_primitive_type identify() const override { return TPX_VERTEX; }
    bool am_i_a(int kind) const override { return kind == TPX_PRIMITIVE || kind == TPX_VERTEX; }
    QV_geometry* geometry() const override;
    QV_point* point() const { return m_point; }
    const QV_vec3& pvec() const;
    const QV_vec3& clap_sorting_point() const { return pvec(); }
    void set_pvec(const QV_vec3& position);

    TPX_instance_set* owning_set() const override;
    TPX_set* set() const { return m_set; }
    void set_set(TPX_set* set) { m_set = set; }
    QV_transform3* my_transform() const override;
    QV_transform3* frustum_transform() const override;
    TPX_attachment attachment() const { return m_attachment; }
    const TPX_primitive* stored() const override { return m_attachment.prim(); }
    TPX_primitive* source() const { return m_source; }

    // The vertex's own flags (from_host_flag).
    int flags() const { return m_flags; }
    void add_flags(int flags) { m_flags |= flags; }

    std::uint32_t attributes_raw() const { return m_attributes; }
    void set_attributes_raw(std::uint32_t word) { m_attributes = word; }
    bool is_apex() const { return (m_attributes & apex_bit) != 0; }
    void set_apex(bool on) { set_attribute(apex_bit, on); }
    bool is_apex0() const { return (m_attributes & apex0_bit) != 0; }
    void set_apex0(bool on) { set_attribute(apex0_bit, on); }
    bool is_iso_vertex() const { return (m_attributes & iso_bit) != 0; }
    void set_iso_vertex(bool on) { set_attribute(iso_bit, on); }
    bool is_t_vertex() const { return (m_attributes & t_bit) != 0; }
    void set_t_vertex(bool on) { set_attribute(t_bit, on); }

private:
    static constexpr std::uint32_t apex_bit = 0x1;
    static constexpr std::uint32_t apex0_bit = 0x2;
    static constexpr std::uint32_t iso_bit = 0x4;
    static constexpr std::uint32_t t_bit = 0x8;

    void set_attribute(std::uint32_t bit, bool on) { m_attributes = on ? (m_attributes | bit) : (m_attributes & ~bit); }

    QV_point* m_point; // owned
    TPX_attachment m_attachment;
    TPX_primitive* m_source;
    TPX_set* m_set = nullptr;
    int m_flags = 0;
    std::uint32_t m_attributes = 0;
};
