#include "solid/splines/spline_statuses.h"

#include "solid/splines/spline_g_node_data.h"

// Least form: the spline data keeps no check state of its own yet, so the
// status its node took from its internal status stands.
void KSV3_settle_spline_output_status(KSV3_spline_g_node_data& /*data*/) {}

// Least form: the host's spline call-backs take no status of the spline's
// own data yet; the curve's node reports its status like any geometry.
void KSV3_output_spline_status(KSV3_spline_g_node_data& /*data*/) {}
