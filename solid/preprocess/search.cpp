// The depth-first walk over bonds and its active-bond variant.

#include "solid/preprocess/search.h"

#include "solid/foundation/node_list.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/h_node.h"

bool KSV3_search::search(KSV3_basic_g_node* start, KSV3_search_data& data)
{
    m_data = &data;
    m_result = true;
    search_from(start, nullptr);
    return m_result;
}

void KSV3_search::clear()
{
    KSV3_basic_g_node* node = nullptr;
    while (m_visited.take(&node)) {
    }
}

bool KSV3_search::visit(KSV3_basic_g_node& g)
{
    if (m_visited.contains(&g)) {
        m_result = false;
        return false;
    }
    if (!m_data->accept_node(g))
        return false;
    m_visited.add(&g);
    return !m_data->stop_search();
}

void KSV3_search::cross(const KSV3_h_node& bond, const KSV3_h_node* arrival)
{
    const KSV3_h_node* far = bond.other();
    if (&bond == arrival || far == nullptr || !m_data->accept_bond(bond))
        return;
    search_from(far->geometry_node(), far);
}

void KSV3_search::cross_all(KSV3_basic_g_node& g, const KSV3_h_node* arrival)
{
    if (g.h_list()->empty())
        return;
    KSV3_node* first = g.h_list()->head();
    KSV3_node* link = first;
    do {
        KSV3_node* next = link->next();
        cross(*static_cast<const KSV3_h_node*>(link), arrival);
        if (m_data->stop_search())
            return;
        link = next;
    } while (link != first && link != nullptr);
}

void KSV3_search::search_from(KSV3_basic_g_node* g, const KSV3_h_node* arrival)
{
    if (g != nullptr && visit(*g))
        cross_all(*g, arrival);
}

void KSV3_active_search::search_from(KSV3_basic_g_node* g, const KSV3_h_node* arrival)
{
    if (g == nullptr || !visit(*g))
        return;
    const std::int32_t n = g->n_active();
    KSV3_node* link = g->h_list()->head();
    for (std::int32_t i = 0; i < n && link != nullptr; ++i) {
        KSV3_node* next = link->next();
        if (data().stop_search())
            return;
        cross(*static_cast<const KSV3_h_node*>(link), arrival);
        link = next;
    }
}
