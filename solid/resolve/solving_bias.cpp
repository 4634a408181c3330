#include "solid/resolve/solving_bias.h"

// Least form: analytic resolution does not yet give nodes solving biases,
// so no node has one and there is nothing to check.
bool KSV3_has_solving_bias(const KSV3_basic_g_node& /*node*/) { return false; }

void KSV3_check_solving_bias(KSV3_basic_g_node& /*node*/) {}
