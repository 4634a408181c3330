// The members of QV_vec_and_parameters that move positions and parameters
// between it and curve and surface points.

#include "kernel/foundation/vec_and_parameters.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/svec.h"

void QV_vec_and_parameters::set_from(const QV_vec3& position)
{
    *this = QV_vec_and_parameters(position);
}

void QV_vec_and_parameters::set_from(const QV_cvec& point)
{
    *this = QV_vec_and_parameters(point.pvec());
    if (point.t_is_set())
        set_u(point.t());
}

void QV_vec_and_parameters::set_from(const QV_svec& point)
{
    *this = QV_vec_and_parameters(point.p());
    if (point.uv_are_set()) {
        set_u(point.u());
        set_v(point.v());
    }
}

void QV_vec_and_parameters::output_into(QV_cvec& point) const
{
    if (m_u_set) {
        point.set(point.curve(), m_u, 0);
        return;
    }
    point.pvec(m_position);
    if (point.curve())
        point.curve()->parameterise_cvec(point);
}

void QV_vec_and_parameters::output_into(QV_svec& point) const
{
    if (m_u_set && m_v_set) {
        point.set(point.surface(), m_u, m_v);
        return;
    }
    point.set(point.surface(), m_position);
    point.prepare_uv();
}
