#pragma once
// The two fixed skew directions from which an arbitrary perpendicular is
// made. Their odd components make it unlikely that a direction met in a
// model is parallel to either.

#include "solid/geometry/vec_3d_operations.h"

// v x s1, or v x s2 when |v x s1| is not above resnor (v nearly along s1).
KSV3_vec_3d KSV3_cross_with_skew(KSV3_g3_globals* g, const KSV3_vec_3d& v);
