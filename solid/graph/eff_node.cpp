#include "solid/graph/eff_node.h"

#include "solid/graph/g_node.h"

KSV3_eff_node::KSV3_eff_node(KSV3_g_node* node) : KSV3_node(node->verify_eff_list()), m_node(node) {}

KSV3_eff_node::~KSV3_eff_node()
{
    if (m_partner != nullptr)
        m_partner->m_partner = nullptr;
}

void KSV3_eff_node::pair(KSV3_eff_node& a, KSV3_eff_node& b) noexcept
{
    a.m_partner = &b;
    b.m_partner = &a;
}

bool KSV3_eff_node::effectively_fixed_active_passive() const noexcept
{
    return m_state == active && m_partner != nullptr && m_partner->m_state == passive;
}

void KSV3_eff_node::set_effectively_fixed_active() noexcept
{
    m_state = active;
    if (m_partner != nullptr)
        m_partner->m_state = passive;
}
