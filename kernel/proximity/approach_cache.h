#pragma once
// TPX_approach_cache: the minimum approaches the assembly manager's current
// step has found, by the pair of primitives and instance sets they were
// found between (their four tags), so that a step asks each pair once. The
// world empties it at the start of every step.

#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/int_keys.h"

class TPX_approach_cache {
public:
    // False when no entry could be allocated; a pair already held keeps its
    // newest distance.
    bool insert(const TPX_four_int_key& pair, double distance);
    bool look(const TPX_four_int_key& pair, double* distance) const { return m_table.look(pair, distance); }
    void empty() { m_table.clear(); }
    int size() const { return m_table.size(); }

private:
    QV_hash_table<TPX_four_int_key, double, TPX_lookup2_bucket> m_table;
};
