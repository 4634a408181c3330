#pragma once
// The output status a spline curve's data settles for its node after a solve.

class KSV3_spline_g_node_data;

void KSV3_settle_spline_output_status(KSV3_spline_g_node_data& data);
// The host is told the status of the spline's own data.
void KSV3_output_spline_status(KSV3_spline_g_node_data& data);
