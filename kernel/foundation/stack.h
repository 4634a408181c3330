#pragma once
// QV_stack: a last-in-first-out stack of borrowed untyped pointers in a chain
// of chunks. The first chunk, of 8 slots, lives inside the stack, so small
// stacks never allocate; each further chunk doubles the one below it, and one
// emptied chunk is kept as a spare so that a stack oscillating around a chunk
// boundary neither allocates nor frees.
//
// Invariants: chunk k holds 8 * 2^k slots; every chunk below the top is full
// (its fill count is its capacity); the top chunk is empty only when it is the
// first; while a spare exists its previous pointer is the top and it has twice
// the top's capacity.

#include <cstdint>

// One chunk; its slots follow the header in the same block.
struct QV_stack_chunk {
    QV_stack_chunk* previous; // the chunk below, null in the first chunk
    std::int32_t fill;        // slots in use

    void** slots() { return reinterpret_cast<void**>(this + 1); }
    void* const* slots() const { return reinterpret_cast<void* const*>(this + 1); }
};

class QV_stack {
public:
    QV_stack();
    ~QV_stack();
    QV_stack(const QV_stack&) = delete; // only assignment copies
    // Copies other's elements with its chunk sizes, reusing this stack's chunks.
    QV_stack& operator=(const QV_stack& other);

    void push(void* value);
    // False on an empty stack; else removes the top and stores it in out when given.
    bool pop(void** out);
    // Drops the n topmost elements; 0 <= n <= size() is the caller's duty.
    void popn(std::int32_t n);
    // Index 0 is the top; false when index is outside 0 to size() - 1.
    bool examine(void** out, std::int32_t index) const;
    bool replace(void* value, std::int32_t index);
    // Removes the element nearest the top equal to value; false when absent.
    bool remove(void* value);
    void clear();
    std::int32_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    QV_stack_chunk* top_chunk() const { return m_top; }
    const QV_stack_chunk* first_chunk() const { return &m_first.header; }
    // Slots of the top chunk; the chunks below are full.
    std::int32_t capacity() const { return m_capacity; }

private:
    static constexpr std::int32_t first_capacity = 8;

    struct first_chunk_storage {
        QV_stack_chunk header;
        void* slots[first_capacity];
    };

    static QV_stack_chunk* allocate_chunk(std::int32_t capacity);
    static void free_chunk(QV_stack_chunk* chunk);
    bool is_first(const QV_stack_chunk* chunk) const { return chunk == &m_first.header; }
    void drop_emptied_top();
    void restore_after_failed_remove();

    first_chunk_storage m_first; // the embedded chunk of 8 slots
    QV_stack_chunk* m_top;       // the current top chunk
    std::int32_t m_capacity;     // slots of the top chunk
    std::int32_t m_count;        // elements in the whole stack
    QV_stack_chunk* m_spare;     // one empty chunk kept for reuse, or null
};

// Walks a stack from the top element to the bottom one. A stack walked this
// way holds no null elements: cur() is null at the end.
class QV_stack_iter {
public:
    explicit QV_stack_iter(const QV_stack& stack) { init(stack); }
    QV_stack_iter(const QV_stack_iter&) = default;
    QV_stack_iter& operator=(const QV_stack_iter&) = default;

    QV_stack_iter& init(const QV_stack& stack);
    QV_stack_iter& first();
    QV_stack_iter& next();
    QV_stack_iter& operator++() { return next(); }
    void* cur() const { return *m_slot; }
    operator void*() const { return cur(); }

private:
    const QV_stack* m_stack;       // the stack walked
    const QV_stack_chunk* m_chunk; // the chunk holding the current element
    void* const* m_slot;           // the current slot, or the end marker
};
