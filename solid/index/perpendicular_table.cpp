#include "solid/index/perpendicular_table.h"

#include <algorithm>

void KSV3_perpendicular_table::add(pairs& to, std::int32_t a, std::int32_t b)
{
    if (!holds(to, a, b))
        to.emplace_back(std::min(a, b), std::max(a, b));
}

bool KSV3_perpendicular_table::holds(const pairs& in, std::int32_t a, std::int32_t b)
{
    if (a <= 0 || b <= 0)
        return false;
    const std::pair<std::int32_t, std::int32_t> key(std::min(a, b), std::max(a, b));
    return std::find(in.begin(), in.end(), key) != in.end();
}

void KSV3_perpendicular_table::add_perpendicular(std::int32_t a, std::int32_t b)
{
    add(m_pairs, a, b);
}

bool KSV3_perpendicular_table::perpendicular(std::int32_t a, std::int32_t b) const
{
    return holds(m_pairs, a, b);
}

void KSV3_perpendicular_table::add_angled(std::int32_t a, std::int32_t b)
{
    add(m_angled_pairs, a, b);
}

bool KSV3_perpendicular_table::angled(std::int32_t a, std::int32_t b) const
{
    return holds(m_angled_pairs, a, b);
}
