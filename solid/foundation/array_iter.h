#pragma once
// Iterators over small pointer arrays: KSV3_array_iter walks a null-terminated
// array it does not own; KSV3_small_array_iter walks up to six pointers that it
// holds itself. Both stop on the first null pointer and stay there.

#include <cstdint>

class KSV3_array_iter {
public:
    // Starts at the first element of a null-terminated array.
    explicit KSV3_array_iter(void** array) noexcept : m_start(array), m_current(array) {}
    KSV3_array_iter(const KSV3_array_iter&) = default;
    KSV3_array_iter& operator=(const KSV3_array_iter&) = default;

    // The pointer at the current position.
    void* cur() const noexcept { return *m_current; }
    operator void*() const noexcept { return cur(); }
    // Advances unless the current pointer is the terminating null.
    void next() noexcept;
    KSV3_array_iter& operator++() noexcept
    {
        next();
        return *this;
    }
    // Returns to the start.
    void first() noexcept { m_current = m_start; }
    // Whether there is an array at all.
    bool check() const noexcept { return m_start != nullptr; }

private:
    void** m_start;   // the array's first element
    void** m_current; // the current position
};

class KSV3_small_array_iter {
public:
    // Every slot null.
    KSV3_small_array_iter() noexcept;
    // Holds the six pointers (any may be null) and starts at the first.
    KSV3_small_array_iter(void* a, void* b, void* c, void* d, void* e, void* f) noexcept;
    KSV3_small_array_iter(const KSV3_small_array_iter& other) noexcept;
    KSV3_small_array_iter& operator=(const KSV3_small_array_iter&) = default;

    // The slot at the index.
    void* cur() const noexcept { return m_slots[m_index]; }
    // Advances unless the current slot is null.
    void next() noexcept;
    KSV3_small_array_iter& operator++() noexcept
    {
        next();
        return *this;
    }
    // Returns to slot 0.
    void first() noexcept { m_index = 0; }
    // Whether the index is within the seven slots.
    bool check() const noexcept { return m_index >= 0 && m_index <= 6; }

private:
    void* m_slots[7];     // six values and a terminating null
    std::int32_t m_index; // the current slot
};
