#pragma once
// The dense matrix of doubles that the numeric code passes around: Jacobians,
// small transforms, freedom tables. Elements are stored column by column;
// matrices of up to wrk_size elements (every 5 x 5, a 3 x 8 block) use an
// inline buffer, so the many small matrices of a solve never allocate.

#include "numeric/vector.h"

namespace Tarvo::ksv3::matrix::v1 {

class matrix {
public:
    // Element count up to which the inline buffer holds the elements.
    static constexpr int wrk_size = 25;

    // 0 x 0 without storage.
    matrix() {}
    // rows x columns, every element 0.0.
    matrix(int rows, int columns);
    matrix(const matrix& other);
    virtual ~matrix();

    // Copies the elements when the shapes agree; a shape mismatch leaves this
    // matrix as it was (it never reshapes).
    matrix& operator=(const matrix& other);

    // Unchecked element access; element (i, j) lies at i + j * rows.
    double& operator()(int i, int j) { return m_data[i + j * m_rows]; }
    const double& operator()(int i, int j) const { return m_data[i + j * m_rows]; }

    int n_row() const { return m_rows; }
    int n_col() const { return m_cols; }

    // Keeps everything when the shape is the same; otherwise takes storage for
    // the new shape, leaving the element values undefined.
    void resize(int rows, int columns);
    // Every element 0.0.
    void zero();
    // Zero, with 1.0 on the diagonal of the leading columns.
    void set_identity();
    // A new columns x rows matrix.
    matrix transpose() const;

    // Element-wise when the shapes agree; otherwise no effect.
    matrix& operator+=(const matrix& other);
    matrix& operator-=(const matrix& other);
    matrix& operator*=(double s);
    matrix& operator/=(double s);

    // Adds or subtracts b at (row, column) when it fits; otherwise no effect.
    void add_submatrix(const matrix& b, int row, int column);
    void sub_submatrix(const matrix& b, int row, int column);
    // Copies the leading block of b of this shape; when b is smaller, zero
    // first and copy the overlap.
    void copy_submatrix(const matrix& b);

    // True when no element of row i exceeds ten machine epsilons in magnitude.
    bool a_zero_row(int i) const;
    // The largest magnitude of all elements, 0.0 when empty.
    double max_absolute_value() const;
    // diag(d) * this when d has one element per row; otherwise no effect.
    matrix& premultiply_by(const vector& d);
    // Solves for the inverse into result (already n x n) through an LU
    // factorisation; with check set, also requires this * result to match the
    // identity. False when singular, not square, when result is not of this
    // shape, or, with check, inaccurate.
    bool inverse(matrix& result, bool check) const;

private:
    // Points the storage at the inline buffer or a new heap array.
    void allocate();
    // Frees a heap array, if any.
    void release();
    // Applies (this(i, j) = op(this(i, j), b(i, j))) over b at (row, column).
    template <class Op> void combine_block(const matrix& b, int row, int column, Op op);

    int m_rows = 0;
    int m_cols = 0;
    double* m_data = nullptr;
    double m_work[wrk_size];
};

// Product with sums in increasing k; a.n_col() must equal b.n_row().
matrix operator*(const matrix& a, const matrix& b);
matrix operator*(const matrix& a, double s);
// A copy of a, then += or -= b (a shape mismatch gives a copy of a).
matrix operator+(const matrix& a, const matrix& b);
matrix operator-(const matrix& a, const matrix& b);

// y = m x; y keeps its size, which must be m's row count.
void mat_mul_m_v(const matrix& m, const vector& x, vector& y);
// y = m^T x; y must have m's column count, x m's row count.
void mat_mul_mt_v(const matrix& m, const vector& x, vector& y);

} // namespace Tarvo::ksv3::matrix::v1
