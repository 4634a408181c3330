#include "numeric/brent.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::ksv3::utility::v1 {

namespace {

// Twenty machine epsilons relative to the current point: below this the
// bracket cannot shrink further in double arithmetic without stalling.
constexpr double relative_position_tolerance = 4.440892098500626e-15;

// Writes a reported point and value to the outputs the caller asked for.
void report(double x_found, double f_found, double* x, double* f)
{
    if (x != nullptr)
        *x = x_found;
    if (f != nullptr)
        *f = f_found;
}

} // namespace

bool brent_enquiry::converged(double f, double /*x*/)
{
    return std::fabs(f) < tolerance();
}

void brent_stepper::current_bound(double* low, double* high) const
{
    // Written with comparisons that all fail on NaN, so that NaN bounds leave
    // the outputs as they were.
    if (a <= b && a <= c)
        *low = a;
    else if (b <= a && b <= c)
        *low = b;
    else if (c <= a && c <= b)
        *low = c;
    if (a >= b && a >= c)
        *high = a;
    else if (b >= a && b >= c)
        *high = b;
    else if (c >= a && c >= b)
        *high = c;
}

brent_stepper::result brent_stepper::root_at_either_end(double* x, double* f)
{
    if (converged(fb, b)) {
        report(b, fb, x, f);
        return root_found;
    }
    if (converged(fc, c)) {
        report(c, fc, x, f);
        return root_found;
    }
    return bracket_lost;
}

void brent_stepper::choose_step(double ftol)
{
    // Interpolation needs the old point to be clearly worse than b, by more
    // than the value tolerance, so noise near the root cannot steer it.
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb) + ftol) {
        s = fb / fa;
        if (a == c) { // secant
            p = 2.0 * xm * s;
            q = 1.0 - s;
        } else { // inverse quadratic interpolation
            const double ratio_ac = fa / fc;
            r = fb / fc;
            p = s * (2.0 * xm * ratio_ac * (ratio_ac - r) - (b - a) * (r - 1.0));
            q = (ratio_ac - 1.0) * (r - 1.0) * (s - 1.0);
        }
        if (p > 0.0)
            q = -q;
        p = std::fabs(p);
        min1 = 3.0 * xm * q - std::fabs(tol1 * q);
        min2 = std::fabs(e * q);
        if (std::min(min1, min2) > 2.0 * p) {
            e = d;
            d = p / q;
            return;
        }
    }
    d = xm; // bisection
    e = xm;
}

// After an evaluation that reported a changed function: evaluates again the
// end that still brackets with b.
brent_stepper::result brent_stepper::refresh_bracket(double* x, double* f)
{
    if (fb * fa < 0.0) {
        if (!evaluate(&a, &fa, nullptr))
            return evaluation_failed;
        if (converged(fa, a)) {
            report(a, fa, x, f);
            return root_found;
        }
        c = b; // the next step rebuilds the bracket from a
        fc = fb;
    } else if (fb * fc < 0.0) {
        if (!evaluate(&c, &fc, nullptr))
            return evaluation_failed;
        if (converged(fc, c)) {
            report(c, fc, x, f);
            return root_found;
        }
        a = c;
        fa = fc;
    }
    return stepped_refreshed;
}

brent_stepper::result brent_stepper::take_step(double* x, double* f)
{
    if (fb * fc > 0.0) { // b and c on one side: c takes the other end
        c = a;
        fc = fa;
        d = b - a;
        e = d;
    }
    if (std::fabs(fc) < std::fabs(fb)) { // keep b the better point
        a = b;
        b = c;
        c = a;
        fa = fb;
        fb = fc;
        fc = fa;
    }
    tol1 = relative_position_tolerance * std::fabs(b);
    xm = 0.5 * (c - b);
    const double ftol = tolerance();
    if (fb * fc > 0.0)
        return root_at_either_end(x, f);
    if (tol1 >= std::fabs(xm)) {
        report(b, fb, x, f);
        return interval_converged;
    }
    choose_step(ftol);
    a = b;
    fa = fb;
    if (fb * fc >= 0.0) // a zero value at b or c
        return root_at_either_end(x, f);
    if (std::fabs(d) > tol1)
        b += d;
    else
        b += xm >= 0.0 ? tol1 : -tol1;
    bool changed = false;
    if (!evaluate(&b, &fb, &changed))
        return evaluation_failed;
    if (converged(fb, b)) {
        report(b, fb, x, f);
        return root_found;
    }
    if (!changed)
        return stepped;
    return refresh_bracket(x, f);
}

brent::brent(int max_steps) : m_max_steps(max_steps) {}

bool brent::initialise()
{
    if (!initial_bracket(&a, &b, &fa, &fb)) {
        if (!evaluate(&a, &fa, nullptr) || !evaluate(&b, &fb, nullptr))
            return false;
    }
    c = b;
    fc = fb;
    return true;
}

brent::result brent::doit(double* x, double* f, int* steps)
{
    if (steps != nullptr)
        *steps = 0;
    if (!initialise())
        return evaluation_failed;
    if (converged(fa, a)) {
        report(a, fa, x, f);
        return root_found;
    }
    if (converged(fb, b)) {
        report(b, fb, x, f);
        return root_found;
    }
    if (fa * fb > 0.0)
        return not_bracketed;
    fc = fb;
    bool moved = false;
    for (int taken = 0;; ++taken) {
        if (steps != nullptr)
            *steps = taken;
        if (taken >= m_max_steps)
            return iteration_limit;
        switch (take_step(x, f)) {
        case brent_stepper::root_found:
            return root_found;
        case brent_stepper::interval_converged:
            return interval_converged;
        case brent_stepper::evaluation_failed:
            return evaluation_failed;
        case brent_stepper::bracket_lost:
            return moved ? bracket_lost : not_bracketed;
        case brent_stepper::stepped:
        case brent_stepper::stepped_refreshed:
            moved = true;
            break;
        }
    }
}

} // namespace Tarvo::ksv3::utility::v1
