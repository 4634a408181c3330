#pragma once
// The storage shared by the growable arrays: capacity, count and an owned
// heap array, in that order. Growth allocates twice the needed size, so
// appending is amortised constant time; the storage never shrinks. Indices
// are not checked.

#include <algorithm>

template <class T> class RXS_growable {
public:
    explicit RXS_growable(int capacity) : m_capacity(capacity), m_items(new T[capacity]()) {}
    RXS_growable(const RXS_growable& other)
        : m_capacity(other.m_capacity), m_count(other.m_count), m_items(new T[other.m_capacity]())
    {
        std::copy(other.m_items, other.m_items + other.m_count, m_items);
    }
    ~RXS_growable() { delete[] m_items; }

    // Takes other's count and elements; the storage is replaced (with other's
    // capacity) only when too small. Slots beyond the count stay as they are.
    void assign(const RXS_growable& other)
    {
        if (this == &other)
            return;
        if (m_capacity < other.m_count)
            replace_storage(other.m_capacity);
        m_count = other.m_count;
        std::copy(other.m_items, other.m_items + other.m_count, m_items);
    }

    // Room for n more elements.
    void ensure_space(int n)
    {
        if (m_count + n > m_capacity)
            replace_storage(2 * (m_count + n));
    }
    void append(const T& value)
    {
        ensure_space(1);
        m_items[m_count++] = value;
    }
    // Below the count replaces; beyond it fills the gap with filler.
    void set_item(int index, const T& value, const T& filler)
    {
        if (index >= m_count) {
            ensure_space(index - m_count + 1);
            std::fill(m_items + m_count, m_items + index, filler);
            m_count = index + 1;
        }
        m_items[index] = value;
    }
    // Sets the count; growing fills the new entries with *filler when given.
    void set_count(int n, const T* filler)
    {
        if (n > m_count) {
            ensure_space(n - m_count);
            if (filler)
                std::fill(m_items + m_count, m_items + n, *filler);
        }
        m_count = n;
    }
    // Moves the later elements down; the freed last entry takes *cleared
    // when given.
    void remove(int index, const T* cleared)
    {
        std::copy(m_items + index + 1, m_items + m_count, m_items + index);
        --m_count;
        if (cleared)
            m_items[m_count] = *cleared;
    }
    void reset() { m_count = 0; }
    // The first index holding value, or -1.
    int entry_of(const T& value) const
    {
        const T* found = std::find(m_items, m_items + m_count, value);
        return found == m_items + m_count ? -1 : static_cast<int>(found - m_items);
    }
    // How many of the elements equal value.
    int occurrences(const T& value) const { return static_cast<int>(std::count(m_items, m_items + m_count, value)); }

    int capacity() const { return m_capacity; }
    int count() const { return m_count; }
    T* items() const { return m_items; }

private:
    void replace_storage(int capacity)
    {
        T* fresh = new T[capacity]();
        std::copy(m_items, m_items + m_count, fresh);
        delete[] m_items;
        m_items = fresh;
        m_capacity = capacity;
    }

    int m_capacity;
    int m_count = 0;
    T* m_items;
};
