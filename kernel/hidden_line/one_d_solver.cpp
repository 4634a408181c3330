#include "kernel/hidden_line/one_d_solver.h"

#include "kernel/foundation/resolution.h"
#include "kernel/hidden_line/one_d_equation.h"

#include <cmath>
#include <utility>

namespace {

// Newton steps before every further step is a bisection, and the limit.
constexpr int newton_steps = 20;
constexpr int max_steps = 40;
// Brent's relative tolerance: a few units in the last place of t.
constexpr double brent_relative = 2e-16;
// Golden-section ratio for the magnitude minimum between same-sign ends.
constexpr double golden = 0.3819660112501051;

} // namespace

QV_1d_solver::QV_1d_solver(QV_1d_equation& equation, double t_lo, double t_hi, double tolerance, double f_lo,
                           double f_hi)
    : m_equation(equation), m_lo(t_lo), m_hi(t_hi), m_tolerance(tolerance), m_f_lo(f_lo), m_f_hi(f_hi),
      m_derivatives(false)
{
}

QV_1d_solver::QV_1d_solver(QV_1d_equation& equation, double t_lo, double t_hi, double tolerance, double f_lo,
                           double d_lo, double f_hi, double d_hi)
    : m_equation(equation), m_lo(t_lo), m_hi(t_hi), m_tolerance(tolerance), m_f_lo(f_lo), m_f_hi(f_hi), m_d_lo(d_lo),
      m_d_hi(d_hi), m_derivatives(true)
{
}

QV_1d_solver::status QV_1d_solver::solve(const QV_resolution& resolution)
{
    if (m_f_lo == 0.0) {
        m_t = m_lo;
        return converged;
    }
    if (m_f_hi == 0.0) {
        m_t = m_hi;
        return converged;
    }
    if ((m_f_lo > 0.0) == (m_f_hi > 0.0)) {
        // Derivatives pointing towards each other: |f| falls going inwards.
        const double s = m_f_lo > 0.0 ? 1.0 : -1.0;
        if (!m_derivatives || !(s * m_d_lo < 0.0 && s * m_d_hi > 0.0))
            return failed;
        return smallest_magnitude(resolution);
    }
    return m_derivatives ? newton(resolution) : brent();
}

QV_1d_solver::status QV_1d_solver::newton(const QV_resolution& resolution)
{
    double a = m_lo, b = m_hi, fa = m_f_lo;
    // Start at the end of smaller magnitude.
    double x = std::fabs(m_f_lo) <= std::fabs(m_f_hi) ? m_lo : m_hi;
    double fx = x == m_lo ? m_f_lo : m_f_hi;
    double dfx = x == m_lo ? m_d_lo : m_d_hi;
    double last_step = std::fabs(b - a);
    for (int step = 1; step <= max_steps; ++step) {
        double next;
        const double newton_x = dfx != 0.0 ? x - fx / dfx : a;
        const bool inside = dfx != 0.0 && newton_x > std::fmin(a, b) && newton_x < std::fmax(a, b);
        const bool shrinks = std::fabs(newton_x - x) < 0.5 * last_step;
        if (step <= newton_steps && inside && shrinks)
            next = newton_x;
        else
            next = 0.5 * (a + b);
        last_step = std::fabs(next - x);
        double out[2];
        if (!m_equation.evaluate(next, 1, out))
            return step == 1 ? not_evaluable : failed;
        x = next, fx = out[0], dfx = out[1];
        if (last_step < m_tolerance || std::fabs(fx) < resolution.smallest_delta()) {
            m_t = x;
            return converged;
        }
        if ((fx > 0.0) == (fa > 0.0))
            a = x, fa = fx;
        else
            b = x;
    }
    return failed;
}

QV_1d_solver::status QV_1d_solver::brent()
{
    double a = m_lo, b = m_hi, fa = m_f_lo, fb = m_f_hi;
    double c = a, fc = fa, d = b - a, e = d;
    for (int step = 1; step <= 100; ++step) {
        if ((fb > 0.0) == (fc > 0.0)) {
            c = a, fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        const double tol = brent_relative * std::fabs(b) + 0.5 * m_tolerance;
        const double middle = 0.5 * (c - b);
        if (std::fabs(middle) <= tol || fb == 0.0) {
            m_t = b;
            return converged;
        }
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            // Inverse quadratic interpolation, or the secant with two points.
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2.0 * middle * s;
                q = 1.0 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2.0 * middle * qa * (qa - r) - (b - a) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0)
                q = -q;
            p = std::fabs(p);
            if (2.0 * p < std::fmin(3.0 * middle * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = middle;
            }
        } else {
            d = e = middle;
        }
        a = b, fa = fb;
        b += std::fabs(d) > tol ? d : (middle > 0.0 ? tol : -tol);
        double out[2];
        if (!m_equation.evaluate(b, 0, out))
            return step == 1 ? not_evaluable : failed;
        fb = out[0];
    }
    return failed;
}

// Golden-section search for the smallest |f| between two ends of one sign.
QV_1d_solver::status QV_1d_solver::smallest_magnitude(const QV_resolution& resolution)
{
    double a = m_lo, b = m_hi;
    double x = a + golden * (b - a), y = b - golden * (b - a);
    double out[2];
    if (!m_equation.evaluate(x, 0, out))
        return not_evaluable;
    double fx = std::fabs(out[0]);
    if (!m_equation.evaluate(y, 0, out))
        return failed;
    double fy = std::fabs(out[0]);
    for (int step = 0; step < max_steps && std::fabs(b - a) > m_tolerance; ++step) {
        if (fx <= fy) {
            b = y, y = x, fy = fx;
            x = a + golden * (b - a);
            if (!m_equation.evaluate(x, 0, out))
                return failed;
            fx = std::fabs(out[0]);
        } else {
            a = x, x = y, fx = fy;
            y = b - golden * (b - a);
            if (!m_equation.evaluate(y, 0, out))
                return failed;
            fy = std::fabs(out[0]);
        }
    }
    const double best = fx <= fy ? fx : fy;
    if (!(best < resolution.resabs()))
        return failed;
    m_t = fx <= fy ? x : y;
    return converged;
}
