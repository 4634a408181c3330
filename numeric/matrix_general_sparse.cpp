#include "numeric/matrix_general_sparse.h"

namespace Tarvo::ksv3::matrix::v1 {

matrix_general_sparse::matrix_general_sparse(int rows, int columns)
    : m_rows(rows), m_cols(columns), m_rows_head(new sparse_element*[static_cast<std::size_t>(rows)]()),
      m_heap(new sparse_element_heap)
{
}

matrix_general_sparse::~matrix_general_sparse() = default;

void matrix_general_sparse::add(int row, int column, double value)
{
    if (value == 0.0)
        return;
    get_element(row, column)->value += value;
}

void matrix_general_sparse::zero()
{
    for (int row = 0; row < m_rows; ++row)
        for (sparse_element* e = m_rows_head[row]; e != nullptr; e = e->next)
            e->value = 0.0;
}

sparse_element* matrix_general_sparse::get_element(int row, int column)
{
    sparse_element** link = &m_rows_head[row];
    while (*link != nullptr && (*link)->column < column)
        link = &(*link)->next;
    if (*link == nullptr || (*link)->column != column)
        *link = m_heap->next(0.0, column, *link);
    return *link;
}

} // namespace Tarvo::ksv3::matrix::v1
