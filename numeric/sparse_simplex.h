#pragma once
// Linear programmes of a Newton step whose equations must be met with the
// least weighted absolute change: minimise c1 x, then, with that optimum
// kept, c2 x, subject to A x = b and x >= 0 (the caller splits every free
// unknown into a positive and a negative part).
//
// The method is the dense-tableau primal simplex in three phases: artificial
// variables, the first objective, then the second objective with the
// variables that carry a first-objective cost fixed. The tableau is held
// sparse twice, by rows for the pivot and by columns for the ratio test. Pivot
// choice prefers large pivot elements; with lookahead it tries candidates in
// order until the owner accepts the point they lead to. A pivot that makes the
// objective worse is undone. The owner is asked through two call-backs: an
// acceptance test of a residual vector and an abort query.
//
// One object serves one solve.

#include "numeric/sparse_col.h"
#include "numeric/vector.h"

namespace Tarvo::ksv3::matrix::v1 {

class matrix;
class pivot_info;

class sparse_simplex {
public:
    // True when the residual values are acceptable to the owner; flag 1 asks
    // with the owner's own tolerances, 0 with those of the normalised
    // resolution.
    using acceptance_callback = bool (*)(void* owner, int flag, const vector& values);
    // True when the owner wants the solve to stop; hundreds is the phase's
    // iteration count divided by 100.
    using abort_callback = bool (*)(void* owner, int hundreds);

    // Keeps pointers to a (m x N), b (m), c1 and c2 (N each) and x (written
    // with N values at the end); none of them is owned. abort may be null; an
    // iteration limit <= 0 leaves only the default limit of twice the
    // tableau's column count.
    sparse_simplex(const matrix& a, const vector& b, const vector& c1, const vector& c2, void* owner,
                   acceptance_callback accept, vector& x, abort_callback abort, int iteration_limit, bool lookahead);
    sparse_simplex(const sparse_simplex&) = delete;
    sparse_simplex& operator=(const sparse_simplex&) = delete;
    ~sparse_simplex();

    // 0: solved, phase 1 ended early because the owner accepted the remaining
    // artificial values; 1: solved, phase 1 ran to its end; 2: failed in phase
    // 1 (iteration limit, abort, or final acceptance refused); 3: failed in
    // phase 2 (iteration limit or abort), x not written. x is written for 0
    // and 1.
    int solve();

private:
    using int_vector = utility::v1::vector<int, 16>;

    int tableau_rows() const { return m_by_rows.n_col(); }
    int tableau_columns() const { return m_by_columns.n_col(); }
    int n_unknowns() const;
    int n_equations() const;

    // Tableau set-up for each phase, each ending in store.
    void build_phase_1();
    void build_phase_2();
    void build_phase_3();
    void store(const matrix& tableau);
    void copy_constraint_rows(matrix& tableau, int columns_kept) const;
    void eliminate_basic_costs(matrix& tableau) const;
    void fix_basic_column(matrix& tableau, int k, int new_row, int old_row);

    // The pivot loop of the current phase; false on iteration limit or abort.
    bool run_phase(bool* accepted_early);
    bool choose_pivot(pivot_info* chosen);
    bool ratio_test(int column, double reduced_cost, int order, pivot_info* candidate);
    bool lookahead_accepts(const pivot_info& candidate);
    bool pivot(int row, int column, double value);
    void rebuild_by_rows(int row, int column, double value);
    void undo_pivot();
    bool artificial_check(int flag);

    double rhs(int row) const;
    void clear_rhs(int row);

    const matrix* m_a;               // constraint matrix
    const vector* m_b;               // right-hand side
    const vector* m_c1;              // first cost vector
    const vector* m_c2;              // second cost vector
    int m_iteration_limit;           // <= 0: the default limit only
    bool m_lookahead;                // try candidates until the owner accepts one
    vector* m_x;                     // solution, written at the end
    sparse_col<double> m_by_rows;    // column r holds tableau row r
    sparse_col<double> m_by_columns; // column c holds tableau column c
    int_vector m_basic_column;       // per tableau row, -1 when none
    int_vector m_basic_row;          // per tableau column, -1 when non-basic
    int m_phase = -1;                // -1 before solving, then 1, 2, 3
    void* m_owner;                   // handed to both call-backs
    acceptance_callback m_accept;
    abort_callback m_abort;
};

} // namespace Tarvo::ksv3::matrix::v1
