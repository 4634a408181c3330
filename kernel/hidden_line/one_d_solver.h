#pragma once
// QV_1d_solver: a root of a one-dimensional equation inside a bracket. With
// end derivatives it runs a safeguarded Newton iteration; without them,
// Brent's method. Ends of one sign are accepted only when their derivatives
// point towards each other and the smallest magnitude between them is below
// resabs.

class QV_1d_equation;
class QV_resolution;

class QV_1d_solver {
public:
    enum status : int { failed = 0, converged = 1, not_evaluable = 2 };

    QV_1d_solver(QV_1d_equation& equation, double t_lo, double t_hi, double tolerance, double f_lo, double f_hi);
    QV_1d_solver(QV_1d_equation& equation, double t_lo, double t_hi, double tolerance, double f_lo, double d_lo,
                 double f_hi, double d_hi);

    status solve(const QV_resolution& resolution);
    double parameter() const { return m_t; }

private:
    status newton(const QV_resolution& resolution);
    status brent();
    status smallest_magnitude(const QV_resolution& resolution);

    QV_1d_equation& m_equation;
    double m_lo, m_hi, m_tolerance;
    double m_f_lo, m_f_hi, m_d_lo = 0.0, m_d_hi = 0.0;
    bool m_derivatives;
    double m_t = 0.0;
};
