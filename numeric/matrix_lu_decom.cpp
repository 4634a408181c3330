#include "numeric/matrix_lu_decom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tarvo::ksv3::matrix::v1 {

namespace {

// Magnitude below which a row's largest element or a pivot counts as zero.
// Far below any scale the solvers work at, so only truly degenerate systems
// fail; pivots are never replaced by a tiny value.
constexpr double tiny = 1e-30;
// Columns updated together: four share each load of a finished column while
// staying in registers and first-level cache.
constexpr int lu_block_columns = 4;

} // namespace

matrix_lu_decom::matrix_lu_decom(const matrix& a) : m_lu(a), m_pivot(static_cast<std::size_t>(a.n_row())) {}

bool matrix_lu_decom::factorise()
{
    matrix& a = m_lu;
    const int n = a.n_row();
    if (a.n_col() != n)
        return false; // only square matrices have an LU factorisation here

    // Implicit pivoting: each row is weighed by the inverse of its largest
    // element (gathered column by column, which the maximum does not mind).
    vector scale(n);
    for (int j = 0; j < n; ++j) {
        const double* column = &a(0, j);
        for (int i = 0; i < n; ++i)
            if (std::fabs(column[i]) > scale[i])
                scale[i] = std::fabs(column[i]);
    }
    for (int i = 0; i < n; ++i) {
        if (scale[i] < tiny)
            return false;
        scale[i] = 1.0 / scale[i];
    }

    // Columns are taken in blocks: the finished columns left of a block are
    // applied to all of its columns in one sweep, then each column of the
    // block is completed, pivoted and scaled in turn. Every element still
    // receives its Crout terms in increasing k; a row exchange inside the
    // block moves whole rows, so it commutes with the updates already made.
    for (int block = 0; block < n; block += lu_block_columns) {
        const int block_end = std::min(block + lu_block_columns, n);
        apply_columns(0, block, block, block_end);
        for (int j = block; j < block_end; ++j) {
            apply_columns(block, j, j, j + 1);
            if (!pivot_column(j, scale))
                return false;
        }
    }
    m_factorised = true;
    return true;
}

void matrix_lu_decom::apply_columns(int k_begin, int k_end, int j_begin, int j_end)
{
    // a(i, j) -= a(i, k) a(k, j) for k_begin <= k < min(i, k_end), with k
    // outermost so each element takes its terms in increasing k. Four
    // columns share every load of column k.
    matrix& a = m_lu;
    const int n = a.n_row();
    int j = j_begin;
    for (; j + 4 <= j_end; j += 4) {
        double* __restrict c0 = &a(0, j);
        double* __restrict c1 = &a(0, j + 1);
        double* __restrict c2 = &a(0, j + 2);
        double* __restrict c3 = &a(0, j + 3);
        for (int k = k_begin; k < k_end; ++k) {
            const double* __restrict lower = &a(0, k);
            const double u0 = c0[k], u1 = c1[k], u2 = c2[k], u3 = c3[k];
            for (int i = k + 1; i < n; ++i) {
                const double l = lower[i];
                c0[i] -= l * u0;
                c1[i] -= l * u1;
                c2[i] -= l * u2;
                c3[i] -= l * u3;
            }
        }
    }
    for (; j < j_end; ++j) {
        double* __restrict column = &a(0, j);
        for (int k = k_begin; k < k_end; ++k) {
            const double* __restrict lower = &a(0, k);
            const double u = column[k];
            for (int i = k + 1; i < n; ++i)
                column[i] -= lower[i] * u;
        }
    }
}

bool matrix_lu_decom::pivot_column(int j, vector& scale)
{
    matrix& a = m_lu;
    const int n = a.n_row();
    double* column = &a(0, j);

    // The largest scaled candidate; ties go to the lower row, and a NaN
    // never wins.
    double best = 0.0;
    int imax = -1;
    for (int i = j; i < n; ++i) {
        const double t = scale[i] * std::fabs(column[i]);
        if (t >= best) {
            best = t;
            imax = i;
        }
    }
    if (imax < 0)
        return false; // every candidate is NaN: there is no pivot to take
    if (imax != j) {
        for (int k = 0; k < n; ++k)
            std::swap(a(imax, k), a(j, k));
        scale[imax] = scale[j];
    }
    m_pivot[static_cast<std::size_t>(j)] = imax;

    if (std::fabs(column[j]) < tiny)
        return false;
    if (j != n - 1) {
        const double inverse_pivot = 1.0 / column[j];
        for (int i = j + 1; i < n; ++i)
            column[i] *= inverse_pivot;
    }
    return true;
}

void matrix_lu_decom::solve(vector& b) const
{
    if (!m_factorised)
        return;
    const matrix& a = m_lu;
    const int n = a.n_row();
    for (int i = 0; i < n; ++i)
        b[i] = -b[i];

    // Forward substitution with the row exchanges; the sums start at the first
    // non-zero element, since everything before it is zero.
    int first = -1;
    for (int i = 0; i < n; ++i) {
        const int p = m_pivot[static_cast<std::size_t>(i)];
        double sum = b[p];
        b[p] = b[i];
        if (first >= 0) {
            for (int k = first; k < i; ++k)
                sum -= a(i, k) * b[k];
        } else if (sum != 0.0) { // a NaN starts the sums too
            first = i;
        }
        b[i] = sum;
    }

    for (int i = n - 1; i >= 0; --i) {
        double sum = b[i];
        for (int k = i + 1; k < n; ++k)
            sum -= a(i, k) * b[k];
        b[i] = sum / a(i, i);
    }
}

} // namespace Tarvo::ksv3::matrix::v1
