#include "solid/geometry/parameters.h"

#include "solid/graph/help_point.h"

KSV3_parameters* KSV3_0_parameters::clone() const
{
    return new KSV3_0_parameters();
}

KSV3_parameters* KSV3_1_parameter::clone() const
{
    return new KSV3_1_parameter(*this);
}

void KSV3_1_parameter::copy_from(const KSV3_parameters& other)
{
    // The kinds answer distinct parameter counts.
    if (&other != this && other.n_parameters() == 1)
        *this = static_cast<const KSV3_1_parameter&>(other);
}

KSV3_parameters* KSV3_2_parameters::clone() const
{
    return new KSV3_2_parameters(*this);
}

void KSV3_2_parameters::copy_from(const KSV3_parameters& other)
{
    if (&other != this && other.n_parameters() == 2)
        *this = static_cast<const KSV3_2_parameters&>(other);
}

double KSV3_2_parameters::parameter() const
{
    if (m_active == 1)
        return m_u;
    return m_active == 2 ? m_v : 0.0;
}

void KSV3_2_parameters::get_scales(double* u_scale, double* v_scale) const
{
    *u_scale = m_u_scale;
    *v_scale = m_v_scale;
}

void KSV3_2_parameters::set_parameter(double x)
{
    if (m_active == 1)
        m_u = x;
    else if (m_active == 2)
        m_v = x;
}

void KSV3_2_parameters::set_from_help_point(const KSV3_help_point& help)
{
    help.uv_parameters(&m_u, &m_v);
}

void KSV3_2_parameters::set_uv_parameters(double u, double v)
{
    m_u = u;
    m_v = v;
}

void KSV3_2_parameters::set_side(KSV3_discontinuity_side s)
{
    if (m_active == 1)
        m_u_side = s;
    else if (m_active == 2)
        m_v_side = s;
}
