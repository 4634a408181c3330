#pragma once
// Clearing the host's user biases: on one node, and on every unknown node of
// a partition. Mask bit 1 stands for strong biases, bit 2 for weak ones.

#include <cstdint>

class KSV3_basic_g_node;
class KSV3_partition;

// Sets the user and effective biases of the kinds in mask to 0.0 on every
// bias record of the node (the six components of a geometry, the node's own
// record otherwise). Answers whether a record was cleared.
bool KSV3_remove_resolve_bias(KSV3_basic_g_node& node, std::int32_t mask);
// Initialises the partition, then clears the biases of every node of its
// unknown list.
void KSV3_remove_partition_solving_biases(KSV3_partition& partition, std::int32_t mask);
