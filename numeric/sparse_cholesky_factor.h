#pragma once
// Up-looking sparse Cholesky factorisation L L^T of a symmetric matrix given
// by its upper triangle. L is held column by column in the inherited
// compressed-column arrays, the diagonal first in each column; its pattern is
// known from the elimination tree, so the arrays are allocated once.
//
// It refuses rather than perturbs: a pivot too small relative to the data
// marks the matrix singular, a negative one marks it not positive, and the
// factorisation stops there. It does not permute to reduce fill-in.

#include "numeric/sparse_col.h"
#include "numeric/sparse_elim_tree.h"

namespace Tarvo::ksv3::matrix::v1 {

class sparse_cholesky_factor : public sparse_col<double> {
public:
    // Analyses and factorises a at once. In relative mode the pivot
    // threshold scales with the largest entry of each column.
    sparse_cholesky_factor(const sparse_col<double>& a, bool relative);
    ~sparse_cholesky_factor() override;

    // True when a pivot, or in relative mode a whole column, was negligible.
    bool singular() const { return m_singular; }
    // True when a pivot was negative beyond the threshold.
    bool not_positive() const { return m_not_positive; }
    bool factorised() const { return !m_singular && !m_not_positive; }
    bool relative() const { return m_relative; }
    double tolerance() const { return m_tolerance; }
    const sparse_elim_tree& tree() const { return m_tree; }

    // Overwrites b (n elements) with z such that L L^T z = b. Only for a
    // factorised matrix.
    void solve(vector& b) const;

private:
    void factorise();
    // Largest magnitude of each column's upper entries; false when one lies
    // below the tolerance.
    bool column_maxima(vector& colmax) const;

    double m_tolerance;
    bool m_relative;
    bool m_not_positive = false;
    bool m_singular = false;
    const sparse_col<double>* m_matrix;
    sparse_elim_tree m_tree;
};

} // namespace Tarvo::ksv3::matrix::v1
