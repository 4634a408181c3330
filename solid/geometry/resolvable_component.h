#pragma once
// KSV3_resolvable_component: which components of a geometry a resolution
// step fixes or still needs: its direction, centre, plane, internal freedoms
// or the whole geometry (identity). Converts to and from the geometry
// component set that dimensions refer to.

#include "solid/graph/g_component.h"

#include <cstdint>

enum KSV3_res_comp : std::uint32_t {
    KSV3_RES_COMP_NONE = 0x00,
    KSV3_RES_COMP_DIRECTION = 0x01,
    KSV3_RES_COMP_CENTRE = 0x02,
    KSV3_RES_COMP_IDENTITY = 0x04,
    KSV3_RES_COMP_IF1 = 0x10,
    KSV3_RES_COMP_IF2 = 0x20,
    KSV3_RES_COMP_PLANE = 0x40
};

class KSV3_resolvable_component {
public:
    // The empty set.
    KSV3_resolvable_component() noexcept = default;
    KSV3_resolvable_component(KSV3_res_comp bits) noexcept : m_bits(bits) {}
    explicit KSV3_resolvable_component(const KSV3_g_component& g) noexcept;

    operator KSV3_res_comp() const noexcept { return static_cast<KSV3_res_comp>(m_bits); }
    KSV3_g_component g_comp() const noexcept;

    bool has_direction() const noexcept { return (m_bits & KSV3_RES_COMP_DIRECTION) != 0; }
    bool has_centre() const noexcept { return (m_bits & KSV3_RES_COMP_CENTRE) != 0; }
    // The identity bit, or any bit but direction, centre and plane.
    bool has_identity() const noexcept;
    bool has_if1() const noexcept { return (m_bits & KSV3_RES_COMP_IF1) != 0; }
    bool has_if2() const noexcept { return (m_bits & KSV3_RES_COMP_IF2) != 0; }
    bool has_plane() const noexcept { return (m_bits & KSV3_RES_COMP_PLANE) != 0; }

    KSV3_resolvable_component operator+(const KSV3_resolvable_component& b) const noexcept
    {
        return bits(m_bits | b.m_bits);
    }
    KSV3_resolvable_component operator-(const KSV3_resolvable_component& b) const noexcept
    {
        return bits(m_bits & ~b.m_bits);
    }
    KSV3_resolvable_component operator+=(const KSV3_resolvable_component& b) noexcept { return *this = *this + b; }
    KSV3_resolvable_component operator-=(const KSV3_resolvable_component& b) noexcept { return *this = *this - b; }
    // The complement within the six components.
    KSV3_resolvable_component operator!() const noexcept { return bits(~m_bits & 0x77u); }
    KSV3_resolvable_component intersection(const KSV3_resolvable_component& b) const noexcept
    {
        return bits(m_bits & b.m_bits);
    }
    bool no_intersection(const KSV3_resolvable_component& b) const noexcept { return (m_bits & b.m_bits) == 0; }
    bool has(KSV3_res_comp b) const noexcept { return (m_bits & b) != 0; }
    bool subcomponent_of(const KSV3_resolvable_component& b) const noexcept { return (m_bits & ~b.m_bits) == 0; }
    bool not_resolvable() const noexcept { return m_bits == 0; }
    bool complete() const noexcept { return has_direction() || m_bits == 0; }
    bool position_only() const noexcept { return has_centre() && !has_direction(); }
    bool non_centre_only() const noexcept { return !has_direction() && !has_centre() && m_bits != 0; }
    // One bit: direction, else centre, else identity.
    KSV3_resolvable_component resolve_tree() const noexcept;
    // Nothing remains once the direction, centre and plane bits that s lacks
    // are dropped.
    bool omit_when_resolving(const KSV3_resolvable_component& s) const noexcept;
    bool split_if1() const noexcept { return !has_if1() && (m_bits & ~KSV3_RES_COMP_DIRECTION) != 0; }
    bool split_if2() const noexcept { return !has_if2() && (m_bits & ~KSV3_RES_COMP_DIRECTION) != 0; }

private:
    static KSV3_resolvable_component bits(std::uint32_t b) noexcept
    {
        return KSV3_resolvable_component(static_cast<KSV3_res_comp>(b));
    }

    std::uint32_t m_bits = 0;
};
