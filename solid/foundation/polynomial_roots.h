#pragma once
// Real and complex roots of real polynomials, real roots of monic quartics
// and the angles of trigonometric quartics.
//
// Coefficients are in ascending order of power: entry k multiplies x^k and
// the last entry, the leading coefficient, must not be 0. Failures are
// counts: fewer roots than expected come back when an iteration fails.

// Laguerre's method with deflation: all roots of the degree-n polynomial,
// sorted by real part. Returns the number found (n unless an iteration failed).
int KSV3_polynomial_roots(double* real_parts, double* imaginary_parts, int degree, const double* coefficients);

// One Laguerre iteration from the estimate (x, y) on the degree-n polynomial;
// true when it converged. The estimate is updated in place.
bool KSV3_laguerre_root(double& x, double& y, const double* coefficients, int degree);

// Real roots of x^4 + a x^3 + b x^2 + c x + d (room for 4); for |d| > 1
// solved through the reciprocal t = 1/x.
int KSV3_solve_quartic(double* roots, double a, double b, double c, double d);

// Real roots of the same quartic by the resolvent cubic, without the
// reciprocal transformation.
int KSV3_quartic_by_resolvent(double* roots, double a, double b, double c, double d);

// Solutions of c0 + c1 cos + c2 cos^2 + c3 cos^3 + c4 cos^4
//              + sin (s0 + s1 cos + s2 cos^2 + s3 cos^3) = 0
// as (sine, cosine) pairs (room for 8 each); returns their number.
int KSV3_solve_trig_quartic(double* sines, double* cosines, const double c[5], const double s[4]);
