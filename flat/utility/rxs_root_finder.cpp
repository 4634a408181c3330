#include "flat/utility/rxs_root_finder.h"

#include "flat/utility/rxs_polynomial.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double machine_precision = 1e-16;
// |f| below this at the end of the bracket counts as a true zero.
constexpr double zero_value = 1e-10;
// Newton falls back to bisection-like steps after this many values.
constexpr int newton_patience = 20;
constexpr double negligible = 1e-20;

} // namespace

void RXS_convergence_monitor::push(double v)
{
    if (m_count >= limit - 1) {
        m_stalled = true;
        return;
    }
    ++m_count;
    if (m_count < start_count - ring_size)
        return;
    m_ring[m_count % ring_size] = v;
    if (m_count < start_count)
        return;
    const auto at = [&](int back) { return std::abs(m_ring[(m_count - back) % ring_size]); };
    const double recent = at(0) + at(1);
    const double older = at(2) + at(3);
    if (recent > 0.1 || older < machine_precision || recent / older > ratio)
        m_stalled = true;
}

int RXS_find_root(RXS_root_problem& problem, double& x)
{
    return problem.equation->can_evaluate(1) ? RXS_find_root_newton(problem, x) : RXS_find_root_brent(problem, x);
}

int RXS_find_root_brent(RXS_root_problem& problem, double& x)
{
    RXS_equation1d& f = *problem.equation;
    double a = problem.x0, b = problem.x1;
    double fa = problem.f0, fb = problem.f1;
    bool ok_a = true, ok_b = true;
    if (problem.known < 1) {
        ok_a = f.evaluate(a, 0, &fa, nullptr);
        ok_b = f.evaluate(b, 0, &fb, nullptr);
        if (!ok_a || !ok_b)
            return RXS_ROOT_FAILED;
    }
    if (fa * fb > 0.0)
        return RXS_ROOT_FAILED;
    double c = b, fc = fb;
    bool ok_c = ok_b;
    double d = 0.0, e = 0.0;
    RXS_convergence_monitor monitor;
    for (;;) {
        if (monitor.gave_up())
            return RXS_ROOT_GAVE_UP;
        if (fb * fc > 0.0) {
            c = a;
            fc = fa;
            ok_c = ok_a;
            d = e = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) { // make b the best point
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
            ok_a = ok_b;
            ok_b = ok_c;
            ok_c = ok_a;
        }
        if (std::abs(fb) < machine_precision) {
            x = b;
            return RXS_ROOT_FOUND;
        }
        const double tol1 = 2.0 * machine_precision * std::abs(b) + 0.5 * problem.tolerance;
        const double xm = (c - b) / 2.0;
        if (std::abs(xm) <= tol1) {
            x = b;
            return std::abs(fb) < zero_value ? RXS_ROOT_FOUND : RXS_ROOT_SIGN_CHANGE;
        }
        bool bisect = true;
        if (ok_a && ok_b && ok_c && std::abs(e) >= tol1 && std::abs(fa) > std::abs(fb)) {
            // Inverse quadratic interpolation, or the secant when only two points differ.
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2.0 * xm * s;
                q = 1.0 - s;
            } else {
                const double qq = fa / fc;
                const double r = fb / fc;
                p = s * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
                q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0)
                q = -q;
            p = std::abs(p);
            if (2.0 * p < std::min(3.0 * xm * q - std::abs(tol1 * q), std::abs(e * q))) {
                e = d;
                d = p / q;
                bisect = false;
            }
        }
        if (bisect) {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        ok_a = ok_b;
        b += std::abs(d) > tol1 ? d : (xm > 0.0 ? tol1 : -tol1);
        double value = fb;
        ok_b = f.evaluate(b, 0, &value, nullptr);
        if (ok_b)
            fb = value; // a failed evaluation keeps the previous value
        monitor.push(fb);
    }
}

void RXS_root_start_guess(RXS_root_problem& problem, double& lo, double& hi, double& x, bool& swapped)
{
    double f0 = problem.f0, f1 = problem.f1, d0 = problem.d0, d1 = problem.d1;
    bool ok = true;
    if (problem.known < 2) {
        double v0[2], v1[2];
        const bool ok0 = problem.equation->evaluate(problem.x0, 1, v0, nullptr);
        const bool ok1 = problem.equation->evaluate(problem.x1, 1, v1, nullptr);
        ok = ok0 && ok1;
        f0 = v0[0];
        d0 = v0[1];
        f1 = v1[0];
        d1 = v1[1];
    }
    swapped = ok && !(f0 < f1);
    lo = swapped ? problem.x1 : problem.x0;
    hi = swapped ? problem.x0 : problem.x1;
    x = (problem.x0 + problem.x1) / 2.0;
    if (!ok || !(std::abs(problem.x0 - problem.x1) > negligible))
        return;
    const double f_lo = swapped ? f1 : f0;
    const double d_lo = swapped ? d1 : d0;
    const double d_hi = swapped ? d0 : d1;
    // q(x) = α·x² + β·x + γ with q'(lo) = f'(lo), q'(hi) = f'(hi) and q(lo) = f(lo).
    const double alpha = ((d_lo - d_hi) / (lo - hi)) / 2.0;
    if (!(std::abs(alpha) > negligible))
        return;
    const double beta = d_lo - 2.0 * alpha * lo;
    const double gamma = f_lo - alpha * lo * lo - beta * lo;
    const double coefficients[3] = {alpha, beta, gamma};
    double roots[2];
    const int n = RXS_polynomial::solve_quadratic(roots, coefficients, problem.tolerance);
    for (int i = 0; i < n; ++i)
        if ((roots[i] - hi) * (roots[i] - lo) < 0.0) {
            x = roots[i];
            return;
        }
}

int RXS_find_root_newton(RXS_root_problem& problem, double& x)
{
    RXS_equation1d& eq = *problem.equation;
    double lo, hi;
    bool swapped;
    RXS_root_start_guess(problem, lo, hi, x, swapped);
    int s_lo = eq.status_at(lo);
    int s_hi = eq.status_at(hi);
    double values[2];
    int status = 0;
    if (!eq.evaluate(x, 1, values, &status))
        return RXS_ROOT_FAILED;
    double f = values[0], df = values[1];
    double dx = hi - lo, dxold = dx;
    RXS_convergence_monitor monitor;
    for (;;) {
        if (monitor.gave_up())
            return RXS_ROOT_GAVE_UP;
        // An ordinary point where f vanishes exactly is the zero. Without this test the
        // bracket end it becomes blocks Newton, and the bisections that follow end with
        // |f| of order tolerance·f', which reads as a sign change without a zero.
        if (status == 0 && f == 0.0)
            return RXS_ROOT_FOUND;
        // Which way to lean when the current point is marked: away from the marked end.
        int v = 0;
        if (status != 0) {
            if (s_lo == 0)
                v = s_hi != 0 ? -1 : 0;
            else
                v = s_hi == 0 ? 1 : 0;
        }
        if (monitor.count() > newton_patience || ((x - hi) * df - f) * ((x - lo) * df - f) >= 0.0 ||
            std::abs(2.0 * f) > std::abs(dxold * df)) {
            dx = (hi - lo) * (v < 0 ? 0.25 : (v > 0 ? 0.75 : 0.5));
            x = lo + dx;
        } else {
            dx = f / df;
            x -= dx;
            if (v != 0) {
                const double t = (hi - lo) * (v < 0 ? 0.25 : 0.75);
                if ((v < 0 && dx > 0.0) || (v > 0 && dx < 0.0) || std::abs(dx) < std::abs(t)) {
                    x = lo + t;
                    dx = t;
                }
            }
        }
        if (std::abs(dx) < problem.tolerance && status == 0)
            return std::abs(f) < zero_value ? RXS_ROOT_FOUND : RXS_ROOT_SIGN_CHANGE;
        if (!eq.evaluate(x, 1, values, &status))
            return RXS_ROOT_FAILED;
        f = values[0];
        df = values[1];
        if (status == 0) {
            (f < 0.0 ? lo : hi) = x;
        } else {
            if (s_lo != 0 && s_hi != 0)
                return RXS_ROOT_GAVE_UP;
            const bool replace_lo = v > 0 || (v == 0 && f < 0.0);
            (replace_lo ? lo : hi) = x;
            (replace_lo ? s_lo : s_hi) = status;
        }
        monitor.push(f);
        dxold = dx;
    }
}
