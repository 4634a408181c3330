#pragma once
// v scaled to unit length, for vectors the caller knows are not of zero
// length (a zero vector gives NaN components, which show up downstream).

#include "solid/geometry/vec_3d_operations.h"

inline KSV3_vec_3d KSV3_unit(const KSV3_vec_3d& v) noexcept
{
    return v / length(v);
}
