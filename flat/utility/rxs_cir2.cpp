#include "flat/utility/rxs_cir2.h"

#include "flat/utility/rxs_ray2.h"
#include "flat/utility/rxs_resolution.h"

#include <cmath>

namespace {

constexpr double two_pi = 6.283185307179586;
// Parameter resolution of a circle too small to measure angles on.
constexpr double degenerate_parameter_resolution = 1e6;

void write(RXS_vec2* out, const RXS_vec2& v)
{
    if (out)
        *out = v;
}

} // namespace

bool RXS_cir2::coincident(const RXS_vec2& v, const RXS_resolution& r, bool exact) const
{
    return std::abs((v - C).length() - radius) < (exact ? RXS_resolution::machine_resolution : r.resabs());
}

double RXS_cir2::parameter_resolution(const RXS_resolution& r) const
{
    return radius < RXS_resolution::machine_resolution ? degenerate_parameter_resolution : r.resabs() / radius;
}

double RXS_cir2::parameter(const RXS_dir2& e0, const RXS_dir2& e, const RXS_resolution& r) const
{
    const double phi = std::atan2(e0 * e, e0 % e);
    // A point a hair before the reference keeps a small negative parameter.
    return phi <= -parameter_resolution(r) ? phi + two_pi : phi;
}

double RXS_cir2::parameter(const RXS_dir2& e0, const RXS_vec2& v, const RXS_resolution& r) const
{
    return parameter(e0, RXS_dir2(v - C), r);
}

double RXS_cir2::parameter(const RXS_vec2& Q, const RXS_vec2& v, const RXS_resolution& r) const
{
    return parameter(RXS_dir2(Q - C), RXS_dir2(v - C), r);
}

RXS_vec2 RXS_cir2::vec_from_parameter(const RXS_vec2& Q, double t, int n, RXS_vec2* derivs) const
{
    const RXS_dir2 e0(Q - C);
    const RXS_vec2 f = e0.rotated_plus_pi_by_2().as_vec2();
    const double c = std::cos(t), s = std::sin(t);
    const RXS_vec2 w = e0 * c + f * s;
    if (n > 0)
        derivs[0] = (f * c - e0 * s) * radius;
    if (n > 1)
        derivs[1] = -w * radius;
    return C + w * radius;
}

bool RXS_cir2::vec_in_seg(const RXS_vec2& A, const RXS_vec2& B, const RXS_vec2& X, const RXS_resolution& r,
                          int sense) const
{
    const double L = (A - B).length();
    if (L < r.resabs())
        return sense == -1;
    const RXS_vec2& S = sense == 1 ? A : B;
    const RXS_vec2& E = sense == 1 ? B : A;
    const double c = (X - S) * (E - S);
    if (c < -L * r.resabs())
        return false;
    if (c > 0.0)
        return true; // on the arc's side of the chord
    if ((S - X).length_squared() < r.resabs_squared() || (E - X).length_squared() < r.resabs_squared())
        return true;
    const double pE = parameter(S, E, r);
    const double pX = parameter(S, X, r);
    return pX > 0.0 && pE > pX;
}

int RXS_cir2::intersect_ray(RXS_vec2* out1, RXS_vec2* out2, const RXS_ray2& ray, const RXS_resolution& r) const
{
    const RXS_vec2 F = ray.closest_vec(C);
    const double delta = (C - F).length();
    if (delta > radius + r.resabs())
        return 0;
    if (delta > radius - r.resabs()) {
        write(out1, F);
        return 1;
    }
    const double h = std::sqrt(radius * radius - delta * delta);
    write(out1, F - ray.d * h);
    write(out2, F + ray.d * h);
    return 2;
}

int RXS_cir2::intersect_cir2(RXS_vec2* out1, RXS_vec2* out2, const RXS_cir2& other, const RXS_resolution& r) const
{
    const RXS_vec2& C1 = C;
    const RXS_vec2& C2 = other.C;
    const double delta = (C1 - C2).length();
    const double S = radius + other.radius;
    const double D = radius - other.radius;
    const double tol = r.resabs();
    if (delta < tol)
        return std::abs(D) < tol ? -1 : 0;
    if (delta >= S + tol || delta <= std::abs(D) - tol)
        return 0;
    // The foot of the common chord on the line of centres.
    const double lambda = (delta * delta - S * D) / (2.0 * delta * delta);
    const RXS_vec2 M = C1 * lambda + C2 * (1.0 - lambda);
    if (delta > S - tol || delta < std::abs(D) + tol) {
        write(out1, M);
        return 1;
    }
    const RXS_vec2 n = (C1 - C2).rotated_minus_pi_by_2(); // length δ
    const double g = std::sqrt((D + delta) * (S - delta) * (delta - D) * (delta + S) / (4.0 * delta * delta)) / delta;
    write(out1, M + n * g);
    write(out2, M - n * g);
    return 2;
}
