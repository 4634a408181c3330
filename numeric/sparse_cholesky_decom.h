#pragma once
// Solving a symmetric positive definite sparse system through its Cholesky
// factorisation, with the outcome the general linear solve needs: solved,
// singular (give up) or not positive (fall back to a dense method).

#include "numeric/sparse_cholesky_factor.h"

namespace Tarvo::ksv3::matrix::v1 {

class sparse_cholesky_decom {
public:
    // Factorises a (upper triangle of a symmetric matrix), which must outlive
    // this object.
    sparse_cholesky_decom(const sparse_col<double>& a, bool relative);
    virtual ~sparse_cholesky_decom();

    const sparse_cholesky_factor& factor() const { return m_factor; }

    // Overwrites b with z such that A z = b and answers true. False when the
    // factorisation failed: *singular (when given) is then true for a
    // negligible pivot and false for a negative one.
    static bool sparse_cholesky_solve(const sparse_col<double>& a, vector& b, bool relative, bool* singular);

private:
    const sparse_col<double>* m_matrix;
    sparse_cholesky_factor m_factor;
};

// out = -v.
void vector_negated(vector& out, const vector& v);

} // namespace Tarvo::ksv3::matrix::v1
