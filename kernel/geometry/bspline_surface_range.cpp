#include "kernel/geometry/bspline_surface.h"

#include "kernel/foundation/vec3.h"

bool TPX_bspline_surface::parameter_box(double& u0, double& u1, double& v0, double& v1) const
{
    if (m_u.knots.empty() || m_v.knots.empty() || m_u.count() < 1 || m_v.count() < 1)
        return false;
    u0 = m_u.knots[static_cast<std::size_t>(m_u.degree)];
    u1 = m_u.knots[static_cast<std::size_t>(m_u.count())];
    v0 = m_v.knots[static_cast<std::size_t>(m_v.degree)];
    v1 = m_v.knots[static_cast<std::size_t>(m_v.count())];
    return true;
}
