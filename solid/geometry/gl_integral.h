#pragma once
// KSV3_gl_integral: an n-point Gauss-Legendre rule over an integrand that
// each kind supplies, and the adaptive refinement that halves an interval
// until its two halves agree with the whole. KSV3_curve_length_info keeps the
// segments a curve-length integration accepted.

#include <utility>
#include <vector>

class KSV3_curve_length_info {
public:
    // Records the accepted segment [lo, hi].
    bool add_segment(double lo, double hi);
    const std::vector<std::pair<double, double>>& segments() const noexcept { return m_segments; }
    // Whether the length was asked for from the higher parameter to the lower.
    bool reversed() const noexcept { return m_reversed; }
    void set_reversed(bool on) noexcept { m_reversed = on; }

private:
    std::vector<std::pair<double, double>> m_segments;
    bool m_reversed = false;
};

class KSV3_gl_integral {
public:
    // The rule of order points (at most 40); intervals shorter than
    // tolerance integrate to 0.
    KSV3_gl_integral(int order, double tolerance);
    virtual ~KSV3_gl_integral() = default;

    // The estimate over [a, b]; false when a > b.
    bool calculate(double a, double b, double* value) const;

protected:
    virtual double integrand(double t) const = 0;

private:
    std::vector<double> m_nodes;   // on [-1, 1]
    std::vector<double> m_weights; // summing to 2
    double m_tolerance;
};

// whole is the integral's estimate over [lo, hi]. Halves the interval until
// the halves agree with their whole within tol, recording each accepted
// segment in info (when given). A failed evaluation clears ok and answers
// whole; with ok already clear, whole is answered at once.
double KSV3_gl_integral_refine(const KSV3_gl_integral& integral, double whole, double lo, double hi, double tol,
                               KSV3_curve_length_info* info, bool& ok);
