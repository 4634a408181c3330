#include "flat/utility/rxs_option_base.h"

#include <algorithm>

namespace {

RXS_int_vector range_of(int lowest, int highest)
{
    RXS_int_vector states(highest >= lowest ? highest - lowest + 1 : 0);
    for (int i = 0; i < states.n_row(); ++i)
        states(i) = lowest + i;
    return states;
}

} // namespace

RXS_option_base::RXS_option_base(int key, int default_value, int lowest, int highest, const char* label, xmt_mode mode,
                                 xmt_type type)
    : m_key(key), m_default(default_value), m_value(default_value), m_states(range_of(lowest, highest)), m_label(label),
      m_mode(mode), m_type(type)
{
}

RXS_option_base::RXS_option_base(int key, int default_value, const RXS_int_vector* states, const char* label,
                                 xmt_mode mode, xmt_type type)
    : m_key(key), m_default(default_value), m_value(default_value), m_states(states ? *states : range_of(0, 1)),
      m_label(label), m_mode(mode), m_type(type)
{
}

bool RXS_option_base::get_option_valid_states(std::size_t* count, std::size_t capacity, int* buffer) const
{
    if (!count)
        return false;
    const auto n = static_cast<std::size_t>(m_states.n_row());
    *count = n;
    if (capacity == 0 && !buffer)
        return true;
    if (!buffer || capacity < n)
        return false;
    std::copy(m_states.const_dar(), m_states.const_dar() + n, buffer);
    return true;
}
