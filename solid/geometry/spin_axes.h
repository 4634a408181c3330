#pragma once
// The frame a spin surface measures its angle in: the x axis points from the
// axis towards a point of the profile curve off the axis, the y axis is the
// axis direction crossed with x.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"

#include <functional>
#include <optional>

class KSV3_g3_globals;

struct KSV3_spin_axes {
    KSV3_dir_3d x;
    KSV3_dir_3d y;
    // The profile point x was taken towards; empty when the profile never
    // left the axis and x is just orthogonal to it.
    std::optional<KSV3_vec_3d> special_point;
};

// Searches the profile from the middle of [lower, upper], halving towards
// lower while the parameter exceeds lower by more than resnor, for the first
// point farther than 10 resabs from the axis through origin along the unit
// direction.
KSV3_spin_axes KSV3_find_spin_axes(KSV3_g3_globals* globals, const KSV3_vec_3d& origin, const KSV3_dir_3d& direction,
                                   double lower, double upper, const std::function<KSV3_vec_3d(double)>& profile);
