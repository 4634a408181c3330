#pragma once
// A solver for systems that may be rank deficient: it keeps copies of A and
// b and the decomposition of A (zero-padded to N x N, N = max(m, n)), decides
// a numerical rank from gaps between the sorted singular values, drops the
// negligible ones, and returns the minimum-norm least-squares solution of
// A x = -b within that rank. Decompose once, back-substitute many times.

#include "numeric/matrix.h"

#include <memory>

class KSV3_ksv_globals;

class KSV3_svd_degenerate_solver {
public:
    using matrix = Tarvo::ksv3::matrix::v1::matrix;
    using vector = Tarvo::ksv3::matrix::v1::vector;

    KSV3_svd_degenerate_solver() = default;
    KSV3_svd_degenerate_solver(const KSV3_svd_degenerate_solver&) = delete;
    KSV3_svd_degenerate_solver& operator=(const KSV3_svd_degenerate_solver&) = delete;

    void load_matrix(const matrix& a);
    void load_vector(const vector& b);
    // Where solutions are written; not owned.
    void load_solution_pointer(vector& x) { solution_ = &x; }

    // Decomposes the loaded A; false when A is negligible or the decomposition fails.
    bool svd();
    // Decides the rank and drops the negligible singular values; false when
    // even the largest value is below the normalised resolution.
    bool process_singular_values(const KSV3_ksv_globals& globals);
    // The numerical rank of a, or 0 when it cannot be decided.
    int rank(const KSV3_ksv_globals& globals, const matrix& a);
    // Loads, decomposes and ranks; on success writes the solution into x when
    // x has as many entries as A has rows. Answers the solved mark.
    bool degenerate_solve(const KSV3_ksv_globals& globals, const matrix& a, const vector& b, vector& x);
    // Back-substitutes the stored b into the solution target when its size matches A's rows.
    void back_substitute();
    // Back-substitutes another right-hand side with the stored decomposition.
    void back_substitute(const vector& b);
    // The i-th largest singular value, counting from 1.
    double singular_value(int i) const { return (*sorted_values_)[i - 1]; }

    int decided_rank() const { return rank_; }
    bool solved() const { return solved_; }

private:
    void substitute(const vector& b, vector& x) const;

    std::unique_ptr<matrix> a_;             // copy of the loaded matrix, m x n
    std::unique_ptr<vector> b_;             // copy of the loaded right-hand side
    vector* solution_ = nullptr;            // where solutions go; not owned
    std::unique_ptr<matrix> u_;             // N x N left singular vectors
    std::unique_ptr<matrix> v_;             // N x N right singular vectors
    std::unique_ptr<vector> w_;             // singular values, unsorted; dropped ones 0
    double largest_entry_ = -1.0;           // largest |entry| of A
    int rank_ = -1;                         // decided numerical rank
    bool solved_ = false;                   // last decomposition and rank decision succeeded
    std::unique_ptr<vector> sorted_values_; // w before dropping, largest first
};
