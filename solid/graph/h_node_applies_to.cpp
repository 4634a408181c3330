#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

// The component of node's geometry under the alias the dimension gives it.
KSV3_g_component component_on(const KSV3_d_node* d, KSV3_basic_g_node* node)
{
    const KSV3_g_node* g = node != nullptr ? node->gnode() : nullptr;
    if (d == nullptr || g == nullptr || g->geometry() == nullptr)
        return KSV3_g_component();
    return KSV3_g_component(d->to_alias_type(g), *g->geometry());
}

} // namespace

KSV3_g_component KSV3_h_node::calculate_applies_to() const
{
    return component_on(m_dimension, m_geometry);
}

KSV3_g_component KSV3_h_node::original_applies_to() const
{
    return component_on(m_dimension, m_original);
}
