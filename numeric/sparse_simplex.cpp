#include "numeric/sparse_simplex.h"

#include "numeric/matrix.h"
#include "numeric/pivot_info.h"
#include "numeric/quicksort.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace Tarvo::ksv3::matrix::v1 {

namespace {

// Ten machine epsilons: an objective value, a pivot element relative to its
// column or an artificial's entry relative to its row below this is noise.
constexpr double negligible = 2.220446049250313e-15;
// A reduced cost relative to row 0 above minus a hundred times that is too
// small to trust as a direction of descent; it is zeroed and never enters.
constexpr double negligible_reduced_cost = -2.220446049250313e-13;
// Relative size below which a pivot's result is dropped as cancellation.
constexpr double cancellation = 1e-32;
// Beaten by every real candidate in the plain pivot choice.
constexpr double lowest = -1.7976931348623157e308;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The Euclidean norm, scaled by the largest magnitude so squares cannot
// overflow.
double scaled_norm(const double* values, int n)
{
    double largest = 0.0;
    for (int i = 0; i < n; ++i)
        largest = std::fmax(largest, std::fabs(values[i]));
    if (largest == 0.0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double scaled = values[i] / largest;
        sum += scaled * scaled;
    }
    return largest * std::sqrt(sum);
}

// target row -= factor x source row, over every column of a dense tableau.
void subtract_row(matrix& tableau, int target, int source, double factor)
{
    for (int j = 0; j < tableau.n_col(); ++j)
        tableau(target, j) -= factor * tableau(source, j);
}

// An entry of a rebuilt row is kept unless it vanished, exactly or relative
// to the magnitudes it came from.
bool kept(double value, double magnitude)
{
    return value != 0.0 && !(std::fabs(value) < (magnitude + 1.0) * cancellation);
}

} // namespace

sparse_simplex::sparse_simplex(const matrix& a, const vector& b, const vector& c1, const vector& c2, void* owner,
                               acceptance_callback accept, vector& x, abort_callback abort, int iteration_limit,
                               bool lookahead)
    : m_a(&a), m_b(&b), m_c1(&c1), m_c2(&c2), m_iteration_limit(iteration_limit), m_lookahead(lookahead), m_x(&x),
      m_owner(owner), m_accept(accept), m_abort(abort)
{
}

sparse_simplex::~sparse_simplex() = default;

int sparse_simplex::n_unknowns() const
{
    return m_a->n_col();
}

int sparse_simplex::n_equations() const
{
    return m_a->n_row();
}

int sparse_simplex::solve()
{
    bool accepted_early = false;
    m_phase = 1;
    build_phase_1();
    if (!run_phase(&accepted_early))
        return 2;
    if (!artificial_check(0))
        return 2;
    m_phase = 2;
    build_phase_2();
    if (!run_phase(&accepted_early))
        return 3;
    m_phase = 3;
    build_phase_3();
    run_phase(&accepted_early); // failing to improve c2 x still leaves a solution

    const int n = n_unknowns();
    m_x->resize(n);
    for (int j = 0; j < n; ++j) {
        const int row = m_basic_row[j + 1];
        (*m_x)[j] = row >= 0 ? rhs(row) : 0.0;
    }
    return accepted_early ? 0 : 1;
}

// Row i + 1 is equation i, signed so its right-hand side is not negative,
// with its own artificial column N + 1 + i basic; row 0 holds the reduced
// costs of the sum of the artificials.
void sparse_simplex::build_phase_1()
{
    const int m = n_equations();
    const int n = n_unknowns();
    const int rows = m + 1;
    const int columns = n + m + 2;
    matrix tableau(rows, columns);
    for (int i = 0; i < m; ++i) {
        const double sign = (*m_b)[i] < 0.0 ? -1.0 : 1.0;
        for (int j = 0; j < n; ++j)
            tableau(i + 1, j + 1) = sign * (*m_a)(i, j);
        tableau(i + 1, n + 1 + i) = 1.0;
        tableau(i + 1, columns - 1) = sign * (*m_b)[i];
    }
    tableau(0, 0) = 1.0;
    for (int i = 0; i < m; ++i)
        tableau(0, n + 1 + i) = 1.0;
    for (int i = 1; i < rows; ++i)
        subtract_row(tableau, 0, i, 1.0);

    m_basic_column.resize(rows);
    m_basic_row.resize(columns);
    m_basic_row.non_zero(-1);
    m_basic_column[0] = 0;
    m_basic_row[0] = 0;
    for (int i = 0; i < m; ++i) {
        m_basic_column[i + 1] = n + 1 + i;
        m_basic_row[n + 1 + i] = i + 1;
    }
    store(tableau);
}

// Drops the artificial columns and prices the first cost vector.
void sparse_simplex::build_phase_2()
{
    const int n = n_unknowns();
    const int rows = tableau_rows();
    const int columns = n + 2;
    matrix tableau(rows, columns);
    copy_constraint_rows(tableau, n + 1);
    for (int r = 1; r < rows; ++r)
        if (m_basic_column[r] > n)
            m_basic_column[r] = -1;
    m_basic_row.resize(columns);

    tableau(0, 0) = 1.0;
    for (int j = 0; j < n; ++j)
        tableau(0, j + 1) = (*m_c1)[j];
    eliminate_basic_costs(tableau);
    for (int r = 1; r < rows; ++r)
        if (m_basic_column[r] < 0)
            for (int j = 0; j < columns; ++j)
                tableau(r, j) = 0.0;
    store(tableau);
}

// Adds one row per column with a first-objective cost, holding it at its
// value, and prices the second cost vector.
void sparse_simplex::build_phase_3()
{
    const int rows = tableau_rows();
    const int columns = tableau_columns();
    std::vector<int> fixed;
    for (int k = 1; k < columns - 1; ++k)
        if ((*m_c1)[k - 1] != 0.0)
            fixed.push_back(k);
    const int all_rows = rows + static_cast<int>(fixed.size());
    matrix tableau(all_rows, columns);
    copy_constraint_rows(tableau, columns - 1);
    m_basic_column.resize(all_rows);

    int new_row = rows;
    for (const int k : fixed) {
        tableau(new_row, k) = 1.0;
        const int old_row = m_basic_row[k];
        if (old_row >= 0)
            fix_basic_column(tableau, k, new_row, old_row);
        m_basic_column[new_row] = k;
        m_basic_row[k] = new_row;
        ++new_row;
    }

    tableau(0, 0) = 1.0;
    for (int j = 1; j < columns - 1; ++j)
        tableau(0, j) = (*m_c2)[j - 1];
    tableau(0, columns - 1) = 0.0;
    for (const int k : fixed) {
        const int own = m_basic_row[k];
        for (int l = 0; l < all_rows; ++l)
            if (l != own && tableau(l, k) != 0.0)
                subtract_row(tableau, l, own, tableau(l, k));
    }
    eliminate_basic_costs(tableau);
    store(tableau);
}

// Column k, basic in old_row, moves to new_row with its value; old_row gets
// the non-basic column of largest magnitude (the last among equals) as its
// basic column, or none when it has no non-zero entry left.
void sparse_simplex::fix_basic_column(matrix& tableau, int k, int new_row, int old_row)
{
    const int last = tableau.n_col() - 1;
    tableau(new_row, last) = tableau(old_row, last);
    tableau(old_row, last) = 0.0;
    tableau(old_row, k) = 0.0;
    int entering = -1;
    double largest = 0.0;
    for (int f = 1; f < last; ++f) {
        const double magnitude = std::fabs(tableau(old_row, f));
        if (f != k && m_basic_row[f] < 0 && magnitude != 0.0 && magnitude >= largest) {
            largest = magnitude;
            entering = f;
        }
    }
    if (entering < 0) {
        m_basic_column[old_row] = -1;
        return;
    }
    const double divisor = tableau(old_row, entering);
    for (int j = 0; j <= last; ++j)
        tableau(old_row, j) /= divisor;
    for (int l = 0; l < new_row; ++l)
        if (l != old_row && tableau(l, entering) != 0.0)
            subtract_row(tableau, l, old_row, tableau(l, entering));
    m_basic_column[old_row] = entering;
    m_basic_row[entering] = old_row;
}

// Copies the entries of the constraint rows below column columns_kept from
// the current tableau into a new dense one; the right-hand side goes to the
// new tableau's last column.
void sparse_simplex::copy_constraint_rows(matrix& tableau, int columns_kept) const
{
    const int rhs_column = tableau_columns() - 1;
    const int new_rhs_column = tableau.n_col() - 1;
    const int* start = m_by_rows.col_start();
    const int* column = m_by_rows.row_index();
    const double* value = m_by_rows.values();
    for (int r = 1; r < tableau_rows(); ++r)
        for (int p = start[r]; p < start[r + 1]; ++p) {
            if (column[p] == rhs_column)
                tableau(r, new_rhs_column) = value[p];
            else if (column[p] < columns_kept)
                tableau(r, column[p]) = value[p];
        }
}

// Prices out row 0's costs of the basic columns.
void sparse_simplex::eliminate_basic_costs(matrix& tableau) const
{
    for (int j = 1; j < tableau.n_col() - 1; ++j) {
        const int row = m_basic_row[j];
        if (row > 0 && tableau(0, j) != 0.0)
            subtract_row(tableau, 0, row, tableau(0, j));
    }
}

void sparse_simplex::store(const matrix& tableau)
{
    m_by_columns.load(tableau);
    m_by_columns.transpose_into(m_by_rows);
    m_by_rows.set_spare_n_entries(-1);
}

double sparse_simplex::rhs(int row) const
{
    const int* start = m_by_rows.col_start();
    const int last = start[row + 1] - 1;
    if (last >= start[row] && m_by_rows.row_index()[last] == tableau_columns() - 1)
        return m_by_rows.values()[last];
    return 0.0;
}

void sparse_simplex::clear_rhs(int row)
{
    const int* start = m_by_rows.col_start();
    const int last = start[row + 1] - 1;
    if (last >= start[row] && m_by_rows.row_index()[last] == tableau_columns() - 1)
        m_by_rows.values()[last] = 0.0;
}

bool sparse_simplex::run_phase(bool* accepted_early)
{
    int limit = 2 * tableau_columns();
    if (m_iteration_limit > 0 && m_iteration_limit < limit)
        limit = m_iteration_limit;
    for (int i = 0;; ++i) {
        if (i >= limit)
            return false;
        if (m_abort != nullptr && i % 100 == 0 && m_abort(m_owner, i / 100))
            return false;
        if (m_phase == 1) {
            if (artificial_check(1)) {
                *accepted_early = true;
                return true;
            }
        } else if (std::fabs(rhs(0)) < negligible) {
            return true;
        }
        pivot_info chosen;
        if (!choose_pivot(&chosen))
            return true;
        const int_vector basic_column = m_basic_column;
        const int_vector basic_row = m_basic_row;
        const double objective_before = rhs(0);
        if (!pivot(chosen.row, chosen.column, chosen.pivot)) {
            m_basic_column = basic_column;
            m_basic_row = basic_row;
            return true;
        }
        if (m_phase != 1 && i > 0 && objective_before > rhs(0)) {
            undo_pivot();
            m_basic_column = basic_column;
            m_basic_row = basic_row;
            return true;
        }
    }
}

bool sparse_simplex::choose_pivot(pivot_info* chosen)
{
    const int rhs_column = tableau_columns() - 1;
    const int start = m_by_rows.col_start()[0];
    const int end = m_by_rows.col_start()[1];
    const int* column = m_by_rows.row_index();
    double* value = m_by_rows.values();
    const double norm0 = scaled_norm(value + start, end - start);

    pivot_info best(0, 0, lowest, lowest, -1);
    std::vector<faster_pivot_info> candidates;
    for (int p = start; p < end; ++p) {
        const int c = column[p];
        if (c == rhs_column)
            break;
        const double e = value[p];
        if (c == 0 || e >= 0.0)
            continue;
        if (e / norm0 >= negligible_reduced_cost) {
            value[p] = 0.0;
            continue;
        }
        pivot_info candidate;
        if (!ratio_test(c, e, p - start, &candidate))
            continue;
        if (m_lookahead)
            candidates.emplace_back(candidate.row, candidate.column, candidate.pivot, candidate.score, candidate.order);
        else if (candidate.better_than(best))
            best = candidate;
    }
    if (!m_lookahead) {
        *chosen = best;
        return best.row > 0;
    }
    utility::v1::quicksort(candidates.begin(), candidates.end(),
                           [](const faster_pivot_info& x, const faster_pivot_info& y) { return x.better_than(y); });
    for (const auto& candidate : candidates)
        if (lookahead_accepts(candidate)) {
            *chosen = candidate;
            return true;
        }
    return false;
}

// The leaving row for an entering column: the smallest ratio of right-hand
// side to a positive entry, ties to the smaller right-hand side, then to the
// earlier row. Entries that are noise relative to the column are zeroed.
bool sparse_simplex::ratio_test(int column, double reduced_cost, int order, pivot_info* candidate)
{
    const int start = m_by_columns.col_start()[column];
    const int end = m_by_columns.col_start()[column + 1];
    const int* row = m_by_columns.row_index();
    double* value = m_by_columns.values();
    const double norm = scaled_norm(value + start, end - start);
    int winner = -1;
    double winner_ratio = 0.0;
    double winner_rhs = 0.0;
    double winner_pivot = 0.0;
    for (int p = start; p < end; ++p) {
        const int r = row[p];
        const double t = value[p];
        if (r < 1 || !(t > 0.0))
            continue;
        if (t < norm * negligible) {
            value[p] = 0.0;
            continue;
        }
        const double right = rhs(r);
        const double ratio = right / t;
        if (winner < 0 || ratio < winner_ratio || (ratio == winner_ratio && right < winner_rhs)) {
            winner = r;
            winner_ratio = ratio;
            winner_rhs = right;
            winner_pivot = t;
        }
    }
    if (winner < 0)
        return false;
    *candidate = pivot_info(winner, column, winner_pivot, std::fabs(winner_ratio * reduced_cost), order);
    return true;
}

// Asks the owner about the point the candidate's pivot would lead to.
bool sparse_simplex::lookahead_accepts(const pivot_info& candidate)
{
    const int rows = tableau_rows();
    const int columns = tableau_columns();
    const int n = n_unknowns();
    const int m = n_equations();

    // The entering column's entries by row.
    std::vector<double> entering(at(rows), 0.0);
    const int* start = m_by_columns.col_start();
    for (int p = start[candidate.column]; p < start[candidate.column + 1]; ++p)
        entering[at(m_by_columns.row_index()[p])] = m_by_columns.values()[p];

    const double theta = rhs(candidate.row) / candidate.pivot;
    if (rhs(0) - entering[0] * theta < rhs(0))
        return false;
    std::vector<double> tentative(at(columns - 1), 0.0);
    tentative[at(candidate.column)] = theta;
    for (int q = 0; q < rows; ++q) {
        const int k = m_basic_column[q];
        if (q != candidate.row && k >= 0)
            tentative[at(k)] = rhs(q) - entering[at(q)] * theta;
    }

    vector residual(m);
    if (m_phase == 1)
        for (int i = 0; i < m; ++i) {
            const double artificial = tentative[at(n + 1 + i)];
            residual[i] = (*m_b)[i] < 0.0 ? -artificial : artificial;
        }
    for (int i = 0; i < m; ++i) {
        double sum = 0.0;
        for (int j = 0; j < n; ++j)
            sum += (*m_a)(i, j) * tentative[at(j + 1)];
        residual[i] += sum - (*m_b)[i];
    }
    return m_accept(m_owner, 0, residual);
}

bool sparse_simplex::pivot(int row, int column, double value)
{
    if (value == 0.0)
        return false;
    const int leaving = m_basic_column[row];
    if (leaving >= 0)
        m_basic_row[leaving] = -1;
    m_basic_column[row] = column;
    m_basic_row[column] = row;
    for (int r = 1; r < tableau_rows(); ++r)
        if (rhs(r) < 0.0)
            clear_rhs(r);
    rebuild_by_rows(row, column, value);
    return true;
}

// Writes the pivoted tableau by rows into the spare arrays, counting entries
// per tableau column on the way, swaps it in (the old tableau stays as the
// spare generation for one undo) and rebuilds the by-columns form from the
// counts.
void sparse_simplex::rebuild_by_rows(int row, int column, double value)
{
    const int rows = tableau_rows();
    const int columns = tableau_columns();
    const std::size_t dense = at(rows) * at(columns);
    std::vector<int>& new_column = m_by_rows.spare_row_index();
    std::vector<int>& new_start = m_by_rows.spare_col_start();
    std::vector<double>& new_value = m_by_rows.spare_values();
    if (new_column.size() != dense + at(columns))
        new_column.resize(dense + at(columns));
    if (new_start.size() != at(rows + 1))
        new_start.resize(at(rows + 1));
    if (new_value.size() != dense)
        new_value.resize(dense);
    int* counts = new_column.data() + dense;
    for (int c = 0; c < columns; ++c)
        counts[c] = 0;

    const int* start = m_by_rows.col_start();
    const int* old_column = m_by_rows.row_index();
    const double* old_value = m_by_rows.values();
    const int pivot_begin = start[row];
    const int pivot_end = start[row + 1];
    const int* multiplier_row = m_by_columns.row_index();
    const double* multiplier_value = m_by_columns.values();
    int next_multiplier = m_by_columns.col_start()[column];
    const int multipliers_end = m_by_columns.col_start()[column + 1];

    int n = 0;
    const auto append = [&](int c, double v) {
        new_column[at(n)] = c;
        new_value[at(n)] = v;
        ++counts[c];
        ++n;
    };
    for (int q = 0; q < rows; ++q) {
        new_start[at(q)] = n;
        while (next_multiplier < multipliers_end && multiplier_row[next_multiplier] < q)
            ++next_multiplier;
        const double a = next_multiplier < multipliers_end && multiplier_row[next_multiplier] == q
                             ? multiplier_value[next_multiplier]
                             : 0.0;
        if (q == row) {
            for (int p = pivot_begin; p < pivot_end; ++p)
                append(old_column[p], old_value[p] / value);
            continue;
        }
        if (a == 0.0) {
            for (int p = start[q]; p < start[q + 1]; ++p)
                append(old_column[p], old_value[p]);
            continue;
        }
        // Merge row q with -a times the divided pivot row, by column; the
        // entering column becomes exactly zero.
        int p = start[q];
        int s = pivot_begin;
        while (p < start[q + 1] || s < pivot_end) {
            const int c_old = p < start[q + 1] ? old_column[p] : columns;
            const int c_pivot = s < pivot_end ? old_column[s] : columns;
            const int c = c_old < c_pivot ? c_old : c_pivot;
            double merged = 0.0;
            double magnitude = 0.0;
            if (c_old == c_pivot) {
                const double product = a * (old_value[s] / value);
                merged = old_value[p] - product;
                magnitude = std::fabs(old_value[p]) + std::fabs(product);
            } else if (c == c_pivot) {
                merged = -a * (old_value[s] / value);
                magnitude = std::fabs(merged);
            } else {
                merged = old_value[p];
                magnitude = std::fabs(merged);
            }
            if (c != column && kept(merged, magnitude))
                append(c, merged);
            if (c == c_old)
                ++p;
            if (c == c_pivot)
                ++s;
        }
    }
    new_start[at(rows)] = n;
    m_by_rows.set_spare_n_entries(n);
    m_by_rows.swap_spare();
    m_by_rows.transpose_with_counts(m_by_columns, counts);
}

// Brings back the tableau from before the last pivot; the basis is restored
// by the caller.
void sparse_simplex::undo_pivot()
{
    if (m_by_rows.spare_n_entries() < 0)
        return;
    m_by_rows.swap_spare();
    m_by_rows.transpose_into(m_by_columns);
    m_by_rows.set_spare_n_entries(-1); // its arrays served as scratch space
}

// Asks the owner whether the artificial values left are acceptable. If so,
// every artificial still basic sits at value 0 and is pivoted out on the
// largest entry of its row among the non-artificial columns.
bool sparse_simplex::artificial_check(int flag)
{
    const int n = n_unknowns();
    const int m = n_equations();
    vector artificials(m);
    for (int i = 0; i < m; ++i) {
        const int row = m_basic_row[n + 1 + i];
        if (row >= 0)
            artificials[i] = rhs(row);
    }
    if (!m_accept(m_owner, flag, artificials))
        return false;

    for (int k = n + 1; k < tableau_columns(); ++k) {
        const int h = m_basic_row[k];
        if (h < 0)
            continue;
        clear_rhs(h);
        const int start = m_by_rows.col_start()[h];
        const int end = m_by_rows.col_start()[h + 1];
        const int* column = m_by_rows.row_index();
        double* value = m_by_rows.values();
        const double threshold = scaled_norm(value + start, end - start) * negligible;
        int entering = -1;
        double largest = 0.0;
        for (int p = start; p < end && column[p] < n + 1; ++p) {
            if (std::fabs(value[p]) <= threshold) {
                value[p] = 0.0;
                continue;
            }
            if (entering < 0 || value[p] > largest) {
                entering = column[p];
                largest = value[p];
            }
        }
        if (entering >= 0)
            pivot(h, entering, largest);
    }
    return true;
}

} // namespace Tarvo::ksv3::matrix::v1
