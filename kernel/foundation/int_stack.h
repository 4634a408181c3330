#pragma once
// QV_int_stack: QV_stack's design for int values, with 128 values inline.
// Chunks beyond the first are a record plus an array of 128 * 2^k values;
// one emptied chunk is kept in the first chunk's unused previous field.

#include <cstdint>

struct QV_int_stack_chunk {
    QV_int_stack_chunk* previous; // the chunk below; in the first chunk, the cache
    std::int32_t fill;            // values in use
    std::int32_t* values;         // the chunk's array
};

class QV_int_stack {
public:
    QV_int_stack();
    ~QV_int_stack();
    QV_int_stack(const QV_int_stack&) = delete; // never copied in the kernel
    QV_int_stack& operator=(const QV_int_stack&) = delete;

    void push(std::int32_t value);
    bool pop(std::int32_t* out);
    bool examine(std::int32_t* out, std::int32_t index) const;
    void clear();
    std::int32_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    static constexpr std::int32_t min_size = 128;

    QV_int_stack_chunk*& cache_ptr() { return m_first.previous; }
    QV_int_stack_chunk* last_chunk() { return &m_first; }
    static std::int32_t* array_of(QV_int_stack_chunk* chunk) { return chunk->values; }
    static void free_chunk(QV_int_stack_chunk* chunk);

    QV_int_stack_chunk* m_top;         // the current top chunk
    std::int32_t m_capacity;           // values the top chunk holds
    std::int32_t m_count;              // values in the whole stack
    QV_int_stack_chunk m_first;        // the embedded chunk over m_inline
    std::int32_t m_inline[min_size]{}; // the first chunk's values
};
