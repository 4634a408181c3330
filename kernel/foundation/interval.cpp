#include "kernel/foundation/interval.h"

void QV_interval::extend(double x)
{
    if (x < m_min)
        m_min = x;
    m_valid = true;
    if (x > m_max)
        m_max = x;
}

void QV_interval::extend(const QV_interval& o)
{
    if (o.m_min < m_min)
        m_min = o.m_min;
    if (o.m_max > m_max)
        m_max = o.m_max;
}

TPX_BOX_TEST QV_interval::touching_box_test(const QV_interval& o, double tol) const
{
    const double d = m_min - o.m_max;
    if (d > tol)
        return TPX_BOX_TEST_SEPARATE;
    if (d > -tol)
        return TPX_BOX_TEST_TOUCH;
    return TPX_BOX_TEST_OVERLAP;
}
