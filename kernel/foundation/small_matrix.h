#pragma once
// A small dense matrix stored by columns (element (i, j) at i + m j) that
// keeps up to 64 elements inside the object and takes a counted array from
// TPX_core_memory only beyond that.

#include <cstdint>

class QV_small_matrix {
public:
    static constexpr std::int32_t inline_capacity = 64;

    QV_small_matrix() = default;
    QV_small_matrix(std::int32_t m, std::int32_t n) { resize(m, n); }
    ~QV_small_matrix();
    QV_small_matrix(const QV_small_matrix& other);
    QV_small_matrix& operator=(const QV_small_matrix& other);

    // Frees a heap array, takes the new shape and sets every element to 0.
    void resize(std::int32_t m, std::int32_t n);
    std::int32_t rows() const { return m_rows; }
    std::int32_t columns() const { return m_columns; }
    double& operator()(std::int32_t i, std::int32_t j) { return m_elements[i + m_rows * j]; }
    double operator()(std::int32_t i, std::int32_t j) const { return m_elements[i + m_rows * j]; }
    double* data() { return m_elements; }
    const double* data() const { return m_elements; }

private:
    void release();

    double* m_elements = m_inline;
    std::int32_t m_rows = 0;
    std::int32_t m_columns = 0;
    double m_inline[inline_capacity] = {};
};

// Golub-Reinsch: A = U diag(w) V^T with w >= 0 in the order the sweeps give
// them. A (m x n) is copied first, so U may be A. U becomes m x n, V n x n;
// either may be null. False, leaving w, U and V untouched, when a singular
// value has not converged after 29 sweeps. eps: the relative size below
// which superdiagonal and diagonal elements count as zero (callers: 1e-15).
bool singular_value_decomposition(const QV_small_matrix& A, double* w, QV_small_matrix* U, QV_small_matrix* V,
                                  double eps);
