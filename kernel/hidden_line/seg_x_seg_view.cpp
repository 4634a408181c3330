#include "kernel/hidden_line/seg_x_seg_view.h"

#include <utility>

bool QV_seg_x_seg_view::first_meeting(int edge_a, int segment_a, int edge_b, int segment_b)
{
    // One key for both orders: the smaller end first.
    if (std::pair(edge_b, segment_b) < std::pair(edge_a, segment_a)) {
        std::swap(edge_a, edge_b);
        std::swap(segment_a, segment_b);
    }
    const TPX_four_int_key key(edge_a, segment_a, edge_b, segment_b);
    if (m_met.look(key, nullptr))
        return false;
    m_met.insert(key, true);
    return true;
}
