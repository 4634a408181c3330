#include "solid/index/s_index_data.h"

void KSV3_s_index_data::define_from_single_double(double x) noexcept
{
    m_value = x;
    if (x < -2.5)
        m_case = KSV3_S_INDEX_CASE_0;
    else if (x > -1.75 && x < -1.25)
        m_case = KSV3_S_INDEX_CASE_3;
    else if (x < -0.5)
        m_case = KSV3_S_INDEX_CASE_2;
    else if (x > 1.5)
        m_case = KSV3_S_INDEX_CASE_5;
    else
        m_case = KSV3_S_INDEX_CASE_4;
}
