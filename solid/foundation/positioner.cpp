#include "solid/foundation/positioner.h"

void KSV3_set_inspect_geometry_positioning(void*, KSV3_positioner*) {}

void KSV3_stop_inspect_geometry_positioning(void*) {}
