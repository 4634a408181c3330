#pragma once
// Plain heap copies of a dense matrix, in column or row order, for code that
// hands raw arrays to routines expecting one layout or the other.

namespace Tarvo::ksv3::matrix::v1 {

class matrix;

// Element (i, j) at i + j * rows.
class matrix_raw_column_major {
public:
    explicit matrix_raw_column_major(const matrix& m);
    // rows x columns, zero-filled.
    matrix_raw_column_major(int rows, int columns);
    matrix_raw_column_major(const matrix_raw_column_major&) = delete;
    matrix_raw_column_major& operator=(const matrix_raw_column_major&) = delete;
    ~matrix_raw_column_major();

    // Replaces the array by a zero-filled one of the new shape.
    void resize(int rows, int columns);
    // Resizes m to this shape and copies the elements.
    void write_to_matrix(matrix& m) const;
    // Writes the transpose into m, resized to the transposed shape.
    void write_transpose_to_matrix(matrix& m) const;

    double* column_major_data() { return m_data; }
    const double* column_major_data() const { return m_data; }
    double& get(int i, int j) { return m_data[i + j * m_rows]; }
    const double& get(int i, int j) const { return m_data[i + j * m_rows]; }
    int n_row() const { return m_rows; }
    int n_col() const { return m_cols; }

private:
    int m_rows;
    int m_cols;
    double* m_data;
};

// Element (i, j) at j + i * columns.
class matrix_raw_row_major {
public:
    explicit matrix_raw_row_major(const matrix& m);
    matrix_raw_row_major(const matrix_raw_row_major&) = delete;
    matrix_raw_row_major& operator=(const matrix_raw_row_major&) = delete;
    ~matrix_raw_row_major();

    // Resizes m to this shape and copies every element to its place.
    void write_to_matrix(matrix& m) const;

    double* row_major_data() { return m_data; }
    const double* row_major_data() const { return m_data; }
    double& get(int i, int j) { return m_data[j + i * m_cols]; }
    const double& get(int i, int j) const { return m_data[j + i * m_cols]; }
    int n_row() const { return m_rows; }
    int n_col() const { return m_cols; }

private:
    int m_rows;
    int m_cols;
    double* m_data;
};

} // namespace Tarvo::ksv3::matrix::v1
