#include "kernel/foundation/int_stack.h"

#include "kernel/foundation/core_blocks.h"

QV_int_stack::QV_int_stack() : m_top(&m_first), m_capacity(min_size), m_count(0), m_first{nullptr, 0, m_inline} {}

QV_int_stack::~QV_int_stack()
{
    clear();
}

void QV_int_stack::free_chunk(QV_int_stack_chunk* chunk)
{
    TPX_free_counted(array_of(chunk));
    TPX_delete(chunk);
}

void QV_int_stack::push(std::int32_t value)
{
    if (m_top->fill == m_capacity) {
        m_capacity *= 2;
        QV_int_stack_chunk* chunk = cache_ptr();
        if (chunk) {
            cache_ptr() = nullptr; // its previous pointer already leads to the top
        } else {
            chunk = TPX_new<QV_int_stack_chunk>(QV_int_stack_chunk{m_top, 0, nullptr});
            void* values =
                chunk ? TPX_allocate_counted(static_cast<std::uint64_t>(m_capacity), sizeof(std::int32_t)) : nullptr;
            if (!values) {
                TPX_delete(chunk);
                m_capacity /= 2;
                throw std::bad_alloc();
            }
            chunk->values = static_cast<std::int32_t*>(values);
        }
        chunk->fill = 0;
        m_top = chunk;
    }
    array_of(m_top)[m_top->fill++] = value;
    ++m_count;
}

bool QV_int_stack::pop(std::int32_t* out)
{
    if (m_count == 0)
        return false;
    --m_count;
    --m_top->fill;
    if (out)
        *out = array_of(m_top)[m_top->fill];
    if (m_top->fill == 0 && m_top != last_chunk()) {
        if (cache_ptr())
            free_chunk(cache_ptr());
        cache_ptr() = m_top;
        m_top = m_top->previous;
        m_capacity = m_top->fill;
    }
    return true;
}

bool QV_int_stack::examine(std::int32_t* out, std::int32_t index) const
{
    if (index < 0 || index >= m_count)
        return false;
    const QV_int_stack_chunk* chunk = m_top;
    while (index >= chunk->fill) {
        index -= chunk->fill;
        chunk = chunk->previous;
    }
    if (out)
        *out = chunk->values[chunk->fill - index - 1];
    return true;
}

void QV_int_stack::clear()
{
    if (cache_ptr()) {
        m_top = cache_ptr();
        cache_ptr() = nullptr;
    }
    while (m_top != last_chunk()) {
        QV_int_stack_chunk* below = m_top->previous;
        free_chunk(m_top);
        m_top = below;
    }
    m_count = 0;
    m_first.fill = 0;
    m_capacity = min_size;
}
