#include "flat/utility/rxs_par.h"

#include <cmath>

double RXS_par::map_open(double t, double lo, double hi)
{
    if (t >= lo)
        return t < hi ? t : hi;
    return t <= hi ? lo : (lo + hi) / 2.0;
}

double RXS_par::map_periodic(double t, double base, double P)
{
    double d = std::fmod(t - base, P);
    if (d != 0.0 && (d < 0.0) != (P < 0.0))
        d += P;
    return base + d;
}

double RXS_par::map_periodic(double t, double base, double P, double tol)
{
    double d = std::fmod(t - base, P);
    if (std::abs(d - P) < tol)
        return base;
    if (P > 0.0 ? d < -tol : d >= tol)
        d += P;
    return base + d;
}

double RXS_par::map_nearest_periodic(double t, double ref, double P)
{
    double d = std::fmod(t - ref, P);
    const double h = P / 2.0;
    if (P > 0.0) {
        if (d >= h)
            d -= P;
        else if (d < -h)
            d += P;
    } else {
        if (d <= h)
            d -= P;
        else if (d > -h)
            d += P;
    }
    return ref + d;
}

double RXS_par::map_parameter(double t, double lo, double hi, bool periodic)
{
    return periodic ? map_periodic(t, lo, hi - lo) : map_open(t, lo, hi);
}

bool RXS_par::is_periodic_equal(double a, double b, double P, double tol)
{
    double e = std::fmod(std::abs(b - a), P);
    if (e > P / 2.0)
        e -= P;
    return std::abs(e) <= tol;
}
