#pragma once
// TPX_face: a bounded piece of a surface, owned by a set. It owns its
// surface; its boundary is the loops of fins the host gave, and edges lying
// inside it are its props. The face kinds differ in their surface.

#include "kernel/foundation/typed_stack.h"
#include "kernel/topology/primitive.h"

class QV_surface;
class QV_svec;
struct QV_vec3;
class QV_plane;
class QV_cylinder;
class QV_sphere;
class QV_cone;
class QV_torus;
class TPX_fin;
class TPX_prop;
class TPX_set;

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

    // Boundary and interior edges, borrowed from their edges.
    void add_fin(TPX_fin* fin) { m_fins.push(fin); }
    void add_prop(TPX_prop* prop) { m_props.push(prop); }
    QV_typed_stack<TPX_fin>& get_fins() { return m_fins; }
    QV_typed_stack<TPX_prop>& get_props() { return m_props; }
    const QV_typed_stack<TPX_fin>& get_fins() const { return m_fins; }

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

private:
    int field(int shift, int width) const { return static_cast<int>((m_attribs >> shift) & ((1u << width) - 1)); }
    void set_field(int shift, int width, int value);

    QV_surface* m_surface; // owned
    QV_typed_stack<TPX_fin> m_fins;
    QV_typed_stack<TPX_prop> m_props;
    TPX_primitive* m_parent;
    TPX_set* m_set = nullptr;
    int m_flags = 0;
    std::uint32_t m_attribs = 0;
};

// The analytic face kinds: each answers its code; its surface is the
// surface of that kind.
template <TPX_primitive_type Kind, class Surface> class TPX_analytic_face final : public TPX_face {
public:
    using TPX_face::TPX_face;

    TPX_primitive_type identify() const override { return Kind; }
    bool am_i_a(int kind) const override { return kind == Kind || TPX_face::am_i_a(kind); }
};

using TPX_planar_face = TPX_analytic_face<TPX_PLANAR_FACE, QV_plane>;
using TPX_cylindrical_face = TPX_analytic_face<TPX_CYLINDRICAL_FACE, QV_cylinder>;
using TPX_spherical_face = TPX_analytic_face<TPX_SPHERICAL_FACE, QV_sphere>;
using TPX_conical_face = TPX_analytic_face<TPX_CONICAL_FACE, QV_cone>;
using TPX_toroidal_face = TPX_analytic_face<TPX_TOROIDAL_FACE, QV_torus>;
