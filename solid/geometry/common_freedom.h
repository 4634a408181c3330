#pragma once
// The rigid motions that leave a whole group of geometries unchanged,
// narrowed geometry by geometry: rotations (3 free, 1 about an axis, 0) and
// translations (3 free, 2 in a plane, 1 along a direction, 0), with the
// point of rotation and the direction (rotation axis, else translation
// direction or plane normal).

#include <vector>

class KSV3_dir_3d;
class KSV3_g3_globals;
class KSV3_geometry;
class KSV3_vec_3d;

// Narrows the freedom by one geometry; false when nothing remains.
bool KSV3_narrow_common_freedom(int* rotations, int* translations, KSV3_vec_3d* point, KSV3_dir_3d* direction,
                                const KSV3_geometry& geometry);
// From full freedom (point and direction as given), by each geometry in
// order until nothing remains.
bool narrow_common_freedom_of_list(int* rotations, int* translations, KSV3_vec_3d* point, KSV3_dir_3d* direction,
                                   const std::vector<const KSV3_geometry*>& geometries);
// The common freedom of the first list combined with the rotation the
// axial geometries of the second list allow.
void KSV3_common_rotation_freedom(KSV3_g3_globals* globals, int* rotations, int* translations, KSV3_vec_3d* point,
                                  KSV3_dir_3d* direction, const std::vector<const KSV3_geometry*>& first,
                                  const std::vector<const KSV3_geometry*>& second);
// How a sweep's jiggle moves it: 0 not about its own direction, 2 by a
// translation only, 1 by a turn about its direction.
int KSV3_sweep_jiggle_kind(KSV3_g3_globals* globals, const KSV3_geometry& geometry);
