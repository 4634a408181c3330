#pragma once
// The constructions of a cylinder whose radius is free and whose axis
// direction an angle bond (bond 0) fixes, from one or two more bonds to
// known planes, lines, points, cylinders or a torus. Comp writes the new
// axis and radius into the working cylinder; index answers as the double
// of a singularity index; root answers the branch.
//
// Least form where a construction is not built yet: its comp reports the
// configuration as not handled (-4), its index as not analytic (-1) and its
// root carries no branch (-3).

#include "solid/geometry/current_accuracy.h"

#include <cstdint>

class KSV3_bond_data;
class KSV3_cyl_3d;
class KSV3_g3_globals;
class KSV3_root;

// A tangency to a known plane whose preferred orientation puts the surface
// on the half space the dimension excludes (dimension data required).
bool KSV3_cyl_fr_contradicted_tangency(const KSV3_bond_data& plane_bond);

std::int32_t KSV3_cyl_fr_two_cylinders(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                       const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                       KSV3_current_accuracy accuracy);
std::int32_t KSV3_cyl_fr_plane_line(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                    const KSV3_bond_data& b1, const KSV3_bond_data& b2, KSV3_current_accuracy accuracy);
std::int32_t KSV3_cyl_fr_two_planes(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                    const KSV3_bond_data& b1, const KSV3_bond_data& b2, KSV3_current_accuracy accuracy);
std::int32_t KSV3_cyl_fr_plane_axis_plane(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                          const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                          KSV3_current_accuracy accuracy);
std::int32_t KSV3_cyl_fr_axis_line_cylinder(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                            const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                            KSV3_current_accuracy accuracy);
std::int32_t KSV3_cyl_fr_axis_line_plane(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                         const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                         KSV3_current_accuracy accuracy);
std::int32_t KSV3_cyl_fr_axis_line_point(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                         const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                         KSV3_current_accuracy accuracy);
std::int32_t KSV3_cyl_fr_axis_line_torus(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                         const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                         KSV3_current_accuracy accuracy);
double KSV3_cyl_fr_two_cylinders_index(KSV3_g3_globals* g, const KSV3_bond_data& b0, const KSV3_bond_data& b1,
                                       const KSV3_bond_data& b2);
double KSV3_cyl_fr_plane_line_index(KSV3_g3_globals* g, const KSV3_bond_data& b0, const KSV3_bond_data& b1,
                                    const KSV3_bond_data& b2);
double KSV3_cyl_fr_two_planes_index(KSV3_g3_globals* g, const KSV3_bond_data& b0, const KSV3_bond_data& b1,
                                    const KSV3_bond_data& b2);
double KSV3_cyl_fr_axis_line_plane_index(KSV3_g3_globals* g, const KSV3_bond_data& b0, const KSV3_bond_data& b1,
                                         const KSV3_bond_data& b2);
double KSV3_cyl_fr_axis_line_point_index(KSV3_g3_globals* g, const KSV3_bond_data& b0, const KSV3_bond_data& b1,
                                         const KSV3_bond_data& b2);
KSV3_root KSV3_cyl_fr_plane_axis_plane_root(KSV3_g3_globals* g, const KSV3_bond_data& b0, const KSV3_bond_data& b1,
                                            const KSV3_bond_data& b2);
