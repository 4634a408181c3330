#include "solid/solve/user_res_bias_state.h"

void KSV3_user_res_bias_state::initialise()
{
    for (int i = 0; i < 2; ++i) {
        m_user_bias[i] = 0.0;
        m_eff_bias[i] = 0.0;
    }
}

void KSV3_user_res_bias_state::reset()
{
    for (int i = 0; i < 2; ++i)
        m_eff_bias[i] = m_user_bias[i];
}

void KSV3_user_res_bias_state::set_user_bias(int index, double value)
{
    if (!held(index))
        return;
    m_user_bias[index] = value;
    m_eff_bias[index] = value;
}

void KSV3_user_res_bias_state::set_eff_bias(int index, double value)
{
    if (held(index))
        m_eff_bias[index] = value;
}

double KSV3_user_res_bias_state::bias(int index) const
{
    return held(index) ? m_eff_bias[index] : 0.0;
}

double KSV3_user_res_bias_state::user_bias(int index) const
{
    return held(index) ? m_user_bias[index] : 0.0;
}
