#pragma once
// Singular value decomposition A = U diag(w) V^T of a dense matrix, by the
// Golub-Reinsch method: Householder bidiagonalisation, then implicit-shift QR
// sweeps, in place on A. Needs at least as many rows as columns; callers with
// wide matrices decompose a zero-padded square copy. The singular values come
// out non-negative but unsorted. Column-major matrices are fast here.

#include "numeric/matrix.h"

// Decomposes the m x n matrix a (m >= n) in place: w[0 .. n-1] receive the
// singular values; with want_u, a holds U (m x n), column i belonging to w[i];
// with want_v, v (at least n x n, filled as n x n) holds V. False, with
// nothing changed, for m < n, fewer than n entries in w or a too small v;
// false too when a value fails to converge.
bool KSV3_singular_value_decomposition(Tarvo::ksv3::matrix::v1::matrix& a, Tarvo::ksv3::matrix::v1::vector& w,
                                       Tarvo::ksv3::matrix::v1::matrix& v, bool want_u, bool want_v);

// y = m v, with y resized to m's row count; v needs m's column count of entries.
void matrix_times_vector(Tarvo::ksv3::matrix::v1::vector& y, const Tarvo::ksv3::matrix::v1::matrix& m,
                         const Tarvo::ksv3::matrix::v1::vector& v);

// x = -V diag(d) U^T b with d_i = 1 / w_i, or 0 where w_i is 0: the
// minimum-norm least-squares solution of A x = -b over the kept values.
// b needs U's row count of entries; x is resized to V's row count.
void KSV3_svd_back_substitute(const Tarvo::ksv3::matrix::v1::matrix& u, const Tarvo::ksv3::matrix::v1::vector& w,
                              const Tarvo::ksv3::matrix::v1::matrix& v, const Tarvo::ksv3::matrix::v1::vector& b,
                              Tarvo::ksv3::matrix::v1::vector& x);
