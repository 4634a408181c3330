#pragma once
// The ring torus the torus and surface searches are checked on: about the z
// axis through centre, spine radius big and tube radius small, with u = 0 on
// the outer equator towards x. With centre 0, R = 3 and r = 1,
// P(u, v) = ((3 + cos u) cos v, (3 + cos u) sin v, -sin u).

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/tor_3d.h"

#include <cmath>
#include <numbers>

namespace test_support {

inline KSV3_tor_3d ring_torus(KSV3_g3_globals* g, const KSV3_vec_3d& centre, double big, double small)
{
    const KSV3_ray_3d axis(centre, normal(g, KSV3_vec_3d(0.0, 0.0, 1.0)));
    return KSV3_tor_3d(
        KSV3_cir_3d(g, axis, big, normal(g, KSV3_vec_3d(1.0, 0.0, 0.0)), normal(g, KSV3_vec_3d(0.0, 1.0, 0.0))),
        small);
}

// The difference of two angles, brought into [-pi, pi).
inline double angle_gap(double a, double b)
{
    return std::remainder(a - b, 2.0 * std::numbers::pi);
}

} // namespace test_support
