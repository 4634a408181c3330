#pragma once
// KSV3_partition_node_map: the nodes of one evaluation request sorted by
// the partition they lie in, each with its place in the request, so that
// each partition is handed only its own nodes, in request order. The
// move-and-evaluate form also keeps one outcome per node, failed until its
// partition answers.

#include "solid/journal/interface_enums.h"

#include <cstdint>
#include <map>
#include <vector>

class KSV3_basic_g_node;
class KSV3_graph;
class KSV3_partition;

class KSV3_partition_node_map {
public:
    // Enters every partition of graph, then each non-null request node
    // whose partition is among them; with outcomes, one failed outcome per
    // entered node.
    KSV3_partition_node_map(const KSV3_graph& graph, int count, KSV3_basic_g_node* const* nodes, bool outcomes);

    // The request's nodes in partition, in request order; empty for a
    // partition not in the map.
    const std::vector<KSV3_basic_g_node*>& nodes_of(const KSV3_partition* partition) const;
    // The same as an array the partition's entries take; null when empty.
    KSV3_basic_g_node** array_of(const KSV3_partition* partition);
    // Their indices in the request.
    const std::vector<std::int64_t>& positions_of(const KSV3_partition* partition) const;
    // Their outcomes; null for a map without outcomes or a partition with
    // no node of the request.
    KSV3_m_and_e_outcome* outcomes_of(const KSV3_partition* partition);
    // The outcome of each request node by its place: failed for a node whose
    // partition is not in the map.
    std::vector<KSV3_m_and_e_outcome> outcomes_in_request_order() const;
    int request_count() const noexcept { return m_count; }

private:
    // The partition's index; -1 when not in the map.
    std::int64_t index_of(const KSV3_partition* partition) const;

    std::map<const KSV3_partition*, std::size_t> m_index;
    std::vector<std::vector<KSV3_basic_g_node*>> m_nodes;
    std::vector<std::vector<std::int64_t>> m_positions;
    std::vector<std::vector<KSV3_m_and_e_outcome>> m_outcomes;
    int m_count;
};
