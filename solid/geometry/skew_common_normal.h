#pragma once
// A unit direction perpendicular to a given direction d that depends on d
// alone: the common normal of d with the first of two fixed skew directions,
// or with the second when d is parallel to the first. Matrix rows that need
// a perpendicular of their own (equal-direction and equal-curvature-vector
// rows and their kin) use these, so the same d always gives bit-identical
// answers.

class KSV3_dir_3d;
class KSV3_g3_globals;
class KSV3_vec_3d;

// The unit common normal of d and the skew direction used; s receives that
// skew direction (class-keeping copy) and m the length of d × s, each when
// given.
KSV3_dir_3d skew_common_normal(KSV3_g3_globals* g, const KSV3_dir_3d& d, KSV3_dir_3d* s = nullptr, double* m = nullptr);
// The same unit common normal; w receives v × s (not normalised) for the
// skew direction s used, when given.
KSV3_dir_3d skew_common_normal_cross(KSV3_g3_globals* g, const KSV3_dir_3d& d, const KSV3_vec_3d& v,
                                     KSV3_vec_3d* w = nullptr);
