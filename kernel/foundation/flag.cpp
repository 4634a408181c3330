#include "kernel/foundation/flag.h"

#include "kernel/api/qv_world.h"

namespace {

std::uint32_t& flag_word(QV_world* world)
{
    return reinterpret_cast<std::uint32_t&>(world->booked_flags[0]);
}

} // namespace

TPX_flag::TPX_flag(QV_world* world) : m_world(world)
{
    std::uint32_t& word = flag_word(world);
    for (std::uint32_t bit = 1; bit != 0; bit <<= 1)
        if ((word & bit) == 0) {
            m_bit = bit;
            word |= bit;
            return;
        }
}

TPX_flag::~TPX_flag()
{
    if (m_owner)
        release();
}

void TPX_flag::release()
{
    flag_word(m_world) &= ~m_bit;
    m_bit = 0;
}

bool TPX_flag::is_booked() const
{
    return (flag_word(m_world) & m_bit) != 0;
}

bool TPX_flag_set::is_booked() const
{
    return (flag_word(m_world) & m_bits) == m_bits;
}

void TPX_check_all_flags_released(QV_world* world)
{
    flag_word(world) = 0;
}
