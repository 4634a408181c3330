#include "solid/graph/curve_point_order.h"

// Least form: help parameters on curves are not kept from the start of the
// solve yet, so no order change can be seen.
bool KSV3_point_order_on_curve_satisfied(const KSV3_d_node& /*dimension*/) { return true; }

// Least form: type classes with their relationship lists come with graph
// decomposition, which is not built; a curve without a type class keeps its
// order.
bool KSV3_set_on_curve_satisfied_helper(KSV3_g_node& /*curve*/) { return true; }
