#include "solid/graph/search.h"

#include "solid/foundation/node_flags.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

// The geometry or set node at the far end of link; null for other ends.
KSV3_g_node* far_node(const KSV3_h_node& link)
{
    if (link.other() == nullptr || link.other()->geometry_node() == nullptr)
        return nullptr;
    KSV3_basic_g_node* far = link.other()->geometry_node();
    if (KSV3_g_node* g = far->gnode())
        return g;
    return far->set_gnode();
}

} // namespace

KSV3_search::KSV3_search(KSV3_ksv_globals*, const KSV3_flag& flag) noexcept : m_flag(flag) {}

bool KSV3_search::search(KSV3_g_node& start, KSV3_search_data& data)
{
    m_reached_twice = false;
    walk(start, nullptr, data);
    KSV3_g_node* node = nullptr;
    while (m_marked.pop(&node))
        node->reset_flag(m_flag);
    return !m_reached_twice;
}

bool KSV3_search::walk(KSV3_g_node& node, const KSV3_h_node* arrival, KSV3_search_data& data)
{
    node.set_flag(m_flag);
    m_marked.push(&node);
    if (!data.visit(node) || data.done())
        return false;
    return walk_neighbours(node, arrival, data);
}

bool KSV3_search::reach(KSV3_g_node* node, const KSV3_h_node* arrival, KSV3_search_data& data,
                        bool through_link)
{
    if (node == nullptr)
        return true;
    if (node->flag(m_flag)) {
        m_reached_twice = m_reached_twice || through_link;
        return true;
    }
    return walk(*node, arrival, data);
}

bool KSV3_search::walk_neighbours(KSV3_g_node& node, const KSV3_h_node* arrival, KSV3_search_data& data)
{
    for (KSV3_node_iter it(node.h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        // Not back along the link the walk came by.
        if (arrival != nullptr && link == arrival->other())
            continue;
        if (!data.follow(*link))
            continue;
        if (!reach(far_node(*link), link, data, true))
            return false;
    }
    return true;
}
