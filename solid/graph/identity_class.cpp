#include "solid/graph/identity_class.h"

#include "solid/graph/g_node.h"

void KSV3_identity_class::add_fixed_member(KSV3_g_node* node)
{
    if (node->fixed_not_dragged())
        m_fixed_members.insert(m_fixed_members.begin(), node);
    else
        m_fixed_members.push_back(node);
}
