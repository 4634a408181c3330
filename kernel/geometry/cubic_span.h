#pragma once
// QV_cubic_span: the cubic Hermite model of a function over a span, from the
// values and first derivatives at its two ends.

class QV_resolution;

class QV_cubic_span {
public:
    // A span shorter than 1e-20 is taken as 1 long.
    QV_cubic_span(double t0, double f0, double d0, double t1, double f1, double d1, const QV_resolution& resolution);

    // Stationary points strictly inside (t0, t1), increasing; their number (0 to 2).
    int stationary_points(double* t) const;
    // The model at t: out[0] the value, out[1..order] its derivatives (order <= 3).
    void evaluate(double t, int order, double* out) const;

private:
    double m_t0;
    double m_h;
    double m_tolerance;        // for the quadratic of the stationary points
    double m_a, m_b, m_c, m_d; // a + b s + c s^2 + d s^3, s = (t - t0) / h
};
