#pragma once
// KSV3_resolvable_node_sorter: the one order of the resolution heaps, a
// chain of tie-breaks over two waiting resolve cases: biases, leading
// nodes, the singularity index, depths, pattern and ladder nodes and
// creation order. Negative: the first case comes out of a heap first.

#include "solid/resolve/res_bias_comp.h"

#include <cstdint>

class KSV3_basic_g_node;
class KSV3_ksv3_globals;
class KSV3_partition;
class KSV3_resolve_case;
class KSV3_resolve_node;
class KSV3_s_index_data;

class KSV3_resolvable_node_sorter {
public:
    // Index-first configuration.
    KSV3_resolvable_node_sorter(KSV3_ksv3_globals* globals, const KSV3_partition* partition) noexcept
        : m_globals(globals), m_partition(partition)
    {
    }
    KSV3_resolvable_node_sorter(const KSV3_resolvable_node_sorter&) noexcept = default;
    KSV3_resolvable_node_sorter& operator=(const KSV3_resolvable_node_sorter&) noexcept = default;

    // Depth first in minimum-move solving, index first otherwise.
    void new_solving_mode();
    bool use_depth() const noexcept { return m_use_depth; }
    bool use_s_index() const noexcept { return m_use_s_index; }
    bool s_index_before_depth() const noexcept { return m_s_index_before_depth; }

    // The comparison of the resolution heaps: b's partition's sorter on (a, b).
    static std::int32_t level_n_sort_criterion(const KSV3_resolve_node* a, const KSV3_resolve_node* b);
    std::int32_t sort_criterion(const KSV3_resolve_node* a, const KSV3_resolve_node* b) const;

    // 1 when the first case's bias of that type is the larger by resabs or
    // more, -1 when the smaller, else 0.
    std::int32_t bias_compare(const KSV3_resolve_case& a, const KSV3_resolve_case& b, KSV3_res_bias_type type) const;
    // 1 when a was made before b, -1 after, 0 for one node.
    static std::int32_t creation_order_compare(const KSV3_basic_g_node& a, const KSV3_basic_g_node& b);
    // 0 unless both have values differing by resnor or more; then 1 when
    // a's is the larger.
    std::int32_t s_index_compare(const KSV3_s_index_data& a, const KSV3_s_index_data& b) const;
    // 1 when a's depth is set and b's not, or both set and a's smaller.
    static std::int32_t depth_compare(const KSV3_resolve_case& a, const KSV3_resolve_case& b);
    // 0 within resabs; 1 when a is the smaller.
    std::int32_t depth_distance_compare(double a, double b) const;

private:
    KSV3_ksv3_globals* m_globals;      // not owned
    const KSV3_partition* m_partition; // not owned
    bool m_use_depth = false;
    bool m_use_s_index = true;
    bool m_s_index_before_depth = true;
};
