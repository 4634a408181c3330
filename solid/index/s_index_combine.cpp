// Joining the singularity indices of the parts of one placement.

#include "solid/index/s_index_data.h"

#include "solid/geometry/g3_globals.h"

#include <algorithm>
#include <cmath>

namespace {

bool valued(KSV3_s_index_case c) noexcept
{
    return c >= KSV3_S_INDEX_CASE_4;
}

} // namespace

void KSV3_s_index_data::combine(KSV3_g3_globals* g, const KSV3_s_index_data& other) noexcept
{
    if (m_case == KSV3_S_INDEX_CASE_5) {
        *this = other;
        return;
    }
    if (other.m_case == KSV3_S_INDEX_CASE_5)
        return;
    if (valued(m_case) && valued(other.m_case)) {
        // Two conditioned parts: the conditionings multiply, unless one is
        // negative beyond the resolution, when the worse one stands.
        const double floor = -g->resnor();
        m_value = m_value > floor && other.m_value > floor ? std::fabs(m_value * other.m_value)
                                                           : std::min(m_value, other.m_value);
        m_case = KSV3_S_INDEX_CASE_4;
        return;
    }
    if (m_case == other.m_case) {
        *this = other;
        return;
    }
    if (m_case == KSV3_S_INDEX_CASE_0 || other.m_case == KSV3_S_INDEX_CASE_0) {
        *this = KSV3_s_index_data(KSV3_S_INDEX_CASE_0, 0.0);
        return;
    }
    if (m_case == KSV3_S_INDEX_CASE_2 || other.m_case == KSV3_S_INDEX_CASE_2) {
        *this = KSV3_s_index_data(KSV3_S_INDEX_CASE_2, 0.0);
        return;
    }
    if (other.m_case < m_case)
        *this = other;
}
