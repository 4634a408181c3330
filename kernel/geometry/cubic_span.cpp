#include "kernel/geometry/cubic_span.h"

#include "kernel/foundation/polynomial_roots.h"
#include "kernel/foundation/resolution.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this a span length or a leading coefficient counts as zero.
constexpr double tiny = 1e-20;

} // namespace

QV_cubic_span::QV_cubic_span(double t0, double f0, double d0, double t1, double f1, double d1,
                             const QV_resolution& resolution)
    : m_t0(t0), m_h(std::fabs(t1 - t0) < tiny ? 1.0 : t1 - t0), m_tolerance(std::min(resolution.resabs(), 1e-6))
{
    m_a = f0;
    m_b = m_h * d0;
    m_c = 3.0 * (f1 - f0) - m_h * (2.0 * d0 + d1);
    m_d = 2.0 * (f0 - f1) + m_h * (d0 + d1);
}

int QV_cubic_span::stationary_points(double* t) const
{
    // d/ds: b + 2c s + 3d s^2.
    double s[2];
    int n = 0;
    if (std::fabs(m_d) < tiny) {
        if (std::fabs(m_c) >= tiny)
            s[n++] = -m_b / (2.0 * m_c);
    } else {
        n = solve_quadratic(3.0 * m_d, 2.0 * m_c, m_b, m_tolerance, s);
    }
    if (n == 2 && s[1] < s[0])
        std::swap(s[0], s[1]);
    int inside = 0;
    for (int i = 0; i < n; ++i)
        if (s[i] > 0.0 && s[i] < 1.0)
            t[inside++] = m_t0 + s[i] * m_h;
    return inside;
}

void QV_cubic_span::evaluate(double t, int order, double* out) const
{
    const double s = (t - m_t0) / m_h;
    out[0] = m_a + s * (m_b + s * (m_c + s * m_d));
    if (order >= 1)
        out[1] = (m_b + s * (2.0 * m_c + s * 3.0 * m_d)) / m_h;
    if (order >= 2)
        out[2] = (2.0 * m_c + 6.0 * m_d * s) / (m_h * m_h);
    if (order >= 3)
        out[3] = 6.0 * m_d / (m_h * m_h * m_h);
}
