#include "solid/foundation/singular_value_decomposition.h"

#include "solid/foundation/numeric_constants.h"

#include <algorithm>
#include <cmath>

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::vector;

namespace {

// A QR sweep that has not converged after this many tests has stalled.
constexpr int convergence_tests = 30;

double sign_of(double x)
{
    return x >= 0.0 ? 1.0 : -1.0;
}

// sqrt(a^2 + b^2) without overflow or destructive underflow.
double hyp(double a, double b)
{
    const double big = std::max(std::abs(a), std::abs(b));
    if (big == 0.0)
        return 0.0;
    const double ratio = std::min(std::abs(a), std::abs(b)) / big;
    return big * std::sqrt(1.0 + ratio * ratio);
}

// Plane rotation of columns p and q of m over its first rows rows.
void rotate_columns(matrix& m, int rows, int p, int q, double c, double s)
{
    for (int r = 0; r < rows; ++r) {
        const double y = m(r, p), z = m(r, q);
        m(r, p) = y * c + z * s;
        m(r, q) = z * c - y * s;
    }
}

// Householder reduction to upper bidiagonal form: the diagonal into w, the
// superdiagonal into e. Returns the norm estimate used by the convergence tests.
double bidiagonalise(matrix& a, vector& w, vector& e)
{
    const int m = a.n_row(), n = a.n_col();
    double g = 0.0, scale = 0.0, anorm = 0.0;
    for (int i = 0; i < n; ++i) {
        const int l = i + 1;
        e[i] = scale * g;
        g = scale = 0.0;
        if (i < m) {
            for (int k = i; k < m; ++k)
                scale += std::abs(a(k, i));
            if (scale != 0.0) {
                double s = 0.0;
                for (int k = i; k < m; ++k) {
                    a(k, i) /= scale;
                    s += a(k, i) * a(k, i);
                }
                const double f = a(i, i);
                g = -sign_of(f) * std::sqrt(s);
                const double h = f * g - s;
                a(i, i) = f - g;
                for (int j = l; j < n; ++j) {
                    double dot = 0.0;
                    for (int k = i; k < m; ++k)
                        dot += a(k, i) * a(k, j);
                    const double factor = dot / h;
                    for (int k = i; k < m; ++k)
                        a(k, j) += factor * a(k, i);
                }
                for (int k = i; k < m; ++k)
                    a(k, i) *= scale;
            }
        }
        w[i] = scale * g;
        g = scale = 0.0;
        if (i < m && i != n - 1) {
            for (int k = l; k < n; ++k)
                scale += std::abs(a(i, k));
            if (scale != 0.0) {
                double s = 0.0;
                for (int k = l; k < n; ++k) {
                    a(i, k) /= scale;
                    s += a(i, k) * a(i, k);
                }
                const double f = a(i, l);
                g = -sign_of(f) * std::sqrt(s);
                const double h = f * g - s;
                a(i, l) = f - g;
                for (int k = l; k < n; ++k)
                    e[k] = a(i, k) / h;
                for (int j = l; j < m; ++j) {
                    double dot = 0.0;
                    for (int k = l; k < n; ++k)
                        dot += a(j, k) * a(i, k);
                    for (int k = l; k < n; ++k)
                        a(j, k) += dot * e[k];
                }
                for (int k = l; k < n; ++k)
                    a(i, k) *= scale;
            }
        }
        anorm = std::max(anorm, std::abs(w[i]) + std::abs(e[i]));
    }
    return anorm;
}

// Accumulates the right-hand Householder transformations into v.
void accumulate_right(const matrix& a, const vector& e, matrix& v)
{
    const int n = a.n_col();
    for (int i = n - 1; i >= 0; --i) {
        const int l = i + 1;
        if (i < n - 1) {
            const double g = e[i + 1];
            if (g != 0.0) {
                // Two divisions, to avoid underflow.
                for (int j = l; j < n; ++j)
                    v(j, i) = (a(i, j) / a(i, l)) / g;
                for (int j = l; j < n; ++j) {
                    double s = 0.0;
                    for (int k = l; k < n; ++k)
                        s += a(i, k) * v(k, j);
                    for (int k = l; k < n; ++k)
                        v(k, j) += s * v(k, i);
                }
            }
            for (int j = l; j < n; ++j)
                v(i, j) = v(j, i) = 0.0;
        }
        v(i, i) = 1.0;
    }
}

// Accumulates the left-hand Householder transformations into a, which becomes U.
void accumulate_left(matrix& a, const vector& w)
{
    const int m = a.n_row(), n = a.n_col();
    for (int i = std::min(m, n) - 1; i >= 0; --i) {
        const int l = i + 1;
        double g = w[i];
        for (int j = l; j < n; ++j)
            a(i, j) = 0.0;
        if (g != 0.0) {
            g = 1.0 / g;
            for (int j = l; j < n; ++j) {
                double s = 0.0;
                for (int k = l; k < m; ++k)
                    s += a(k, i) * a(k, j);
                const double f = (s / a(i, i)) * g;
                for (int k = i; k < m; ++k)
                    a(k, j) += f * a(k, i);
            }
            for (int j = i; j < m; ++j)
                a(j, i) *= g;
        } else {
            for (int j = i; j < m; ++j)
                a(j, i) = 0.0;
        }
        a(i, i) += 1.0;
    }
}

// QR sweeps with shifts on the bidiagonal form until every superdiagonal
// value is negligible. Relative tests against anorm replace the classic test
// of whether adding a value to anorm changes it, which optimising compilers
// may keep in extended precision.
bool diagonalise(matrix& a, vector& w, vector& e, matrix& v, double anorm, bool want_u, bool want_v)
{
    const int m = a.n_row(), n = a.n_col();
    for (int k = n - 1; k >= 0; --k) {
        for (int test = 1;; ++test) {
            int l = k;
            bool cancel = true;
            for (; l >= 0; --l) {
                if (l == 0 || std::abs(e[l]) / anorm < KSV3_negligible) {
                    cancel = false;
                    break;
                }
                if (std::abs(w[l - 1]) / anorm < KSV3_negligible)
                    break;
            }
            if (cancel) {
                double c = 0.0, s = 1.0;
                for (int i = l; i <= k; ++i) {
                    const double f = s * e[i];
                    e[i] = c * e[i];
                    if (std::abs(f) / anorm < KSV3_negligible)
                        break;
                    const double g = w[i];
                    const double h = hyp(f, g);
                    w[i] = h;
                    c = g / h;
                    s = -f / h;
                    if (want_u)
                        rotate_columns(a, m, l - 1, i, c, s);
                }
            }
            double z = w[k];
            if (l == k) {
                if (z < 0.0) {
                    w[k] = -z;
                    if (want_v)
                        for (int j = 0; j < n; ++j)
                            v(j, k) = -v(j, k);
                }
                break;
            }
            if (test == convergence_tests)
                return false;
            // Shift from the bottom 2 x 2 minor.
            double x = w[l];
            double y = w[k - 1];
            double g = e[k - 1];
            double h = e[k];
            double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
            g = hyp(f, 1.0);
            f = ((x - z) * (x + z) + h * ((y / (f + sign_of(f) * g)) - h)) / x;
            double c = 1.0, s = 1.0;
            for (int j = l; j < k; ++j) {
                const int i = j + 1;
                g = e[i];
                y = w[i];
                h = s * g;
                g = c * g;
                z = hyp(f, h);
                e[j] = z;
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                if (want_v)
                    rotate_columns(v, n, j, i, c, s);
                z = hyp(f, h);
                w[j] = z;
                if (z != 0.0) {
                    c = f / z;
                    s = h / z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                if (want_u)
                    rotate_columns(a, m, j, i, c, s);
            }
            e[l] = 0.0;
            e[k] = f;
            w[k] = x;
        }
    }
    return true;
}

} // namespace

bool KSV3_singular_value_decomposition(matrix& a, vector& w, matrix& v, bool want_u, bool want_v)
{
    const int m = a.n_row(), n = a.n_col();
    if (m < n || w.size() < n || (want_v && (v.n_row() < n || v.n_col() < n)))
        return false;
    if (a.max_absolute_value() == 0.0) {
        w.zero();
        if (want_v)
            v.zero();
        return true;
    }
    vector e(n);
    const double anorm = bidiagonalise(a, w, e);
    if (want_v)
        accumulate_right(a, e, v);
    if (want_u)
        accumulate_left(a, w);
    return diagonalise(a, w, e, v, anorm, want_u, want_v);
}

void matrix_times_vector(vector& y, const matrix& m, const vector& v)
{
    y.resize(m.n_row());
    for (int i = 0; i < m.n_row(); ++i) {
        double sum = 0.0;
        for (int j = 0; j < m.n_col(); ++j)
            sum += m(i, j) * v[j];
        y[i] = sum;
    }
}

void KSV3_svd_back_substitute(const matrix& u, const vector& w, const matrix& v, const vector& b, vector& x)
{
    vector y;
    matrix_times_vector(y, u.transpose(), b);
    for (int i = 0; i < u.n_row() && i < y.size(); ++i)
        y[i] = w[i] != 0.0 ? -y[i] / w[i] : 0.0;
    matrix_times_vector(x, v, y);
}
