#include "solid/foundation/polynomial_roots.h"

#include "solid/foundation/numeric_constants.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using complex = std::complex<double>;

// A residual this small against the rounding bound of Horner's scheme
// counts as a root; much tighter would never converge in double precision.
constexpr double convergence_factor = 1e-15;
// Laguerre may wander before it settles; after this many steps a growing
// step means divergence.
constexpr int patience_steps = 15;
constexpr int maximum_steps = 50;

// p, p' and p''/2 at z with the rounding bound sum |b_k| |z|^k of Horner's scheme.
template <typename T> struct horner_values {
    T p, dp, half_ddp;
    double bound;
};

template <typename T> horner_values<T> evaluate(const double* a, int n, T z, double magnitude)
{
    horner_values<T> v{T(a[n]), T(0), T(0), std::abs(a[n])};
    for (int k = n - 1; k >= 0; --k) {
        v.half_ddp = z * v.half_ddp + v.dp;
        v.dp = z * v.dp + v.p;
        v.p = z * v.p + a[k];
        v.bound = std::abs(v.p) + magnitude * v.bound;
    }
    return v;
}

double sign_of(double v)
{
    return v >= 0.0 ? 1.0 : -1.0;
}

// Divides the degree-n polynomial in place by (x - r); the remainder is dropped.
void deflate_linear(std::vector<double>& a, int n, double r)
{
    double carry = a[n];
    for (int k = n - 1; k >= 0; --k) {
        const double t = a[k];
        a[k] = carry;
        carry = t + r * carry;
    }
}

// Divides the degree-n polynomial in place by x^2 + u x + v; the remainder is dropped.
void deflate_quadratic(std::vector<double>& a, int n, double u, double v)
{
    std::vector<double> q(n - 1, 0.0);
    q[n - 2] = a[n];
    if (n >= 3)
        q[n - 3] = a[n - 1] - u * q[n - 2];
    for (int k = n - 2; k >= 2; --k)
        q[k - 2] = a[k] - u * q[k - 1] - v * q[k];
    for (int k = 0; k <= n - 2; ++k)
        a[k] = q[k];
}

// Roots of a1 x + a0 or a2 x^2 + a1 x + a0 written at index count onwards.
int solve_low_degree(const double* a, int n, double* re, double* im, int count)
{
    if (n == 1) {
        re[count] = -a[0] / a[1];
        im[count] = 0.0;
        return count + 1;
    }
    const double disc = a[1] * a[1] - 4.0 * a[2] * a[0];
    if (disc < 0.0) {
        re[count] = re[count + 1] = -a[1] / (2.0 * a[2]);
        im[count] = std::sqrt(-disc) / (2.0 * a[2]);
        im[count + 1] = -im[count];
        return count + 2;
    }
    const double first = -(a[1] + (a[1] <= 0.0 ? -1.0 : 1.0) * std::sqrt(disc)) / (2.0 * a[2]);
    re[count] = first;
    // A first root of 0 means a1 = a0 = 0: a double root at 0, not 0 / 0.
    re[count + 1] = first == 0.0 ? 0.0 : a[0] / (a[2] * first);
    im[count] = im[count + 1] = 0.0;
    return count + 2;
}

} // namespace

bool KSV3_laguerre_root(double& x, double& y, const double* a, int n)
{
    double previous_step = 0.0;
    for (int counter = 1;;) {
        double dx = 0.0, dy = 0.0;
        if (y == 0.0) {
            horner_values<double> v;
            if (counter == 1 && x == 0.0)
                v = {a[0], a[1], n >= 2 ? a[2] : 0.0, std::abs(a[0])};
            else
                v = evaluate(a, n, x, std::abs(x));
            if (std::abs(v.p) <= convergence_factor * v.bound)
                return true;
            const double g = v.dp / v.p;
            const double d = (n - 1) * (n * (g * g - 2.0 * v.half_ddp / v.p) - g * g);
            if (d < 0.0) {
                // The step leaves the real axis.
                const double s = std::sqrt(-d);
                const double f = g * g + s * s;
                if (f != 0.0) {
                    dx = -n * g / f;
                    dy = n * s / f;
                } else {
                    dx = -1.0;
                    dy = -0.5;
                }
            } else {
                const double root = std::sqrt(d);
                const double denominator = std::abs(g + root) >= std::abs(g - root) ? g + root : g - root;
                dx = denominator != 0.0 ? -n / denominator : -1.0;
            }
        } else {
            const complex z(x, y);
            const auto v = evaluate(a, n, z, std::abs(x) + std::abs(y));
            const double bound = convergence_factor * v.bound;
            if (std::abs(v.p.real()) + std::abs(v.p.imag()) <= bound) {
                if (std::abs(evaluate(a, n, x, std::abs(x)).p) <= bound)
                    y = 0.0;
                return true;
            }
            const complex q = std::sqrt(double(n - 1) * (double(n - 1) * v.dp * v.dp - 2.0 * n * v.p * v.half_ddp));
            const complex plus = v.dp + q, minus = v.dp - q;
            const complex denominator = std::abs(plus) >= std::abs(minus) ? plus : minus;
            if (denominator != 0.0) {
                const complex step = -double(n) * v.p / denominator;
                dx = step.real();
                dy = step.imag();
            } else {
                dx = -1.0;
                dy = -0.5;
            }
        }
        x += dx;
        y += dy;
        const double step = std::abs(dx) + std::abs(dy);
        if (counter > patience_steps && step > previous_step)
            return false;
        if (++counter == maximum_steps)
            return false;
        previous_step = step;
    }
}

int KSV3_polynomial_roots(double* re, double* im, int n, const double* coefficients)
{
    std::vector<double> work(coefficients, coefficients + n + 1);
    int degree = n;
    int count = 0;
    bool deflated = true;
    while (degree >= 3) {
        double x = 0.0, y = 0.0;
        if (!KSV3_laguerre_root(x, y, work.data(), degree)) {
            deflated = false;
            break;
        }
        if (y != 0.0) {
            re[count] = re[count + 1] = x;
            im[count] = y;
            im[count + 1] = -y;
            count += 2;
            deflate_quadratic(work, degree, -2.0 * x, x * x + y * y);
            degree -= 2;
        } else {
            re[count] = x;
            im[count] = 0.0;
            ++count;
            deflate_linear(work, degree, x);
            degree -= 1;
        }
    }
    if (deflated && degree >= 1)
        count = solve_low_degree(work.data(), degree, re, im, count);

    // Deflation accumulates rounding; polish on the original polynomial.
    for (int i = 0; i < count; ++i)
        KSV3_laguerre_root(re[i], im[i], coefficients, n);

    for (int i = 1; i < count; ++i) {
        const double r = re[i], m = im[i];
        int j = i - 1;
        for (; j >= 0 && re[j] > r; --j) {
            re[j + 1] = re[j];
            im[j + 1] = im[j];
        }
        re[j + 1] = r;
        im[j + 1] = m;
    }
    return count;
}

int KSV3_quartic_by_resolvent(double* roots, double a, double b, double c, double d)
{
    // Resolvent cubic y^3 - b y^2 + p y + q of Ferrari's method, in closed form.
    const double p = a * c - 4.0 * d;
    const double q = 4.0 * b * d - a * a * d - c * c;
    const double big_q = (b * b - 3.0 * p) / 9.0;
    const double big_r = (-2.0 * b * b * b + 9.0 * b * p + 27.0 * q) / 54.0;
    double cubic_roots[3];
    int cubic_count;
    if (big_r * big_r < big_q * big_q * big_q) {
        const double phi = std::acos(big_r / std::sqrt(big_q * big_q * big_q));
        const double scale = -2.0 * std::sqrt(big_q);
        constexpr double two_pi = 2.0 * std::numbers::pi;
        cubic_roots[0] = scale * std::cos(phi / 3.0) + b / 3.0;
        cubic_roots[1] = scale * std::cos((phi + two_pi) / 3.0) + b / 3.0;
        cubic_roots[2] = scale * std::cos((phi - two_pi) / 3.0) + b / 3.0;
        cubic_count = 3;
    } else {
        const double s =
            -sign_of(big_r) * std::cbrt(std::sqrt(big_r * big_r - big_q * big_q * big_q) + std::abs(big_r));
        const double t = s == 0.0 ? 0.0 : big_q / s;
        cubic_roots[0] = s + t + b / 3.0;
        cubic_count = 1;
    }

    double alpha = 0.0, beta = 0.0;
    for (int i = 0; i < cubic_count; ++i) {
        const double y = cubic_roots[i];
        alpha = a * a / 4.0 + y - b;
        beta = y * y / 4.0 - d;
        if (alpha < 0.0 || beta < 0.0)
            continue;
        const double r = (y * a / 2.0 - c < 0.0 ? -1.0 : 1.0) * std::sqrt(beta);
        const double factors[2][2] = {{a / 2.0 + std::sqrt(alpha), y / 2.0 + r},
                                      {a / 2.0 - std::sqrt(alpha), y / 2.0 - r}};
        int count = 0;
        for (const auto& [t, u] : factors) {
            const double disc = t * t - 4.0 * u;
            if (disc <= 0.0)
                continue;
            const double first = -(t + (t > 0.0 ? 1.0 : -1.0) * std::sqrt(disc)) / 2.0;
            roots[count++] = first;
            roots[count++] = first == 0.0 ? 0.0 : u / first;
        }
        return count;
    }
    if (alpha <= -KSV3_negligible && beta <= -KSV3_negligible)
        return 0;

    const double coefficients[5] = {d, c, b, a, 1.0};
    double re[4], im[4];
    const int found = KSV3_polynomial_roots(re, im, 4, coefficients);
    int count = 0;
    for (int i = 0; i < found; ++i)
        if (im[i] == 0.0)
            roots[count++] = re[i];
    return count;
}

int KSV3_solve_quartic(double* roots, double a, double b, double c, double d)
{
    if (std::abs(d) <= 1.0)
        return KSV3_quartic_by_resolvent(roots, a, b, c, d);
    const int count = KSV3_quartic_by_resolvent(roots, c / d, b / d, a / d, 1.0 / d);
    for (int i = 0; i < count; ++i)
        roots[i] = std::abs(roots[i]) < KSV3_negligible ? 1e10 : 1.0 / roots[i];
    return count;
}

namespace {

// Product of two polynomials in ascending order of power.
std::vector<double> multiply(const std::vector<double>& f, const std::vector<double>& g)
{
    std::vector<double> h(f.size() + g.size() - 1, 0.0);
    for (std::size_t i = 0; i < f.size(); ++i)
        for (std::size_t j = 0; j < g.size(); ++j)
            h[i + j] += f[i] * g[j];
    return h;
}

// (1 - t^2)^j (1 + t^2)^k
std::vector<double> half_angle_term(int j, int k)
{
    std::vector<double> h{1.0};
    for (int i = 0; i < j; ++i)
        h = multiply(h, {1.0, 0.0, -1.0});
    for (int i = 0; i < k; ++i)
        h = multiply(h, {1.0, 0.0, 1.0});
    return h;
}

} // namespace

int KSV3_solve_trig_quartic(double* sines, double* cosines, const double c[5], const double s[4])
{
    // With t = tan(theta / 2): cos = (1 - t^2) / (1 + t^2), sin = 2t / (1 + t^2);
    // multiplying by (1 + t^2)^4 leaves a polynomial of degree 8 in t.
    std::vector<double> poly(9, 0.0);
    for (int k = 0; k <= 4; ++k) {
        const auto term = half_angle_term(k, 4 - k);
        for (std::size_t i = 0; i < term.size(); ++i)
            poly[i] += c[k] * term[i];
    }
    for (int k = 0; k <= 3; ++k) {
        const auto term = half_angle_term(k, 3 - k);
        for (std::size_t i = 0; i < term.size(); ++i)
            poly[i + 1] += 2.0 * s[k] * term[i];
    }
    // Lead with the larger end: t -> 1/t maps theta to pi - theta, which
    // flips the cosine and keeps the sine.
    double cosine_sign = 1.0;
    if (!(std::abs(poly[8]) > std::abs(poly[0]))) {
        for (int i = 0; i < 4; ++i)
            std::swap(poly[i], poly[8 - i]);
        cosine_sign = -1.0;
    }
    double re[8], im[8];
    const int found = KSV3_polynomial_roots(re, im, 8, poly.data());
    int count = 0;
    for (int i = 0; i < found; ++i) {
        if (std::abs(im[i]) > KSV3_negligible)
            continue;
        const double t = re[i];
        const double k = 1.0 / (t * t + 1.0);
        sines[count] = 2.0 * t * k;
        cosines[count] = (1.0 - t * t) * k * cosine_sign;
        ++count;
    }
    return count;
}
