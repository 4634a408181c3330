#pragma once
// A direction placed by an angle bond: at the bond's value from the known
// direction at its far end.

#include "solid/geometry/current_accuracy.h"

#include <cstdint>

class KSV3_bond_data;
class KSV3_dir_3d;
class KSV3_g3_globals;

// Turns the direction to the bond's angle from its known direction (a
// plane's normal; the second direction under the ellipse alias), about the
// bond's axis direction when one is loaded; always 1.
std::int32_t KSV3_dir_from_angle_bond(KSV3_g3_globals* g, KSV3_dir_3d* direction, const KSV3_bond_data& bond,
                                      KSV3_current_accuracy accuracy);
