#pragma once
// QV_seg_x_seg_view: the intersector of edge segments in the view, renewed
// for every hidden-line run. It works in the world's view and remembers the
// pairs of segments it has already intersected in the run, so that a pair
// met from either of its edges is intersected once.

#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/int_keys.h"

class QV_view;

class QV_seg_x_seg_view {
public:
    explicit QV_seg_x_seg_view(const QV_view* view) : m_view(view) {}

    const QV_view* view() const { return m_view; }
    // Records the pair of (edge tag, segment index) ends, in either order;
    // false when it was recorded before in this run.
    bool first_meeting(int edge_a, int segment_a, int edge_b, int segment_b);
    // Forgets every pair.
    void reset() { m_met.clear(); }

private:
    const QV_view* m_view;
    QV_hash_table<TPX_four_int_key, bool, TPX_lookup2_bucket> m_met;
};
