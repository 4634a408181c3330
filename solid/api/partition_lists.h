#pragma once
// Counted enquiries over one partition's equation, radius and variable
// nodes: each writes at most count entries into each non-null array (node,
// host pointer) and answers how many there are.

#include <cstdint>

class KSV3_basic_g_node;
class KSV3_e_node;
class KSV3_p_node;
class KSV3_partition;
class KSV3_r_node;
class KSV3_variable_g_node;

// Active then dormant nodes; imported solver-made nodes never, other
// solver-made nodes and nodes without a host pointer only when imported.
std::int32_t KSV3_list_partition_e_nodes(const KSV3_partition& partition, std::int32_t count, KSV3_e_node** nodes,
                                         void** pointers);
std::int32_t KSV3_list_partition_r_nodes(const KSV3_partition& partition, std::int32_t count, KSV3_r_node** nodes,
                                         void** pointers);
// The host's variables among the partition's geometry lists.
std::int32_t KSV3_list_partition_v_nodes(const KSV3_partition& partition, std::int32_t count,
                                         KSV3_variable_g_node** nodes, void** pointers);
// The host's parameter nodes on the links of the partition's geometry.
std::int32_t KSV3_list_partition_p_nodes(const KSV3_partition& partition, std::int32_t count, KSV3_p_node** nodes,
                                         void** pointers);
// The host's geometry nodes that lie passive in their sets.
std::int32_t KSV3_list_partition_passive_g_nodes(const KSV3_partition& partition, std::int32_t count,
                                                 KSV3_basic_g_node** nodes, void** pointers);
// The host's geometry, parameter or variable nodes with a non-zero user bias
// of a kind in mask (1 strong, 2 weak).
std::int32_t KSV3_list_partition_biased_g_nodes(const KSV3_partition& partition, std::int32_t mask, std::int32_t count,
                                                KSV3_basic_g_node** nodes, void** pointers);
std::int32_t KSV3_list_partition_biased_p_nodes(const KSV3_partition& partition, std::int32_t mask, std::int32_t count,
                                                KSV3_p_node** nodes, void** pointers);
std::int32_t KSV3_list_partition_biased_v_nodes(const KSV3_partition& partition, std::int32_t mask, std::int32_t count,
                                                KSV3_variable_g_node** nodes, void** pointers);
// Whether the node carries a non-zero user bias of a kind in mask: on any
// component of a geometry, on the node's own record otherwise.
bool KSV3_any_user_bias_set(const KSV3_basic_g_node& node, std::int32_t mask);
