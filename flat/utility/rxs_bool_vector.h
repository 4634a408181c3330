#pragma once
// RXS_bool_vector: a growable array of booleans; new entries are false.
// Indices are not checked.

#include "flat/utility/rxs_growable.h"

class RXS_bool_vector {
public:
    explicit RXS_bool_vector(int capacity = 7) : m_array(capacity) {}
    RXS_bool_vector(const RXS_bool_vector& other) = default;
    RXS_bool_vector& operator=(const RXS_bool_vector& other)
    {
        m_array.assign(other.m_array);
        return *this;
    }
    ~RXS_bool_vector() = default;

    void append(bool value) { m_array.append(value); }
    // Grows the vector to index + 1 elements first when index is at or past
    // the end.
    bool& operator[](int index);
    bool operator[](int index) const { return m_array.items()[index]; }
    bool operator()(int index) const { return m_array.items()[index]; }
    bool get_item(int index) const { return m_array.items()[index]; }
    bool* get_item_ptr(int index) { return m_array.items() + index; }
    void set_item(int index, bool value) { set_item_private(index, value); }
    void remove(int index) { remove_private(index); }
    // Growing adds false entries.
    void resize(int n);
    void reset() { m_array.reset(); }
    int size() const { return m_array.count(); }
    int get_num() const { return m_array.count(); }
    int capacity() const { return m_array.capacity(); }
    const bool* get_array() const { return m_array.items(); }
    bool* get_array_nonconst() { return m_array.items(); }

private:
    void set_item_private(int index, bool value) { m_array.set_item(index, value, false); }
    void remove_private(int index) { m_array.remove(index, nullptr); }

    RXS_growable<bool> m_array;
};
