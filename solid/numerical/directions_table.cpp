#include "solid/numerical/directions_table.h"

#include <algorithm>

std::int32_t KSV3_directions_table::max_class() const
{
    return m_classes.empty() ? 0 : *std::max_element(m_classes.begin(), m_classes.end());
}
