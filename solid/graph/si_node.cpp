// Set instances: made as members join a set, deleted with the set.

#include "solid/graph/si_node.h"

#include "solid/graph/g_node.h"

bool KSV3_si_node::dormant() const noexcept
{
    return m_set != nullptr && owner() == &m_set->dormant_si_list();
}

KSV3_si_node* KSV3_g_node::si_node(bool include_dormant) const noexcept
{
    if (m_si_node == nullptr || (!include_dormant && m_si_node->dormant()))
        return nullptr;
    return m_si_node;
}

KSV3_set_g_node::~KSV3_set_g_node()
{
    m_si_list.erase_list_members();
    m_dormant_si_list.erase_list_members();
}
