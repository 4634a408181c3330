#include "flat/utility/rxs_relaxer.h"

#include "flat/utility/rxs_linear_system.h"

#include <cmath>

namespace {

constexpr int max_iterations = 20;
constexpr int max_halvings = 10;

} // namespace

RXS_relaxer::RXS_relaxer(int n, RXS_linear_system* system, double confactor, double tol)
    : m_n(n), m_confactor{confactor, confactor}, m_tol2(tol * tol), m_system(system)
{
}

void RXS_relaxer::set_bounds(int i, double lo, double hi)
{
    m_has_bounds = true;
    m_bounded[i] = true;
    m_lower[i] = lo;
    m_upper[i] = hi;
}

double RXS_relaxer::residual() const
{
    double r = 0.0;
    for (int i = 0; i < m_n; ++i)
        r += std::abs(m_f[i]);
    return r;
}

void RXS_relaxer::increment()
{
    for (int i = 0; i < m_n; ++i) {
        m_x_prev[i] = m_x[i];
        m_x[i] += m_step[i];
    }
}

void RXS_relaxer::restore()
{
    for (int i = 0; i < m_n; ++i)
        m_x[i] = m_x_prev[i];
}

void RXS_relaxer::backtrack()
{
    for (int i = 0; i < m_n; ++i)
        m_x[i] = (m_x_prev[i] + m_x[i]) / 2.0;
}

bool RXS_relaxer::is_tiny() const
{
    for (int i = 0; i < m_n; ++i)
        if (std::abs(m_step[i]) > m_confactor[i])
            return false;
    return true;
}

// Line search: halves the last step while the residual got worse.
bool RXS_relaxer::check_residual()
{
    double r = residual();
    int halvings = 0;
    while (r > res_last()) {
        if (m_tol2 > r)
            break; // worse, but good enough
        if (++halvings > max_halvings)
            return false;
        backtrack();
        if (compute(0) != 0)
            return false;
        r = residual();
    }
    set_res_last(r);
    return true;
}

bool RXS_relaxer::clip()
{
    double old_x[2] = {m_x[0], m_x[1]};
    double new_x[2] = {m_x[0] + m_step[0], m_x[1] + m_step[1]};
    const int answer = RXS_clip_to_bounds(m_n, old_x, new_x, m_bounded, m_lower, m_upper);
    if (answer < 0)
        return false;
    if (answer == 0)
        for (int i = 0; i < m_n; ++i)
            m_step[i] = new_x[i] - m_x[i];
    return true;
}

int RXS_relaxer::take_newton_step()
{
    if (!m_system->solve())
        return STEP_SINGULAR;
    if (m_has_bounds && !clip())
        return STEP_UNCLIPPABLE;
    increment();
    return is_tiny() ? STEP_CONVERGED : STEP_TAKEN;
}

bool RXS_relaxer::doit()
{
    m_system->set(m_df, m_f, m_step);
    return doit_newton();
}

bool RXS_relaxer::doit_newton()
{
    for (int iteration = 0; iteration < max_iterations; ++iteration) {
        if (compute(1) != 1) {
            restore();
            return false;
        }
        if (iteration == 0) {
            set_res_last(residual());
        } else if (!check_residual()) {
            restore();
            return false;
        }
        switch (take_newton_step()) {
        case STEP_CONVERGED:
            // Keep the last estimate only when it is no worse than the one before.
            if (m_tol2 > res_last() || compute(0) != 0 || residual() > res_last())
                restore();
            return true;
        case STEP_SINGULAR:
        case STEP_UNCLIPPABLE:
            restore();
            return false;
        default:
            break;
        }
    }
    if (compute(0) != 0 || residual() > res_last())
        restore();
    return false;
}

int RXS_clip_to_bounds(int n, double* old, double* new_, const bool* bounded, const double* lower, const double* upper)
{
    int L[2] = {}, U[2] = {};
    int k = 0;
    bool both_beyond = false;
    for (int j = 0; j < n; ++j) {
        if (!bounded[j])
            continue;
        L[j] = (old[j] < lower[j]) + (new_[j] < lower[j]);
        U[j] = (old[j] > upper[j]) + (new_[j] > upper[j]);
        k += L[j] + U[j];
        both_beyond = both_beyond || L[j] == 2 || U[j] == 2;
    }
    if (k == 0)
        return 1;
    if (k >= 2 && both_beyond)
        return -1;
    for (int j = 0; j < n; ++j) {
        if (L[j] != 0 && !RXS_clip_segment(n, old, new_, j, -1, lower[j]))
            return -1;
        if (U[j] != 0 && !RXS_clip_segment(n, old, new_, j, +1, upper[j]))
            return -1;
    }
    return 0;
}

bool RXS_clip_segment(int n, double* P, double* Q, int j, int s, double bound)
{
    const double e = s * (P[j] - bound); // positive: beyond the bound
    const double g = s * (Q[j] - bound);
    if ((e <= 0.0) == (g <= 0.0))
        return e <= 0.0;
    const double lambda = e / (e - g); // where the segment crosses the bound
    if (e <= 0.0) {
        for (int i = 0; i < n; ++i)
            Q[i] = (1.0 - lambda) * P[i] + lambda * Q[i];
        Q[j] = bound;
    } else {
        for (int i = 0; i < n; ++i)
            P[i] = lambda * Q[i] + (1.0 - lambda) * P[i];
        P[j] = bound;
    }
    return true;
}
