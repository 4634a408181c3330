#include "solid/graph/snl_node.h"

#include "solid/graph/star_node.h"

KSV3_snl_node::KSV3_snl_node(KSV3_star_node* star, KSV3_node_list* list) : KSV3_node(list), m_star(star)
{
    star->set_snl_node(this);
}

void KSV3_snl_node::erase()
{
    m_star->set_snl_node(nullptr);
    KSV3_node::erase();
}
