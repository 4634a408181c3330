#include "kernel/foundation/small_matrix.h"

#include "kernel/foundation/core_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

QV_small_matrix::~QV_small_matrix()
{
    release();
}

QV_small_matrix::QV_small_matrix(const QV_small_matrix& other)
{
    *this = other;
}

QV_small_matrix& QV_small_matrix::operator=(const QV_small_matrix& other)
{
    if (this == &other)
        return *this;
    resize(other.m_rows, other.m_columns);
    std::memcpy(m_elements, other.m_elements, sizeof(double) * static_cast<std::size_t>(m_rows) * m_columns);
    return *this;
}

void QV_small_matrix::release()
{
    if (m_elements != m_inline)
        TPX_free_counted(m_elements);
    m_elements = m_inline;
}

void QV_small_matrix::resize(std::int32_t m, std::int32_t n)
{
    release();
    m_rows = m;
    m_columns = n;
    const std::int64_t count = static_cast<std::int64_t>(m) * n;
    if (count > inline_capacity) {
        m_elements = static_cast<double*>(TPX_allocate_counted(static_cast<std::uint64_t>(count), sizeof(double)));
        if (!m_elements) {
            m_elements = m_inline;
            m_rows = m_columns = 0;
            throw std::bad_alloc();
        }
    } else {
        std::fill(m_inline, m_inline + inline_capacity, 0.0);
    }
}

namespace {

// sqrt(a^2 + b^2) without destructive overflow or underflow; 0 when both are.
double pythag(double a, double b)
{
    const double x = std::fabs(a), y = std::fabs(b);
    const double big = std::max(x, y), small = std::min(x, y);
    if (big == 0.0)
        return 0.0;
    const double ratio = small / big;
    return big * std::sqrt(1.0 + ratio * ratio);
}

double with_sign(double magnitude, double sign)
{
    return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude);
}

// A segment whose scale is not above this is left without its reflection.
constexpr double negligible_scale = 1e-30;
// Sweeps per singular value before the decomposition gives up.
constexpr int max_tests = 30;

// Work vectors: inline up to 64 elements, a counted array beyond.
class work_vector {
public:
    explicit work_vector(std::int32_t n)
    {
        if (n > QV_small_matrix::inline_capacity) {
            m_data = static_cast<double*>(TPX_allocate_counted(static_cast<std::uint64_t>(n), sizeof(double)));
            if (!m_data)
                throw std::bad_alloc();
        }
    }
    ~work_vector()
    {
        if (m_data != m_inline)
            TPX_free_counted(m_data);
    }
    work_vector(const work_vector&) = delete;
    work_vector& operator=(const work_vector&) = delete;
    double& operator[](std::int32_t i) { return m_data[i]; }

private:
    double m_inline[QV_small_matrix::inline_capacity] = {};
    double* m_data = m_inline;
};

} // namespace

bool singular_value_decomposition(const QV_small_matrix& A, double* w_out, QV_small_matrix* U, QV_small_matrix* V,
                                  double eps)
{
    const std::int32_t m = A.rows(), n = A.columns();
    QV_small_matrix a = A; // becomes U
    QV_small_matrix v(n, n);
    work_vector w(n), e(n);

    // Householder reduction to bidiagonal form.
    double g = 0.0, scale = 0.0, norm = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t l = i + 1;
        e[i] = scale * g;
        g = scale = 0.0;
        if (i < m) {
            for (std::int32_t k = i; k < m; ++k)
                scale += std::fabs(a(k, i));
            if (scale > negligible_scale) {
                double s = 0.0;
                for (std::int32_t k = i; k < m; ++k) {
                    a(k, i) /= scale;
                    s += a(k, i) * a(k, i);
                }
                const double f = a(i, i);
                g = -with_sign(std::sqrt(s), f);
                const double h = f * g - s;
                a(i, i) = f - g;
                for (std::int32_t j = l; j < n; ++j) {
                    double dot = 0.0;
                    for (std::int32_t k = i; k < m; ++k)
                        dot += a(k, i) * a(k, j);
                    const double factor = dot / h;
                    for (std::int32_t k = i; k < m; ++k)
                        a(k, j) += factor * a(k, i);
                }
                for (std::int32_t k = i; k < m; ++k)
                    a(k, i) *= scale;
            } else {
                g = 0.0;
            }
        }
        w[i] = scale * g;
        g = scale = 0.0;
        if (i < m && i != n - 1) {
            for (std::int32_t k = l; k < n; ++k)
                scale += std::fabs(a(i, k));
            if (scale > negligible_scale) {
                double s = 0.0;
                for (std::int32_t k = l; k < n; ++k) {
                    a(i, k) /= scale;
                    s += a(i, k) * a(i, k);
                }
                const double f = a(i, l);
                g = -with_sign(std::sqrt(s), f);
                const double h = f * g - s;
                a(i, l) = f - g;
                for (std::int32_t k = l; k < n; ++k)
                    e[k] = a(i, k) / h;
                for (std::int32_t j = l; j < m; ++j) {
                    double dot = 0.0;
                    for (std::int32_t k = l; k < n; ++k)
                        dot += a(j, k) * a(i, k);
                    for (std::int32_t k = l; k < n; ++k)
                        a(j, k) += dot * e[k];
                }
                for (std::int32_t k = l; k < n; ++k)
                    a(i, k) *= scale;
            } else {
                g = 0.0;
            }
        }
        norm = std::max(norm, std::fabs(w[i]) + std::fabs(e[i]));
    }
    norm = std::max(norm, negligible_scale);

    // Accumulation of the right-hand transformations.
    for (std::int32_t i = n - 1; i >= 0; --i) {
        const std::int32_t l = i + 1;
        if (i < n - 1) {
            if (g != 0.0) {
                for (std::int32_t j = l; j < n; ++j)
                    v(j, i) = (a(i, j) / a(i, l)) / g; // double division avoids underflow
                for (std::int32_t j = l; j < n; ++j) {
                    double s = 0.0;
                    for (std::int32_t k = l; k < n; ++k)
                        s += a(i, k) * v(k, j);
                    for (std::int32_t k = l; k < n; ++k)
                        v(k, j) += s * v(k, i);
                }
            }
            for (std::int32_t j = l; j < n; ++j)
                v(i, j) = v(j, i) = 0.0;
        }
        v(i, i) = 1.0;
        g = e[i];
    }

    // Accumulation of the left-hand transformations.
    for (std::int32_t i = std::min(m, n) - 1; i >= 0; --i) {
        const std::int32_t l = i + 1;
        g = w[i];
        for (std::int32_t j = l; j < n; ++j)
            a(i, j) = 0.0;
        if (g != 0.0) {
            g = 1.0 / g;
            for (std::int32_t j = l; j < n; ++j) {
                double s = 0.0;
                for (std::int32_t k = l; k < m; ++k)
                    s += a(k, i) * a(k, j);
                const double f = (s / a(i, i)) * g;
                for (std::int32_t k = i; k < m; ++k)
                    a(k, j) += f * a(k, i);
            }
            for (std::int32_t j = i; j < m; ++j)
                a(j, i) *= g;
        } else {
            for (std::int32_t j = i; j < m; ++j)
                a(j, i) = 0.0;
        }
        a(i, i) += 1.0;
    }

    // Diagonalisation of the bidiagonal form by implicitly shifted QR sweeps.
    for (std::int32_t k = n - 1; k >= 0; --k) {
        for (int test = 1;; ++test) {
            bool cancel = true;
            std::int32_t l = k;
            std::int32_t nm = 0;
            for (; l >= 0; --l) {
                nm = l - 1;
                if (l == 0 || std::fabs(e[l]) / norm < eps) {
                    cancel = false;
                    break;
                }
                if (std::fabs(w[nm]) / norm < eps)
                    break;
            }
            if (cancel) {
                // w[nm] is zero: cancel e[l] by rotations applied to U.
                double c = 0.0, s = 1.0;
                for (std::int32_t i = l; i <= k; ++i) {
                    const double f = s * e[i];
                    e[i] = c * e[i];
                    if (std::fabs(f) / norm < eps)
                        break;
                    g = w[i];
                    double h = pythag(f, g);
                    w[i] = h;
                    h = 1.0 / h;
                    c = g * h;
                    s = -f * h;
                    for (std::int32_t j = 0; j < m; ++j) {
                        const double y = a(j, nm), z = a(j, i);
                        a(j, nm) = y * c + z * s;
                        a(j, i) = z * c - y * s;
                    }
                }
            }
            const double z = w[k];
            if (l == k) {
                if (z < 0.0) {
                    w[k] = -z;
                    for (std::int32_t j = 0; j < n; ++j)
                        v(j, k) = -v(j, k);
                }
                break;
            }
            if (test == max_tests)
                return false;
            // The shift from the bottom 2 x 2 minor.
            double x = w[l];
            nm = k - 1;
            double y = w[nm];
            g = e[nm];
            double h = e[k];
            double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
            g = pythag(f, 1.0);
            f = ((x - z) * (x + z) + h * ((y / (f + with_sign(g, f))) - h)) / x;
            // One QR sweep from l to k.
            double c = 1.0, s = 1.0;
            for (std::int32_t j = l; j <= nm; ++j) {
                const std::int32_t i = j + 1;
                g = e[i];
                y = w[i];
                h = s * g;
                g = c * g;
                double zz = pythag(f, h);
                e[j] = zz;
                c = f / zz;
                s = h / zz;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                for (std::int32_t jj = 0; jj < n; ++jj) {
                    const double xv = v(jj, j), zv = v(jj, i);
                    v(jj, j) = xv * c + zv * s;
                    v(jj, i) = zv * c - xv * s;
                }
                zz = pythag(f, h);
                w[j] = zz;
                if (zz != 0.0) {
                    zz = 1.0 / zz;
                    c = f * zz;
                    s = h * zz;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                for (std::int32_t jj = 0; jj < m; ++jj) {
                    const double yu = a(jj, j), zu = a(jj, i);
                    a(jj, j) = yu * c + zu * s;
                    a(jj, i) = zu * c - yu * s;
                }
            }
            e[l] = 0.0;
            e[k] = f;
            w[k] = x;
        }
    }

    for (std::int32_t i = 0; i < n; ++i)
        w_out[i] = w[i];
    if (U)
        *U = a;
    if (V)
        *V = v;
    return true;
}
