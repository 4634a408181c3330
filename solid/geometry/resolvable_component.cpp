#include "solid/geometry/resolvable_component.h"

namespace {

// Geometry component bits, as the dimension machinery numbers them.
constexpr std::uint32_t g_direction = 0x1001;
constexpr std::uint32_t g_direction_out = 0x8001;
constexpr std::uint32_t g_plane = 0x0080;
constexpr std::uint32_t g_centre = 0x0060;
constexpr std::uint32_t g_if1 = 0x001A;
constexpr std::uint32_t g_if2 = 0x0004;
constexpr std::uint32_t g_identity = 0x3F00;
constexpr std::uint32_t g_identity_out = 0x7F00;

} // namespace

KSV3_resolvable_component::KSV3_resolvable_component(const KSV3_g_component& g) noexcept
{
    const std::uint32_t b = g.bits();
    if (b & g_direction)
        m_bits |= KSV3_RES_COMP_DIRECTION;
    if (b & g_plane)
        m_bits |= KSV3_RES_COMP_PLANE;
    if (b & g_centre)
        m_bits |= KSV3_RES_COMP_CENTRE;
    if (b & g_if1)
        m_bits |= KSV3_RES_COMP_IF1;
    if (b & g_if2)
        m_bits |= KSV3_RES_COMP_IF2;
    if (b & g_identity)
        m_bits |= KSV3_RES_COMP_IDENTITY;
}

bool KSV3_resolvable_component::has_identity() const noexcept
{
    constexpr std::uint32_t partial = KSV3_RES_COMP_DIRECTION | KSV3_RES_COMP_CENTRE | KSV3_RES_COMP_PLANE;
    return (m_bits & KSV3_RES_COMP_IDENTITY) != 0 || (m_bits & ~partial) != 0;
}

KSV3_g_component KSV3_resolvable_component::g_comp() const noexcept
{
    std::uint32_t b = has_identity() ? g_identity_out : 0;
    if (has_centre())
        b |= g_centre;
    if (has_plane())
        b |= g_plane;
    if (has_direction())
        b |= g_direction_out;
    if (has_if1())
        b |= g_if1;
    if (has_if2())
        b |= g_if2;
    return KSV3_g_component(b);
}

KSV3_resolvable_component KSV3_resolvable_component::resolve_tree() const noexcept
{
    if (has_direction())
        return KSV3_RES_COMP_DIRECTION;
    if (has_centre())
        return KSV3_RES_COMP_CENTRE;
    return KSV3_RES_COMP_IDENTITY;
}

bool KSV3_resolvable_component::omit_when_resolving(const KSV3_resolvable_component& s) const noexcept
{
    std::uint32_t remaining = m_bits;
    const std::uint32_t partial[] = {KSV3_RES_COMP_DIRECTION, KSV3_RES_COMP_CENTRE, KSV3_RES_COMP_PLANE};
    for (std::uint32_t bit : partial)
        if ((s.m_bits & bit) == 0)
            remaining &= ~bit;
    return remaining == 0;
}
