#pragma once
// A stack of untyped pointers that lives on its owner's frame: the first 128
// entries sit inside the object, so the common small case never allocates.
// Beyond that it moves to a heap buffer of doubling size, and never shrinks.

#include <cstdint>

class ksv2_ptr_stack {
public:
    static constexpr std::uint64_t inline_capacity = 128;

    ksv2_ptr_stack();
    ~ksv2_ptr_stack();
    ksv2_ptr_stack(const ksv2_ptr_stack&) = delete;
    ksv2_ptr_stack& operator=(const ksv2_ptr_stack&) = delete;

    // Pushes p, doubling the buffer first when it is full.
    void push(void* p);
    // Removes and answers the most recent element; the caller keeps count > 0.
    void* pop();
    // Element i counted from 0 at the most recent one.
    void* operator[](std::uint64_t i) const { return m_top[i]; }
    void* top() const { return m_top[0]; }

    std::uint64_t count() const { return m_count; }
    std::uint64_t capacity() const { return m_capacity; }
    bool is_empty() const { return m_count == 0; }
    // True while the elements still live in the inline slots.
    bool is_inline() const { return m_buffer == m_inline; }

    // Moves the elements to a heap buffer of new_capacity slots, keeping each
    // element's distance from the buffer's end.
    void grow(std::uint64_t new_capacity);

private:
    void* m_inline[inline_capacity];
    void** m_buffer;
    void** m_top; // most recent element; elements fill the high end
    std::uint64_t m_count;
    std::uint64_t m_capacity;
};

// Plain-function forms used by the solver's passes.
void ksv2_ptr_stack_push(ksv2_ptr_stack* stack, void* p);
void ksv2_ptr_stack_grow(ksv2_ptr_stack* stack, std::uint64_t new_capacity);
