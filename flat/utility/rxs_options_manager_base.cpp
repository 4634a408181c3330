#include "flat/utility/rxs_options_manager_base.h"

#include "flat/utility/rxs_int_vector.h"

#include <cstring>

RXS_options_manager_base::RXS_options_manager_base() : m_options(false, 1) {}

RXS_options_manager_base::~RXS_options_manager_base()
{
    delete_options();
}

void RXS_options_manager_base::delete_options()
{
    RXS_option_base* option = nullptr;
    while (m_options.pop(&option))
        delete option;
}

RXS_option_base* RXS_options_manager_base::option(int key) const
{
    RXS_option_base* found = nullptr;
    return m_options.look(key, &found) ? found : nullptr;
}

int RXS_options_manager_base::n_options(bool include_backdoor) const
{
    int n = 0;
    for (auto it = m_options.iterator(); it.more(); it.next())
        if (include_backdoor || !it.value_const()->is_backdoor_option())
            ++n;
    return n;
}

bool RXS_options_manager_base::get_option_keys(RXS_int_vector& keys, bool include_backdoor) const
{
    keys.resize(n_options(include_backdoor));
    int i = 0;
    for (auto it = m_options.iterator(); it.more(); it.next())
        if (include_backdoor || !it.value_const()->is_backdoor_option())
            keys(i++) = it.key_const();
    return true;
}

bool RXS_options_manager_base::get_option_string(int key, std::size_t name_size, char* name, std::size_t value_size,
                                                 char* value, RXS_option_base::xmt_type* type, bool* transmit) const
{
    const RXS_option_base* o = option(key);
    if (!o || o->is_backdoor_option())
        return false;
    if (type)
        *type = o->transmit_type();
    if (transmit) {
        const RXS_option_base::xmt_mode mode = o->transmit_mode();
        *transmit =
            mode == RXS_option_base::XMT_ALWAYS || (mode == RXS_option_base::XMT_IF_CHANGED && !o->is_default());
    }
    const std::size_t label_length = std::strlen(o->debug_xmt_label());
    if (name_size < 2 || label_length + 1 > name_size)
        return false;
    std::memcpy(name, o->debug_xmt_label(), label_length + 1);
    if (value_size < 2) {
        // A one-byte buffer holds the empty text; a zero-byte one holds nothing.
        if (value && value_size == 1)
            value[0] = '\0';
        return value != nullptr || value_size == 0;
    }
    return o->value_text(value_size, value) > 0;
}

bool RXS_options_manager_base::get_option_valid_states(int key, std::size_t* count, std::size_t capacity,
                                                       int* buffer) const
{
    const RXS_option_base* o = option(key);
    return o && o->get_option_valid_states(count, capacity, buffer);
}
