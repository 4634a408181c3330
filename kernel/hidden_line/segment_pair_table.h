#pragma once
// TPX_segment_pair_table: the pairs of edge segments that meet in the view,
// found by the hidden-line run. Its tasks insert from several threads at
// once, so the table carries its own lock. The world renews it for every run.

#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/int_keys.h"
#include "kernel/foundation/mutex.h"
#include "kernel/foundation/typed_stack.h"

// Two segments (edge tag and segment index each) and where they meet.
struct TPX_segment_pair {
    TPX_four_int_key key;
    double t_first;  // on the first edge
    double t_second; // on the second edge
};

class TPX_segment_pair_table {
public:
    TPX_segment_pair_table() = default;
    ~TPX_segment_pair_table();
    TPX_segment_pair_table(const TPX_segment_pair_table&) = delete;
    TPX_segment_pair_table& operator=(const TPX_segment_pair_table&) = delete;

    // Keeps the pair unless one with its key is kept; false when it was kept
    // before or the memory functions gave no room.
    bool insert(int edge_a, int segment_a, int edge_b, int segment_b, double t_first, double t_second);
    // The pair of the key, or null.
    const TPX_segment_pair* find(int edge_a, int segment_a, int edge_b, int segment_b);
    int size() const { return m_pairs.size(); }
    // Forgets and frees every pair.
    void empty();

private:
    TPX_mutex m_mutex;
    QV_hash_table<TPX_four_int_key, TPX_segment_pair*, TPX_lookup2_bucket> m_table;
    QV_typed_stack<TPX_segment_pair> m_pairs; // owned, in the order of insertion
};
