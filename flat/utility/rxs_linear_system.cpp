#include "flat/utility/rxs_linear_system.h"

#include <cmath>

namespace {

// A pivot or determinant below this makes the system singular.
constexpr double singular = 1e-20;

} // namespace

bool RXS_linear_system_1x1::solve()
{
    if (std::abs(m_a[0]) < singular)
        return false;
    m_x[0] = -m_b[0] / m_a[0];
    return true;
}

bool RXS_linear_system_2x2::solve()
{
    const double det = m_a[0] * m_a[3] - m_a[1] * m_a[2];
    if (std::abs(det) < singular)
        return false;
    m_x[0] = (m_b[1] * m_a[1] - m_b[0] * m_a[3]) / det;
    m_x[1] = (m_b[0] * m_a[2] - m_b[1] * m_a[0]) / det;
    return true;
}
