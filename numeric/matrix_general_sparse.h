#pragma once
// A sparse matrix built entry by entry: each row is a list of elements sorted
// by column, drawn from a pool owned by the matrix. Elements are only ever
// added; they are freed together with the matrix.

#include "numeric/sparse_element_heap.h"

#include <memory>

namespace Tarvo::ksv3::matrix::v1 {

class matrix_general_sparse {
public:
    // Walks one row in increasing column order.
    class const_iterator {
    public:
        explicit const_iterator(const sparse_element* element = nullptr) : m_element(element) {}
        const sparse_element& operator*() const { return *m_element; }
        const sparse_element* operator->() const { return m_element; }
        const_iterator& operator++()
        {
            m_element = m_element->next;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_element == other.m_element; }
        bool operator!=(const const_iterator& other) const { return m_element != other.m_element; }

    private:
        const sparse_element* m_element;
    };

    // rows x columns, every row empty.
    matrix_general_sparse(int rows, int columns);
    matrix_general_sparse(const matrix_general_sparse&) = delete;
    matrix_general_sparse& operator=(const matrix_general_sparse&) = delete;
    ~matrix_general_sparse();

    // Adds value at (row, column); a value equal to 0.0 creates no element.
    void add(int row, int column, double value);
    // Sets every stored value to 0.0, keeping the elements.
    void zero();
    // The first element of a row, null when the row is empty.
    const sparse_element* get_element(int row) const { return m_rows_head[row]; }

    const_iterator begin(int row) const { return const_iterator(m_rows_head[row]); }
    const_iterator end(int /*row*/) const { return const_iterator(); }
    int n_row() const { return m_rows; }
    int n_col() const { return m_cols; }

private:
    // The row's element of that column, inserted with 0.0 at its sorted place
    // when missing.
    sparse_element* get_element(int row, int column);

    int m_rows;
    int m_cols;
    std::unique_ptr<sparse_element*[]> m_rows_head;
    std::unique_ptr<sparse_element_heap> m_heap;
};

} // namespace Tarvo::ksv3::matrix::v1
