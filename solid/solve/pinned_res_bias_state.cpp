#include "solid/solve/pinned_res_bias_state.h"

void KSV3_pinned_res_bias_state::initialise()
{
    m_user_bias = 0.0;
    m_eff_bias = 0.0;
}

void KSV3_pinned_res_bias_state::reset()
{
    m_eff_bias = m_user_bias;
}

void KSV3_pinned_res_bias_state::set_user_bias(int index, double value)
{
    if (index != 0)
        return;
    m_user_bias = value;
    m_eff_bias = value;
}

void KSV3_pinned_res_bias_state::set_eff_bias(int index, double value)
{
    if (index == 0)
        m_eff_bias = value;
}

double KSV3_pinned_res_bias_state::bias(int index) const
{
    return index == 0 ? m_eff_bias : 0.0;
}

double KSV3_pinned_res_bias_state::user_bias(int index) const
{
    return index == 0 ? m_user_bias : 0.0;
}
