#pragma once
// Damped Newton iteration for one or two non-linear equations in as many
// unknowns. Each step solves the linearised system, is clipped to the box bounds
// of the bounded unknowns, and is halved while it makes the residual Σ|f_i|
// worse. The iteration stops when every step component is below its unknown's
// convergence factor. A derived class supplies f (and its Jacobian) in compute().

class RXS_linear_system;

class RXS_relaxer {
public:
    // The answer of one Newton step.
    enum step_type : int {
        STEP_TAKEN = 0,      // taken; the iteration goes on
        STEP_CONVERGED = 1,  // taken; every unknown has converged
        STEP_SINGULAR = 2,   // the linear system is singular
        STEP_UNCLIPPABLE = 3 // the step could not be clipped to the bounds
    };

    // n unknowns (1 or 2) solved with `system`, which must match n and is not owned.
    RXS_relaxer(int n, RXS_linear_system* system, double confactor, double tol);
    RXS_relaxer(const RXS_relaxer&) = delete;
    RXS_relaxer& operator=(const RXS_relaxer&) = delete;

    // Evaluates f at x with set_f and, for k = 1, the Jacobian with set_df. Answers
    // the derivative order delivered (k); any other answer is a failure.
    virtual int compute(int k) = 0;
    virtual ~RXS_relaxer() = default;
    // Runs the iteration; true when it converged. x() is then the solution.
    virtual bool doit();

    void set_est(int i, double v)
    {
        m_x[i] = v;
        m_x_prev[i] = v;
    }
    void set_confactor(int i, double c) { m_confactor[i] = c; }
    void set_bounds(int i, double lo, double hi);
    double x(int i) const { return m_x[i]; }

protected:
    double f(int i) const { return m_f[i]; }
    double df(int k) const { return m_df[k]; }
    void set_f(int i, double v) { m_f[i] = v; }
    void set_df(int k, double v) { m_df[k] = v; }

private:
    double residual() const;
    double res_last() const { return m_res_last; }
    void set_res_last(double r) { m_res_last = r; }
    void increment();
    void restore();
    void backtrack();
    bool is_tiny() const;
    bool check_residual();
    bool clip();
    int take_newton_step();
    bool doit_newton();

    int m_n;
    double m_x[2] = {};
    double m_confactor[2];
    double m_f[2] = {};
    double m_df[4] = {};
    double m_step[2] = {};
    double m_x_prev[2] = {};
    double m_res_last = 0.0;
    double m_tol2;
    bool m_has_bounds = false;
    bool m_bounded[2] = {};
    double m_lower[2] = {};
    double m_upper[2] = {};
    RXS_linear_system* m_system;
};

// Moves the segment old → new inside the bounds of the bounded unknowns.
// Answers 1 when nothing needed clipping, 0 when `new_` (or `old`) was moved,
// −1 when the segment cannot be brought inside.
int RXS_clip_to_bounds(int n, double* old, double* new_, const bool* bounded, const double* lower, const double* upper);
// Cuts the segment P → Q where coordinate j crosses `bound` (s = −1 lower, +1 upper),
// moving the end that lies beyond it. False when both ends lie beyond.
bool RXS_clip_segment(int n, double* P, double* Q, int j, int s, double bound);
