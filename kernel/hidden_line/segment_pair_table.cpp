#include "kernel/hidden_line/segment_pair_table.h"

#include "kernel/foundation/core_blocks.h"

TPX_segment_pair_table::~TPX_segment_pair_table()
{
    empty();
}

bool TPX_segment_pair_table::insert(int edge_a, int segment_a, int edge_b, int segment_b, double t_first,
                                    double t_second)
{
    const TPX_four_int_key key(edge_a, segment_a, edge_b, segment_b);
    TPX_lock_guard guard(&m_mutex);
    if (m_table.look(key, nullptr))
        return false;
    auto* pair = TPX_new<TPX_segment_pair>(TPX_segment_pair{key, t_first, t_second});
    if (!pair)
        return false;
    if (!m_table.insert(key, pair)) {
        TPX_delete(pair);
        return false;
    }
    m_pairs.push(pair);
    return true;
}

const TPX_segment_pair* TPX_segment_pair_table::find(int edge_a, int segment_a, int edge_b, int segment_b)
{
    TPX_segment_pair* pair = nullptr;
    TPX_lock_guard guard(&m_mutex);
    m_table.look(TPX_four_int_key(edge_a, segment_a, edge_b, segment_b), &pair);
    return pair;
}

void TPX_segment_pair_table::empty()
{
    TPX_lock_guard guard(&m_mutex);
    m_table.clear();
    TPX_segment_pair* pair = nullptr;
    while (m_pairs.pop(&pair))
        TPX_delete(pair);
}
