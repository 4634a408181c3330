#pragma once
// Walks a stack from the bottom up one chunk at a time, for filtering a stack
// in place: a read cursor and a write cursor over the same stack, kept
// elements copied to the write position, then popn by the write cursor's
// remaining() drops the rest. No checks: the stack must not change meanwhile.

#include "kernel/foundation/typed_stacks.h"

#include <cstdint>

class QV_stack_chunk_cursor {
public:
    explicit QV_stack_chunk_cursor(QV_stack& stack);
    QV_stack_chunk_cursor(const QV_stack_chunk_cursor&) = delete;
    QV_stack_chunk_cursor& operator=(const QV_stack_chunk_cursor&) = delete;

    // Moves to the next chunk up; the cursor is exhausted after the top one.
    void advance();
    // Slots from begin to end plus the pending chunks; exhausts the cursor.
    std::int32_t remaining();
    bool exhausted() const { return m_chunk == nullptr; }

    void** begin = nullptr; // the first filled slot not yet walked; the user advances it
    void** end = nullptr;   // one past the last filled slot of the chunk

private:
    void take(QV_stack_chunk* chunk);

    QV_stack_chunk* m_chunk = nullptr; // the chunk walked, null once exhausted
    QV_stack_chunk_stack m_pending;    // chunks not yet reached, the next on top
};
