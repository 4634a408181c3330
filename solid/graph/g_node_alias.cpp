// The centre and rigid components of a geometry node and the alias under
// which it is canonically seen.

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"

std::uint32_t KSV3_g_node::g_comp_centre() const noexcept
{
    return KSV3_g_component(g_comp()).centre_comp().bits();
}

std::uint32_t KSV3_g_node::g_comp_rigid() const noexcept
{
    if (m_geometry == nullptr)
        return 0;
    return KSV3_g_component(KSV3_ALIAS_RIGID, *m_geometry).bits();
}

KSV3_alias_type KSV3_g_node::canonical_alias_type() const
{
    if (type() == 28)
        return KSV3_ALIAS_WHOLE;
    if (position_only_partner() != nullptr)
        return KSV3_ALIAS_SELF;
    if (type() == KSV3_GT_PLANE)
        return KSV3_ALIAS_PLANE;
    const std::uint32_t whole = g_comp();
    if (whole == g_comp_rigid())
        return KSV3_ALIAS_RIGID;
    if (whole == g_comp_centre())
        return KSV3_ALIAS_CENTRE;
    return KSV3_ALIAS_WHOLE;
}
