#pragma once
// An ellipse of the plane: centre C, major direction u, radii a (along u) and b
// (along m, u turned by +π/2). The point at parameter t is C + a·cos t·u + b·sin t·m.

#include "flat/utility/rxs_vec2.h"

class RXS_resolution;

class RXS_ell2 {
public:
    // Centre at the origin, u = (1, 0); the radii are the caller's to set.
    RXS_ell2() = default;
    RXS_ell2(const RXS_vec2& centre, const RXS_dir2& major, double a, double b) : C(centre), u(major), a(a), b(b) {}

    RXS_vec2 minor_dir() const { return u.rotated_plus_pi_by_2().as_vec2(); }
    // Parameter in (−π, π] of the point X (a segment's ends for a collapsed radius).
    double parameter(const RXS_vec2& X, const RXS_resolution& r) const;
    // The point at t and up to three derivatives into derivs[0 … n−1].
    RXS_vec2 vec_from_parameter(double t, int n, RXS_vec2* derivs) const;
    // resabs over the speed at t, at most 2π/100.
    double parameter_resolution(double t, const RXS_resolution& r) const;
    bool coincident(const RXS_vec2& X, const RXS_resolution& r, bool exact) const;
    // Whether X (on the ellipse) lies on the counter-clockwise run from A to B.
    bool vec_in_seg(const RXS_vec2& A, const RXS_vec2& B, const RXS_vec2& X, const RXS_resolution& r) const;

    RXS_vec2 C;
    RXS_dir2 u;
    double a = 0.0;
    double b = 0.0;
};
