#pragma once
// Direction placements shared by the axis-bearing values: a direction at two
// angles to two known directions (relaxing one-sided constraints), the
// normal of the symmetry plane between two directions and a mirrored
// direction, with the root that keeps the current branch.

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/root1.h"

class KSV3_droot;
class KSV3_pla_3d;
class KSV3_perpendicular_table;

// Results of the placements.
enum KSV3_dir_placement : int {
    KSV3_DIR_PLACED = 1,
    KSV3_DIR_NO_SOLUTION = -6,
    KSV3_DIR_NO_SOLUTION_PERPENDICULAR = -7 // already logically perpendicular to both references
};

// d at angle_a to a and angle_b to b; a one-sided (minimum) constraint is
// relaxed to d lying in the plane of a and b.
int KSV3_dir_from_two_angles_relaxed(KSV3_g3_globals* g, const KSV3_perpendicular_table* table, KSV3_dir_3d* d,
                                     const KSV3_dir_3d& a, const KSV3_dir_3d& b, double angle_a, double angle_b,
                                     bool a_minimum, bool b_minimum, const KSV3_root1& root,
                                     KSV3_current_accuracy accuracy);
// The -2 record when a and b are logically parallel, else d's side of the
// plane of a and b.
KSV3_root1 KSV3_two_angles_root(KSV3_g3_globals* g, const KSV3_dir_3d& d, const KSV3_dir_3d& a, const KSV3_dir_3d& b);
// d becomes the normal of the plane in which a and b are mirror images;
// case 1 for equal, 2 for opposite directions, else 0.
int KSV3_dir_symmetry_normal(KSV3_g3_globals* g, KSV3_dir_3d* d, const KSV3_dir_3d& a, const KSV3_dir_3d& b,
                             const KSV3_droot& root, int* symmetry_case, KSV3_current_accuracy accuracy);
// d becomes the mirror of a in the plane, negated for a negative sign.
int KSV3_dir_mirror_in_plane(KSV3_g3_globals* g, KSV3_dir_3d* d, const KSV3_dir_3d& a, const KSV3_pla_3d& plane,
                             int sign);
