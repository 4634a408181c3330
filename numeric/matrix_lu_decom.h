#pragma once
// Crout LU factorisation with implicit (row-scaled) partial pivoting of a
// square dense matrix: factorise once, then solve any number of right-hand
// sides. It is not rank-revealing: a row or pivot below 1e-30 in magnitude
// fails the factorisation, and nothing is perturbed to carry on.

#include "numeric/matrix.h"

#include <vector>

namespace Tarvo::ksv3::matrix::v1 {

class matrix_lu_decom {
public:
    // Copies a (square); nothing is factorised yet.
    explicit matrix_lu_decom(const matrix& a);

    // Overwrites the copy with L (unit lower, below the diagonal) and U of the
    // row-permuted matrix. False when the matrix is numerically singular or
    // not square; the copy is then partly overwritten and solve does nothing.
    bool factorise();
    // Overwrites b (n elements) with x such that A x = -b, the Newton-step
    // sign of the library. Does nothing unless factorise succeeded.
    void solve(vector& b) const;

    // The row exchanged with row j at column step j.
    int pivot(int j) const { return m_pivot[j]; }
    bool factorised() const { return m_factorised; }
    // The factors: L strictly below the diagonal, U on and above it.
    const matrix& factors() const { return m_lu; }

private:
    // Subtracts the terms of columns k_begin .. k_end - 1 from columns
    // j_begin .. j_end - 1.
    void apply_columns(int k_begin, int k_end, int j_begin, int j_end);
    // Chooses, exchanges and divides by the pivot of column j; false when
    // there is none or it is negligible.
    bool pivot_column(int j, vector& scale);

    matrix m_lu;
    std::vector<int> m_pivot;
    bool m_factorised = false;
};

} // namespace Tarvo::ksv3::matrix::v1
