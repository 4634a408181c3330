#include "kernel/foundation/stack.h"

#include "kernel/foundation/core_blocks.h"

#include <cstddef>
#include <new>

static_assert(sizeof(QV_stack_chunk) % alignof(void*) == 0, "slots must follow the chunk header directly");

namespace {

// The end of every walk: a slot that holds null.
void* const end_slot = nullptr;

} // namespace

QV_stack::QV_stack() : m_first{}, m_top(&m_first.header), m_capacity(first_capacity), m_count(0), m_spare(nullptr)
{
    static_assert(offsetof(first_chunk_storage, slots) == sizeof(QV_stack_chunk), "embedded slots follow the header");
}

QV_stack::~QV_stack()
{
    clear();
}

// One byte array holding the header and the slots; its count word is the
// chunk's size in bytes.
QV_stack_chunk* QV_stack::allocate_chunk(std::int32_t capacity)
{
    void* block =
        TPX_allocate_counted(sizeof(QV_stack_chunk) + sizeof(void*) * static_cast<std::uint64_t>(capacity), 1);
    if (!block)
        throw std::bad_alloc();
    return ::new (block) QV_stack_chunk{nullptr, 0};
}

void QV_stack::free_chunk(QV_stack_chunk* chunk)
{
    TPX_free_counted(chunk);
}

void QV_stack::push(void* value)
{
    if (m_top->fill == m_capacity) {
        m_capacity *= 2;
        QV_stack_chunk* chunk = m_spare;
        m_spare = nullptr;
        if (!chunk)
            chunk = allocate_chunk(m_capacity);
        chunk->previous = m_top;
        chunk->fill = 0;
        m_top = chunk;
    }
    m_top->slots()[m_top->fill++] = value;
    ++m_count;
}

// The top chunk has just been emptied: keep it as the spare and step down.
void QV_stack::drop_emptied_top()
{
    if (m_top->fill != 0 || is_first(m_top))
        return;
    if (m_spare)
        free_chunk(m_spare);
    m_spare = m_top;
    m_top = m_top->previous;
    m_capacity = m_top->fill;
}

bool QV_stack::pop(void** out)
{
    if (m_count == 0)
        return false;
    --m_count;
    --m_top->fill;
    if (out)
        *out = m_top->slots()[m_top->fill];
    drop_emptied_top();
    return true;
}

void QV_stack::popn(std::int32_t n)
{
    m_count -= n;
    while (n >= m_top->fill && !is_first(m_top)) {
        n -= m_top->fill;
        m_top->fill = 0;
        drop_emptied_top();
    }
    m_top->fill -= n;
}

bool QV_stack::examine(void** out, std::int32_t index) const
{
    if (index < 0 || index >= m_count)
        return false;
    const QV_stack_chunk* chunk = m_top;
    while (index >= chunk->fill) {
        index -= chunk->fill;
        chunk = chunk->previous;
    }
    if (out)
        *out = chunk->slots()[chunk->fill - index - 1];
    return true;
}

bool QV_stack::replace(void* value, std::int32_t index)
{
    if (index < 0 || index >= m_count)
        return false;
    QV_stack_chunk* chunk = m_top;
    while (index >= chunk->fill) {
        index -= chunk->fill;
        chunk = chunk->previous;
    }
    chunk->slots()[chunk->fill - index - 1] = value;
    return true;
}

// One pass from the top down: each slot takes the value carried from the slot
// above and hands its own on, until the sought value is carried. The elements
// above it have then moved down one place and the top slot is free.
bool QV_stack::remove(void* value)
{
    if (m_count == 0)
        return false;
    void* carried = nullptr;
    for (QV_stack_chunk* chunk = m_top; chunk; chunk = chunk->previous) {
        for (std::int32_t i = chunk->fill - 1; i >= 0; --i) {
            void* old = chunk->slots()[i];
            chunk->slots()[i] = carried;
            carried = old;
            if (carried == value) {
                --m_count;
                --m_top->fill;
                drop_emptied_top();
                return true;
            }
        }
    }
    // Not found: every element sits one place lower and the old bottom element
    // is carried; move them all back up.
    restore_after_failed_remove();
    m_first.header.slots()[0] = carried;
    return false;
}

// Undoes the shift of a failed remove: walking from the top down, each slot
// is swapped with the one below it, so the null in the top slot sinks to the
// bottom and each element rises back; the caller rewrites the bottom slot.
void QV_stack::restore_after_failed_remove()
{
    void** above = nullptr;
    for (QV_stack_chunk* chunk = m_top; chunk; chunk = chunk->previous) {
        for (std::int32_t i = chunk->fill - 1; i >= 0; --i) {
            void** slot = &chunk->slots()[i];
            if (above) {
                void* swap = *above;
                *above = *slot;
                *slot = swap;
            }
            above = slot;
        }
    }
}

void QV_stack::clear()
{
    if (m_spare) {
        m_top = m_spare;
        m_spare = nullptr;
    }
    while (!is_first(m_top)) {
        QV_stack_chunk* below = m_top->previous;
        free_chunk(m_top);
        m_top = below;
    }
    m_count = 0;
    m_first.header.fill = 0;
    m_capacity = first_capacity;
}

namespace {

// A stack's chunks above its first, indexed by level: level k has 8 * 2^k
// slots. 2^31 elements need fewer than 32 levels.
constexpr int max_levels = 32;

int chain_of(QV_stack_chunk* top, const QV_stack_chunk* first, QV_stack_chunk* (&chain)[max_levels])
{
    int levels = 0;
    for (QV_stack_chunk* c = top; c != first; c = c->previous)
        ++levels;
    int level = levels;
    for (QV_stack_chunk* c = top; c != first; c = c->previous)
        chain[level--] = c;
    return levels;
}

} // namespace

QV_stack& QV_stack::operator=(const QV_stack& other)
{
    if (this == &other)
        return *this;
    // Snapshot both chains before any link is rewritten.
    QV_stack_chunk* old_chain[max_levels] = {};
    const int old_levels = chain_of(m_top, &m_first.header, old_chain);
    QV_stack_chunk* source_chain[max_levels] = {};
    const int source_levels = chain_of(other.m_top, &other.m_first.header, source_chain);

    m_capacity = other.m_capacity;
    m_count = other.m_count;
    m_first.header.fill = other.m_first.header.fill;
    for (std::int32_t i = 0; i < other.m_first.header.fill; ++i)
        m_first.slots[i] = other.m_first.slots[i];
    if (m_spare)
        free_chunk(m_spare);
    m_spare = nullptr;
    m_top = &m_first.header;

    // Chunks of equal capacity are reused, missing larger ones allocated.
    for (int level = 1; level <= source_levels; ++level) {
        const QV_stack_chunk* source = source_chain[level];
        QV_stack_chunk* target = level <= old_levels ? old_chain[level] : allocate_chunk(first_capacity << level);
        target->fill = source->fill;
        for (std::int32_t i = 0; i < source->fill; ++i)
            target->slots()[i] = source->slots()[i];
        target->previous = m_top;
        m_top = target;
    }

    // Old chunks above the largest reused one: the next larger becomes the
    // spare (it already links to the new top), the others are freed.
    const int reused_levels = source_levels < old_levels ? source_levels : old_levels;
    for (int level = old_levels; level > reused_levels; --level) {
        if (level == reused_levels + 1 && reused_levels > 0) {
            m_spare = old_chain[level];
            m_spare->fill = 0;
        } else {
            free_chunk(old_chain[level]);
        }
    }
    return *this;
}

QV_stack_iter& QV_stack_iter::init(const QV_stack& stack)
{
    m_stack = &stack;
    return first();
}

QV_stack_iter& QV_stack_iter::first()
{
    m_chunk = m_stack->top_chunk();
    m_slot = m_chunk->fill == 0 ? &end_slot : m_chunk->slots() + m_chunk->fill - 1;
    return *this;
}

QV_stack_iter& QV_stack_iter::next()
{
    if (m_slot == &end_slot)
        return *this;
    if (m_slot != m_chunk->slots()) {
        --m_slot;
    } else if (m_chunk == m_stack->first_chunk()) {
        m_slot = &end_slot;
    } else {
        m_chunk = m_chunk->previous;
        m_slot = m_chunk->slots() + m_chunk->fill - 1;
    }
    return *this;
}
