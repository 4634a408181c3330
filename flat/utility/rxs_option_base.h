#pragma once
// RXS_option_base: one user-settable option of an options manager, found by
// its integer key: its default, its current value, the values it may take
// and how it is written into debug transmit files. Typed options derive
// from it and decide what setting them does.

#include "flat/utility/rxs_int_vector.h"

#include <cstddef>

class RXS_option_base {
public:
    // When the option is written to a debug transmit file.
    enum xmt_mode : int {
        XMT_NEVER = 0,
        XMT_IF_CHANGED = 1, // when the current value differs from the default
        XMT_ALWAYS = 2
    };
    // How the transmit writer treats the option's strings; the typed options
    // define the values.
    enum xmt_type : int {};

    virtual ~RXS_option_base() = default;

    // Writes the current value as text; answers its length, 0 when it does
    // not fit.
    virtual int value_text(std::size_t size, char* buffer) const = 0;
    virtual xmt_type transmit_type() const = 0;
    virtual xmt_mode transmit_mode() const = 0;
    // Sets the value from a request; the two further arguments serve the
    // option's own checks. Answers a status of the derived option.
    virtual int set(int requested, void* argument_1, void* argument_2) = 0;

    int key() const { return m_key; }
    int get_option_key() const { return m_key; }
    int get_option_default() const { return m_default; }
    int value() const { return m_value; }
    int get_option_state() const { return m_value; }
    bool is_default() const { return m_value == m_default; }
    // An option without a transmit label is a backdoor option.
    bool is_backdoor_option() const { return m_label == nullptr; }
    const char* debug_xmt_label() const { return m_label; }

    // Stores the number of valid states in *count; copies them into buffer
    // when capacity allows. A null buffer with capacity 0 is a size query.
    bool get_option_valid_states(std::size_t* count, std::size_t capacity, int* buffer) const;

protected:
    // Valid states: every integer from lowest to highest.
    RXS_option_base(int key, int default_value, int lowest, int highest, const char* label, xmt_mode mode,
                    xmt_type type);
    // Valid states: a copy of states, or 0 and 1 when it is null.
    RXS_option_base(int key, int default_value, const RXS_int_vector* states, const char* label, xmt_mode mode,
                    xmt_type type);
    RXS_option_base(const RXS_option_base& other) = default;
    RXS_option_base& operator=(const RXS_option_base&) = delete;

    void set_value(int value) { m_value = value; }
    xmt_mode stored_transmit_mode() const { return m_mode; }
    xmt_type stored_transmit_type() const { return m_type; }
    const RXS_int_vector& valid_states() const { return m_states; }

private:
    int m_key;
    int m_default;
    int m_value;
    RXS_int_vector m_states;
    const char* m_label;
    xmt_mode m_mode;
    xmt_type m_type;
};
