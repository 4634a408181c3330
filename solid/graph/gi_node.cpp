#include "solid/graph/gi_node.h"

#include "solid/graph/g_node.h"

KSV3_gi_node::KSV3_gi_node(KSV3_ksv3_globals* globals, KSV3_gi_node_list* list, KSV3_g_node* node)
    : KSV3_ap_node(globals, list, false), m_node(node)
{
    node->set_gi_node(this);
}

void KSV3_gi_node::erase()
{
    m_node->set_gi_node(nullptr);
    KSV3_ap_node::erase();
}
