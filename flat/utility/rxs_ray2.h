#pragma once
// A line of the plane through a point along a unit direction, used whole:
// parameters may be negative. Tolerances come from the RXS_resolution of each call.

#include "flat/utility/rxs_vec2.h"

class RXS_resolution;

class RXS_ray2 {
public:
    RXS_ray2() = default;
    RXS_ray2(const RXS_vec2& point, const RXS_dir2& dir) : P(point), d(dir) {}

    RXS_vec2 evaluate(double t) const { return P + d * t; }
    RXS_vec2 closest_vec(const RXS_vec2& v) const { return P + d * ((v - P) % d); }
    double distance_to_vec(const RXS_vec2& v) const;
    bool coincident(const RXS_vec2& v, const RXS_resolution& r, bool exact) const;

    // Parameter of v measured from the origin point O.
    double parameter(const RXS_vec2& O, const RXS_vec2& v) const { return (v - O) % d; }
    double parameter_resolution(const RXS_resolution& r) const;
    // O + t·d; derivs[0] = d when n > 0, derivs[1] = 0 when n > 1.
    RXS_vec2 vec_from_parameter(const RXS_vec2& O, double t, int n, RXS_vec2* derivs) const;
    // Whether X (on the line) lies between A and B, with tolerance.
    bool vec_in_seg(const RXS_vec2& A, const RXS_vec2& B, const RXS_vec2& X, const RXS_resolution& r) const;
    // 1 crossing, 0 none (or parallel apart, or crossing points apart), −1 the same line.
    int intersect_ray(RXS_vec2* out, const RXS_ray2& other, const RXS_resolution& r) const;

    RXS_vec2 P; // a point of the line
    RXS_dir2 d; // unit direction
};
