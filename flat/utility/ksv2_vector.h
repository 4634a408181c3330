#pragma once
// A small-buffer vector of the 2D solver: up to N elements live inside the
// object, more go to a heap array of exactly the size needed. Element-wise
// arithmetic does nothing when the sizes differ. Indices are not checked.
// The solver uses vector<int, 16>.

#include <algorithm>
#include <iterator>

namespace Tarvo::ksv2::utility::v1 {

template <class T, int N> class vector {
public:
    explicit vector(int n = 0) { resize(n); }
    vector(const T* values, int n) { set_from_array(values, n); }
    // v's elements followed by zeros up to size max(v.size(), n).
    vector(const vector& v, int n) : vector(v) { resize(std::max(v.size(), n)); }
    vector(const vector& v) { set_from_array(v.m_data, v.m_size); }
    ~vector() { release(); }

    vector& operator=(const vector& v)
    {
        if (this != &v)
            set_from_array(v.m_data, v.m_size);
        return *this;
    }

    bool operator==(const vector& v) const { return m_size == v.m_size && std::equal(begin(), end(), v.begin()); }
    bool operator!=(const vector& v) const { return !(*this == v); }

    T& operator[](int i) { return m_data[i]; }
    const T& operator[](int i) const { return m_data[i]; }
    T& operator()(int i) { return m_data[i]; }
    const T& operator()(int i) const { return m_data[i]; }

    vector operator*(T k) const
    {
        vector out(*this);
        for (T& x : out)
            x *= k;
        return out;
    }
    // Divides with truncation toward zero.
    vector operator/(T k) const
    {
        vector out(*this);
        for (T& x : out)
            x /= k;
        return out;
    }
    vector& operator*=(const vector& v)
    {
        return combine(v, [](T& a, T b) { a *= b; });
    }
    vector& operator+=(const vector& v)
    {
        return combine(v, [](T& a, T b) { a += b; });
    }
    vector& operator-=(const vector& v)
    {
        return combine(v, [](T& a, T b) { a -= b; });
    }

    // Adds v to the elements from at on, when it fits.
    void add_subvector(const vector& v, int at)
    {
        if (at + v.m_size > m_size)
            return;
        for (int i = 0; i < v.m_size; ++i)
            m_data[at + i] += v.m_data[i];
    }
    void non_zero(T k) { std::fill(begin(), end(), k); }
    void zero() { non_zero(T(0)); }

    // A negative n changes nothing; growth fills with zeros.
    void resize(int n)
    {
        if (n < 0 || n == m_size)
            return;
        if (n > m_capacity) {
            T* fresh = new T[n];
            std::copy(m_data, m_data + m_size, fresh);
            release();
            m_data = fresh;
            m_capacity = n;
        }
        if (n > m_size)
            std::fill(m_data + m_size, m_data + n, T(0));
        m_size = n;
    }
    void set_from_array(const T* values, int n)
    {
        resize(n);
        if (n > 0)
            std::copy(values, values + n, m_data);
    }

    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    const T* cbegin() const { return begin(); }
    const T* cend() const { return end(); }
    std::reverse_iterator<T*> rbegin() { return std::reverse_iterator<T*>(end()); }
    std::reverse_iterator<T*> rend() { return std::reverse_iterator<T*>(begin()); }
    std::reverse_iterator<const T*> crbegin() const { return std::reverse_iterator<const T*>(end()); }
    std::reverse_iterator<const T*> crend() const { return std::reverse_iterator<const T*>(begin()); }

    // Null while the vector is empty.
    T* dar() { return m_size ? m_data : nullptr; }
    const T* const_dar() const { return m_size ? m_data : nullptr; }
    int size() const { return m_size; }
    int n_row() const { return m_size; }
    int capacity() const { return m_capacity; }

private:
    template <class Op> vector& combine(const vector& v, Op op)
    {
        if (v.m_size == m_size)
            for (int i = 0; i < m_size; ++i)
                op(m_data[i], v.m_data[i]);
        return *this;
    }
    void release()
    {
        if (m_data != m_inline)
            delete[] m_data;
    }

    T m_inline[N];
    T* m_data = m_inline;
    int m_size = 0;
    int m_capacity = N;
};

} // namespace Tarvo::ksv2::utility::v1
