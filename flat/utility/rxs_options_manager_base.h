#pragma once
// RXS_options_manager_base: the table of a manager's options, keyed by
// option key, which owns the options in it. The concrete managers of the 2D
// solver and the profile manager fill it.

#include "flat/utility/rxs_chained_table.h"
#include "flat/utility/rxs_option_base.h"

#include <cstddef>

class RXS_int_vector;

class RXS_options_manager_base {
public:
    RXS_options_manager_base();
    // Deletes every option.
    virtual ~RXS_options_manager_base();
    RXS_options_manager_base(const RXS_options_manager_base&) = delete;
    RXS_options_manager_base& operator=(const RXS_options_manager_base&) = delete;

    RXS_option_table& options() { return m_options; }
    const RXS_option_table& options() const { return m_options; }
    RXS_option_base* option(int key) const;
    // Options with a label, or all of them with include_backdoor.
    int n_options(bool include_backdoor) const;
    // The keys of those options, in table order.
    bool get_option_keys(RXS_int_vector& keys, bool include_backdoor) const;
    // The option's label and value text for a debug transmit file, with its
    // transmit type and whether it is to be written.
    bool get_option_string(int key, std::size_t name_size, char* name, std::size_t value_size, char* value,
                           RXS_option_base::xmt_type* type, bool* transmit) const;
    bool get_option_valid_states(int key, std::size_t* count, std::size_t capacity, int* buffer) const;

protected:
    void delete_options();

private:
    RXS_option_table m_options;
};
