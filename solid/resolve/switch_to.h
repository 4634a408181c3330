#pragma once
// KSV3_switch_to: the transforms an enquiry reads geometry with.

#include "solid/geometry/g3_globals.h"

// The status in force when there is one; otherwise the status requested,
// where a request for the solved transforms (1) reads the local solve's
// own (2) while local solving is on.
KSV3_at_status KSV3_switch_to(const KSV3_g3_globals& globals, KSV3_at_status requested);
