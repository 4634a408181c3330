#pragma once
// QV_relaxer: damped Newton iteration in one or two variables. A subclass
// supplies the residual r and its Jacobian J at x; relax steps x until the
// Newton steps fall below the tolerances, halving steps that make the
// residual worse and clipping steps at the bounds of bounded variables.

#include <cstdint>

class QV_linear_system;
class QV_resolution;

class QV_relaxer {
public:
    QV_relaxer(std::int32_t n, QV_linear_system* system, const QV_resolution* resolution);
    // Computes r at x, and J too when order is 1; answers order on success.
    virtual std::int32_t evaluate(std::int32_t order) = 0;
    virtual ~QV_relaxer() = default;
    // True when converged, with x the result.
    virtual bool relax();
    // Some variable lies within resabs_confactor of one of its bounds.
    bool at_bound() const;

    const QV_resolution* resolution;
    std::int32_t n;
    double x[2] = {0.0, 0.0};
    double tol[2];
    double r[2] = {0.0, 0.0};
    double J[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    double dx[2] = {0.0, 0.0};
    double x_prev[2] = {0.0, 0.0};
    double last_measure = 0.0;
    bool bounded = false;
    bool bounded_variable[2] = {false, false};
    double lower[2] = {0.0, 0.0};
    double upper[2] = {0.0, 0.0};
    bool is_at_bound = false;
    QV_linear_system* system; // owned by the caller

private:
    double measure() const;
    void restore();
    bool clip_step();
    // Halves back towards x_prev while the residual grew; false on failure.
    bool halve_while_worse(double& m);
};
