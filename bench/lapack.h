#pragma once
// The reference LAPACK routines the numeric library is timed against
// (Fortran calling convention: every argument by pointer, column-major data).

extern "C" {
// LU factorisation with partial pivoting, and the solve with its factors.
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetrs_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
             double* b, const int* ldb, int* info);
// Least squares, or the minimum-norm solution of an under-determined system.
void dgels_(const char* trans, const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
            const int* ldb, double* work, const int* lwork, int* info);
// The singular value decomposition benchmark declares dgesdd_ here.
}
