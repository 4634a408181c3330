#include "kernel/foundation/stack_chunk_cursor.h"

QV_stack_chunk_cursor::QV_stack_chunk_cursor(QV_stack& stack)
{
    if (stack.empty())
        return;
    QV_stack_chunk* first = const_cast<QV_stack_chunk*>(stack.first_chunk());
    for (QV_stack_chunk* chunk = stack.top_chunk(); chunk != first; chunk = chunk->previous)
        m_pending.push(chunk);
    take(first);
}

void QV_stack_chunk_cursor::take(QV_stack_chunk* chunk)
{
    m_chunk = chunk;
    begin = chunk ? chunk->slots() : nullptr;
    end = chunk ? chunk->slots() + chunk->fill : nullptr;
}

void QV_stack_chunk_cursor::advance()
{
    QV_stack_chunk* next = nullptr;
    m_pending.pop(&next);
    take(next);
}

std::int32_t QV_stack_chunk_cursor::remaining()
{
    std::int32_t count = 0;
    while (m_chunk) {
        count += static_cast<std::int32_t>(end - begin);
        advance();
    }
    return count;
}
