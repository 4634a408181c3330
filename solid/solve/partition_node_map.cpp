#include "solid/solve/partition_node_map.h"

#include "solid/api/graph.h"
#include "solid/graph/basic_g_node.h"
#include "solid/solve/partition.h"

namespace {

const std::vector<KSV3_basic_g_node*> no_nodes;
const std::vector<std::int64_t> no_positions;

} // namespace

KSV3_partition_node_map::KSV3_partition_node_map(const KSV3_graph& graph, int count, KSV3_basic_g_node* const* nodes,
                                                 bool outcomes)
    : m_count(count)
{
    const std::size_t n = graph.partitions().size();
    for (std::size_t i = 0; i < n; ++i)
        m_index.emplace(graph.partitions()[i].get(), i);
    m_nodes.resize(n);
    m_positions.resize(n);
    if (outcomes)
        m_outcomes.resize(n);
    for (int i = 0; i < count && nodes != nullptr; ++i) {
        if (nodes[i] == nullptr)
            continue;
        const std::int64_t index = index_of(nodes[i]->partition());
        if (index < 0)
            continue;
        const auto at = static_cast<std::size_t>(index);
        m_nodes[at].push_back(nodes[i]);
        m_positions[at].push_back(i);
        if (outcomes)
            m_outcomes[at].push_back(KSV3_M_AND_E_FAILED);
    }
}

std::int64_t KSV3_partition_node_map::index_of(const KSV3_partition* partition) const
{
    const auto found = m_index.find(partition);
    return found != m_index.end() ? static_cast<std::int64_t>(found->second) : -1;
}

const std::vector<KSV3_basic_g_node*>& KSV3_partition_node_map::nodes_of(const KSV3_partition* partition) const
{
    const std::int64_t index = index_of(partition);
    return index < 0 ? no_nodes : m_nodes[static_cast<std::size_t>(index)];
}

KSV3_basic_g_node** KSV3_partition_node_map::array_of(const KSV3_partition* partition)
{
    const std::int64_t index = index_of(partition);
    if (index < 0)
        return nullptr;
    std::vector<KSV3_basic_g_node*>& nodes = m_nodes[static_cast<std::size_t>(index)];
    return nodes.empty() ? nullptr : nodes.data();
}

const std::vector<std::int64_t>& KSV3_partition_node_map::positions_of(const KSV3_partition* partition) const
{
    const std::int64_t index = index_of(partition);
    return index < 0 ? no_positions : m_positions[static_cast<std::size_t>(index)];
}

KSV3_m_and_e_outcome* KSV3_partition_node_map::outcomes_of(const KSV3_partition* partition)
{
    const std::int64_t index = index_of(partition);
    if (index < 0 || m_outcomes.empty())
        return nullptr;
    std::vector<KSV3_m_and_e_outcome>& outcomes = m_outcomes[static_cast<std::size_t>(index)];
    return outcomes.empty() ? nullptr : outcomes.data();
}

std::vector<KSV3_m_and_e_outcome> KSV3_partition_node_map::outcomes_in_request_order() const
{
    std::vector<KSV3_m_and_e_outcome> outcomes(static_cast<std::size_t>(m_count > 0 ? m_count : 0),
                                               KSV3_M_AND_E_FAILED);
    for (std::size_t p = 0; p < m_outcomes.size(); ++p)
        for (std::size_t i = 0; i < m_outcomes[p].size(); ++i)
            outcomes[static_cast<std::size_t>(m_positions[p][i])] = m_outcomes[p][i];
    return outcomes;
}
