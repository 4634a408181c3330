#pragma once
// The wires the host named as crossing: each wire edge, keyed by its tag,
// with the instance sets in which it crosses.

#include "kernel/foundation/typed_stack.h"

#include <cstdint>

class TPX_edge;
class TPX_instance_set;
struct TPX_int_bucket;
template <class K, class V, class Bucket> class QV_hash_table;

struct TPX_crossing_wire {
    TPX_edge* wire = nullptr;
    QV_typed_stack<TPX_instance_set> instance_sets;
};

using TPX_crossing_wire_table = QV_hash_table<std::int32_t, TPX_crossing_wire*, TPX_int_bucket>;
template <class K, class V, class Bucket> class QV_hash_table_iter;
using TPX_crossing_wire_table_iter = QV_hash_table_iter<std::int32_t, TPX_crossing_wire*, TPX_int_bucket>;
