#pragma once
// Small square linear systems over caller-owned arrays.
//
// Every kind solves the Newton-step form A x = -b. The 1 x 1 and 2 x 2 kinds
// work in closed form; the n x n kind factorises a private copy of A by LU
// with row interchanges chosen by scaled partial pivoting. A system remembers
// whether its matrix is new, so several right-hand sides set with
// set_up_rhs_only share one check or factorisation. Matrices are row-major:
// entry (i, j) at i * n + j. Not rank-revealing: a singular matrix is only
// reported, never solved in a least-squares sense.

#include <memory>

class KSV3_LINEAR_SYSTEM {
public:
    explicit KSV3_LINEAR_SYSTEM(int order);
    // Writes the solution of A x = -b; false (solution untouched) when A is singular.
    virtual bool solve() = 0;
    virtual ~KSV3_LINEAR_SYSTEM() = default;
    KSV3_LINEAR_SYSTEM(const KSV3_LINEAR_SYSTEM&) = delete;
    KSV3_LINEAR_SYSTEM& operator=(const KSV3_LINEAR_SYSTEM&) = delete;

    // A 1 x 1, 2 x 2 or n x n system of the given order, owned by the caller.
    static std::unique_ptr<KSV3_LINEAR_SYSTEM> construct_linear_system(int order);

    // Stores the three arrays and marks the matrix as new.
    void set_up(const double* lhs, const double* rhs, double* solution);
    // Stores new right-hand-side and solution arrays, keeping the matrix and its factorisation.
    void set_up_rhs_only(const double* rhs, double* solution);

protected:
    void reset_new_lhs() { new_lhs_ = false; }

    int n_;                       // order of the system
    const double* lhs_ = nullptr; // n x n values, row by row
    const double* rhs_ = nullptr; // n values
    double* solution_ = nullptr;  // n values written by solve
    bool new_lhs_ = true;         // matrix must be checked or factorised before the next solve
};

class KSV3_LINEAR_SYSTEM_1x1 final : public KSV3_LINEAR_SYSTEM {
public:
    KSV3_LINEAR_SYSTEM_1x1() : KSV3_LINEAR_SYSTEM(1) {}
    bool solve() override;
};

class KSV3_LINEAR_SYSTEM_2x2 final : public KSV3_LINEAR_SYSTEM {
public:
    KSV3_LINEAR_SYSTEM_2x2() : KSV3_LINEAR_SYSTEM(2) {}
    bool solve() override;
    // Determinant of the last checked matrix; 0 after a singular check.
    double det() const { return determinant_; }

private:
    double determinant_ = 0.0;
};

class KSV3_LINEAR_SYSTEM_nxn : public KSV3_LINEAR_SYSTEM {
public:
    explicit KSV3_LINEAR_SYSTEM_nxn(int order);
    bool solve() override;
    // True while the arrays live in the object itself (orders up to 10).
    bool uses_inline_storage() const { return heap_lu_ == nullptr; }

protected:
    // Copies lhs into LU and factorises it; sets the singular flag on failure.
    void plu_factorise();
    // For each elimination step k, the row interchanged with row k.
    const int* perm() const { return pivot_rows_; }

private:
    static constexpr int inline_order = 10;

    bool factorise();
    const double* size() const { return row_sizes_; }
    double& lu(int i, int j) { return lu_[i * n_ + j]; }

    bool singular_ = false;
    double* lu_;        // unit lower multipliers below the diagonal, upper factor on and above
    int* pivot_rows_;   // pivot row of each step; the last entry is n - 1
    double* row_sizes_; // largest magnitude of each row, permuted with the rows
    double inline_lu_[inline_order * inline_order];
    int inline_pivot_rows_[inline_order];
    double inline_row_sizes_[inline_order];
    std::unique_ptr<double[]> heap_lu_;
    std::unique_ptr<int[]> heap_pivot_rows_;
    std::unique_ptr<double[]> heap_row_sizes_;
};
