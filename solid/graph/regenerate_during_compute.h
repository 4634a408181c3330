#pragma once
// Re-evaluating a dependent curve's geometry from its defining geometries
// during a compute.

class KSV3_g_node;

// False when the curve cannot be re-evaluated.
bool KSV3_regenerate_during_compute(KSV3_g_node& curve, bool flag);
