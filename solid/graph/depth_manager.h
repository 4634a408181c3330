#pragma once
// KSV3_depth_manager: counts, per connected graph of a partition, how many
// geometry nodes stand at each depth from root, and keeps for each graph the
// lowest depth at which no node stands. A node deeper than that has lost the
// chain of supports below it and its depth is ignored. Depth 1 never becomes
// empty through removals, so nodes placed straight from fixed geometry are
// never ignored. Out-of-range graphs and depths are ignored silently.

#include "solid/foundation/zq_stl_stack.h"

#include <cstdint>
#include <vector>

class KSV3_basic_g_node;
class KSV3_node_list;

using KSV3_depth_stack = Tarvo::ksv3::zq_stl::stack<std::int32_t, 4>;

class KSV3_depth_manager {
public:
    // Fills the table from a list of basic geometry nodes; stays inactive
    // when no node has a depth of 1 or more.
    void initialise(const KSV3_node_list& nodes);
    void add_depth(std::int32_t depth, std::int32_t graph);
    void add_depth(const KSV3_depth_stack& depths, std::int32_t graph);
    // True when the graph's first empty depth moved down.
    bool remove_depth(std::int32_t depth, std::int32_t graph);
    bool remove_depth(const KSV3_depth_stack& depths, std::int32_t graph);
    bool ignore_depth(const KSV3_basic_g_node& node) const;
    // Frees the table; the manager is inactive afterwards.
    void reset();

    bool active() const noexcept { return m_active; }
    std::int32_t n_graphs() const noexcept { return m_n_graphs; }
    std::int32_t max_depth() const noexcept { return m_max_depth; }
    std::int32_t first_empty_depth(std::int32_t graph) const { return m_first_empty[graph]; }

private:
    bool counts(std::int32_t depth, std::int32_t graph) const noexcept
    {
        return m_active && graph > 0 && graph <= m_n_graphs && depth > 0 && depth <= m_max_depth;
    }

    std::vector<std::vector<std::int32_t>> m_counts; // [graph][depth]; row 0 and column 0 unused
    std::vector<std::int32_t> m_first_empty;         // [graph]
    std::int32_t m_n_graphs = 0;
    std::int32_t m_max_depth = 0;
    bool m_active = false;
};
