#pragma once
// KSV3_g_component: the set of geometry components (direction, centre,
// plane, internal freedoms, identity) that a dimension, a bond or a type
// class refers to; one bit per component.

#include <cstdint>

class KSV3_geometry;
enum KSV3_alias_type : std::int32_t;
enum KSV3_geometry_type : std::int32_t;
enum dimension_type : std::int32_t;

// One component bit, or a set of them.
enum KSV3_g_comp : std::uint32_t {
    KSV3_GC_DIRECTION = 1,
    KSV3_GC_RADIUS = 2, // or major radius
    KSV3_GC_MINOR_RADIUS = 4,
    KSV3_GC_HALF_ANGLE = 8,
    KSV3_GC_PATTERN_VALUE = 16,
    KSV3_GC_CENTRE = 32,
    KSV3_GC_AXIS = 64,
    KSV3_GC_PLANE = 128,
    KSV3_GC_APEX = 256,
    KSV3_GC_SWEEP = 512,
    KSV3_GC_SPIN = 1024,
    KSV3_GC_SHAPE = 2048,
    KSV3_GC_MAJOR_DIRECTION = 4096,
    KSV3_GC_SURFACE = 8192,
    KSV3_GC_TRANSLATION = 16384,
    KSV3_GC_ROTATION = 32768,
    KSV3_GC_TYPE_31 = 131072,
    KSV3_GC_SET = 262144
};

class KSV3_g_component {
public:
    // The empty set.
    KSV3_g_component() noexcept = default;
    // The bits as given.
    explicit KSV3_g_component(std::uint32_t bits) noexcept : m_bits(bits) {}
    explicit KSV3_g_component(KSV3_g_comp bits) noexcept : m_bits(bits) {}
    // The components of a geometry of type (a curve's plane when it is planar).
    KSV3_g_component(KSV3_geometry_type type, const KSV3_geometry& geometry) noexcept { set_from(type, geometry); }
    // What a dimension end under alias binds: the direction, the ellipse's
    // major direction, or the components of the type presented.
    KSV3_g_component(KSV3_alias_type alias, const KSV3_geometry& geometry) noexcept;
    // The internal freedom a dimension of type sets; none for other types.
    explicit KSV3_g_component(dimension_type type) noexcept;
    void set_from(KSV3_geometry_type type, const KSV3_geometry& geometry) noexcept;

    std::uint32_t bits() const noexcept { return m_bits; }
    operator KSV3_g_comp() const noexcept { return static_cast<KSV3_g_comp>(m_bits); }
    // Every bit of the argument is in the set.
    bool has(const KSV3_g_component& other) const noexcept { return (m_bits & other.m_bits) == other.m_bits; }
    bool has(KSV3_g_comp bits) const noexcept { return has(KSV3_g_component(bits)); }

    KSV3_g_component& operator+=(const KSV3_g_component& b) noexcept
    {
        m_bits |= b.m_bits;
        return *this;
    }
    KSV3_g_component& operator-=(const KSV3_g_component& b) noexcept
    {
        m_bits &= ~b.m_bits;
        return *this;
    }
    KSV3_g_component& add(KSV3_g_component b) noexcept { return *this += b; }
    KSV3_g_component& keep(KSV3_g_component b) noexcept
    {
        m_bits &= b.m_bits;
        return *this;
    }
    KSV3_g_component& remove(KSV3_g_component b) noexcept { return *this -= b; }
    KSV3_g_component operator+(const KSV3_g_component& b) const noexcept { return KSV3_g_component(*this) += b; }
    KSV3_g_component operator-(const KSV3_g_component& b) const noexcept { return KSV3_g_component(*this) -= b; }
    KSV3_g_component common_components(KSV3_g_component b) const noexcept { return KSV3_g_component(*this).keep(b); }
    bool any_common_components(KSV3_g_component b) const noexcept { return common_components(b).m_bits != 0; }
    // Every bit of this set is in b.
    bool sub_component(KSV3_g_component b) const noexcept { return common_components(b).m_bits == m_bits; }

    // has, except that a cylinder's axis and radius (66, 67) are no sub
    // component of a set with a plane.
    bool has_sub_component(KSV3_g_component c) const noexcept;
    std::int32_t n_bits() const noexcept;
    // Freedoms the components remove: angular, centre, plane, internal,
    // identity, and all positional ones.
    std::int32_t n_ang_con() const noexcept;
    std::int32_t n_cen_con() const noexcept;
    std::int32_t n_pla_con() const noexcept { return has(KSV3_GC_PLANE) ? 1 : 0; }
    std::int32_t n_if_con() const noexcept;
    std::int32_t n_iden_con() const noexcept;
    std::int32_t n_pos_con() const noexcept { return n_iden_con() + n_if_con() + n_pla_con() + n_cen_con(); }
    bool position_only_resolvable() const noexcept;
    bool non_centre_only_resolvable() const noexcept;
    bool non_circle_only_resolvable() const noexcept;
    bool non_plane_only_resolvable() const noexcept;
    // A whole geometry's own set.
    bool simple() const noexcept;
    // Without internal freedoms, seen from the centre: a circle's plane and
    // axis become its axis, a cone's apex goes.
    KSV3_g_component centre_comp() const noexcept;
    // The alias under which the components are seen.
    KSV3_alias_type alias() const noexcept;
    // The dimension type that sets the internal freedom; a distance otherwise.
    dimension_type d_type(const KSV3_geometry& geometry) const noexcept;
    // The geometry type whose components these are; 28 when none.
    std::int32_t geometry_type() const noexcept;

private:
    std::uint32_t m_bits = 0;
};

// The alias under which a dimension end of geometry type t sees its
// geometry: k the end's dimension-to (-1 when not known), d the dimension
// type, o the other end's geometry type as its dimension-to selects it.
KSV3_alias_type KSV3_dimension_end_alias_type(std::int32_t t, std::int32_t k, dimension_type d, std::int32_t o);
// Sets k to exterior (or the component implied) and answers whether k is
// settled without asking the host.
bool KSV3_default_dimension_to(dimension_type d, std::int32_t t, std::int32_t* k);
// The merge of two cached comparison states (0 to 5).
std::int32_t KSV3_merge_state(std::int32_t a, std::int32_t b);
