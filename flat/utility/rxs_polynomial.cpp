#include "flat/utility/rxs_polynomial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

namespace {

using complex = std::complex<double>;

constexpr double two_pi = 6.283185307179586;
// A reciprocal root of magnitude below this stands for a root at infinity.
constexpr double tiny_reciprocal = 1e-20;
constexpr double infinite_root = 1e10;
// Laguerre convergence: |p| within this many rounding errors of the evaluation.
constexpr double laguerre_precision = 1e-15;
constexpr int laguerre_max_iterations = 49;
constexpr int laguerre_free_iterations = 10;

double reciprocal_root(double y)
{
    return std::abs(y) < tiny_reciprocal ? infinite_root : 1.0 / y;
}

// |re| + |im|: the cheap modulus the Laguerre bounds use.
double magnitude(complex z)
{
    return std::abs(z.real()) + std::abs(z.imag());
}

// p(x), p'(x), p''(x)/2 by nested multiplication, with the bound Σ|b_k|·|x|^k.
struct horner_values {
    complex p, dp, half_ddp;
    double bound;
};

horner_values evaluate_horner(const double* c, int n, complex x)
{
    horner_values h{c[n], 0.0, 0.0, std::abs(c[n])};
    const double ax = magnitude(x);
    for (int j = n - 1; j >= 0; --j) {
        h.half_ddp = x * h.half_ddp + h.dp;
        h.dp = x * h.dp + h.p;
        h.p = x * h.p + c[j];
        h.bound = magnitude(h.p) + ax * h.bound;
    }
    return h;
}

// One root of the degree-n polynomial c by Laguerre's method from x. Arithmetic
// stays real until the first complex step. On failure x holds the last iterate.
bool laguerre(const double* c, int n, complex& x)
{
    bool real = x.imag() == 0.0;
    double previous_step = std::numeric_limits<double>::infinity();
    for (int iteration = 1;; ++iteration) {
        const horner_values h = evaluate_horner(c, n, x);
        if (magnitude(h.p) <= laguerre_precision * h.bound) {
            if (x.imag() != 0.0) {
                const horner_values r = evaluate_horner(c, n, complex(x.real(), 0.0));
                if (std::abs(r.p.real()) <= laguerre_precision * r.bound)
                    x = complex(x.real(), 0.0);
            }
            return true;
        }
        const complex G = h.dp / h.p;
        const complex H = G * G - 2.0 * h.half_ddp / h.p;
        const complex D = double(n - 1) * (double(n) * H - G * G);
        complex step;
        if (real) {
            const double g = G.real();
            const double d = D.real();
            if (d < 0.0) {
                step = double(n) / complex(g, std::sqrt(-d));
                real = false;
            } else {
                const double s = std::sqrt(d);
                const double den = std::abs(g + s) >= std::abs(g - s) ? g + s : g - s;
                step = den == 0.0 ? 1.0 : double(n) / den;
            }
        } else {
            const complex s = std::sqrt(D);
            const complex gp = G + s;
            const complex gm = G - s;
            const complex den = std::abs(gp) >= std::abs(gm) ? gp : gm;
            step = den == 0.0 ? complex(1.0, 0.5) : double(n) / den;
        }
        x -= step;
        const double size = magnitude(step);
        if ((iteration > laguerre_free_iterations && size > previous_step) || iteration >= laguerre_max_iterations)
            return false;
        previous_step = size;
    }
}

// Divides c (degree n) by (x − r) in place; c[0 … n−1] is the quotient.
void deflate_real(double* c, int n, double r)
{
    double b = c[n];
    for (int j = n - 1; j >= 0; --j) {
        const double v = c[j];
        c[j] = b;
        b = v + r * b;
    }
}

// Divides c (degree n) by x² + p·x + q in place; c[0 … n−2] is the quotient.
void deflate_quadratic(double* c, int n, double p, double q)
{
    std::vector<double> quotient(n + 1, 0.0);
    for (int k = n - 2; k >= 0; --k)
        quotient[k] = c[k + 2] - p * quotient[k + 1] - q * quotient[k + 2];
    std::copy(quotient.begin(), quotient.begin() + n - 1, c);
}

// 3 × 3 symmetric matrix of a conic.
using matrix3 = std::array<std::array<double, 3>, 3>;

matrix3 conic_matrix(const double q[6])
{
    return {{{q[0], q[2], q[3]}, {q[2], q[1], q[4]}, {q[3], q[4], q[5]}}};
}

double determinant(const matrix3& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

matrix3 adjugate(const matrix3& m)
{
    matrix3 a{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            a[i][j] = m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
        }
    return a;
}

double trace_of_product(const matrix3& a, const matrix3& b)
{
    double t = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            t += a[i][k] * b[k][i];
    return t;
}

// Eigenvalues and unit eigenvectors (columns of v) of a symmetric matrix, by Jacobi rotations.
void symmetric_eigen(matrix3 m, double values[3], matrix3& v)
{
    v = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int sweep = 0; sweep < 50; ++sweep) {
        const double off = std::abs(m[0][1]) + std::abs(m[0][2]) + std::abs(m[1][2]);
        if (off == 0.0)
            break;
        for (int p = 0; p < 2; ++p)
            for (int q = p + 1; q < 3; ++q) {
                if (m[p][q] == 0.0)
                    continue;
                const double theta = (m[q][q] - m[p][p]) / (2.0 * m[p][q]);
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                for (int k = 0; k < 3; ++k) {
                    const double mkp = m[k][p], mkq = m[k][q];
                    m[k][p] = c * mkp - s * mkq;
                    m[k][q] = s * mkp + c * mkq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double mpk = m[p][k], mqk = m[q][k];
                    m[p][k] = c * mpk - s * mqk;
                    m[q][k] = s * mpk + c * mqk;
                }
                for (int k = 0; k < 3; ++k) {
                    const double vkp = v[k][p], vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
    }
    for (int i = 0; i < 3; ++i)
        values[i] = m[i][i];
}

// A member whose second eigenvalue is this small beside the first is a double line.
constexpr double double_line_ratio = 1e-10;

// A line whose normal is this small beside its constant term lies at infinity.
constexpr double infinite_line_ratio = 1e-12;

// A degenerate conic: either a pair of real lines or a single real point.
struct degenerate_member {
    bool line_pair = false;
    double lines[2][3] = {};
    double point[2] = {};
};

degenerate_member split_member(const matrix3& m)
{
    degenerate_member result;
    // Singular point: the null vector, a row cross product chosen by the largest diagonal cofactor.
    const matrix3 adj = adjugate(m);
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(adj[i][i]) > std::abs(adj[best][best]))
            best = i;
    const auto& r0 = m[(best + 1) % 3];
    const auto& r1 = m[(best + 2) % 3];
    double null[3] = {r0[1] * r1[2] - r0[2] * r1[1], r0[2] * r1[0] - r0[0] * r1[2], r0[0] * r1[1] - r0[1] * r1[0]};
    if (null[2] != 0.0) {
        result.point[0] = null[0] / null[2];
        result.point[1] = null[1] / null[2];
    }
    // The two eigenvalues away from zero and their eigenvectors give the lines:
    // λ1·(e1·v)² + λ2·(e2·v)² factors when λ1 and λ2 have opposite signs.
    double values[3];
    matrix3 vectors;
    symmetric_eigen(m, values, vectors);
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [&](int i, int j) { return std::abs(values[i]) > std::abs(values[j]); });
    const int i1 = order[0];
    const int i2 = order[1];
    const bool double_line = std::abs(values[i2]) <= double_line_ratio * std::abs(values[i1]);
    if (!double_line && values[i1] * values[i2] > 0.0)
        return result; // a single real point
    const double s1 = std::sqrt(std::abs(values[i1]));
    const double s2 = double_line ? 0.0 : std::sqrt(std::abs(values[i2]));
    for (int k = 0; k < 3; ++k) {
        result.lines[0][k] = s1 * vectors[k][i1] + s2 * vectors[k][i2];
        result.lines[1][k] = s1 * vectors[k][i1] - s2 * vectors[k][i2];
    }
    result.line_pair = true;
    return result;
}

} // namespace

int RXS_polynomial::solve_quadratic(double* roots, const double c[3], double tol)
{
    const double delta = c[1] * c[1] - 4.0 * c[0] * c[2];
    if (delta < -tol * tol)
        return 0;
    if (delta < tol * tol) {
        roots[0] = -c[1] / (2.0 * c[0]);
        return 1;
    }
    const double s = c[1] < 0.0 ? -1.0 : 1.0;
    const double q = -(c[1] + s * std::sqrt(delta)) / 2.0;
    roots[0] = q / c[0];
    roots[1] = c[2] / q;
    return 2;
}

int RXS_polynomial::solve_cubic(double* roots, double a, double b, double c)
{
    const double Q = (a * a - 3.0 * b) / 9.0;
    const double R = (2.0 * a * a * a - 9.0 * a * b + 27.0 * c) / 54.0;
    const double Q3 = Q * Q * Q;
    if (Q3 > R * R) {
        const double theta = std::acos(std::clamp(R / std::sqrt(Q3), -1.0, 1.0));
        const double f = -2.0 * std::sqrt(Q);
        roots[0] = f * std::cos(theta / 3.0) - a / 3.0;
        roots[1] = f * std::cos((theta + two_pi) / 3.0) - a / 3.0;
        roots[2] = f * std::cos((theta - two_pi) / 3.0) - a / 3.0;
        return 3;
    }
    const double s = R < 0.0 ? -1.0 : 1.0;
    const double A = -s * std::cbrt(std::abs(R) + std::sqrt(R * R - Q3));
    const double B = A == 0.0 ? 0.0 : Q / A;
    roots[0] = A + B - a / 3.0;
    return 1;
}

namespace {

// Roots of c[0]·x³ + … + c[3] through y = 1/x (|c[3]| is the larger end); zero y are dropped.
int solve_cubic_reciprocal(double* roots, const double c[4])
{
    double y[3];
    const int n = RXS_polynomial::solve_cubic(y, c[2] / c[3], c[1] / c[3], c[0] / c[3]);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (y[i] != 0.0)
            roots[count++] = 1.0 / y[i];
    return count;
}

} // namespace

int RXS_polynomial::solve_cubic(double* roots, const double c[4], double tol)
{
    const double g = std::max({std::abs(c[0]), std::abs(c[1]), std::abs(c[2]), std::abs(c[3])});
    if (tol >= g)
        return -1;
    if (std::abs(c[0]) <= 1e-8 * g && std::abs(c[3]) <= 1e-8 * g) {
        // Both ends vanish: move x = 0 away by a shift of ±1 that keeps the new constant term large.
        const double sigma = (c[1] < 0.0) == (c[2] < 0.0) ? 1.0 : -1.0;
        const double shifted[4] = {c[0], 3.0 * sigma * c[0] + c[1], 3.0 * c[0] + 2.0 * sigma * c[1] + c[2],
                                   sigma * c[0] + c[1] + sigma * c[2] + c[3]};
        const int n = solve_cubic_reciprocal(roots, shifted);
        for (int i = 0; i < n; ++i)
            roots[i] += sigma;
        return n;
    }
    if (std::abs(c[3]) > std::abs(c[0]))
        return solve_cubic_reciprocal(roots, c);
    return solve_cubic(roots, c[1] / c[0], c[2] / c[0], c[3] / c[0]);
}

int RXS_polynomial::solve_cubic_m(double* roots, int* mult, double A, double B, double C, double D, double tol1,
                                  double tol2)
{
    if (std::abs(D) > std::abs(A)) {
        const int n = solve_cubic_m(roots, mult, D, C, B, A, tol2, tol1);
        for (int i = 0; i < n; ++i)
            roots[i] = 1.0 / roots[i];
        return n;
    }
    const double m = B * B - A * C;
    const double r = C * C - B * D;
    const double l = A * D - 4.0 * B * C;
    const double t = 2.0 * m * C + r * A;
    const double p = 2.0 * r * B + m * D;
    if (std::abs(l) * tol1 > std::abs(t) && std::abs(l) * tol2 > std::abs(p)) {
        roots[0] = -(t / l + B) / A;
        mult[0] = 3;
        return 1;
    }
    const double h = B * C - A * D;
    const double u = 8.0 * r * B - 4.0 * m * D - 2.0 * h * C;
    const double o = 8.0 * m * C - 4.0 * r * A - 2.0 * h * B;
    const double v = std::abs(u) * tol1 + std::abs(o) * tol2;
    const double delta = 4.0 * r * m - h * h;
    if (v > std::abs(delta)) {
        // Nudge B and C within their tolerances onto the double-root surface.
        const double epsilon = u < 0.0 ? -1.0 : 1.0;
        const double eta = o < 0.0 ? -1.0 : 1.0;
        const double B1 = B + epsilon * (-delta / v) * tol1;
        const double C1 = C + eta * (-delta / v) * tol2;
        const double x1 = -2.0 * (B1 * D - C1 * C1) / (A * D - C1 * B1);
        roots[0] = x1;
        mult[0] = 2;
        roots[1] = -3.0 * B1 / A - 2.0 * x1;
        mult[1] = 1;
        return 2;
    }
    const int n = solve_cubic(roots, 3.0 * B / A, 3.0 * C / A, D / A);
    for (int i = 0; i < n; ++i)
        mult[i] = 1;
    return n;
}

namespace {

// Real roots of x² + p·x + q, written when the discriminant is positive.
int quadratic_factor_roots(double* roots, double p, double q)
{
    const double delta = p * p - 4.0 * q;
    if (!(delta > 0.0))
        return 0;
    const double z = p > 0.0 ? -p - std::sqrt(delta) : std::sqrt(delta) - p;
    const double half = z / 2.0;
    roots[0] = half;
    roots[1] = half == 0.0 ? 0.0 : q / half;
    return 2;
}

} // namespace

int RXS_polynomial::solve_quartic(double* roots, double a, double b, double c, double d)
{
    if (std::abs(d) > 1.0) {
        const int n = solve_quartic(roots, c / d, b / d, a / d, 1.0 / d);
        for (int i = 0; i < n; ++i)
            roots[i] = reciprocal_root(roots[i]);
        return n;
    }
    double y[3];
    const int ny = solve_cubic(y, -b, a * c - 4.0 * d, 4.0 * b * d - c * c - a * a * d);
    for (int i = 0; i < ny; ++i) {
        const double h = y[i] + a * a / 4.0 - b;
        const double g = y[i] * y[i] / 4.0 - d;
        if (h < 0.0 || g < 0.0)
            continue;
        const double sh = std::sqrt(h);
        const double k = y[i] * a / 2.0 - c < 0.0 ? -std::sqrt(g) : std::sqrt(g);
        int n = quadratic_factor_roots(roots, a / 2.0 + sh, y[i] / 2.0 + k);
        n += quadratic_factor_roots(roots + n, a / 2.0 - sh, y[i] / 2.0 - k);
        return n;
    }
    return 0;
}

int RXS_polynomial::solve_quartic_m(double* roots, int* mult, double a, double b, double c, double d, double e,
                                    double tol1, double tol2)
{
    if (std::abs(e) > std::abs(a)) {
        const int n = solve_quartic_m(roots, mult, e, d, c, b, a, tol1, tol2);
        for (int i = 0; i < n; ++i)
            roots[i] = reciprocal_root(roots[i]);
        return n;
    }
    if (a == 0.0)
        return 0;
    const double o = b / 4.0, u = c / 6.0, m = d / 4.0;
    const double t1 = tol1, t2 = tol2;

    // 1. Quadruple root.
    const double r = m * o - a * e;
    const double v = 3.0 * (u * o - m * a);
    const double w = 3.0 * (o * e - m * u);
    if (std::abs(a) * t1 + std::abs(e) * t2 > std::abs(r) && std::abs(3.0 * o) * t1 > std::abs(w) &&
        std::abs(3.0 * m) * t2 > std::abs(v)) {
        if (std::abs(a) < 1e-20 || std::abs(m) < 1e-20)
            return 0;
        roots[0] = -(e / m + o / a) / 2.0;
        mult[0] = 4;
        return 1;
    }

    // 2. Two double roots.
    const double t = -3.0 * m;
    const double A = -3.0 * u;
    const double C = 3.0 * (o * o - u * a);
    const double B = -t * r + v * e - A * w;
    const double D = v * a - 3.0 * o * C;
    const double E = -r * v - w * C;
    const double m1 = 3.0 * (u * e - m * m);
    const double F = m1 * v - w * r;
    const double H = -r * r - m1 * C;
    const double J = t * m1 + e * w;
    const double o1 = 3.0 * u * v - 3.0 * o * r + a * w;
    if (std::abs(B) * t2 + std::abs(D) * t1 > std::abs(E) && std::abs(J) * t2 + std::abs(o1) * t1 > std::abs(F)) {
        const double o2 = o1 * B - J * D;
        const double delta = D * F - o1 * E;
        const double lambda = B * F - J * E;
        if (std::abs(o2) * t2 > std::abs(delta) && std::abs(o2) * t1 > std::abs(lambda)) {
            const double v1 = v + (delta / o2) * t;
            const double r1 = r + (lambda / o2) * a - (delta / o2) * e;
            const double C1 = C + (delta / o2) * A;
            const double N = v1 * v1 - 4.0 * r1 * C1;
            if (std::abs((2.0 * t * v1 - 4.0 * (A * r1 - e * C1)) * t2) + std::abs(4.0 * a * C1 * t1) > N)
                return 0;
            const double z = v1 > 0.0 ? std::sqrt(N) + v1 : v1 - std::sqrt(N);
            roots[0] = -z / (2.0 * C1);
            roots[1] = r1 / (roots[0] * C1);
            mult[0] = mult[1] = 2;
            return 2;
        }
    }

    // 3. One double root and two simple ones.
    double a_used = a, e_used = e;
    const double I = 2.0 * e * r - A * m1;
    const double r2 = 2.0 * a * r - 3.0 * u * C;
    const double K = J * E + B * F + 2.0 * I * H;
    const double M = o1 * E + D * F + 2.0 * r2 * H;
    const double G = H * H + F * E;
    if (std::abs(K) * t2 + std::abs(M) * t1 > std::abs(G)) {
        double s, n, l;
        if (M * K > 0.0) {
            s = M * t1 + K * t2;
            n = -t2 * G / s;
            l = -t1 * G / s;
        } else {
            s = K * t2 - M * t1;
            n = -t2 * G / s;
            l = t1 * G / s;
        }
        const double a1 = a + n;
        const double e1 = e + l;
        const double E1 = E + l * D + n * B;
        if (std::abs(E1) < 1e-20)
            return 0;
        const double rho = -(l * r2 + n * I + H) / E1;
        const double rho2 = rho * rho;
        const double rho4 = rho2 * rho2;
        if (rho4 * t2 + t1 > std::abs(a1 * rho4 + b * rho2 * rho + c * rho2 + d * rho + e1)) {
            roots[0] = rho;
            mult[0] = 2;
            const double beta = rho * a1 + b / 2.0;
            const double gamma = e1 / rho2;
            const double S = beta * beta - gamma * a1;
            if (S < 0.0)
                return 1;
            const double z = beta > 0.0 ? std::sqrt(S) + beta : beta - std::sqrt(S);
            roots[1] = -z / a1;
            roots[2] = gamma / (roots[1] * a1);
            mult[1] = mult[2] = 1;
            return 3;
        }
        a_used = a1;
        e_used = e1;
    }

    // 4. Simple roots.
    const int count = solve_quartic(roots, b / a_used, c / a_used, d / a_used, e_used / a_used);
    for (int i = 0; i < count; ++i)
        mult[i] = 1;
    return count;
}

int RXS_polynomial::polynomial_roots(double* re, double* im, int n, const double* c)
{
    std::vector<double> work(c, c + n + 1);
    std::vector<complex> found;
    int degree = n;
    bool failed = false;
    while (degree >= 3) {
        complex x = 0.0;
        if (!laguerre(work.data(), degree, x)) {
            failed = true;
            break;
        }
        if (x.imag() == 0.0) {
            found.push_back(x);
            deflate_real(work.data(), degree, x.real());
            degree -= 1;
        } else {
            found.push_back(x);
            found.push_back(std::conj(x));
            deflate_quadratic(work.data(), degree, -2.0 * x.real(), std::norm(x));
            degree -= 2;
        }
    }
    if (!failed && degree == 1) {
        found.push_back(-work[0] / work[1]);
    } else if (!failed && degree == 2) {
        const double c0 = work[0], c1 = work[1], c2 = work[2];
        const double delta = c1 * c1 - 4.0 * c2 * c0;
        if (delta < 0.0) {
            const complex root(-c1 / (2.0 * c2), std::sqrt(-delta) / (2.0 * c2));
            found.push_back(root);
            found.push_back(std::conj(root));
        } else {
            const double z = c1 > 0.0 ? -(c1 + std::sqrt(delta)) / (2.0 * c2) : -(c1 - std::sqrt(delta)) / (2.0 * c2);
            // z = 0 only for a double root at 0, whose partner is 0 too.
            found.push_back(z == 0.0 ? 0.0 : c0 / (z * c2));
            found.push_back(z);
        }
    }
    for (complex& root : found)
        laguerre(c, n, root); // polish on the undeflated polynomial; a failure keeps the last iterate
    // Stable insertion sort by the real component.
    for (std::size_t i = 1; i < found.size(); ++i) {
        const complex key = found[i];
        std::size_t j = i;
        while (j > 0 && found[j - 1].real() > key.real()) {
            found[j] = found[j - 1];
            --j;
        }
        found[j] = key;
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        re[i] = found[i].real();
        im[i] = found[i].imag();
    }
    return static_cast<int>(found.size());
}

int RXS_polynomial::solve_sin_cos_4(double* sins, double* coss, const double P[5], const double Q[4], double tol)
{
    // t = tan(θ/2) turns the equation into a polynomial of degree 8 in t.
    double k[9] = {P[0] + P[1] + P[2] + P[3] + P[4],          2.0 * (Q[0] + Q[1] + Q[2] + Q[3]),
                   2.0 * (2.0 * (P[0] - P[4]) + P[1] - P[3]), 2.0 * (3.0 * (Q[0] - Q[3]) + Q[1] - Q[2]),
                   2.0 * (3.0 * (P[0] + P[4]) - P[2]),        2.0 * (3.0 * (Q[0] + Q[3]) - Q[1] - Q[2]),
                   2.0 * (2.0 * (P[0] - P[4]) - P[1] + P[3]), 2.0 * (Q[0] - Q[1] + Q[2] - Q[3]),
                   P[0] - P[1] + P[2] - P[3] + P[4]};
    double w = 1.0;
    if (!(std::abs(k[8]) > std::abs(k[0]))) {
        std::reverse(k, k + 9); // roots are cot(θ/2)
        w = -1.0;
    }
    double re[8], im[8];
    const int n = polynomial_roots(re, im, 8, k);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (std::abs(im[i]) > tol)
            continue;
        const double t = re[i];
        const double d = 1.0 + t * t;
        sins[count] = 2.0 * t / d;
        coss[count] = w * (1.0 - t * t) / d;
        ++count;
    }
    return count;
}

int RXS_polynomial::solve_linear_and_quadratic(double* xs, double* ys, int* mult, const double line[3],
                                               const double conic[6], double tol)
{
    const double a = line[0], b = line[1], e = line[2];
    const double d = a * a + b * b;
    if (d < tol * tol)
        return 0;
    // The line's points: (x0, y0) + s·(b, −a)/d. The conic along it, times d², is T·s² + 2O·s + K.
    const double x0 = -a * e / d;
    const double y0 = -b * e / d;
    const double* q = conic;
    const double T = b * b * q[0] + a * a * q[1] - 2.0 * a * b * q[2];
    if (std::abs(T) < tol * tol)
        return 0;
    const double gx = q[0] * x0 + q[2] * y0 + q[3]; // half the conic's gradient at (x0, y0)
    const double gy = q[2] * x0 + q[1] * y0 + q[4];
    const double O = d * (gx * b - gy * a);
    const double K =
        d * d * (q[0] * x0 * x0 + q[1] * y0 * y0 + 2.0 * q[2] * x0 * y0 + 2.0 * q[3] * x0 + 2.0 * q[4] * y0 + q[5]);
    const auto write = [&](int i, double s, int m) {
        xs[i] = (b * s - a * e) / d;
        ys[i] = -(a * s + b * e) / d;
        mult[i] = m;
    };
    const double V = O * O - K * T;
    if (V < -tol * std::abs(T))
        return 0;
    if (V < tol * std::abs(T)) {
        write(0, -O / T, 2);
        return 1;
    }
    const double z = O > 0.0 ? O + std::sqrt(V) : O - std::sqrt(V);
    write(0, -z / T, 1);
    write(1, K / (-z), 1);
    return 2;
}

int RXS_polynomial::solve_simultaneous_quadratics(double* xs, double* ys, int* mult, const double conic1[6],
                                                  const double conic2[6], double tol)
{
    // det(M1 + λ·M2) = det M1 + λ·tr(adj M1 · M2) + λ²·tr(M1 · adj M2) + λ³·det M2.
    const matrix3 m1 = conic_matrix(conic1);
    const matrix3 m2 = conic_matrix(conic2);
    const double A = determinant(m2);
    const double B = trace_of_product(m1, adjugate(m2)) / 3.0;
    const double C = trace_of_product(adjugate(m1), m2) / 3.0;
    const double D = determinant(m1);
    const double b = (conic1[0] + conic1[1]) / 2.0;
    const double h = (conic2[0] + conic2[1]) / 2.0;
    double lambda[3];
    int lambda_mult[3];
    const int nl =
        solve_cubic_m(lambda, lambda_mult, A, B, C, D, 2.0 / 3.0 * h * h * b * tol, 2.0 / 3.0 * b * b * h * tol);
    if (nl <= 0)
        return 0;

    const auto member = [&](double l) {
        matrix3 m;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = m1[i][j] + l * m2[i][j];
        return split_member(m);
    };
    // Meets both lines of a member with conic1.
    const auto meet = [&](const degenerate_member& pair, double line_tol) {
        int count = 0;
        for (const auto& line : pair.lines) {
            // The line at infinity (a parallel pair's partner, or concentric circles) meets nothing.
            if (std::hypot(line[0], line[1]) <= infinite_line_ratio * std::abs(line[2]))
                continue;
            count += solve_linear_and_quadratic(xs + count, ys + count, mult + count, line, conic1, line_tol);
        }
        return count;
    };

    int chosen = 0;
    if (nl == 2) {
        chosen = lambda_mult[0] == 2 ? 0 : 1;
        const degenerate_member pair = member(lambda[chosen]);
        if (!pair.line_pair) {
            xs[0] = pair.point[0];
            ys[0] = pair.point[1];
            mult[0] = 2;
            return 1;
        }
        int count = meet(pair, 0.0);
        // Points where the two conics touch come in close pairs: merge each into its midpoint.
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
                if (std::hypot(xs[i] - xs[j], ys[i] - ys[j]) < tol) {
                    xs[i] = (xs[i] + xs[j]) / 2.0;
                    ys[i] = (ys[i] + ys[j]) / 2.0;
                    mult[i] = 2;
                    for (int k = j; k + 1 < count; ++k) {
                        xs[k] = xs[k + 1];
                        ys[k] = ys[k + 1];
                        mult[k] = mult[k + 1];
                    }
                    --count;
                    break;
                }
        return count;
    }
    if (nl == 3) {
        int order[3] = {0, 1, 2};
        std::sort(order, order + 3, [&](int i, int j) { return lambda[i] < lambda[j]; });
        chosen = order[1];
    }
    const degenerate_member pair = member(lambda[chosen]);
    if (!pair.line_pair)
        return 0;
    const int count = meet(pair, tol);
    if (nl == 1 && lambda_mult[0] == 3 && count > 0) {
        mult[0] = 4; // the conics osculate: one point of fourfold contact
        return 1;
    }
    return count;
}
