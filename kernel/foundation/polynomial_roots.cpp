#include "kernel/foundation/polynomial_roots.h"

#include "kernel/foundation/resolution.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// Below this a leading coefficient or denominator is taken as zero.
constexpr double tiny = 1e-20;
// Reversed roots below tiny stand for roots at this distance.
constexpr double far_root = 1e10;
// The resolvent root is accepted with this much negative slack.
constexpr double resolvent_slack = -1e-15;
// The general solver's largest degree.
constexpr int max_degree = 99;

double sign_of(double x)
{
    return x < 0.0 ? -1.0 : 1.0;
}

// The two roots of x^2 + p x + q when its discriminant is strictly positive.
int monic_quadratic(double p, double q, double* roots)
{
    const double disc = p * p - 4.0 * q;
    if (!(disc > 0.0))
        return 0;
    const double x1 = p > 0.0 ? (-p - std::sqrt(disc)) / 2.0 : (std::sqrt(disc) - p) / 2.0;
    roots[0] = x1;
    roots[1] = x1 == 0.0 ? 0.0 : q / x1;
    return 2;
}

// 1/x for reversed roots; with far, roots below tiny become far_root.
void invert_roots(double* roots, int count, bool far)
{
    for (int i = 0; i < count; ++i)
        roots[i] = far && std::fabs(roots[i]) < tiny ? far_root : 1.0 / roots[i];
}

} // namespace

int solve_quadratic(double a, double b, double c, double delta, double* roots)
{
    const double disc = b * b - 4.0 * a * c;
    if (disc < -delta * delta)
        return 0;
    if (disc < delta * delta) {
        roots[0] = -b / (2.0 * a);
        return 1;
    }
    const double q = -(b + sign_of(b) * std::sqrt(disc)) / 2.0;
    roots[0] = q / a;
    roots[1] = c / q;
    return 2;
}

int solve_monic_cubic(double a, double b, double c, double* roots)
{
    const double Q = (a * a - 3.0 * b) / 9.0;
    const double R = (2.0 * a * a * a - 9.0 * a * b + 27.0 * c) / 54.0;
    const double Q3 = Q * Q * Q;
    if (Q3 > R * R) {
        const double theta = std::acos(std::clamp(R / std::sqrt(Q3), -1.0, 1.0));
        const double k = -2.0 * std::sqrt(Q);
        roots[0] = k * std::cos(theta / 3.0) - a / 3.0;
        roots[1] = k * std::cos((theta + 2.0 * pi) / 3.0) - a / 3.0;
        roots[2] = k * std::cos((theta - 2.0 * pi) / 3.0) - a / 3.0;
        return 3;
    }
    double A = std::cbrt(std::fabs(R) + std::sqrt(R * R - Q3));
    if (!(R < 0.0))
        A = -A;
    const double B = A != 0.0 ? Q / A : 0.0;
    roots[0] = A + B - a / 3.0;
    return 1;
}

int solve_cubic_with_multiplicities(double a, double b, double c, double d, double eps1, double eps2, double* roots,
                                    std::int32_t* multiplicities)
{
    const double g = a * d;
    const double h = g - 4.0 * b * c;
    const double l = b * b - a * c;
    const double m = c * c - b * d;
    const double o = 2.0 * c * l + a * m;
    if (std::fabs(h) * eps1 > std::fabs(o) && std::fabs(h) * eps2 > std::fabs(2.0 * b * m + l * d)) {
        roots[0] = -(o / h + b) / a;
        multiplicities[0] = 3;
        return 1;
    }
    const double r = b * c - g;
    const double t = 8.0 * b * m - 4.0 * d * l - 2.0 * r * c;
    const double u = 8.0 * c * l - 4.0 * a * m - 2.0 * r * b;
    const double v = std::fabs(t) * eps1 + std::fabs(u) * eps2;
    const double delta = 4.0 * m * l - r * r;
    if (v > std::fabs(delta)) {
        double t1 = -delta / v * eps1;
        double u1 = -delta / v * eps2;
        if (t < 0.0)
            t1 = -t1;
        if (u < 0.0)
            u1 = -u1;
        const double u2 = u1 + c;
        const double tb = t1 + b;
        const double double_root = -2.0 * (tb * d - u2 * u2) / (g - u2 * tb);
        roots[0] = double_root;
        multiplicities[0] = 2;
        roots[1] = -3.0 * tb / a - 2.0 * double_root;
        multiplicities[1] = 1;
        return 2;
    }
    const int count = solve_monic_cubic(3.0 * b / a, 3.0 * c / a, d / a, roots);
    for (int i = 0; i < count; ++i)
        multiplicities[i] = 1;
    return count;
}

int solve_monic_quartic(double a, double b, double c, double d, double* roots)
{
    double resolvent[3];
    const int n = solve_monic_cubic(-b, a * c - 4.0 * d, 4.0 * b * d - c * c - a * a * d, resolvent);
    for (int i = 0; i < n; ++i) {
        const double y = resolvent[i];
        const double g = a * a / 4.0 - b + y;
        const double h = y * y / 4.0 - d;
        if (g < resolvent_slack || h < resolvent_slack)
            continue;
        const double m = std::sqrt(std::max(g, 0.0));
        double r = std::sqrt(std::max(h, 0.0));
        if (a * y / 2.0 - c < 0.0)
            r = -r;
        int count = monic_quadratic(a / 2.0 + m, y / 2.0 + r, roots);
        count += monic_quadratic(a / 2.0 - m, y / 2.0 - r, roots + count);
        return count;
    }
    return 0;
}

int solve_quartic_with_multiplicities(double a, double b, double c, double d, double e, double eps1, double eps2,
                                      double* roots, std::int32_t* multiplicities)
{
    if (a == 0.0)
        return 0;
    const double o = b / 4.0, t = c / 6.0, m = d / 4.0;
    double r = m * o - a * e;
    double u = 3.0 * (t * o - m * a);
    const double v = -3.0 * m;
    const double w = 3.0 * (o * e - m * t);
    if (std::fabs(a * eps2) + std::fabs(e * eps1) > std::fabs(r) && std::fabs(3.0 * o * eps2) > std::fabs(w) &&
        std::fabs(v * eps1) > std::fabs(u)) {
        if (std::fabs(a) < tiny || std::fabs(m) < tiny)
            return 0;
        roots[0] = -(e / m + o / a) / 2.0;
        multiplicities[0] = 4;
        return 1;
    }
    double A = 3.0 * (o * o - t * a);
    const double B = u * a - 3.0 * o * A;
    const double Psi = -3.0 * t;
    const double D = -v * r + u * e - Psi * w;
    const double E = -r * u - w * A;
    const double O = 3.0 * t * u - 3.0 * o * r + a * w;
    const double F = O * E;
    const double M = 3.0 * (t * e - m * m);
    const double G = -r * r - M * A;
    const double H = M * u - w * r;
    const double I = -e;
    const double W = v * M - I * w;
    const double J = W * E;
    const double K = D * H;
    const double L = B * H;

    if (std::fabs(B * eps2) + std::fabs(D * eps1) > std::fabs(E) &&
        std::fabs(W * eps1) + std::fabs(O * eps2) > std::fabs(H)) {
        const double Omega = O * D - W * B;
        const double Phi = L - F;
        if (std::fabs(Omega) * eps1 > std::fabs(Phi) && std::fabs(Omega) * eps2 > std::fabs(K - J)) {
            const double p = Phi / Omega;
            const double q = (K - J) / Omega;
            u = u + p * v;
            r = r + q * a + p * I;
            A = A + p * Psi;
            const double Q = u * u - 4.0 * A * r;
            if (std::fabs((2.0 * u * v - 4.0 * (Psi * r + I * A)) * eps1) + std::fabs(4.0 * A * a * eps2) > Q)
                return 0;
            const double N = u > 0.0 ? std::sqrt(Q) + u : u - std::sqrt(Q);
            const double x1 = -N / (2.0 * A);
            roots[0] = x1;
            roots[1] = r / (x1 * A);
            multiplicities[0] = multiplicities[1] = 2;
            return 2;
        }
    }

    const double I1 = -2.0 * I * r - Psi * M;
    const double J1 = J + K + 2.0 * G * I1;
    const double r1 = 2.0 * a * r - 3.0 * t * A;
    const double F1 = F + L + 2.0 * G * r1;
    const double H1 = G * G + H * E;
    if (std::fabs(J1) * eps1 + std::fabs(F1) * eps2 > std::fabs(H1)) {
        double mu, lambda;
        if (F1 * J1 > 0.0) {
            const double S = J1 * eps1 + F1 * eps2;
            mu = -eps1 * H1 / S;
            lambda = -eps2 * H1 / S;
        } else {
            const double S = J1 * eps1 - F1 * eps2;
            mu = -eps1 * H1 / S;
            lambda = eps2 * H1 / S;
        }
        const double E1 = E + lambda * B + mu * D;
        if (std::fabs(E1) < tiny)
            return 0;
        const double x0 = -(lambda * r1 + mu * I1 + G) / E1;
        const double a1 = a + mu;
        const double e1 = e + lambda;
        const double x2 = x0 * x0;
        const double x4 = x2 * x2;
        if (x4 * eps1 + eps2 > std::fabs(a1 * x4 + b * x2 * x0 + c * x2 + d * x0 + e1)) {
            roots[0] = x0;
            multiplicities[0] = 2;
            const double beta = x0 * a1 + b / 2.0;
            const double gamma = e1 / x2;
            const double R = beta * beta - gamma * a1;
            if (R < 0.0)
                return 1;
            const double beta1 = beta > 0.0 ? std::sqrt(R) + beta : beta - std::sqrt(R);
            roots[1] = -beta1 / a1;
            roots[2] = gamma / (roots[1] * a1);
            multiplicities[1] = multiplicities[2] = 1;
            return 3;
        }
    }

    const int count = solve_monic_quartic(b / a, c / a, d / a, e / a, roots);
    for (int i = 0; i < count; ++i)
        multiplicities[i] = 1;
    return count;
}

int solve_cubic_scaled(double a, double b, double c, double d, double eps1, double eps2, double* roots,
                       std::int32_t* multiplicities)
{
    if (std::fabs(d) <= std::fabs(a))
        return solve_cubic_with_multiplicities(a, b, c, d, eps1, eps2, roots, multiplicities);
    const int count = solve_cubic_with_multiplicities(d, c, b, a, eps2, eps1, roots, multiplicities);
    invert_roots(roots, count, false);
    return count;
}

int solve_quartic_scaled(double a, double b, double c, double d, double e, double eps1, double eps2, double* roots,
                         std::int32_t* multiplicities)
{
    if (std::fabs(e) <= std::fabs(a))
        return solve_quartic_with_multiplicities(a, b, c, d, e, eps1, eps2, roots, multiplicities);
    const int count = solve_quartic_with_multiplicities(e, d, c, b, a, eps2, eps1, roots, multiplicities);
    invert_roots(roots, count, true);
    return count;
}

int solve_monic_quartic_scaled(double a, double b, double c, double d, double* roots)
{
    if (std::fabs(d) <= 1.0)
        return solve_monic_quartic(a, b, c, d, roots);
    const int count = solve_monic_quartic(c / d, b / d, a / d, 1.0 / d, roots);
    invert_roots(roots, count, true);
    return count;
}

namespace {

using complex = std::complex<double>;

// Steps after which a growing step fails the search.
constexpr int steady_steps = 15;
constexpr int max_laguerre_steps = 49;

} // namespace

int laguerre_root(double& re, double& im, const double* coefficients, int n, double eps)
{
    complex x(re, im);
    bool real = im == 0.0;
    double last_step = 0.0;
    double bound = 0.0;
    for (int step = 1; step <= max_laguerre_steps; ++step) {
        // Horner for p, p', p'' and the rounding bound beta on |x|.
        complex p = coefficients[n], dp = 0.0, ddp = 0.0;
        double beta = std::fabs(coefficients[n]);
        const double ax = std::abs(x);
        for (int k = n - 1; k >= 0; --k) {
            ddp = ddp * x + dp;
            dp = dp * x + p;
            p = p * x + coefficients[k];
            beta = beta * ax + std::fabs(coefficients[k]);
        }
        ddp *= 2.0;
        bound = beta < 1.0 ? eps : eps * beta;
        if (std::abs(p) <= bound) {
            re = x.real();
            im = x.imag();
            if (im != 0.0) {
                double pr = coefficients[n];
                for (int k = n - 1; k >= 0; --k)
                    pr = pr * re + coefficients[k];
                if (std::fabs(pr) <= bound)
                    im = 0.0;
            }
            return 1;
        }
        const complex G = dp / p;
        const complex G2 = G * G;
        const complex disc = double(n - 1) * (double(n) * (G2 - ddp / p) - G2);
        if (real && disc.real() < 0.0)
            real = false;
        const complex root = real ? complex(std::sqrt(disc.real()), 0.0) : std::sqrt(disc);
        const complex plus = G + root, minus = G - root;
        const complex denominator = std::abs(plus) >= std::abs(minus) ? plus : minus;
        complex dx;
        if (std::abs(denominator) > eps)
            dx = double(n) / denominator;
        else
            dx = real ? complex(1.0, 0.0) : complex(1.0, 0.5);
        const double size = std::abs(dx);
        if (step > steady_steps && size > last_step)
            return 0;
        last_step = size;
        x -= dx;
        if (real)
            x = complex(x.real(), 0.0);
    }
    return 0;
}

int solve_polynomial(int n, const double* coefficients, const QV_resolution& resolution, double* real,
                     double* imaginary)
{
    if (n < 1 || n > max_degree)
        return 0;
    const double tau = resolution.smallest_delta();
    double c[max_degree + 1];
    std::copy(coefficients, coefficients + n + 1, c);
    int degree = n, found = 0;
    bool searched = true;
    while (degree > 2) {
        double re = 0.0, im = 0.0;
        if (!laguerre_root(re, im, c, degree, std::sqrt(tau))) {
            searched = false;
            break;
        }
        if (im != 0.0) {
            real[found] = re, imaginary[found++] = im;
            real[found] = re, imaginary[found++] = -im;
            // Divide by x^2 - 2 re x + |x|^2.
            const double s = 2.0 * re, q = re * re + im * im;
            double quotient[max_degree + 1] = {};
            for (int k = degree - 2; k >= 0; --k) {
                quotient[k] = c[k + 2] + s * quotient[k + 1] - (k + 2 <= degree - 2 ? q * quotient[k + 2] : 0.0);
            }
            degree -= 2;
            std::copy(quotient, quotient + degree + 1, c);
        } else {
            real[found] = re, imaginary[found++] = 0.0;
            // Synthetic division by x - re.
            double carry = c[degree];
            for (int k = degree - 1; k >= 0; --k) {
                const double next = c[k] + carry * re;
                c[k] = carry;
                carry = next;
            }
            --degree; // c[0..degree] now holds the quotient
        }
    }
    const int polished = found; // the roots that Laguerre's search found
    if (searched) {
        if (degree == 1) {
            real[found] = -c[0] / c[1], imaginary[found++] = 0.0;
        } else if (degree == 2) {
            const double D = c[1] * c[1] - 4.0 * c[2] * c[0];
            if (D < 0.0) {
                real[found] = -c[1] / (2.0 * c[2]), imaginary[found++] = std::sqrt(-D) / (2.0 * c[2]);
                real[found] = -c[1] / (2.0 * c[2]), imaginary[found++] = -std::sqrt(-D) / (2.0 * c[2]);
            } else {
                const double q = -(c[1] + sign_of(c[1]) * std::sqrt(D)) / 2.0;
                real[found] = q / c[2], imaginary[found++] = 0.0;
                real[found] = c[0] / q, imaginary[found++] = 0.0;
            }
        }
    }
    for (int i = 0; i < polished; ++i)
        laguerre_root(real[i], imaginary[i], coefficients, n, tau);
    for (int i = 1; i < found; ++i) {
        const double re = real[i], im = imaginary[i];
        int j = i - 1;
        for (; j >= 0 && real[j] > re; --j)
            real[j + 1] = real[j], imaginary[j + 1] = imaginary[j];
        real[j + 1] = re, imaginary[j + 1] = im;
    }
    return found;
}

namespace {

// product := a (degree na) times b (degree nb), ascending coefficients.
void multiply(const double* a, int na, const double* b, int nb, double* product)
{
    std::fill(product, product + na + nb + 1, 0.0);
    for (int i = 0; i <= na; ++i)
        for (int j = 0; j <= nb; ++j)
            product[i + j] += a[i] * b[j];
}

// (sigma (1 - t^2))^k (1 + t^2)^j, degree 2 (k + j).
void half_angle_term(double sigma, int k, int j, double* out)
{
    double term[9] = {1.0};
    int degree = 0;
    const double minus[3] = {sigma, 0.0, -sigma};
    const double plus[3] = {1.0, 0.0, 1.0};
    double scratch[9];
    for (int i = 0; i < k; ++i, degree += 2) {
        multiply(term, degree, minus, 2, scratch);
        std::copy(scratch, scratch + degree + 3, term);
    }
    for (int i = 0; i < j; ++i, degree += 2) {
        multiply(term, degree, plus, 2, scratch);
        std::copy(scratch, scratch + degree + 3, term);
    }
    std::copy(term, term + degree + 1, out);
}

} // namespace

int solve_trigonometric_quartic(const double* C, const double* S, const QV_resolution& resolution, double* sines,
                                double* cosines)
{
    const double at_zero = C[0] + C[1] + C[2] + C[3] + C[4];
    const double at_pi = C[0] - C[1] + C[2] - C[3] + C[4];
    // t = tan(theta / 2), or cot(theta / 2), which turns cos into -cos: the
    // substitution whose leading coefficient is the larger.
    const double sigma = std::fabs(at_pi) > std::fabs(at_zero) ? 1.0 : -1.0;
    double poly[9] = {};
    double term[9];
    for (int k = 0; k <= 4; ++k) {
        half_angle_term(sigma, k, 4 - k, term);
        for (int i = 0; i <= 8; ++i)
            poly[i] += C[k] * term[i];
    }
    for (int k = 0; k <= 3; ++k) {
        half_angle_term(sigma, k, 3 - k, term);
        for (int i = 0; i <= 6; ++i)
            poly[i + 1] += 2.0 * S[k] * term[i];
    }
    int degree = 8;
    while (degree > 0 && !(std::fabs(poly[degree]) > resolution.resnor()))
        --degree;
    double re[9], im[9];
    int count = degree > 0 ? solve_polynomial(degree, poly, resolution, re, im) : 0;
    if (degree < 8)
        re[count] = 0.0, im[count++] = 0.0;
    int pairs = 0;
    for (int i = 0; i < count; ++i) {
        if (std::fabs(im[i]) > resolution.resnor())
            continue;
        const double t = re[i];
        sines[pairs] = 2.0 * t / (1.0 + t * t);
        cosines[pairs++] = sigma * (1.0 - t * t) / (1.0 + t * t);
    }
    return pairs;
}
