// The ends of a dimension node seen as geometry nodes, and the geometry
// type under which the node sees each end.

#include "solid/geometry/geometry.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

KSV3_g_node* as_g_node(KSV3_basic_g_node* node)
{
    return node != nullptr ? node->gnode() : nullptr;
}

} // namespace

KSV3_g_node* KSV3_d_node::gact() const noexcept
{
    return m_end != nullptr ? as_g_node(bgact()) : nullptr;
}

KSV3_g_node* KSV3_d_node::goth() const noexcept
{
    return m_end != nullptr ? as_g_node(bgoth()) : nullptr;
}

KSV3_g_node* KSV3_d_node::gorig_a() const noexcept
{
    return m_end != nullptr ? as_g_node(bgorig_a()) : nullptr;
}

KSV3_g_node* KSV3_d_node::gorig_o() const noexcept
{
    return m_end != nullptr ? as_g_node(bgorig_o()) : nullptr;
}

KSV3_geometry_type KSV3_d_node::dimensioned_to(const KSV3_g_node* g) const
{
    if (g == nullptr || g->geometry() == nullptr)
        return KSV3_GT_NONE;
    // The whole geometry (alias 5) is seen as itself: every kind's canonical
    // alias presents the geometry's own type.
    return g->geometry()->alias_type(to_alias_type(g));
}

KSV3_geometry_type KSV3_d_node::dimensioned_to(bool end_a) const
{
    const KSV3_g_node* g = end_a ? gact() : goth();
    return g != nullptr ? dimensioned_to(g) : static_cast<KSV3_geometry_type>(24);
}

bool KSV3_d_node::moved_curved_end_coi_or_tan() const
{
    if (m_type != COINCIDENT && m_type != TANGENT && m_type != DISTANCE)
        return false;
    auto curved = [](KSV3_geometry_type t) {
        return t == KSV3_GT_CIRCLE || t == KSV3_GT_CYLINDER || t == KSV3_GT_SPHERE;
    };
    auto moved_curved = [&](const KSV3_g_node* current, const KSV3_g_node* original) {
        if (current == nullptr || original == nullptr || current == original)
            return false;
        return curved(dimensioned_to(current)) ||
               (original->geometry() != nullptr && curved(original->geometry()->alias_type(KSV3_ALIAS_WHOLE)));
    };
    return moved_curved(gact(), gorig_a()) || moved_curved(goth(), gorig_o());
}
