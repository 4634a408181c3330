#pragma once
// A direction placed by angle bonds: at each bond's value from the known
// direction at its far end.

#include "solid/geometry/current_accuracy.h"

#include <cstdint>

class KSV3_bond_data;
class KSV3_dir_3d;
class KSV3_g3_globals;
class KSV3_perpendicular_table;
class KSV3_root;

// Turns the direction to the bond's angle from its known direction (a
// plane's normal; the second direction under the ellipse alias), about the
// bond's axis direction when one is loaded; always 1.
std::int32_t KSV3_dir_from_angle_bond(KSV3_g3_globals* g, KSV3_dir_3d* direction, const KSV3_bond_data& bond,
                                      KSV3_current_accuracy accuracy);

// At the two angles from the two known directions, the root's lowest bit
// choosing between the two solutions; 1 or 2 on success, -7 when no
// direction makes both angles.
std::int32_t KSV3_dir_from_two_angle_bonds(KSV3_g3_globals* g, const KSV3_perpendicular_table& table,
                                           KSV3_dir_3d* direction, const KSV3_dir_3d& a, const KSV3_dir_3d& b,
                                           double angle_a, double angle_b, bool minimum_a, bool minimum_b,
                                           const KSV3_root& root, KSV3_current_accuracy accuracy);
// 0.001 for a perpendicular bond whose own and known directions are
// parallel within resnor (turning off it is ill-defined), else 2.0.
double KSV3_dir_one_angle_index(KSV3_g3_globals* g, const KSV3_bond_data& bond);
// 2.0 when either bond is a minimum; -3.0 when either is a PARALLEL or the
// known directions are logically parallel; otherwise how far the own
// direction stands out of the plane of the known ones (the two solutions
// merge in it).
double KSV3_dir_two_angles_index(KSV3_g3_globals* g, const KSV3_perpendicular_table& table, const KSV3_bond_data& a,
                                 const KSV3_bond_data& b);
// The one-bit root of the side of the plane of a and b the direction is on.
KSV3_root KSV3_dir_two_angles_root(KSV3_g3_globals* g, const KSV3_dir_3d& direction, const KSV3_dir_3d& a,
                                   const KSV3_dir_3d& b);
