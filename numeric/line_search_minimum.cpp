#include "numeric/line_search_minimum.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::ksv3::utility::v1 {

namespace {

// The golden-section fraction, (sqrt(5) - 1) / 2.
constexpr double golden_fraction = 0.6180339887498949;

} // namespace

bool line_search_minimum::doit(int max_evaluations)
{
    if (!start_interval(&a, &f_a, &b, &f_b))
        return false;
    if (f_a > f_b) // the full step is already better
        return true;
    tol = tolerance();
    if (tol > std::fabs(b - a))
        return true;

    // Halve the trial step until it improves on the start, remembering the
    // largest step whose value only equals the start.
    x = b;
    f_x = evaluate(x);
    double best_equal = -1.0;
    int halvings = 0;
    while (!(f_x < f_a) && halvings < max_evaluations) {
        if (f_x == f_a)
            best_equal = std::max(best_equal, x);
        x /= 2.0;
        f_x = evaluate(x);
        ++halvings;
    }
    if (f_x >= f_a) {
        if (best_equal >= 0.0) {
            x = best_equal;
            f_x = evaluate(x);
        }
        return true;
    }

    u = v = w = x;
    f_u = f_v = f_w = f_x;
    for (int round = halvings; round < max_evaluations; ++round) {
        do_step();
        if (2.0 * tol > std::max(std::fabs(a - x), std::fabs(b - x)))
            break;
    }
    if (std::fabs(u - x) > tol) // the state was left at a worse trial point
        evaluate(x);
    return true;
}

// A parabolic trial point t, kept a tolerance away from the ends and from x.
double line_search_minimum::parabolic_trial(double t) const
{
    if (std::fabs(t - a) < tol)
        return a + tol;
    if (std::fabs(t - b) < tol)
        return b - tol;
    if (std::fabs(t - x) < tol)
        return std::fabs(a - x) > std::fabs(b - x) ? x - tol : x + tol;
    return t;
}

// A golden-section point in the larger of the two parts around x.
double line_search_minimum::golden_section_trial() const
{
    if (std::fabs(a - x) > std::fabs(b - x))
        return a + golden_fraction * std::fabs(a - x);
    return x + golden_fraction * std::fabs(b - x);
}

void line_search_minimum::do_step()
{
    double t = 0.0;
    const bool distinct = tol < std::fabs(x - w) && tol < std::fabs(x - v) && tol < std::fabs(w - v);
    if (distinct && quadratic_minimum(&t) && a < t && t < b)
        u = parabolic_trial(t);
    else
        u = golden_section_trial();
    f_u = evaluate(u);

    if (f_u <= f_x) { // a new best: the old points narrow the interval
        if (v > a && u > v) {
            a = v;
            f_a = f_v;
        }
        if (w > a && u > w) {
            a = w;
            f_a = f_w;
        }
        if (b > v && v > u) {
            b = v;
            f_b = f_v;
        }
        if (b > w && w > u) {
            b = w;
            f_b = f_w;
        }
        v = w;
        f_v = f_w;
        w = x;
        f_w = f_x;
        x = u;
        f_x = f_u;
        return;
    }
    if (f_u <= f_w) {
        v = w;
        f_v = f_w;
        w = u;
        f_w = f_u;
    }
    if (u < x) {
        a = u;
        f_a = f_u;
    } else {
        b = u;
        f_b = f_u;
    }
}

// The minimum of the parabola through (x, f_x), (w, f_w) and (v, f_v); false
// when the three points are collinear in value.
bool line_search_minimum::quadratic_minimum(double* t) const
{
    const double d1 = f_x - f_v;
    const double d2 = f_x - f_w;
    const double k1 = x - w;
    const double k2 = x - v;
    const double den = d1 * k1 - d2 * k2;
    if (den == 0.0)
        return false;
    *t = x - 0.5 * (k1 * k1 * d1 - k2 * k2 * d2) / den;
    return true;
}

} // namespace Tarvo::ksv3::utility::v1
