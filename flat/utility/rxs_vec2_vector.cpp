#include "flat/utility/rxs_vec2_vector.h"

#include <algorithm>

RXS_vec2_vector::RXS_vec2_vector(int n) : m_capacity(n), m_count(0), m_items(new RXS_vec2[n]) {}

RXS_vec2_vector::RXS_vec2_vector(const RXS_vec2_vector& other)
    : m_capacity(other.m_capacity), m_count(other.m_count), m_items(new RXS_vec2[other.m_capacity])
{
    std::copy(other.m_items, other.m_items + other.m_count, m_items);
}

RXS_vec2_vector& RXS_vec2_vector::operator=(const RXS_vec2_vector& other)
{
    if (this == &other)
        return *this;
    if (m_capacity < other.m_count) {
        RXS_vec2* fresh = new RXS_vec2[other.m_capacity];
        delete[] m_items;
        m_items = fresh;
        m_capacity = other.m_capacity;
    }
    m_count = other.m_count;
    std::copy(other.m_items, other.m_items + other.m_count, m_items);
    return *this;
}

RXS_vec2_vector::~RXS_vec2_vector()
{
    delete[] m_items;
}

RXS_vec2& RXS_vec2_vector::operator[](int i)
{
    if (i >= m_count) {
        ensure_space(i - m_count + 1);
        m_count = i + 1;
    }
    return m_items[i];
}

void RXS_vec2_vector::append(const RXS_vec2& v)
{
    ensure_space(1);
    m_items[m_count++] = v;
}

void RXS_vec2_vector::set_item(int i, const RXS_vec2& v)
{
    (*this)[i] = v;
}

void RXS_vec2_vector::remove(int i)
{
    std::copy(m_items + i + 1, m_items + m_count, m_items + i);
    --m_count;
}

void RXS_vec2_vector::resize(int n)
{
    if (n > m_count) {
        ensure_space(n - m_count);
        std::fill(m_items + m_count, m_items + n, RXS_vec2());
    }
    m_count = n;
}

void RXS_vec2_vector::ensure_space(int k)
{
    if (m_count + k <= m_capacity)
        return;
    const int capacity = 2 * (m_count + k);
    RXS_vec2* fresh = new RXS_vec2[capacity];
    std::copy(m_items, m_items + m_count, fresh);
    delete[] m_items;
    m_items = fresh;
    m_capacity = capacity;
}
