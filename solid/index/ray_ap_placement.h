#pragma once
// Placement of a line (a cylinder's or cone's axis, a circle's axis) whose
// direction an angle bond fixes, from one more bond to known geometry.

#include "solid/geometry/current_accuracy.h"

#include <cstdint>

class KSV3_bond_data;
class KSV3_g3_globals;
class KSV3_root;
class KSV3_ray_3d;

// The direction from the angle bond; -7 when it is not perpendicular to the
// known plane's normal; else the line is put on the known plane moved by the
// plane bond's signed value (into the plane for a coincidence); 1.
std::int32_t KSV3_ray_ap_plane(KSV3_g3_globals* g, KSV3_ray_3d* ray, const KSV3_bond_data& angle,
                               const KSV3_bond_data& plane, KSV3_current_accuracy accuracy);
// The direction from the angle bond, then the line moved parallel to itself
// to the line bond's value from the known line, on the side the root's first
// bit picks (onto the line for a concentric bond); 1.
std::int32_t KSV3_ray_ap_line(KSV3_g3_globals* g, KSV3_ray_3d* ray, const KSV3_bond_data& angle,
                              const KSV3_bond_data& line, const KSV3_root& root, KSV3_current_accuracy accuracy);
// 2.0 for a concentric line bond; otherwise 0.0 when the bond's own axis and
// the known line meet in one point (a singular crossing), else 2.0.
double KSV3_ray_ap_line_index(KSV3_g3_globals* g, const KSV3_bond_data& angle, const KSV3_bond_data& line);

// Least forms until the two-plane, two-line and plane-and-point line cases
// land: the index answers not analytic (-1), the roots carry no branch
// (-3).
double KSV3_ray_ap_two_planes_index(KSV3_g3_globals* g, const KSV3_ray_3d& ray, const KSV3_bond_data& angle,
                                    const KSV3_bond_data& a, const KSV3_bond_data& b);
KSV3_root KSV3_ray_two_line_distances_root(KSV3_g3_globals* g, const KSV3_ray_3d& ray, const KSV3_bond_data& a,
                                           const KSV3_bond_data& b);
KSV3_root KSV3_ray_ap_plane_point_root(KSV3_g3_globals* g, const KSV3_ray_3d& ray, const KSV3_bond_data& plane,
                                       const KSV3_bond_data& other);
