#pragma once
// A A^T of a raw m x n array stored row by row (row i at a[i n .. i n + n - 1]),
// written symmetrically into the m x m array out. Mostly-zero inputs take a
// sparse path that multiplies only the stored entries.

namespace Tarvo::ksv3::matrix::v1 {

// The dense method above 10% non-zero entries (NaN counting), else the sparse.
void calculate_AAt(const double* a, int m, int n, double* out);
// Plain dot products over all n entries, in increasing index.
void calculate_AAt_non_sparse(const double* a, int m, int n, double* out);
// Dot products over the common non-zero columns of each pair of rows.
void calculate_AAt_sparse(const double* a, int m, int n, double* out);

} // namespace Tarvo::ksv3::matrix::v1
