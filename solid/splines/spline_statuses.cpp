#include "solid/splines/spline_statuses.h"

#include "solid/splines/spline_g_node_data.h"

// Least form: the spline data keeps no check state of its own yet, so the
// status its node took from its internal status stands.
void KSV3_settle_spline_output_status(KSV3_spline_g_node_data& /*data*/) {}
