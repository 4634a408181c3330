#include "kernel/foundation/tangent_range.h"

#include <bit>

bool QV_tangent_range::intersect_strict(const QV_tangent_range& o) const
{
    if ((m_count == 1 && o.m_count == 32) || (m_count == 32 && o.m_count == 1))
        return false;
    return intersect(o);
}

void QV_tangent_range::set(std::uint32_t bits, std::int32_t count)
{
    m_bits = bits;
    m_count = count;
    if (count < 1)
        count_bits();
}

void QV_tangent_range::count_bits()
{
    m_count = std::popcount(m_bits);
}
