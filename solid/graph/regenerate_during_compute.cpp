#include "solid/graph/regenerate_during_compute.h"

// Least form: no curve is yet defined by other geometry the compute could
// re-evaluate it from, so the curve stays as solved.
bool KSV3_regenerate_during_compute(KSV3_g_node& /*curve*/, bool /*flag*/) { return true; }
