#include "kernel/proximity/zero_run_solver.h"

#include "kernel/hidden_line/one_d_equation.h"

#include <cmath>

namespace {

constexpr int max_steps = 40;

} // namespace

QV_zero_run_solver::QV_zero_run_solver(QV_1d_equation& equation, double t_zero, double t_other, double convergence,
                                       double value_tol, double f_other)
    : m_equation(equation), m_zero(t_zero), m_other(t_other), m_convergence(convergence), m_value_tol(value_tol),
      m_f_other(f_other), m_d_other(0.0), m_derivatives(false)
{
}

QV_zero_run_solver::QV_zero_run_solver(QV_1d_equation& equation, double t_zero, double t_other, double convergence,
                                       double value_tol, double f_other, double d_other)
    : m_equation(equation), m_zero(t_zero), m_other(t_other), m_convergence(convergence), m_value_tol(value_tol),
      m_f_other(f_other), m_d_other(d_other), m_derivatives(true)
{
}

QV_zero_run_solver::status QV_zero_run_solver::solve()
{
    double zero = m_zero, other = m_other;
    double f_other = m_f_other, d_other = m_d_other;
    // Estimates aim at the level of the value tolerance, from the nonzero end.
    const double target = (f_other > 0.0 ? 1.0 : -1.0) * m_value_tol;
    for (int step = 1; step <= max_steps; ++step) {
        if (std::fabs(other - zero) < m_convergence) {
            m_t = 0.5 * (zero + other);
            return converged;
        }
        // Every other step is a midpoint, so the bracket at least halves
        // every two steps whatever the estimates do.
        double estimate = 0.5 * (zero + other);
        if (step % 2 == 1) {
            const double guess = m_derivatives && d_other != 0.0
                                     ? other - (f_other - target) / d_other
                                     : zero + (other - zero) * (target / f_other); // secant through (zero, 0)
            if ((guess - zero) * (guess - other) < 0.0)
                estimate = guess;
        }
        double out[2] = {0.0, 0.0};
        if (!m_equation.evaluate(estimate, m_derivatives ? 1 : 0, out))
            return step == 1 ? not_evaluable : failed;
        if (std::fabs(out[0]) <= m_value_tol) {
            zero = estimate;
        } else {
            other = estimate;
            f_other = out[0];
            d_other = out[1];
        }
    }
    return failed;
}
