#include "kernel/geometry/cvec.h"

#include "kernel/foundation/resolution.h"
#include "kernel/geometry/curve.h"

QV_world* QV_cvec::get_world() const
{
    return m_curve ? m_curve->get_world() : nullptr;
}

QV_resolution* QV_cvec::get_res() const
{
    return m_curve->get_res();
}

bool QV_cvec::set(QV_curve* curve, double t, int order)
{
    m_curve = curve;
    m_t = t;
    m_t_set = true;
    m_prepared = true;
    m_derivative_order = 0;
    QV_vec3 out[3];
    if (!curve || !curve->evaluate(t, order < 2 ? order : 2, out)) {
        m_position = QV_vec3();
        m_t = unset_parameter;
        m_t_set = false;
        m_prepared = false;
        return false;
    }
    m_position = out[0];
    m_derivative_order = order < 2 ? order : 2;
    for (int i = 0; i < m_derivative_order; ++i)
        m_derivs[i] = out[i + 1];
    return true;
}

QV_vec3 QV_cvec::deriv(int n)
{
    if (n > m_derivative_order) {
        if (!m_t_set && !(m_curve && m_curve->parameterise_cvec(*this)))
            return QV_vec3();
        QV_vec3 out[3];
        if (!m_curve->evaluate(m_t, n, out))
            return QV_vec3();
        m_derivative_order = n;
        for (int i = 0; i < n; ++i)
            m_derivs[i] = out[i + 1];
    }
    return m_derivs[n - 1];
}

bool QV_cvec::coincident(const QV_cvec& other) const
{
    return (m_position - other.m_position).sq() < get_res()->resabs_squared();
}

double QV_cvec::compute_cerror(const QV_cvec& other)
{
    if (!m_t_set || !other.m_t_set)
        return 0.0;
    QV_vec3 middle[3];
    if (!m_curve->evaluate(0.5 * (m_t + other.m_t), 0, middle))
        return 0.0;
    return (middle[0] - 0.5 * (m_position + other.m_position)).length();
}

bool QV_cvec::reparameterise()
{
    m_t_set = false;
    return m_curve && m_curve->parameterise_cvec(*this);
}
