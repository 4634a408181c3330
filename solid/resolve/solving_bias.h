#pragma once
// The solving bias of a resolved node: a preference that a node's solution
// must still honour once it is computed, checked after every computation.

class KSV3_basic_g_node;

// Whether the node carries a solving bias.
bool KSV3_has_solving_bias(const KSV3_basic_g_node& node);
// The node checks its solving bias against its computed solution.
void KSV3_check_solving_bias(KSV3_basic_g_node& node);
