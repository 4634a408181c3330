#include "solid/geometry/value_help_point.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/discontinuity_side.h"

KSV3_vec_3d KSV3_value_help_point::vector() const
{
    KSV3_vec_3d p = m_position;
    if (m_kind == kind::parameter)
        m_value->curve_evaluator(globals(), m_t, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    else if (m_kind == kind::uv)
        m_value->uv_evaluator(globals(), m_u, m_v, &p, nullptr, nullptr, nullptr, nullptr, nullptr,
                              KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY);
    return p;
}

double KSV3_value_help_point::parameter() const
{
    if (m_kind == kind::position && m_value->cir() == m_value)
        return m_value->cir()->parameter_point(globals(), m_position);
    return m_t;
}

void KSV3_value_help_point::uv_parameters(double* u, double* v) const
{
    *u = m_u;
    *v = m_v;
}

void KSV3_value_help_point::set_value(double parameter)
{
    m_kind = kind::parameter;
    m_t = parameter;
}

void KSV3_value_help_point::set_value(const KSV3_vec_3d& position)
{
    m_kind = kind::position;
    m_position = position;
}

void KSV3_value_help_point::set_uv_values(double u, double v)
{
    m_kind = kind::uv;
    m_u = u;
    m_v = v;
}
