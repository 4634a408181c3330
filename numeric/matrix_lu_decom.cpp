#include "numeric/matrix_lu_decom.h"

#include <cmath>
#include <utility>

namespace Tarvo::ksv3::matrix::v1 {

namespace {

// Magnitude below which a row's largest element or a pivot counts as zero.
// Far below any scale the solvers work at, so only truly degenerate systems
// fail; pivots are never replaced by a tiny value.
constexpr double tiny = 1e-30;

} // namespace

matrix_lu_decom::matrix_lu_decom(const matrix& a) : m_lu(a), m_pivot(static_cast<std::size_t>(a.n_row())) {}

bool matrix_lu_decom::factorise()
{
    matrix& a = m_lu;
    const int n = a.n_row();

    // Implicit pivoting: each row is weighed by the inverse of its largest element.
    vector scale(n);
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        for (int j = 0; j < n; ++j)
            if (std::fabs(a(i, j)) > big)
                big = std::fabs(a(i, j));
        if (big < tiny)
            return false;
        scale[i] = 1.0 / big;
    }

    for (int j = 0; j < n; ++j) {
        double* column = &a(0, j);
        // Left-looking update of column j: a(i, j) -= a(i, k) a(k, j) over
        // k < min(i, j). Looping k outside keeps each element's terms in
        // increasing k, as the row-by-row Crout sums take them.
        for (int k = 0; k < j; ++k) {
            const double akj = column[k];
            const double* lower = &a(0, k);
            for (int i = k + 1; i < n; ++i)
                column[i] -= lower[i] * akj;
        }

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
    }
    m_factorised = true;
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
