#pragma once
// Groups of the kinds a dimension's ends present, as the dimension data's
// measures and roots read them.

#include "solid/geometry/geometry_type.h"

// Circle, cylinder and sphere: a circle root decides their side.
inline bool KSV3_round_kind(KSV3_geometry_type k) noexcept
{
    return k == KSV3_GT_CIRCLE || k == KSV3_GT_CYLINDER || k == KSV3_GT_SPHERE;
}

// Planes, cylinders, spheres, tori, cones, sweeps, spins and freeform surfaces.
inline bool KSV3_surface_kind(KSV3_geometry_type k) noexcept
{
    return (k >= KSV3_GT_PLANE && k <= KSV3_GT_CONE) || (k >= KSV3_GT_SWEEP_SURFACE && k <= KSV3_GT_SPIN_SPLINE_SURFACE);
}

// Surfaces measured through a tangent plane: plane, torus, cone, sweeps,
// spins and freeform surfaces.
inline bool KSV3_plane_like_kind(KSV3_geometry_type k) noexcept
{
    return k == KSV3_GT_PLANE || k == KSV3_GT_TORUS || k == KSV3_GT_CONE ||
           (k >= KSV3_GT_SWEEP_SURFACE && k <= KSV3_GT_SPIN_SPLINE_SURFACE);
}

inline bool KSV3_cylinder_or_sphere_kind(KSV3_geometry_type k) noexcept
{
    return k == KSV3_GT_CYLINDER || k == KSV3_GT_SPHERE;
}
