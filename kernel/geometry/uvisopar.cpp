#include "kernel/geometry/uvisopar.h"

#include "kernel/geometry/cvec.h"
#include "kernel/geometry/surface.h"

QV_uvisopar::QV_uvisopar(QV_surface* surface, const QV_isopar& line)
    : QV_track(surface->get_world()), m_surface(surface), m_line(line)
{
}

bool QV_uvisopar::evaluate(double t, int order, QV_vec3* out) const
{
    if (order > 1)
        return false;
    QV_vec3 values[3];
    const bool done = u_runs() ? m_surface->evaluate(t, m_line.value, order, values)
                               : m_surface->evaluate(m_line.value, t, order, values);
    if (!done)
        return false;
    out[0] = values[0];
    if (order == 1)
        out[1] = u_runs() ? values[1] : values[2];
    return true;
}

bool QV_uvisopar::parameterise_cvec(QV_cvec& point) const
{
    double u = 0.0, v = 0.0;
    if (!m_surface->parameters_of_point(point.pvec(), u, v))
        return false;
    point.t(u_runs() ? u : v);
    return true;
}
