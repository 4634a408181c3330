#pragma once
// Newton steps J x = -b for Jacobians that need not be square: the exact
// solution of a square system, the minimum-norm solution of an
// under-determined one (dense through J J^T, or sparse for large systems),
// and the truncated-decomposition solution of a possibly rank-deficient one.

#include "numeric/matrix.h"

class KSV3_ksv_globals;

// A (m x n) row by row, b (m values), x (n values written). Square systems
// are solved by LU; others through A A^T, so a system with more rows than
// columns fails. False when singular.
bool KSV3_solve_general_linear(int m, int n, const double* a, const double* b, double* x);

// The same with the numeric library's types: A with at least m rows and n
// columns, b with at least m entries, x already holding n entries. Large
// non-square systems (m n >= 10000) go the sparse way when A's entries all lie
// in its leading m x n block.
bool KSV3_solve_general_linear(int m, int n, const Tarvo::ksv3::matrix::v1::matrix& a,
                               const Tarvo::ksv3::matrix::v1::vector& b, Tarvo::ksv3::matrix::v1::vector& x);

// The minimum-norm least-squares solution of A x = -b over the singular
// values kept by a gap test. Needs m >= n and x with at least max(m, n)
// entries; on success x holds max(m, n) entries.
bool KSV3_degenerate_linear_solve(const KSV3_ksv_globals& globals, const Tarvo::ksv3::matrix::v1::matrix& a,
                                  const Tarvo::ksv3::matrix::v1::vector& b, Tarvo::ksv3::matrix::v1::vector& x);
