#include "solid/foundation/general_linear_solve.h"

#include "numeric/sparse_col.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/linear_system.h"
#include "solid/foundation/numeric_constants.h"
#include "solid/foundation/singular_value_decomposition.h"
#include "solid/foundation/sort_descending.h"

#include <algorithm>
#include <cstddef>
#include <vector>

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::sparse_col;
using Tarvo::ksv3::matrix::v1::vector;

namespace {

// From this many entries on, a non-square system is worth the sparse
// factorisation instead of a dense A A^T.
constexpr long sparse_threshold = 10000;
// Gap between neighbouring singular values (relative to the largest entry)
// above which the smaller one is dropped; systems of fewer than 5 rows need a
// wider gap, having few values to judge by.
constexpr double degenerate_gap = 500.0;
constexpr double short_system_gap_factor = 100.0;
constexpr int short_system_rows = 5;
// Values within 1% below the boundary count with it.
constexpr double keep_margin = 0.99;

bool solve_dense(int m, int n, const matrix& a, const vector& b, vector& x)
{
    std::vector<double> rows(static_cast<std::size_t>(m) * static_cast<std::size_t>(n));
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            rows[static_cast<std::size_t>(i) * n + j] = a(i, j);
    return KSV3_solve_general_linear(m, n, rows.data(), b.const_dar(), x.dar());
}

// The sparse way needs every stored entry inside the leading m x n block.
bool fits_leading_block(const sparse_col<double>& s, int m, int n)
{
    if (s.n_row() < m || s.n_col() < n)
        return false;
    if (s.col_start()[s.n_col()] != s.col_start()[n])
        return false; // an entry in a column at or after n
    for (int e = 0; e < s.col_start()[n]; ++e)
        if (s.row_index()[e] >= m)
            return false;
    return true;
}

} // namespace

bool KSV3_solve_general_linear(int m, int n, const double* a, const double* b, double* x)
{
    if (m == n) {
        KSV3_LINEAR_SYSTEM_nxn system(n);
        system.set_up(a, b, x);
        return system.solve();
    }
    // Minimum norm: x = A^T y with (A A^T) y = -b.
    const auto row = [&](int i) { return a + static_cast<std::size_t>(i) * n; };
    std::vector<double> g(static_cast<std::size_t>(m) * static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        for (int j = i; j < m; ++j) {
            double dot = 0.0;
            for (int k = 0; k < n; ++k)
                dot += row(i)[k] * row(j)[k];
            g[static_cast<std::size_t>(i) * m + j] = g[static_cast<std::size_t>(j) * m + i] = dot;
        }
    }
    std::vector<double> y(m);
    KSV3_LINEAR_SYSTEM_nxn system(m);
    system.set_up(g.data(), b, y.data());
    if (!system.solve())
        return false;
    for (int k = 0; k < n; ++k) {
        double sum = 0.0;
        for (int i = 0; i < m; ++i)
            sum += row(i)[k] * y[i];
        x[k] = sum;
    }
    return true;
}

bool KSV3_solve_general_linear(int m, int n, const matrix& a, const vector& b, vector& x)
{
    if (m == n || static_cast<long>(m) * n < sparse_threshold)
        return solve_dense(m, n, a, b, x);
    sparse_col<double> s;
    s.load(a);
    if (!fits_leading_block(s, m, n))
        return solve_dense(m, n, a, b, x);
    s.set_dimensions(m, n);
    const vector r(b.const_dar(), m);
    bool singular = false;
    if (s.sparse_minimum_norm_solve(r, x, true, &singular))
        return true;
    // A pivot that is not positive is rounding in A A^T; the dense
    // factorisation with pivoting may still succeed.
    return singular ? false : solve_dense(m, n, a, b, x);
}

bool KSV3_degenerate_linear_solve(const KSV3_ksv_globals& globals, const matrix& a, const vector& b, vector& x)
{
    const int m = a.n_row(), n = a.n_col(), big_n = std::max(m, n);
    matrix u(m, big_n);
    u.copy_submatrix(a);
    const double largest = a.max_absolute_value();
    if (x.size() < big_n || largest < KSV3_negligible)
        return false;
    matrix v(big_n, big_n);
    vector w(big_n);
    if (!KSV3_singular_value_decomposition(u, w, v, true, true))
        return false;
    vector s(w);
    KSV3_sort_descending(s.begin(), s.end());
    const double resnor = globals.resnor();
    if (s[0] < resnor)
        return false;
    const double gap = degenerate_gap * largest * (m < short_system_rows ? short_system_gap_factor : 1.0);
    int r = big_n - 1;
    for (int i = big_n - 1; i >= 0; --i) {
        const double next = i == big_n - 1 ? 0.0 : s[i + 1];
        if (next < resnor || next == 0.0 || (s[i] / next > gap && next < 1.0))
            r = i;
        if (next > 1.0)
            break;
    }
    const double keep = keep_margin * s[r];
    for (double& value : w)
        if (value < keep)
            value = 0.0;
    KSV3_svd_back_substitute(u, w, v, b, x);
    return true;
}
