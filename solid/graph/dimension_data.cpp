#include "solid/graph/dimension_data.h"

#include "solid/geometry/base_frustum.h"

void KSV3_dimension_data::report_status(KSV3_d_node_status old_status, KSV3_d_node_status new_status) const
{
    if (m_external != nullptr && m_frustum != nullptr)
        m_frustum->d_status(old_status, new_status, m_external);
}
