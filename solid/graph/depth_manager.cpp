#include "solid/graph/depth_manager.h"

#include "solid/foundation/node_list.h"
#include "solid/graph/basic_g_node.h"

#include <algorithm>

void KSV3_depth_manager::initialise(const KSV3_node_list& nodes)
{
    reset();
    for (KSV3_node_iter it(&nodes); it.cur() != nullptr; it.next()) {
        const auto* node = static_cast<const KSV3_basic_g_node*>(it.cur());
        m_n_graphs = std::max(m_n_graphs, node->graph_num());
        m_max_depth = std::max(m_max_depth, node->depth_from_root());
    }
    if (m_max_depth < 1) {
        m_n_graphs = 0;
        m_max_depth = 0;
        return;
    }
    m_counts.assign(static_cast<std::size_t>(m_n_graphs) + 1, std::vector<std::int32_t>());
    for (std::int32_t g = 1; g <= m_n_graphs; ++g)
        m_counts[g].assign(static_cast<std::size_t>(m_max_depth) + 1, 0);
    m_first_empty.assign(static_cast<std::size_t>(m_n_graphs) + 1, m_max_depth);
    m_active = true;
    for (KSV3_node_iter it(&nodes); it.cur() != nullptr; it.next()) {
        const auto* node = static_cast<const KSV3_basic_g_node*>(it.cur());
        if (node->graph_num() > 0 && node->depth_from_root() > 0)
            ++m_counts[node->graph_num()][node->depth_from_root()];
    }
    for (std::int32_t g = 1; g <= m_n_graphs; ++g) {
        for (std::int32_t d = 1; d < m_max_depth; ++d) {
            if (m_counts[g][d] == 0) {
                m_first_empty[g] = d;
                break;
            }
        }
    }
}

void KSV3_depth_manager::add_depth(std::int32_t depth, std::int32_t graph)
{
    if (counts(depth, graph))
        ++m_counts[graph][depth];
}

void KSV3_depth_manager::add_depth(const KSV3_depth_stack& depths, std::int32_t graph)
{
    for (std::int32_t i = 0; i < depths.size(); ++i)
        add_depth(depths[i], graph);
}

bool KSV3_depth_manager::remove_depth(std::int32_t depth, std::int32_t graph)
{
    if (!counts(depth, graph))
        return false;
    const std::int32_t left = --m_counts[graph][depth];
    if (depth < m_first_empty[graph] && left == 0 && depth != 1) {
        m_first_empty[graph] = depth;
        return true;
    }
    return false;
}

bool KSV3_depth_manager::remove_depth(const KSV3_depth_stack& depths, std::int32_t graph)
{
    bool moved = false;
    // In stack order; every depth is uncounted even after one moved the mark.
    for (std::int32_t i = 0; i < depths.size(); ++i)
        moved = remove_depth(depths[i], graph) || moved;
    return moved;
}

bool KSV3_depth_manager::ignore_depth(const KSV3_basic_g_node& node) const
{
    if (node.depth_from_root() < 0)
        return true;
    if (node.graph_num() < 1 || node.graph_num() > m_n_graphs)
        return true;
    return m_first_empty[node.graph_num()] < node.depth_from_root();
}

void KSV3_depth_manager::reset()
{
    m_counts.clear();
    m_first_empty.clear();
    m_n_graphs = 0;
    m_max_depth = 0;
    m_active = false;
}
