#include "flat/utility/ksv2_ptr_stack.h"

#include <algorithm>

ksv2_ptr_stack::ksv2_ptr_stack()
    : m_buffer(m_inline), m_top(m_inline + inline_capacity), m_count(0), m_capacity(inline_capacity)
{
}

ksv2_ptr_stack::~ksv2_ptr_stack()
{
    if (m_buffer != m_inline)
        delete[] m_buffer;
}

void ksv2_ptr_stack::push(void* p)
{
    if (m_count == m_capacity)
        grow(2 * m_capacity);
    --m_top;
    *m_top = p;
    ++m_count;
}

void* ksv2_ptr_stack::pop()
{
    void* p = *m_top;
    ++m_top;
    --m_count;
    return p;
}

void ksv2_ptr_stack::grow(std::uint64_t new_capacity)
{
    void** fresh = new void*[new_capacity];
    void** fresh_end = fresh + new_capacity;
    std::copy(m_top, m_buffer + m_capacity, fresh_end - m_count);
    if (m_buffer != m_inline)
        delete[] m_buffer;
    m_buffer = fresh;
    m_capacity = new_capacity;
    m_top = fresh_end - m_count;
}

void ksv2_ptr_stack_push(ksv2_ptr_stack* stack, void* p)
{
    stack->push(p);
}

void ksv2_ptr_stack_grow(ksv2_ptr_stack* stack, std::uint64_t new_capacity)
{
    stack->grow(new_capacity);
}
