#include "numeric/sparse_col.h"

#include "numeric/matrix.h"
#include "numeric/sparse_cholesky_decom.h"

#include <algorithm>
#include <cassert>

namespace Tarvo::ksv3::matrix::v1 {

namespace {

std::size_t length(int n)
{
    return static_cast<std::size_t>(n);
}

} // namespace

sparse_col<double>::sparse_col() : m_col_start(1, 0) {}

sparse_col<double>::sparse_col(const sparse_col& other) : sparse_col()
{
    *this = other;
}

sparse_col<double>::~sparse_col() = default;

sparse_col<double>& sparse_col<double>::operator=(const sparse_col& other)
{
    if (this == &other)
        return *this;
    m_rows = other.m_rows;
    resize_columns(other.m_cols);
    resize_entries(other.m_entries);
    std::copy_n(other.m_col_start.begin(), m_cols + 1, m_col_start.begin());
    std::copy_n(other.m_row_index.begin(), m_entries, m_row_index.begin());
    std::copy_n(other.m_values.begin(), m_entries, m_values.begin());
    return *this;
}

void sparse_col<double>::resize_entries(int n)
{
    if (n == m_entries)
        return;
    m_entries = n;
    m_row_index.assign(length(n), 0);
    m_values.assign(length(n), 0.0);
}

void sparse_col<double>::resize_columns(int n)
{
    if (n == m_cols)
        return;
    m_cols = n;
    m_col_start.assign(length(n + 1), 0);
}

void sparse_col<double>::set_dimensions(int rows, int columns)
{
    // Columns beyond the old ones start, and are, empty.
    m_rows = rows;
    m_cols = columns;
    m_col_start.resize(length(columns + 1), m_entries);
    m_col_start[length(columns)] = m_entries;
}

void sparse_col<double>::load(const matrix& m)
{
    int count = 0;
    for (int j = 0; j < m.n_col(); ++j)
        for (int i = 0; i < m.n_row(); ++i)
            if (m(i, j) != 0.0)
                ++count;
    m_rows = m.n_row();
    resize_columns(m.n_col());
    resize_entries(count);
    int p = 0;
    for (int j = 0; j < m.n_col(); ++j) {
        m_col_start[length(j)] = p;
        for (int i = 0; i < m.n_row(); ++i)
            if (m(i, j) != 0.0) {
                m_row_index[length(p)] = i;
                m_values[length(p)] = m(i, j);
                ++p;
            }
    }
    m_col_start[length(m_cols)] = p;
}

void sparse_col<double>::transpose_into(sparse_col& t)
{
    assert(&t != this && "a sparse matrix cannot be transposed into itself");
    if (m_spare_row_index.size() < length(m_rows))
        m_spare_row_index.resize(length(m_rows));
    int* counts = m_spare_row_index.data();
    std::fill_n(counts, m_rows, 0);
    for (int p = 0; p < m_entries; ++p)
        ++counts[m_row_index[length(p)]];
    transpose_with_counts(t, counts);
}

void sparse_col<double>::transpose_with_counts(sparse_col& t, int* counts) const
{
    t.m_rows = m_cols;
    t.resize_columns(m_rows);
    t.resize_entries(m_entries);
    int running = 0;
    for (int i = 0; i < m_rows; ++i) {
        t.m_col_start[length(i)] = running;
        const int count = counts[i];
        counts[i] = running;
        running += count;
    }
    t.m_col_start[length(m_rows)] = running;
    for (int j = 0; j < m_cols; ++j)
        for (int p = m_col_start[length(j)]; p < m_col_start[length(j + 1)]; ++p) {
            const int i = m_row_index[length(p)];
            const int q = counts[i]++;
            t.m_row_index[length(q)] = j;
            t.m_values[length(q)] = m_values[length(p)];
        }
}

bool sparse_col<double>::sparse_minimum_norm_solve(const vector& r, vector& x, bool relative, bool* singular,
                                                   sparse_col* transpose, sparse_col* product)
{
    if (singular != nullptr)
        *singular = false;
    sparse_col local_transpose;
    sparse_col local_product;
    sparse_col& t = transpose != nullptr ? *transpose : local_transpose;
    sparse_col& p = product != nullptr ? *product : local_product;
    transpose_into(t);
    sparse_upper_product(p, *this, t);
    vector y;
    vector_negated(y, r);
    if (!sparse_cholesky_decom::sparse_cholesky_solve(p, y, relative, singular))
        return false;
    sparse_times_vector(x, t, y);
    return true;
}

void sparse_col<double>::swap_spare()
{
    m_row_index.swap(m_spare_row_index);
    m_col_start.swap(m_spare_col_start);
    m_values.swap(m_spare_values);
    std::swap(m_entries, m_spare_entries);
}

void sparse_upper_product(sparse_col<double>& r, const sparse_col<double>& a, const sparse_col<double>& b)
{
    assert(&r != &a && &r != &b && "the upper product cannot overwrite a factor");
    const int m = a.n_row();
    const int n = b.n_col();
    const int* a_start = a.col_start();
    const int* a_row = a.row_index();
    const double* a_value = a.values();
    const int* b_start = b.col_start();
    const int* b_row = b.row_index();
    const double* b_value = b.values();

    // Symbolic pass: count the rows i <= j met in each column j. Marks hold
    // j + 1, so they need no clearing between columns.
    utility::v1::vector<int, 16> mark(m);
    r.set_dimensions(m, n);
    int* r_start = r.col_start();
    int count = 0;
    for (int j = 0; j < n; ++j) {
        r_start[j] = count;
        for (int p = b_start[j]; p < b_start[j + 1]; ++p)
            for (int q = a_start[b_row[p]]; q < a_start[b_row[p] + 1] && a_row[q] <= j; ++q)
                if (mark[a_row[q]] != j + 1) {
                    mark[a_row[q]] = j + 1;
                    ++count;
                }
    }
    r_start[n] = count;
    r.resize_entries(count);

    // Numeric pass: the same walk, accumulating into a dense work column.
    // Marks now hold -(j + 1), distinct from every symbolic mark.
    vector work(m);
    int* r_row = r.row_index();
    double* r_value = r.values();
    int next = 0;
    for (int j = 0; j < n; ++j) {
        for (int p = b_start[j]; p < b_start[j + 1]; ++p) {
            const int k = b_row[p];
            const double bkj = b_value[p];
            for (int q = a_start[k]; q < a_start[k + 1] && a_row[q] <= j; ++q) {
                const int i = a_row[q];
                const double term = a_value[q] * bkj;
                if (mark[i] != -(j + 1)) {
                    mark[i] = -(j + 1);
                    r_row[next++] = i;
                    work[i] = term;
                } else {
                    work[i] += term;
                }
            }
        }
        for (int p = r_start[j]; p < next; ++p)
            r_value[p] = work[r_row[p]];
    }

    // Rows are in order of discovery: transposing there and back sorts every
    // column, reusing r's arrays.
    sparse_col<double> temporary;
    r.transpose_into(temporary);
    temporary.transpose_into(r);
}

void sparse_times_vector(vector& y, const sparse_col<double>& m, const vector& x)
{
    y.resize(m.n_row());
    y.zero();
    const int* start = m.col_start();
    const int* row = m.row_index();
    const double* value = m.values();
    for (int c = 0; c < m.n_col(); ++c)
        for (int p = start[c]; p < start[c + 1]; ++p)
            y[row[p]] += value[p] * x[c];
}

} // namespace Tarvo::ksv3::matrix::v1
