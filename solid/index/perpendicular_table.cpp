#include "solid/index/perpendicular_table.h"

#include <algorithm>

void KSV3_perpendicular_table::add_perpendicular(std::int32_t a, std::int32_t b)
{
    if (!perpendicular(a, b))
        m_pairs.emplace_back(std::min(a, b), std::max(a, b));
}

bool KSV3_perpendicular_table::perpendicular(std::int32_t a, std::int32_t b) const
{
    if (a <= 0 || b <= 0)
        return false;
    const std::pair<std::int32_t, std::int32_t> key(std::min(a, b), std::max(a, b));
    return std::find(m_pairs.begin(), m_pairs.end(), key) != m_pairs.end();
}
