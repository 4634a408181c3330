#include "solid/foundation/array_iter.h"

void KSV3_array_iter::next() noexcept
{
    if (*m_current != nullptr)
        ++m_current;
}

KSV3_small_array_iter::KSV3_small_array_iter() noexcept : m_slots{}, m_index(0) {}

KSV3_small_array_iter::KSV3_small_array_iter(void* a, void* b, void* c, void* d, void* e, void* f) noexcept
    : m_slots{a, b, c, d, e, f, nullptr}, m_index(0)
{
}

KSV3_small_array_iter::KSV3_small_array_iter(const KSV3_small_array_iter& other) noexcept
    : m_slots{other.m_slots[0], other.m_slots[1], other.m_slots[2], other.m_slots[3],
              other.m_slots[4], other.m_slots[5], nullptr},
      m_index(other.m_index)
{
}

void KSV3_small_array_iter::next() noexcept
{
    if (m_slots[m_index] != nullptr)
        ++m_index;
}
