#include "solid/graph/renormalise_d_node.h"

KSV3_renormalise_d_node::KSV3_renormalise_d_node(KSV3_ksv3_globals* globals, const KSV3_internal_dimension& internal,
                                                 KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                                                 KSV3_node_list* list)
    : KSV3_d_node(globals, internal, first, second, list), m_partner(this)
{
}

void KSV3_renormalise_d_node::link_to(KSV3_renormalise_d_node* other) noexcept
{
    m_partner = other->m_partner;
    other->m_partner = this;
}

void KSV3_renormalise_d_node::activate_if_alone_in_subgraph()
{
    if (m_in_subgraph == m_partner->m_in_subgraph)
        return;
    (m_in_subgraph ? this : m_partner)->activate();
}
