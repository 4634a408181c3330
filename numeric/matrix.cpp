#include "numeric/matrix.h"

#include "numeric/matrix_lu_decom.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Tarvo::ksv3::matrix::v1 {

namespace {

// Ten machine epsilons: below this an element counts as zero.
constexpr double zero_tolerance = 2.220446049250313e-15;
// Largest accepted deviation of this * inverse from the identity: the square
// root of ten machine epsilons, half the digits of a well-conditioned result.
constexpr double inverse_check_tolerance = 4.712160915387242e-8;

} // namespace

matrix::matrix(int rows, int columns) : m_rows(rows), m_cols(columns)
{
    allocate();
    zero();
}

matrix::matrix(const matrix& other) : m_rows(other.m_rows), m_cols(other.m_cols)
{
    allocate();
    std::copy_n(other.m_data, m_rows * m_cols, m_data);
}

matrix::~matrix()
{
    release();
}

matrix& matrix::operator=(const matrix& other)
{
    if (this != &other && m_rows == other.m_rows && m_cols == other.m_cols)
        std::copy_n(other.m_data, m_rows * m_cols, m_data);
    return *this;
}

void matrix::resize(int rows, int columns)
{
    if (rows == m_rows && columns == m_cols)
        return;
    release();
    m_rows = rows;
    m_cols = columns;
    allocate();
}

void matrix::zero()
{
    std::fill_n(m_data, m_rows * m_cols, 0.0);
}

void matrix::set_identity()
{
    zero();
    const int n = std::min(m_rows, m_cols);
    for (int i = 0; i < n; ++i)
        (*this)(i, i) = 1.0;
}

matrix matrix::transpose() const
{
    matrix t(m_cols, m_rows);
    for (int j = 0; j < m_cols; ++j)
        for (int i = 0; i < m_rows; ++i)
            t(j, i) = (*this)(i, j);
    return t;
}

matrix& matrix::operator+=(const matrix& other)
{
    if (m_rows == other.m_rows && m_cols == other.m_cols)
        for (int k = 0; k < m_rows * m_cols; ++k)
            m_data[k] += other.m_data[k];
    return *this;
}

matrix& matrix::operator-=(const matrix& other)
{
    if (m_rows == other.m_rows && m_cols == other.m_cols)
        for (int k = 0; k < m_rows * m_cols; ++k)
            m_data[k] -= other.m_data[k];
    return *this;
}

matrix& matrix::operator*=(double s)
{
    for (int k = 0; k < m_rows * m_cols; ++k)
        m_data[k] *= s;
    return *this;
}

matrix& matrix::operator/=(double s)
{
    for (int k = 0; k < m_rows * m_cols; ++k)
        m_data[k] /= s;
    return *this;
}

template <class Op> void matrix::combine_block(const matrix& b, int row, int column, Op op)
{
    if (row < 0 || column < 0 || row + b.m_rows > m_rows || column + b.m_cols > m_cols)
        return;
    for (int j = 0; j < b.m_cols; ++j)
        for (int i = 0; i < b.m_rows; ++i)
            (*this)(row + i, column + j) = op((*this)(row + i, column + j), b(i, j));
}

void matrix::add_submatrix(const matrix& b, int row, int column)
{
    combine_block(b, row, column, [](double a, double x) { return a + x; });
}

void matrix::sub_submatrix(const matrix& b, int row, int column)
{
    combine_block(b, row, column, [](double a, double x) { return a - x; });
}

void matrix::copy_submatrix(const matrix& b)
{
    if (b.m_rows < m_rows || b.m_cols < m_cols)
        zero();
    const int rows = std::min(m_rows, b.m_rows);
    const int cols = std::min(m_cols, b.m_cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            (*this)(i, j) = b(i, j);
}

bool matrix::a_zero_row(int i) const
{
    for (int j = 0; j < m_cols; ++j)
        if (std::fabs((*this)(i, j)) > zero_tolerance)
            return false;
    return true;
}

double matrix::max_absolute_value() const
{
    double largest = 0.0;
    for (int k = 0; k < m_rows * m_cols; ++k)
        largest = std::max(largest, std::fabs(m_data[k]));
    return largest;
}

matrix& matrix::premultiply_by(const vector& d)
{
    if (d.size() == m_rows)
        for (int j = 0; j < m_cols; ++j)
            for (int i = 0; i < m_rows; ++i)
                (*this)(i, j) *= d[i];
    return *this;
}

bool matrix::inverse(matrix& result, bool check) const
{
    const int n = m_rows;
    if (m_cols != n || result.m_rows != n || result.m_cols != n)
        return false; // only a square matrix, into a result of its shape
    matrix_lu_decom lu(*this);
    if (!lu.factorise())
        return false;
    vector column(n);
    for (int j = 0; j < n; ++j) {
        // The LU solve answers A x = -b, so -e_j yields column j of the inverse.
        column.zero();
        column[j] = -1.0;
        lu.solve(column);
        for (int i = 0; i < n; ++i)
            result(i, j) = column[i];
    }
    if (!check)
        return true;
    const matrix product = *this * result;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            if (std::fabs(product(i, j) - (i == j ? 1.0 : 0.0)) > inverse_check_tolerance)
                return false;
    return true;
}

void matrix::allocate()
{
    const int count = m_rows * m_cols;
    m_data = count <= wrk_size ? m_work : new double[count];
}

void matrix::release()
{
    if (m_data != m_work)
        delete[] m_data;
    m_data = nullptr;
}

matrix operator*(const matrix& a, const matrix& b)
{
    assert(a.n_col() == b.n_row() && "matrix product of mismatched shapes");
    matrix c(a.n_row(), b.n_col());
    if (a.n_col() != b.n_row())
        return c; // mismatched shapes give the zero matrix of the product's shape
    // Column by column: every c(i, j) still receives its terms in increasing k.
    for (int j = 0; j < b.n_col(); ++j)
        for (int k = 0; k < a.n_col(); ++k) {
            const double bkj = b(k, j);
            for (int i = 0; i < a.n_row(); ++i)
                c(i, j) += a(i, k) * bkj;
        }
    return c;
}

matrix operator*(const matrix& a, double s)
{
    matrix c(a);
    c *= s;
    return c;
}

matrix operator+(const matrix& a, const matrix& b)
{
    matrix c(a);
    c += b;
    return c;
}

matrix operator-(const matrix& a, const matrix& b)
{
    matrix c(a);
    c -= b;
    return c;
}

void mat_mul_m_v(const matrix& m, const vector& x, vector& y)
{
    y.zero();
    for (int i = 0; i < m.n_col(); ++i)
        for (int j = 0; j < m.n_row(); ++j)
            y[j] += x[i] * m(j, i);
}

void mat_mul_mt_v(const matrix& m, const vector& x, vector& y)
{
    for (int i = 0; i < m.n_col(); ++i) {
        double sum = 0.0;
        for (int j = 0; j < m.n_row(); ++j)
            sum += m(j, i) * x[j];
        y[i] = sum;
    }
}

} // namespace Tarvo::ksv3::matrix::v1
