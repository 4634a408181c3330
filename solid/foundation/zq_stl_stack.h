#pragma once
// zq_stl::stack: a growing stack with room for N elements inside the object.
//
// The common short stack never touches the heap; beyond N elements the
// elements move to a heap block that doubles as it fills. Elements fill the
// block from its end towards its start, so position 0 (the top, the newest
// element) sits at the lowest address and iterating from begin() to end()
// walks from the newest to the oldest element. Elements are moved as plain
// bytes and never destroyed one by one, so T must be trivially copyable and
// trivially destructible.

#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <type_traits>

namespace Tarvo::ksv3::zq_stl {
inline namespace v1 {
inline namespace X1 {

template <class T, std::uint64_t N> class stack {
    static_assert(N > 0, "a stack needs inline room for at least one element");
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "stack elements are moved as bytes and never destroyed");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<T*>;
    using const_reverse_iterator = std::reverse_iterator<const T*>;

    // Empty, in the inline buffer.
    stack() noexcept : m_base(m_inline), m_top(m_inline + N), m_count(0), m_capacity(N) {}
    // Empty, with room for n elements (a heap block of exactly n when n > N).
    explicit stack(std::uint64_t n);
    // Capacity N, or exactly the other's count when that is larger; same order.
    stack(const stack& other);
    // Frees the heap block, if any.
    ~stack();
    // Takes the other's elements; never shrinks the block.
    stack& operator=(const stack& other);

    // Stores value as the new top, growing first when full.
    void push(const T& value);
    // Makes room for a new top and returns it; the slot keeps what it held.
    T& push();
    // Removes the top, copying it to out when out is not null; false when empty.
    bool pop(T* out);

    // The newest element (position 0); not allowed on an empty stack.
    T& top() noexcept { return *m_top; }
    const T& top() const noexcept { return *m_top; }
    // The oldest element (the last slot of the block); not allowed when empty.
    T& bottom() noexcept { return m_base[m_capacity - 1]; }
    const T& bottom() const noexcept { return m_base[m_capacity - 1]; }

    // Newest to oldest.
    iterator begin() noexcept { return m_top; }
    const_iterator begin() const noexcept { return m_top; }
    const_iterator cbegin() const noexcept { return m_top; }
    iterator end() noexcept { return m_base + m_capacity; }
    const_iterator end() const noexcept { return m_base + m_capacity; }
    const_iterator cend() const noexcept { return m_base + m_capacity; }
    // Oldest to newest.
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator crbegin() const noexcept { return const_reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
    const_reverse_iterator crend() const noexcept { return const_reverse_iterator(begin()); }

    // Element at position i from the top; no range check.
    T& operator[](std::int64_t i) noexcept { return m_top[i]; }
    const T& operator[](std::int64_t i) const noexcept { return m_top[i]; }

    // Copies the element at position pos to out (when not null); false when out of range.
    bool examine(T* out, std::int32_t pos) const;
    // Overwrites the element at position pos; false when out of range.
    bool replace(const T& value, std::int32_t pos);
    // Whether any element equals value.
    bool contains(const T& value) const;
    // Removes the first element equal to value, searching from the top; keeps the order.
    bool remove(const T& value);
    // Forgets every element; keeps the block.
    void clear() noexcept;
    // Grows the block to hold n elements when it is smaller.
    void reserve(std::uint64_t n);
    // Shrinks the block to the count, back into the inline buffer when it fits.
    void shrink_to_fit();

    // No element held.
    bool empty() const noexcept { return m_count == 0; }
    // Number of elements held.
    std::int32_t size() const noexcept { return static_cast<std::int32_t>(m_count); }
    // Number of element slots in the current block.
    std::uint64_t capacity() const noexcept { return m_capacity; }
    // The largest count the signed size can report.
    static constexpr std::int32_t max_size() noexcept { return 2147483647; }

private:
    bool in_range(std::int32_t pos) const noexcept { return pos >= 0 && static_cast<std::uint64_t>(pos) < m_count; }
    bool on_heap() const noexcept { return m_base != m_inline; }
    void reset_top() noexcept { m_top = m_base + (m_capacity - m_count); }
    // Moves to a heap block of n slots (n > capacity), keeping each element's distance from the end.
    void extend_alloc(std::uint64_t n);
    // Moves to a block of n slots (n >= count), the inline buffer when n <= N.
    void reduce_alloc(std::uint64_t n);
    static T* allocate_block(std::uint64_t n);
    static void free_block(T* block) noexcept { ::operator delete(block); }

    T m_inline[N];            // room used while the capacity is N
    T* m_base;                // start of the current block
    T* m_top;                 // the newest element; one past the block when empty
    std::uint64_t m_count;    // number of elements held
    std::uint64_t m_capacity; // number of slots in the current block
};

template <class T, std::uint64_t N> T* stack<T, N>::allocate_block(std::uint64_t n)
{
    // A request that would overflow asks for the largest size, which fails
    // with the usual out-of-memory exception instead of a short block.
    const std::uint64_t limit = UINT64_MAX / sizeof(T);
    const std::size_t bytes = n > limit ? SIZE_MAX : static_cast<std::size_t>(n * sizeof(T));
    T* block = static_cast<T*>(::operator new(bytes));
    for (std::uint64_t i = 0; i < n; ++i)
        ::new (static_cast<void*>(block + i)) T;
    return block;
}

template <class T, std::uint64_t N> stack<T, N>::stack(std::uint64_t n) : stack()
{
    if (n > N) {
        m_base = allocate_block(n);
        m_capacity = n;
        reset_top();
    }
}

template <class T, std::uint64_t N>
stack<T, N>::stack(const stack& other) : stack(other.m_count > N ? other.m_count : 0)
{
    m_count = other.m_count;
    reset_top();
    std::memcpy(static_cast<void*>(m_top), other.m_top, m_count * sizeof(T));
}

template <class T, std::uint64_t N> stack<T, N>::~stack()
{
    if (on_heap())
        free_block(m_base);
}

template <class T, std::uint64_t N> stack<T, N>& stack<T, N>::operator=(const stack& other)
{
    if (this == &other)
        return *this;
    if (m_capacity < other.m_count)
        extend_alloc(other.m_count);
    m_count = other.m_count;
    reset_top();
    std::memcpy(static_cast<void*>(m_top), other.m_top, m_count * sizeof(T));
    return *this;
}

template <class T, std::uint64_t N> void stack<T, N>::push(const T& value)
{
    push() = value;
}

template <class T, std::uint64_t N> T& stack<T, N>::push()
{
    if (m_count == m_capacity)
        extend_alloc(2 * m_capacity);
    ++m_count;
    return *--m_top;
}

template <class T, std::uint64_t N> bool stack<T, N>::pop(T* out)
{
    if (m_count == 0)
        return false;
    if (out != nullptr)
        *out = *m_top;
    ++m_top;
    --m_count;
    return true;
}

template <class T, std::uint64_t N> bool stack<T, N>::examine(T* out, std::int32_t pos) const
{
    if (!in_range(pos))
        return false;
    if (out != nullptr)
        *out = m_top[pos];
    return true;
}

template <class T, std::uint64_t N> bool stack<T, N>::replace(const T& value, std::int32_t pos)
{
    if (!in_range(pos))
        return false;
    m_top[pos] = value;
    return true;
}

template <class T, std::uint64_t N> bool stack<T, N>::contains(const T& value) const
{
    for (const T* p = begin(); p != end(); ++p)
        if (*p == value)
            return true;
    return false;
}

template <class T, std::uint64_t N> bool stack<T, N>::remove(const T& value)
{
    for (T* p = begin(); p != end(); ++p) {
        if (*p == value) {
            // The newer elements above the match move one slot towards the end.
            std::memmove(static_cast<void*>(m_top + 1), m_top, static_cast<std::size_t>(p - m_top) * sizeof(T));
            ++m_top;
            --m_count;
            return true;
        }
    }
    return false;
}

template <class T, std::uint64_t N> void stack<T, N>::clear() noexcept
{
    m_count = 0;
    reset_top();
}

template <class T, std::uint64_t N> void stack<T, N>::reserve(std::uint64_t n)
{
    if (m_capacity < n)
        extend_alloc(n);
}

template <class T, std::uint64_t N> void stack<T, N>::shrink_to_fit()
{
    reduce_alloc(m_count);
}

template <class T, std::uint64_t N> void stack<T, N>::extend_alloc(std::uint64_t n)
{
    assert(n > m_capacity && "extend_alloc must grow the block");
    T* block = allocate_block(n);
    std::memcpy(static_cast<void*>(block + (n - m_capacity)), m_base, m_capacity * sizeof(T));
    if (on_heap())
        free_block(m_base);
    m_base = block;
    m_capacity = n;
    reset_top();
}

template <class T, std::uint64_t N> void stack<T, N>::reduce_alloc(std::uint64_t n)
{
    assert(n >= m_count && "reduce_alloc must keep every element");
    // The inline buffer is never given up or shrunk.
    if (n == m_capacity || !on_heap())
        return;
    T* old = m_base;
    const T* kept = old + (m_capacity - n);
    if (n > N) {
        m_base = allocate_block(n);
        m_capacity = n;
    } else {
        m_base = m_inline;
        m_capacity = N;
    }
    std::memcpy(static_cast<void*>(m_base + (m_capacity - n)), kept, n * sizeof(T));
    free_block(old);
    reset_top();
}

} // namespace X1
} // namespace v1
} // namespace Tarvo::ksv3::zq_stl

// Instantiated once in the library (zq_stl_stack.cpp) and exported from it.
namespace Tarvo::ksv3::zq_stl {
inline namespace v1 {
inline namespace X1 {
extern template class stack<bool, 4>;
extern template class stack<int, 4>;
extern template class stack<unsigned long long, 4>;
extern template class stack<void*, 4>;
extern template class stack<const void*, 4>;
} // namespace X1
} // namespace v1
} // namespace Tarvo::ksv3::zq_stl
