#include "solid/graph/delayed_resolve.h"

#include "solid/graph/basic_g_node.h"

KSV3_delayed_resolve::KSV3_delayed_resolve(KSV3_delayed_resolve_list* list, KSV3_basic_g_node* node)
    : KSV3_node(list), m_node(node)
{
    node->set_delayed_resolve(this);
}

void KSV3_delayed_resolve::erase()
{
    m_node->set_delayed_resolve(nullptr);
    KSV3_node::erase();
}
