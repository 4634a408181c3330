#include "numeric/sparse_cholesky_factor.h"

#include <cmath>
#include <vector>

namespace Tarvo::ksv3::matrix::v1 {

namespace {

// Relative mode: ten machine epsilons, scaled by the column's largest entry
// and by the size of the row already eliminated.
constexpr double relative_tolerance = 2.220446049250313e-15;
// Absolute mode: the square of 1e4 machine epsilons, for data near unit scale.
constexpr double absolute_tolerance = 4.93038065763132e-24;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

sparse_cholesky_factor::sparse_cholesky_factor(const sparse_col<double>& a, bool relative)
    : m_tolerance(relative ? relative_tolerance : absolute_tolerance), m_relative(relative), m_matrix(&a), m_tree(a)
{
    factorise();
}

sparse_cholesky_factor::~sparse_cholesky_factor() = default;

bool sparse_cholesky_factor::column_maxima(vector& colmax) const
{
    const sparse_col<double>& a = *m_matrix;
    for (int k = 0; k < a.n_col(); ++k) {
        double largest = 0.0;
        for (int p = a.col_start()[k]; p < a.col_start()[k + 1] && a.row_index()[p] <= k; ++p)
            largest = std::fmax(largest, std::fabs(a.values()[p]));
        if (m_tolerance > largest)
            return false;
        colmax[k] = largest;
    }
    return true;
}

void sparse_cholesky_factor::factorise()
{
    const sparse_col<double>& a = *m_matrix;
    const int n = a.n_col();
    const int* a_start = a.col_start();
    const int* a_row = a.row_index();
    const double* a_value = a.values();

    vector colmax(m_relative ? n : 0);
    if (m_relative && !column_maxima(colmax)) {
        m_singular = true;
        return;
    }

    // L's pattern is known: size its arrays once from the column counts.
    set_dimensions(n, n);
    int* l_start = col_start();
    int total = 0;
    for (int j = 0; j < n; ++j) {
        l_start[j] = total;
        total += m_tree.column_count(j);
    }
    l_start[n] = total;
    resize_entries(total);
    l_start = col_start();
    int* l_row = row_index();
    double* l_value = values();

    using index_vector = sparse_elim_tree::index_vector;
    index_vector next_slot(l_start, n);
    vector x(n);
    std::vector<bool> marked(at(n), false);
    // Two stacks of at most n nodes: the path climbed from one entry, and the
    // pattern of the row, each node above its ancestors.
    index_vector path(n);
    index_vector pattern(n);
    int path_top = 0;
    int pattern_top = 0;

    for (int k = 0; k < n; ++k) {
        // Row k of L: the nodes reached from each A(i, k) up the tree; and
        // x = column k of A.
        for (int p = a_start[k]; p < a_start[k + 1] && a_row[p] <= k; ++p) {
            for (int i = a_row[p]; i != -1 && i < k && !marked[at(i)]; i = m_tree.parent(i)) {
                path[path_top++] = i;
                marked[at(i)] = true;
            }
            while (path_top > 0)
                pattern[pattern_top++] = path[--path_top];
            x[a_row[p]] = a_value[p];
        }

        double d = x[k];
        x[k] = 0.0;
        double total_inverse_squares = 0.0;
        while (pattern_top > 0) {
            const int j = pattern[--pattern_top];
            marked[at(j)] = false;
            const double ljj = l_value[l_start[j]];
            const double lkj = x[j] / ljj;
            x[j] = 0.0;
            if (m_relative)
                total_inverse_squares += 1.0 / (ljj * ljj);
            for (int p = l_start[j] + 1; p < next_slot[j]; ++p)
                x[l_row[p]] -= l_value[p] * lkj;
            const int slot = next_slot[j]++;
            l_row[slot] = k;
            l_value[slot] = lkj;
            d -= lkj * lkj;
        }

        // The threshold grows with the eliminated part of the row, whose
        // rounding the pivot inherits, and with the column's scale.
        double threshold = m_tolerance;
        if (m_relative && total_inverse_squares > 1.0)
            threshold *= std::sqrt(total_inverse_squares);
        if (m_relative)
            threshold *= colmax[k];
        if (threshold > std::fabs(d)) {
            m_singular = true;
            return;
        }
        if (d < 0.0) {
            m_not_positive = true;
            return;
        }
        const int slot = next_slot[k]++;
        l_row[slot] = k;
        l_value[slot] = std::sqrt(d);
    }
}

void sparse_cholesky_factor::solve(vector& b) const
{
    const int n = n_col();
    const int* start = col_start();
    const int* row = row_index();
    const double* value = values();
    for (int i = 0; i < n; ++i) {
        b[i] = b[i] / value[start[i]];
        for (int p = start[i] + 1; p < start[i + 1]; ++p)
            b[row[p]] = b[row[p]] - value[p] * b[i];
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int p = start[i] + 1; p < start[i + 1]; ++p)
            b[i] = b[i] - b[row[p]] * value[p];
        b[i] = b[i] / value[start[i]];
    }
}

} // namespace Tarvo::ksv3::matrix::v1
