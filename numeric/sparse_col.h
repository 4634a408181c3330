#pragma once
// Compressed sparse columns: column starts, row indices and values. The
// working form of the sparse Cholesky factorisation, the sparse path of the
// general linear solve and the simplex tableau. A spare generation of the
// three arrays lets a rebuilt matrix be written without allocating and be
// swapped in, and once swapped back.
//
// Within each column the row indices are strictly increasing whenever the
// matrix came from the operations here; the factorisation, the elimination
// tree and the upper product rely on that order.

#include "numeric/vector.h"

#include <vector>

namespace Tarvo::ksv3::matrix::v1 {

class matrix;

template <class T> class sparse_col;

template <> class sparse_col<double> {
public:
    // 0 x 0 without entries; the column starts hold the single 0.
    sparse_col();
    // As assignment: the matrix, not the spare generation.
    sparse_col(const sparse_col& other);
    virtual ~sparse_col();

    // Copies the shape, column starts, row indices and values; the spare
    // generation is not copied.
    sparse_col& operator=(const sparse_col& other);

    // Sets the entry count and replaces the row-index and value arrays when n
    // differs from it (contents then undefined).
    void resize_entries(int n);
    // Sets the column count and replaces the column-start array (n + 1
    // entries, contents undefined) when n differs from it.
    void resize_columns(int n);
    // Sets the shape of a matrix whose entries all lie inside it: the column
    // starts are cut or extended, the entries kept.
    void set_dimensions(int rows, int columns);

    // The elements of m that compare unequal to 0.0 (NaN included), column by
    // column in increasing row order.
    void load(const matrix& m);
    // Makes t the transpose, with increasing row indices in every column. The
    // per-row counts are gathered in the spare integer array.
    void transpose_into(sparse_col& t);
    // The same given the per-row counts, which are consumed (turned into
    // running positions).
    void transpose_with_counts(sparse_col& t, int* counts) const;

    // The minimum-norm solution of this J (m x n) x = -r, m < n:
    // x = -J^T (J J^T)^-1 r through a sparse Cholesky factorisation of J J^T.
    // On failure answers false, leaves x unchanged, and sets *singular exactly
    // when a pivot was too small (false when one was negative). When given,
    // transpose and product receive J^T and the upper triangle of J J^T.
    bool sparse_minimum_norm_solve(const vector& r, vector& x, bool relative, bool* singular,
                                   sparse_col* transpose = nullptr, sparse_col* product = nullptr);

    int n_row() const { return m_rows; }
    int n_col() const { return m_cols; }
    int n_entries() const { return m_entries; }
    // Column c's entries lie at col_start()[c] up to col_start()[c + 1].
    int* col_start() { return m_col_start.data(); }
    const int* col_start() const { return m_col_start.data(); }
    int* row_index() { return m_row_index.data(); }
    const int* row_index() const { return m_row_index.data(); }
    double* values() { return m_values.data(); }
    const double* values() const { return m_values.data(); }

    // The spare generation, for callers that rebuild the matrix into it; its
    // row-index array doubles as integer scratch space.
    std::vector<int>& spare_row_index() { return m_spare_row_index; }
    std::vector<int>& spare_col_start() { return m_spare_col_start; }
    std::vector<double>& spare_values() { return m_spare_values; }
    // Entries held by the spare generation, -1 when it holds no matrix.
    int spare_n_entries() const { return m_spare_entries; }
    void set_spare_n_entries(int n) { m_spare_entries = n; }
    // Exchanges the arrays and entry counts of the two generations.
    void swap_spare();

private:
    int m_rows = 0;
    int m_cols = 0;
    int m_entries = 0;
    std::vector<int> m_col_start;
    std::vector<int> m_row_index;
    std::vector<double> m_values;
    std::vector<int> m_spare_row_index;
    std::vector<int> m_spare_col_start;
    std::vector<double> m_spare_values;
    int m_spare_entries = -1;
};

// r = the upper triangle (row <= column) of a b, rows sorted in every column.
// With b the transpose of a, the upper triangle of the symmetric a a^T.
void sparse_upper_product(sparse_col<double>& r, const sparse_col<double>& a, const sparse_col<double>& b);
// y = m x: y gets m's row count; x needs m's column count.
void sparse_times_vector(vector& y, const sparse_col<double>& m, const vector& x);

} // namespace Tarvo::ksv3::matrix::v1
