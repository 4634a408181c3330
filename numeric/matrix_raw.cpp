#include "numeric/matrix_raw.h"

#include "numeric/matrix.h"

namespace Tarvo::ksv3::matrix::v1 {

matrix_raw_column_major::matrix_raw_column_major(const matrix& m)
    : m_rows(m.n_row()), m_cols(m.n_col()), m_data(new double[m_rows * m_cols])
{
    for (int j = 0; j < m_cols; ++j)
        for (int i = 0; i < m_rows; ++i)
            get(i, j) = m(i, j);
}

matrix_raw_column_major::matrix_raw_column_major(int rows, int columns)
    : m_rows(rows), m_cols(columns), m_data(new double[rows * columns]())
{
}

matrix_raw_column_major::~matrix_raw_column_major()
{
    delete[] m_data;
}

void matrix_raw_column_major::resize(int rows, int columns)
{
    delete[] m_data;
    m_data = nullptr;
    m_rows = rows;
    m_cols = columns;
    m_data = new double[rows * columns]();
}

void matrix_raw_column_major::write_to_matrix(matrix& m) const
{
    m.resize(m_rows, m_cols);
    for (int j = 0; j < m_cols; ++j)
        for (int i = 0; i < m_rows; ++i)
            m(i, j) = get(i, j);
}

void matrix_raw_column_major::write_transpose_to_matrix(matrix& m) const
{
    m.resize(m_cols, m_rows);
    for (int j = 0; j < m_cols; ++j)
        for (int i = 0; i < m_rows; ++i)
            m(j, i) = get(i, j);
}

matrix_raw_row_major::matrix_raw_row_major(const matrix& m)
    : m_rows(m.n_row()), m_cols(m.n_col()), m_data(new double[m_rows * m_cols])
{
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_cols; ++j)
            get(i, j) = m(i, j);
}

matrix_raw_row_major::~matrix_raw_row_major()
{
    delete[] m_data;
}

void matrix_raw_row_major::write_to_matrix(matrix& m) const
{
    m.resize(m_rows, m_cols);
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_cols; ++j)
            m(i, j) = get(i, j);
}

} // namespace Tarvo::ksv3::matrix::v1
