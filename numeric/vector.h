#pragma once
// The numeric library's working vector: the first N elements live inside the
// object, so the short vectors of a constraint solve (a few unknowns, a
// pattern's index tuple) never touch the heap. Longer vectors own one heap
// block of exactly the size asked for, kept when the vector shrinks.

#include <cassert>
#include <iterator>

namespace Tarvo::ksv3::utility::v1 {

template <class T, int N> class vector {
public:
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<T*>;
    using const_reverse_iterator = std::reverse_iterator<const T*>;

    // Empty and inline.
    vector() = default;
    // n zero elements; a negative count gives an empty vector.
    explicit vector(int n) { resize(n); }
    // n elements copied from values; a negative count gives an empty vector.
    vector(const T* values, int n) { set_from_array(values, n); }
    // The same size and elements, on the heap only when the size exceeds N.
    vector(const vector& other) : vector(other.m_data, other.m_size) {}
    // v's elements followed by zeros up to n elements (never fewer than v's).
    vector(const vector& v, int n);
    ~vector() { release(); }

    // Self-assignment does nothing; otherwise resize to the source, then copy.
    vector& operator=(const vector& other);

    // Sets the size to n (n < 0 does nothing). Shrinking keeps capacity and
    // contents; growing past the capacity moves to a heap block of exactly n;
    // the elements gained are zero.
    void resize(int n);
    // Resizes to n, then copies n elements from values.
    void set_from_array(const T* values, int n);
    // Every element becomes zero.
    void zero() { non_zero(T{}); }
    // Every element becomes value.
    void non_zero(T value);

    // The number of elements.
    int size() const { return m_size; }
    // The number of elements, read as a column's rows.
    int n_row() const { return m_size; }
    // N while the elements are inline, else the heap block's length.
    int capacity() const { return m_capacity; }

    // Unchecked element access.
    T& operator[](int i) { return m_data[i]; }
    const T& operator[](int i) const { return m_data[i]; }
    T& operator()(int i) { return m_data[i]; }
    const T& operator()(int i) const { return m_data[i]; }

    // Equal when the same object, or the same size and elements.
    bool operator==(const vector& other) const;
    bool operator!=(const vector& other) const { return !(*this == other); }

    // A copy with every element multiplied by factor.
    vector operator*(int factor) const;
    // A copy with every element divided by divisor (integers truncate toward
    // zero); divisor must not be 0.
    vector operator/(int divisor) const;

    // Element-wise product, sum or difference; a size mismatch changes nothing.
    vector& operator*=(const vector& other);
    vector& operator+=(const vector& other);
    vector& operator-=(const vector& other);
    // Adds v into the elements k, k + 1, ...; nothing when v does not fit.
    void add_subvector(const vector& v, int k);

    iterator begin() { return m_data; }
    const_iterator begin() const { return m_data; }
    const_iterator cbegin() const { return m_data; }
    iterator end() { return m_data + m_size; }
    const_iterator end() const { return m_data + m_size; }
    const_iterator cend() const { return m_data + m_size; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator crbegin() const { return const_reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    const_reverse_iterator crend() const { return const_reverse_iterator(begin()); }

    // The data pointer, or null for an empty vector.
    T* dar() { return m_size > 0 ? m_data : nullptr; }
    const T* const_dar() const { return m_size > 0 ? m_data : nullptr; }

private:
    // Moves the elements to a heap block of exactly n (n > capacity).
    void grow(int n);
    // Frees the heap block, if any.
    void release();

    T m_inline[N]{};
    T* m_data = m_inline;
    int m_size = 0;
    int m_capacity = N;
};

template <class T, int N> vector<T, N>::vector(const vector& v, int n)
{
    resize(n > v.m_size ? n : v.m_size);
    for (int i = 0; i < v.m_size; ++i)
        m_data[i] = v.m_data[i];
}

template <class T, int N> vector<T, N>& vector<T, N>::operator=(const vector& other)
{
    if (this != &other)
        set_from_array(other.m_data, other.m_size);
    return *this;
}

template <class T, int N> void vector<T, N>::resize(int n)
{
    if (n < 0 || n == m_size)
        return;
    if (n > m_capacity)
        grow(n);
    for (int i = m_size; i < n; ++i)
        m_data[i] = T{};
    m_size = n;
}

template <class T, int N> void vector<T, N>::set_from_array(const T* values, int n)
{
    resize(n);
    for (int i = 0; i < n; ++i)
        m_data[i] = values[i];
}

template <class T, int N> void vector<T, N>::non_zero(T value)
{
    for (int i = 0; i < m_size; ++i)
        m_data[i] = value;
}

template <class T, int N> bool vector<T, N>::operator==(const vector& other) const
{
    if (this == &other)
        return true;
    if (m_size != other.m_size)
        return false;
    for (int i = 0; i < m_size; ++i)
        if (!(m_data[i] == other.m_data[i]))
            return false;
    return true;
}

template <class T, int N> vector<T, N> vector<T, N>::operator*(int factor) const
{
    vector result(*this);
    for (T& x : result)
        x = x * factor;
    return result;
}

template <class T, int N> vector<T, N> vector<T, N>::operator/(int divisor) const
{
    assert(divisor != 0 && "vector divided by zero");
    vector result(*this);
    for (T& x : result)
        x = x / divisor;
    return result;
}

template <class T, int N> vector<T, N>& vector<T, N>::operator*=(const vector& other)
{
    if (m_size == other.m_size)
        for (int i = 0; i < m_size; ++i)
            m_data[i] = m_data[i] * other.m_data[i];
    return *this;
}

template <class T, int N> vector<T, N>& vector<T, N>::operator+=(const vector& other)
{
    if (m_size == other.m_size)
        for (int i = 0; i < m_size; ++i)
            m_data[i] = m_data[i] + other.m_data[i];
    return *this;
}

template <class T, int N> vector<T, N>& vector<T, N>::operator-=(const vector& other)
{
    if (m_size == other.m_size)
        for (int i = 0; i < m_size; ++i)
            m_data[i] = m_data[i] - other.m_data[i];
    return *this;
}

template <class T, int N> void vector<T, N>::add_subvector(const vector& v, int k)
{
    if (k < 0 || k + v.m_size > m_size)
        return;
    for (int i = 0; i < v.m_size; ++i)
        m_data[k + i] = m_data[k + i] + v.m_data[i];
}

template <class T, int N> void vector<T, N>::grow(int n)
{
    assert(n > m_capacity && "vector grows only past its capacity");
    T* block = new T[n];
    for (int i = 0; i < m_size; ++i)
        block[i] = m_data[i];
    release();
    m_data = block;
    m_capacity = n;
}

template <class T, int N> void vector<T, N>::release()
{
    if (m_data != m_inline)
        delete[] m_data;
    m_data = m_inline;
    m_capacity = N;
}

// The two instances of the library are compiled once, in vector.cpp.
extern template class vector<int, 16>;
extern template class vector<double, 16>;

} // namespace Tarvo::ksv3::utility::v1

namespace Tarvo::ksv3::matrix::v1 {

// The working vector of doubles of the linear algebra.
using vector = utility::v1::vector<double, 16>;

} // namespace Tarvo::ksv3::matrix::v1
