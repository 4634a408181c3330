// The clash tests of QV_direction_con2: whether two cones of directions, or a
// cone and a direction, come within the linear resolution of each other when
// seen from distance d (resabs / d is the angle that resabs subtends there).

#include "kernel/foundation/direction_con2.h"
#include "kernel/foundation/resolution.h"

#include <cmath>

bool QV_direction_con2::clash_at(double cross, double dot, const QV_direction_con2& c, const QV_resolution& resolution,
                                 double d) const
{
    if (is_full())
        return true;
    const double between = std::fabs(std::atan2(cross, dot));
    return resolution.resabs() / d + m_half_angle + c.m_half_angle > between;
}

bool QV_direction_con2::clash(const QV_direction_con2& c, const QV_resolution& resolution, double d) const
{
    return clash_at(m_x * c.m_y - m_y * c.m_x, m_x * c.m_x + m_y * c.m_y, c, resolution, d);
}

bool QV_direction_con2::clash_double(const QV_direction_con2& c, const QV_resolution& resolution, double d) const
{
    return clash_at(std::fabs(m_x * c.m_y - m_y * c.m_x), std::fabs(m_x * c.m_x + m_y * c.m_y), c, resolution, d);
}

bool QV_direction_con2::clash(double x, double y, const QV_resolution& resolution, double d) const
{
    if (is_full())
        return true;
    const double axis_angle = std::atan2(m_y, m_x);
    const double reach = m_half_angle + resolution.resabs() / d;
    const double angle = std::atan2(y, x);
    return angle > axis_angle - reach && angle < axis_angle + reach;
}
