// The user biases the host gives a node, kept per component for geometry
// nodes and as one component for parameter and variable nodes.
#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/res_bias_comp.h"

namespace {

bool known_component(KSV3_bias_component component) noexcept
{
    return component >= KSV3_BIAS_COMPONENT_WHOLE && component <= KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2;
}

} // namespace

void KSV3_basic_g_node::set_user_bias(KSV3_res_bias_type type, double value)
{
    if (m_res_bias == nullptr)
        m_res_bias = std::make_unique<KSV3_res_bias_comp>();
    m_res_bias->set_user_bias(type, value);
}

KSV3_res_bias_comp* KSV3_g_node::real_user_res_bias(KSV3_bias_component component) const
{
    return known_component(component) ? m_user_res_bias[component].get() : nullptr;
}

bool KSV3_g_node::add_user_bias(KSV3_res_bias_type type, double value, KSV3_bias_component component)
{
    if (!known_component(component))
        return false;
    std::unique_ptr<KSV3_res_bias_comp>& slot = m_user_res_bias[component];
    if (slot == nullptr)
        slot = std::make_unique<KSV3_res_bias_comp>();
    slot->set_user_bias(type, value);
    return true;
}
