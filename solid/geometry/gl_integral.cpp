#include "solid/geometry/gl_integral.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Orders above this gain nothing for the smooth integrands of curve lengths.
constexpr int max_order = 40;
// Newton on the Legendre polynomial stops below this change of a node.
constexpr double node_precision = 1e-15;
constexpr int node_iterations = 100;

// P_n(x) and its derivative by the three-term recurrence.
std::pair<double, double> legendre(int n, double x)
{
    double p0 = 1.0;
    double p1 = x;
    for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
    }
    const double dp = n * (x * p1 - p0) / (x * x - 1.0);
    return {p1, dp};
}
} // namespace

bool KSV3_curve_length_info::add_segment(double lo, double hi)
{
    m_segments.emplace_back(lo, hi);
    return true;
}

KSV3_gl_integral::KSV3_gl_integral(int order, double tolerance) : m_tolerance(tolerance)
{
    const int n = std::clamp(order, 1, max_order);
    m_nodes.resize(static_cast<std::size_t>(n));
    m_weights.resize(static_cast<std::size_t>(n));
    if (n == 1) {
        m_nodes[0] = 0.0;
        m_weights[0] = 2.0;
        return;
    }
    for (int i = 0; i < n; ++i) {
        // Start from the Chebyshev estimate of the i-th root and polish it.
        double x = -std::cos(M_PI * (i + 0.75) / (n + 0.5));
        double dp = 1.0;
        for (int it = 0; it < node_iterations; ++it) {
            const auto [p, d] = legendre(n, x);
            dp = d;
            const double dx = p / d;
            x -= dx;
            if (std::fabs(dx) < node_precision)
                break;
        }
        dp = legendre(n, x).second;
        m_nodes[static_cast<std::size_t>(i)] = x;
        m_weights[static_cast<std::size_t>(i)] = 2.0 / ((1.0 - x * x) * dp * dp);
    }
}

bool KSV3_gl_integral::calculate(double a, double b, double* value) const
{
    if (a > b)
        return false;
    if (a > b - m_tolerance) {
        *value = 0.0;
        return true;
    }
    const double half = 0.5 * (b - a);
    const double mid = 0.5 * (a + b);
    double sum = 0.0;
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        sum += m_weights[i] * integrand(m_nodes[i] * half + mid);
    *value = sum * half;
    return true;
}

namespace {
// The halves of an interval are taken to agree within this many rounding
// errors of their sum, and never less than the smallest normal number: a
// tolerance of zero on an integral of zero could otherwise never end.
constexpr double rounding_floor = 8 * std::numeric_limits<double>::epsilon();

double refine(const KSV3_gl_integral& integral, double whole, double lo, double hi, double tol,
              KSV3_curve_length_info* info, bool& ok)
{
    if (!ok)
        return whole;
    const double mid = (lo + hi) * 0.5;
    double left = 0.0;
    double right = 0.0;
    // A value that is not finite can never agree: the evaluation failed.
    if (!integral.calculate(lo, mid, &left) || !integral.calculate(mid, hi, &right) || !std::isfinite(left + right)) {
        ok = false;
        return whole;
    }
    const double floor = std::max(rounding_floor * std::fabs(left + right), std::numeric_limits<double>::min());
    if (std::fabs(left + right - whole) < std::max(tol, floor)) {
        if (info != nullptr && info->add_segment(lo, mid))
            info->add_segment(mid, hi);
        return left + right;
    }
    return refine(integral, left, lo, mid, tol, info, ok) + refine(integral, right, mid, hi, tol, info, ok);
}
} // namespace

double KSV3_gl_integral_refine(const KSV3_gl_integral& integral, double whole, double lo, double hi, double tol,
                               KSV3_curve_length_info* info, bool& ok)
{
    return refine(integral, whole, lo, hi, tol, info, ok);
}
