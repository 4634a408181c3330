#include "kernel/foundation/relaxer.h"

#include "kernel/foundation/linear_system.h"
#include "kernel/foundation/resolution.h"

#include <cmath>

namespace {

// Newton steps that may fail to converge before the iteration gives up.
constexpr int max_steps = 20;
// Halvings of one step; the next one fails the pass.
constexpr int max_halvings = 10;

} // namespace

QV_relaxer::QV_relaxer(std::int32_t n_, QV_linear_system* system_, const QV_resolution* resolution_)
    : resolution(resolution_), n(n_), tol{resolution_->resabs_confactor(), resolution_->resabs_confactor()},
      system(system_)
{
}

double QV_relaxer::measure() const
{
    double m = 0.0;
    for (int i = 0; i < n; ++i)
        m += std::fabs(r[i]);
    return m;
}

void QV_relaxer::restore()
{
    for (int i = 0; i < n; ++i)
        x[i] = x_prev[i];
}

bool QV_relaxer::halve_while_worse(double& m)
{
    const double rho = resolution->resabs_squared();
    for (int halvings = 0; m > last_measure && !(m < rho); ++halvings) {
        if (halvings == max_halvings)
            return false;
        for (int i = 0; i < n; ++i)
            x[i] = 0.5 * (x[i] + x_prev[i]);
        if (evaluate(0) != 0)
            return false;
        m = measure();
    }
    return true;
}

bool QV_relaxer::relax()
{
    system->matrix = &J[0][0];
    system->rhs = r;
    system->solution = dx;
    const double rho = resolution->resabs_squared();
    int not_converged = 0;
    for (bool first_pass = true;; first_pass = false) {
        if (evaluate(1) != 1) {
            restore();
            return false;
        }
        double m = measure();
        if (!first_pass && !halve_while_worse(m)) {
            restore();
            return false;
        }
        last_measure = m;
        if (!system->solve(resolution) || (bounded && !clip_step())) {
            restore();
            return false;
        }
        bool small = true;
        for (int i = 0; i < n; ++i) {
            x_prev[i] = x[i];
            x[i] += dx[i];
            small = small && !(std::fabs(dx[i]) > tol[i]);
        }
        if (small)
            break;
        if (++not_converged >= max_steps) {
            if (evaluate(0) != 0 || measure() > last_measure)
                restore();
            return false;
        }
    }
    if (last_measure < rho) {
        restore(); // the point before the step already fitted
    } else if (evaluate(0) != 0 || measure() > last_measure) {
        restore();
    }
    if (bounded)
        is_at_bound = at_bound();
    return true;
}

bool QV_relaxer::at_bound() const
{
    const double near = resolution->resabs_confactor();
    for (int i = 0; i < n; ++i)
        if (std::fabs(x[i] - lower[i]) < near || std::fabs(x[i] - upper[i]) < near)
            return true;
    return false;
}

bool QV_relaxer::clip_step()
{
    struct violation {
        int variable;
        double side; // -1 lower, +1 upper
        double bound;
    };
    violation violations[4];
    int count = 0;
    bool outside_start = false;
    for (int i = 0; i < n; ++i) {
        if (!bounded_variable[i])
            continue;
        const double end = x[i] + dx[i];
        if (lower[i] > end) {
            violations[count++] = {i, -1.0, lower[i]};
            outside_start = outside_start || x[i] < lower[i];
        }
        if (upper[i] < end) {
            violations[count++] = {i, 1.0, upper[i]};
            outside_start = outside_start || x[i] > upper[i];
        }
    }
    if (count == 0)
        return true;
    if (count > 1 && outside_start)
        return false;
    double start[2] = {x[0], x[1]};
    double end[2] = {x[0] + dx[0], x[1] + dx[1]};
    for (int v = 0; v < count; ++v) {
        const violation& bound = violations[v];
        const int i = bound.variable;
        const double e = (start[i] - bound.bound) * bound.side;
        const double d = (end[i] - bound.bound) * bound.side;
        if (e <= 0.0 && d <= 0.0)
            continue;
        if (e > 0.0 && d > 0.0)
            return false;
        const double lambda = e / (e - d);
        double moved[2];
        for (int k = 0; k < n; ++k)
            moved[k] = (1.0 - lambda) * start[k] + lambda * end[k];
        moved[i] = bound.bound;
        double* outside = e > 0.0 ? start : end;
        for (int k = 0; k < n; ++k)
            outside[k] = moved[k];
    }
    for (int k = 0; k < n; ++k)
        dx[k] = end[k] - x[k];
    return true;
}
