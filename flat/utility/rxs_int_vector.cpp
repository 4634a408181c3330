#include "flat/utility/rxs_int_vector.h"

#include <algorithm>

RXS_int_vector::RXS_int_vector(int n) : m_data(nullptr), m_count(0)
{
    resize(n);
}

RXS_int_vector::RXS_int_vector(const RXS_int_vector& other) : m_data(nullptr), m_count(0)
{
    resize(other.m_count);
    std::copy(other.m_data, other.m_data + other.m_count, m_data);
}

RXS_int_vector::~RXS_int_vector()
{
    if (m_data != m_inline)
        delete[] m_data;
}

RXS_int_vector& RXS_int_vector::operator=(const RXS_int_vector& other)
{
    if (this != &other && m_count == other.m_count && m_count > 0)
        std::copy(other.m_data, other.m_data + m_count, m_data);
    return *this;
}

void RXS_int_vector::resize(int n)
{
    if (n <= m_count) {
        m_count = std::max(n, 0);
        return;
    }
    int* fresh = n <= inline_capacity ? m_inline : new int[n];
    if (fresh != m_data) {
        std::copy(m_data, m_data + m_count, fresh);
        if (m_data != m_inline)
            delete[] m_data;
    }
    std::fill(fresh + m_count, fresh + n, 0);
    m_data = fresh;
    m_count = n;
}

void RXS_int_vector::zero()
{
    std::fill(m_data, m_data + m_count, 0);
}
