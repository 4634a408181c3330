#pragma once
// RXS_vec2_vector: a growable array of RXS_vec2. Growth doubles the needed
// size; new storage is filled with (0, 0). Indexes are not checked.

#include "flat/utility/rxs_vec2.h"

class RXS_vec2_vector {
public:
    explicit RXS_vec2_vector(int n = 7);
    RXS_vec2_vector(const RXS_vec2_vector& other);
    RXS_vec2_vector& operator=(const RXS_vec2_vector& other);
    ~RXS_vec2_vector();

    int size() const { return m_count; }
    int get_num() const { return m_count; }
    int capacity() const { return m_capacity; }
    void reset() { m_count = 0; }

    // Grows the vector to i + 1 elements when i is at or past the end.
    RXS_vec2& operator[](int i);
    const RXS_vec2& operator[](int i) const { return m_items[i]; }
    const RXS_vec2& operator()(int i) const { return m_items[i]; }
    const RXS_vec2& get_item(int i) const { return m_items[i]; }
    RXS_vec2& get_item(int i) { return m_items[i]; }
    RXS_vec2* get_item_ptr(int i) { return m_items + i; }
    const RXS_vec2* get_array() const { return m_items; }
    RXS_vec2* get_array_nonconst() { return m_items; }

    void append(const RXS_vec2& v);
    // Stores v at i, growing the vector to i + 1 elements when needed.
    void set_item(int i, const RXS_vec2& v);
    void remove(int i);
    // New elements are (0, 0); a smaller n only lowers the count.
    void resize(int n);

private:
    void ensure_space(int k);

    int m_capacity;
    int m_count;
    RXS_vec2* m_items;
};
