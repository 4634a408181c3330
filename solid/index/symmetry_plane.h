#pragma once
// Planes of symmetry placed from one AXIS_SYMMETRY bond: the plane in which
// the bond's partner and its third geometry are mirror images. Each routine
// moves the plane value in place, keeping its origin at its nearest place on
// the new plane, and answers 1, or -6 when the two geometries have no such
// plane. Components code 1 fixes the normal only.

#include "solid/geometry/current_accuracy.h"

class KSV3_bond_data;
class KSV3_g3_globals;
class KSV3_pla_3d;

// Two points (or sphere centres): the plane halfway between them.
int KSV3_symmetry_plane_of_points(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                  KSV3_current_accuracy accuracy);
// Two lines (or cylinder axes): through their meeting point, through the
// line when they coincide, or halfway between two parallel lines.
int KSV3_symmetry_plane_of_lines(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                 KSV3_current_accuracy accuracy);
// Two circles (or tori by their spine circles), two cones: the plane of their
// axes that also mirrors one shape onto the other.
int KSV3_symmetry_plane_of_circles(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                   KSV3_current_accuracy accuracy);
int KSV3_symmetry_plane_of_cones(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                 KSV3_current_accuracy accuracy);
// Two planes: through their line of intersection, or halfway between two
// parallel planes facing each other.
int KSV3_symmetry_plane_of_planes(KSV3_g3_globals* g, KSV3_pla_3d* plane, const KSV3_bond_data& bond,
                                  KSV3_current_accuracy accuracy);
