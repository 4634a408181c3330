#pragma once
// A circle of the plane. Parameters are angles counter-clockwise from a reference
// direction, in (−tol, 2π − tol] with tol the parameter resolution.

#include "flat/utility/rxs_vec2.h"

class RXS_resolution;
class RXS_ray2;

class RXS_cir2 {
public:
    // Centre at the origin; the radius is the caller's to set.
    RXS_cir2() = default;
    RXS_cir2(const RXS_vec2& centre, double radius) : C(centre), radius(radius) {}

    bool coincident(const RXS_vec2& v, const RXS_resolution& r, bool exact) const;
    double parameter_resolution(const RXS_resolution& r) const;
    // Angle from the reference direction e0 to e.
    double parameter(const RXS_dir2& e0, const RXS_dir2& e, const RXS_resolution& r) const;
    double parameter(const RXS_dir2& e0, const RXS_vec2& v, const RXS_resolution& r) const;
    // Reference direction from the centre towards Q.
    double parameter(const RXS_vec2& Q, const RXS_vec2& v, const RXS_resolution& r) const;
    RXS_vec2 vec_from_parameter(const RXS_vec2& Q, double t, int n, RXS_vec2* derivs) const;
    // Whether X (on the circle) lies on the counter-clockwise arc from A to B (sense 1)
    // or from B to A (any other sense); equal ends make the full circle for sense −1.
    bool vec_in_seg(const RXS_vec2& A, const RXS_vec2& B, const RXS_vec2& X, const RXS_resolution& r, int sense) const;
    // Number of meeting points with the line: 0, 1 (touching) or 2; outputs may be null.
    int intersect_ray(RXS_vec2* out1, RXS_vec2* out2, const RXS_ray2& ray, const RXS_resolution& r) const;
    // 0, 1 (touching), 2, or −1 for the same circle.
    int intersect_cir2(RXS_vec2* out1, RXS_vec2* out2, const RXS_cir2& other, const RXS_resolution& r) const;

    RXS_vec2 C;
    double radius = 0.0;
};
