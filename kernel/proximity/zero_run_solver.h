#pragma once
// QV_zero_run_solver: where a run of zero values of a one-dimensional
// equation ends. Between the end where the function is zero (within the
// value tolerance) and an end where it is not, the bracket shrinks by
// midpoints, or by secant or Newton estimates kept inside it, until it is
// shorter than the convergence tolerance.

class QV_1d_equation;

class QV_zero_run_solver {
public:
    enum status : int { failed = 0, converged = 1, not_evaluable = 2 };

    // Without derivatives.
    QV_zero_run_solver(QV_1d_equation& equation, double t_zero, double t_other, double convergence, double value_tol,
                       double f_other);
    // With the derivative at the nonzero end.
    QV_zero_run_solver(QV_1d_equation& equation, double t_zero, double t_other, double convergence, double value_tol,
                       double f_other, double d_other);

    // On convergence, the parameter is the final bracket's midpoint.
    status solve();
    double parameter() const { return m_t; }

private:
    QV_1d_equation& m_equation;
    double m_zero, m_other, m_convergence, m_value_tol, m_f_other, m_d_other;
    bool m_derivatives;
    double m_t = 0.0;
};
