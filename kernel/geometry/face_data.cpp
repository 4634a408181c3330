#include "kernel/geometry/face_data.h"

void QV_face_data::set_field(field_place f, int value)
{
    const std::uint32_t mask = ((1u << f.width) - 1) << f.shift;
    m_word = (m_word & ~mask) | ((static_cast<std::uint32_t>(value) << f.shift) & mask);
}
