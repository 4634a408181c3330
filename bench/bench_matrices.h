#pragma once
// The matrices every benchmark of a size shares, built once from a fixed seed
// so the library and LAPACK see the same data in the same run.

#include "numeric/matrix.h"

namespace Tarvo::bench {

// A dense n x n matrix with entries uniform in [-1, 1]: general, unsymmetric,
// needing row exchanges.
const ksv3::matrix::v1::matrix& dense_square(int n);
// A right-hand side of n entries uniform in [-1, 1].
const ksv3::matrix::v1::vector& right_hand_side(int n);
// An m x 2m constraint-like Jacobian: each row touches six unknowns, two of
// them shared with its neighbour rows, plus a few long-range couplings.
const ksv3::matrix::v1::matrix& sparse_jacobian(int m);

} // namespace Tarvo::bench
