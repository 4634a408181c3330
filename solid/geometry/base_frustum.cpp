#include "solid/geometry/base_frustum.h"

KSV3_f_outcome KSV3_base_frustum::run_multiple_tasks(std::int32_t count, void* batch) const
{
    if (m_run_multiple_tasks == nullptr)
        return KSV3_F_OUTCOME_NOT_REGISTERED;
    return m_run_multiple_tasks(m_dimension_system, count, batch);
}
