#pragma once
// Sums of weighted control points shared by the B-spline curve and surface:
// a Cartesian sum reads the first three components of a homogeneous point,
// a homogeneous sum all four.

#include "solid/geometry/bs3_wvec.h"

// sum += f·p over x, y, z.
inline void KSV3_bs3_add_scaled(KSV3_bs3_evec& sum, double f, const KSV3_bs3_wvec& p) noexcept
{
    sum.x += f * p.X;
    sum.y += f * p.Y;
    sum.z += f * p.Z;
}

// sum += f·p over X, Y, Z, W.
inline void KSV3_bs3_add_scaled(KSV3_bs3_wvec& sum, double f, const KSV3_bs3_wvec& p) noexcept
{
    sum.X += f * p.X;
    sum.Y += f * p.Y;
    sum.Z += f * p.Z;
    sum.W += f * p.W;
}

// Zeroes either kind of sum.
inline void KSV3_bs3_set_zero(KSV3_bs3_evec& sum) noexcept
{
    sum.set(0.0, 0.0, 0.0);
}
inline void KSV3_bs3_set_zero(KSV3_bs3_wvec& sum) noexcept
{
    sum.set(0.0, 0.0, 0.0, 0.0);
}
