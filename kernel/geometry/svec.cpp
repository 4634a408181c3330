#include "kernel/geometry/svec.h"

#include "kernel/foundation/resolution.h"
#include "kernel/geometry/surface.h"

void QV_svec::set(QV_surface* surface, const QV_vec3& position)
{
    m_surface = surface;
    m_position = position;
    m_uv_set = false;
    m_valid = false;
    m_order = -1;
}

void QV_svec::set(QV_surface* surface, double u, double v)
{
    m_surface = surface;
    m_u = u;
    m_v = v;
    m_uv_set = true;
    m_valid = false;
    m_order = -1;
}

bool QV_svec::prepare_uv()
{
    if (!m_uv_set)
        m_uv_set = m_surface && m_surface->parameters_of_point(m_position, m_u, m_v);
    return m_uv_set;
}

bool QV_svec::prepare_derivs(int order)
{
    if (m_valid && m_order >= order)
        return true;
    if (!prepare_uv())
        return false;
    QV_vec3 out[3];
    if (!m_surface->evaluate(m_u, m_v, order, out))
        return false;
    m_position = out[0];
    if (order >= 1)
        m_su = out[1], m_sv = out[2];
    m_order = order;
    m_valid = true;
    return true;
}

QV_resolution* QV_svec::get_res() const
{
    return m_surface->get_res();
}

bool QV_svec::coincident(const QV_vec3& position) const
{
    return (position - m_position).sq() < get_res()->resabs_squared();
}

bool QV_svec::n(QV_vec3& normal)
{
    if (!prepare_derivs(1))
        return false;
    normal = m_su * m_sv;
    return normal.normalise();
}
