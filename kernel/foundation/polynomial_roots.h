#pragma once
// Real roots of polynomials of degree two to four in closed form, with
// variants that recognise multiple roots within relative tolerances, a
// general solver by deflation and Laguerre iteration, and the half-angle
// reduction of a trigonometric quartic. Each answers the number of roots
// written; none allocates and none reports errors otherwise.
//
// The binomial forms are a x^3 + 3b x^2 + 3c x + d and
// a x^4 + 4b x^3 + 6c x^2 + 4d x + e.

#include <cstdint>

class QV_resolution;

// a x^2 + b x + c; a discriminant within delta^2 of 0 gives one root.
int solve_quadratic(double a, double b, double c, double delta, double* roots);
// x^3 + a x^2 + b x + c: 1 or 3 roots.
int solve_monic_cubic(double a, double b, double c, double* roots);
// The binomial cubic, with multiplicities.
int solve_cubic_with_multiplicities(double a, double b, double c, double d, double eps1, double eps2, double* roots,
                                    std::int32_t* multiplicities);
// x^4 + a x^3 + b x^2 + c x + d (Ferrari): 0, 2 or 4 roots.
int solve_monic_quartic(double a, double b, double c, double d, double* roots);
// a x^4 + b x^3 + c x^2 + d x + e (plain coefficients), with multiplicities.
int solve_quartic_with_multiplicities(double a, double b, double c, double d, double e, double eps1, double eps2,
                                      double* roots, std::int32_t* multiplicities);
// The same, through the reversed polynomial when the constant term dominates.
int solve_cubic_scaled(double a, double b, double c, double d, double eps1, double eps2, double* roots,
                       std::int32_t* multiplicities);
int solve_quartic_scaled(double a, double b, double c, double d, double e, double eps1, double eps2, double* roots,
                         std::int32_t* multiplicities);
int solve_monic_quartic_scaled(double a, double b, double c, double d, double* roots);
// Degree n <= 99, coefficients ascending; complex roots sorted by real part.
int solve_polynomial(int n, const double* coefficients, const QV_resolution& resolution, double* real,
                     double* imaginary);
// One root by Laguerre's method from (re, im); 1 on success, 0 on failure.
int laguerre_root(double& re, double& im, const double* coefficients, int n, double eps);
// C0 + C1 cos + C2 cos^2 + C3 cos^3 + C4 cos^4 + sin (S0 + S1 cos + S2 cos^2 + S3 cos^3) = 0:
// the (sin, cos) pairs of its roots.
int solve_trigonometric_quartic(const double* C, const double* S, const QV_resolution& resolution, double* sines,
                                double* cosines);
