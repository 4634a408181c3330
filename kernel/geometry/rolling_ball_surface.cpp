#include "kernel/geometry/rolling_ball_surface.h"

#include "kernel/foundation/resolution.h"
#include "kernel/geometry/curve.h"

#include <cmath>

QV_rolling_ball_surface::QV_rolling_ball_surface(TPX_AG* ag, QV_curve* spine, double radius, bool flag)
    : QV_gensurface(ag, spine->get_world()), m_spine(spine), m_radius(radius), m_flag(flag)
{
}

bool QV_rolling_ball_surface::parameterise()
{
    m_parameterised = false;
    QV_vec3 at[2];
    if (!(m_radius > get_res()->resabs()) || !m_spine->evaluate(m_spine->start_t(), 1, at) || !at[1].normalise())
        return false;
    m_reference = !at[1];
    m_parameterised = true;
    return true;
}

bool QV_rolling_ball_surface::evaluate(double u, double v, int order, QV_vec3* out) const
{
    QV_vec3 at[2];
    if (!m_parameterised || order > 0 || !m_spine->evaluate(u, 1, at) || !at[1].normalise())
        return false;
    // The frame about the tangent: the reference with its tangent part
    // taken off, and the tangent crossed with that.
    QV_vec3 normal = m_reference - at[1] * (m_reference % at[1]);
    if (!normal.normalise())
        return false;
    const QV_vec3 binormal = at[1] * normal;
    out[0] = at[0] + m_radius * (std::cos(v) * normal + std::sin(v) * binormal);
    return true;
}
