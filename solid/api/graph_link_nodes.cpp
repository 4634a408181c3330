#include "solid/api/graph_link_nodes.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"

KSV3_graph_h_node_list::~KSV3_graph_h_node_list()
{
    erase_list_members();
}

KSV3_graph_h_node::KSV3_graph_h_node(KSV3_h_node* end, KSV3_graph_h_node_list* list, KSV3_graph_d_node* graph_node)
    : KSV3_ap_node(list->geometry()->globals(), list, false), m_end(end), m_graph_node(graph_node)
{
}

KSV3_d_node* KSV3_graph_h_node::d_node() const noexcept
{
    return m_end->d_node();
}

KSV3_graph_d_node::KSV3_graph_d_node(KSV3_d_node* dimension, KSV3_graph_d_node_list* list) : KSV3_node(list)
{
    KSV3_h_node* first_end = dimension->end_a();
    KSV3_h_node* second_end = dimension->end_o();
    KSV3_basic_g_node* first_geometry = first_end->geometry_node();
    KSV3_basic_g_node* second_geometry = second_end->geometry_node();
    first_geometry->verify_graph_h_list();
    second_geometry->verify_graph_h_list();
    m_first = new KSV3_graph_h_node(first_end, first_geometry->graph_h_list(), this);
    auto* second = new KSV3_graph_h_node(second_end, second_geometry->graph_h_list(), this);
    m_first->set_partner(second);
    second->set_partner(m_first);
    dimension->set_graph_node(this);
}

void KSV3_graph_d_node::erase()
{
    d_node()->set_graph_node(nullptr);
    KSV3_graph_h_node* second = m_first->partner();
    m_first->erase();
    if (second != nullptr)
        second->erase();
    KSV3_node::erase();
}
