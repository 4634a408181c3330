#include "solid/numerical/parallel_class.h"

#include "solid/graph/g_node.h"

#include <algorithm>

KSV3_g_node* KSV3_parallel_class::fixed_gn_same_graph(const KSV3_g_node& node) const
{
    for (KSV3_g_node* member : m_fixed_members)
        if (member->graph_num() == node.graph_num())
            return member;
    return nullptr;
}

void KSV3_parallel_class::remove_fixed_member(const KSV3_g_node* node)
{
    std::erase(m_fixed_members, node);
}
