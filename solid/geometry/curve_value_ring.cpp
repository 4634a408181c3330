#include "solid/geometry/curve_value_ring.h"

#include <limits>

KSV3_curve_value_ring::KSV3_curve_value_ring()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const KSV3_vec_3d unknown(nan, nan, nan);
    const values none{unknown, unknown, unknown};
    lower_values = none;
    upper_values = none;
    m_ring_parameters.fill(nan);
    m_ring_values.fill(none);
}

const KSV3_curve_value_ring::values* KSV3_curve_value_ring::lookup(double t, double lower, double upper,
                                                                   std::int32_t last_cached) const
{
    if (t == lower)
        return &lower_values;
    if (t == upper)
        return &upper_values;
    for (int i = 0; i <= last_cached; ++i) {
        if (t == m_ring_parameters[i])
            return &m_ring_values[i];
    }
    return nullptr;
}

KSV3_curve_value_ring::values& KSV3_curve_value_ring::entry_for(double t, std::int32_t* last_cached)
{
    int entry = 0;
    if (*last_cached < ring_size - 1) {
        entry = ++*last_cached;
    } else {
        entry = m_ring_next;
        m_ring_next = (m_ring_next + 1) % ring_size;
    }
    m_ring_parameters[entry] = t;
    return m_ring_values[entry];
}

void KSV3_copy_curve_values(const KSV3_curve_value_ring::values& from, KSV3_vec_3d* point, KSV3_vec_3d* first,
                            KSV3_vec_3d* second)
{
    if (point != nullptr)
        *point = from.point;
    if (first != nullptr)
        *first = from.first;
    if (second != nullptr)
        *second = from.second;
}
