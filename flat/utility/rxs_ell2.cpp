#include "flat/utility/rxs_ell2.h"

#include "flat/utility/rxs_par.h"
#include "flat/utility/rxs_resolution.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double two_pi = 6.283185307179586;
// A radius at most this counts as collapsed.
constexpr double collapsed_radius = 1e-14;
// The coarsest parameter resolution: 2π/100.
constexpr double max_parameter_resolution = 0.06283185307179587;

} // namespace

double RXS_ell2::parameter(const RXS_vec2& X, const RXS_resolution&) const
{
    const bool has_a = a > collapsed_radius;
    const bool has_b = b > collapsed_radius;
    const RXS_vec2 m = minor_dir();
    if (has_a && has_b) {
        const RXS_vec2 v = RXS_normalise(X - C);
        return std::atan2(a * (v % m), b * (v % u));
    }
    if (has_a) { // a segment along u
        const double P = (X - C) % u;
        return P > a ? 0.0 : (P < -a ? pi : std::acos(P / a));
    }
    if (has_b) { // a segment along m
        const double Q = (X - C) % m;
        return Q > b ? pi / 2.0 : (Q < -b ? 3.0 * pi / 2.0 : std::asin(Q / b));
    }
    return 0.0;
}

RXS_vec2 RXS_ell2::vec_from_parameter(double t, int n, RXS_vec2* derivs) const
{
    const RXS_vec2 U = u.as_vec2() * a;
    const RXS_vec2 M = minor_dir() * b;
    const double c = std::cos(t), s = std::sin(t);
    if (n >= 1)
        derivs[0] = M * c - U * s;
    if (n >= 2)
        derivs[1] = -(U * c + M * s);
    if (n >= 3)
        derivs[2] = U * s - M * c;
    return C + U * c + M * s;
}

double RXS_ell2::parameter_resolution(double t, const RXS_resolution& r) const
{
    const double speed = RXS_root_of_sum_squares(a * std::sin(t), b * std::cos(t));
    return std::min(r.resabs() / std::max(speed, RXS_resolution::machine_resolution), max_parameter_resolution);
}

bool RXS_ell2::coincident(const RXS_vec2& X, const RXS_resolution& r, bool exact) const
{
    const RXS_vec2 Y = vec_from_parameter(parameter(X, r), 0, nullptr);
    if (exact)
        return (X - Y).length() < RXS_resolution::machine_resolution;
    return (X - Y).length_squared() < r.resabs_squared();
}

bool RXS_ell2::vec_in_seg(const RXS_vec2& A, const RXS_vec2& B, const RXS_vec2& X, const RXS_resolution& r) const
{
    const double t0 = parameter(A, r);
    const double t1 = RXS_par::map_periodic(parameter(B, r), t0, two_pi);
    const double tX = RXS_par::map_periodic(parameter(X, r), t0, two_pi);
    const double tol = parameter_resolution(tX, r);
    return t0 - tol < tX && tX < t1 + tol;
}
