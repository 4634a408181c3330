#pragma once
// RXS_int_vector: an integer vector that keeps up to 10 elements inside
// itself and grows exactly (not geometrically) onto the heap. A vector built
// with no elements owns no storage at all. Indices are not checked.

class RXS_int_vector {
public:
    static constexpr int inline_capacity = 10;

    explicit RXS_int_vector(int n = 0);
    RXS_int_vector(const RXS_int_vector& other);
    ~RXS_int_vector();
    // Copies only between vectors of the same positive count; otherwise the
    // vector stays as it is.
    RXS_int_vector& operator=(const RXS_int_vector& other);

    int& operator()(int index) { return m_data[index]; }
    int operator()(int index) const { return m_data[index]; }
    int* dar() { return m_data; }
    const int* const_dar() const { return m_data; }
    int n_row() const { return m_count; }
    bool is_inline() const { return m_data == m_inline; }

    // Grows with zeros, or lowers the count keeping the storage.
    void resize(int n);
    void zero();

private:
    int m_inline[inline_capacity];
    int* m_data;
    int m_count;
};
