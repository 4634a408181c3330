#include "solid/graph/identity_class.h"

#include "solid/graph/g_node.h"

#include <algorithm>

void KSV3_identity_class::add_fixed_member(KSV3_g_node* node)
{
    if (node->fixed_not_dragged())
        m_fixed_members.insert(m_fixed_members.begin(), node);
    else
        m_fixed_members.push_back(node);
}

void KSV3_identity_class::remove_fixed_member(const KSV3_g_node* node)
{
    std::erase(m_fixed_members, node);
}
