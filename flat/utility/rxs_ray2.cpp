#include "flat/utility/rxs_ray2.h"

#include "flat/utility/rxs_resolution.h"

#include <cmath>

double RXS_ray2::distance_to_vec(const RXS_vec2& v) const
{
    return std::abs((v - P) * d);
}

bool RXS_ray2::coincident(const RXS_vec2& v, const RXS_resolution& r, bool exact) const
{
    return distance_to_vec(v) < (exact ? RXS_resolution::machine_resolution : r.resabs());
}

double RXS_ray2::parameter_resolution(const RXS_resolution& r) const
{
    return r.resabs();
}

RXS_vec2 RXS_ray2::vec_from_parameter(const RXS_vec2& O, double t, int n, RXS_vec2* derivs) const
{
    if (n > 0)
        derivs[0] = d.as_vec2();
    if (n > 1)
        derivs[1] = RXS_vec2();
    return O + d * t;
}

bool RXS_ray2::vec_in_seg(const RXS_vec2& A, const RXS_vec2& B, const RXS_vec2& X, const RXS_resolution& r) const
{
    const double L = (A - B).length();
    if (L < r.resabs())
        return (X - A).length() < r.resabs();
    return (X - A) % (X - B) < r.resabs() * L;
}

int RXS_ray2::intersect_ray(RXS_vec2* out, const RXS_ray2& other, const RXS_resolution& r) const
{
    const RXS_vec2& P1 = P;
    const RXS_vec2& P2 = other.P;
    const double x = d * other.d;
    // Parallel when |x| < √resnor: the angular resolution itself bounds x².
    if (x * x < r.resnor()) {
        *out = (P1 + P2) * 0.5;
        return std::abs((P2 - P1) * d) < r.resabs() ? -1 : 0;
    }
    // The crossing computed along each line; they differ by rounding only when the lines are steep.
    const RXS_vec2 X1 = P1 + d * ((other.d * (P1 - P2)) / x);
    const RXS_vec2 X2 = P2 + other.d * ((d * (P1 - P2)) / x);
    *out = (X1 + X2) * 0.5;
    return (X1 - X2).length_squared() < r.resabs_squared() ? 1 : 0;
}
