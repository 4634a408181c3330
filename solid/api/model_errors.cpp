#include "solid/api/model_errors.h"

void KSV3_model_errors::reset()
{
    m_set.clear();
    m_errors.clear();
    m_first_pointers.clear();
    m_second_pointers.clear();
    m_measured_distances.clear();
    m_measured_angles.clear();
    m_size_measure = 0.0;
}

bool KSV3_model_errors::add(const KSV3_rigid_error& error)
{
    const std::uint64_t key = error.hash_value();
    const std::int32_t held = m_errors.size();
    // Positions in the set count from the oldest warning; the stack counts from the newest.
    const auto same = [&](std::int32_t index) { return m_errors[held - 1 - index].same_as(error); };
    if (m_set.any_of(key, same))
        return false;
    m_set.insert(key, held);
    m_errors.push(error);
    return true;
}
