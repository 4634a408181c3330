#pragma once
// Small helpers the host-described geometry caches share: the direction a
// cache holds before the host has answered, and writing one optional output.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"

#include <limits>

// A direction of NaNs: unknown until the cache is first filled.
inline KSV3_dir_3d unknown_direction()
{
    constexpr double quiet_nan = std::numeric_limits<double>::quiet_NaN();
    const KSV3_vec_3d unknown(quiet_nan, quiet_nan, quiet_nan);
    return KSV3_dir_3d(&unknown);
}

// Writes value to out unless out is null.
inline void copy_out(const KSV3_vec_3d& value, KSV3_vec_3d* out)
{
    if (out != nullptr)
        *out = value;
}
