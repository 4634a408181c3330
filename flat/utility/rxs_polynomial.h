#pragma once
// Root finders for polynomial equations: closed forms for quadratics, cubics and
// quartics (with and without multiplicities), Laguerre's method for the complex
// roots of any real polynomial up to degree 99, a trigonometric quartic in an
// angle, and the meeting points of a line or a second conic with a conic.
// Roots go into caller arrays; each function answers how many it wrote.
//
// A line is (a, b, e) for a·x + b·y + e = 0. A conic is (q0 … q5) for
// q0·x² + q1·y² + 2·q2·xy + 2·q3·x + 2·q4·y + q5 = 0.

class RXS_polynomial {
public:
    // c[0]·x² + c[1]·x + c[2] = 0; a near-zero discriminant gives one root.
    static int solve_quadratic(double* roots, const double c[3], double tol);
    // x³ + a·x² + b·x + c = 0 (trigonometric method): 1 or 3 roots.
    static int solve_cubic(double* roots, double a, double b, double c);
    // c[0]·x³ + c[1]·x² + c[2]·x + c[3] = 0; −1 when every coefficient is within tol.
    static int solve_cubic(double* roots, const double c[4], double tol);
    // A·x³ + 3B·x² + 3C·x + D = 0, distinct roots with multiplicities.
    static int solve_cubic_m(double* roots, int* mult, double A, double B, double C, double D, double tol1,
                             double tol2);
    // x⁴ + a·x³ + b·x² + c·x + d = 0 (Ferrari): 0, 2 or 4 roots.
    static int solve_quartic(double* roots, double a, double b, double c, double d);
    // a·x⁴ + b·x³ + c·x² + d·x + e = 0, distinct roots with multiplicities.
    static int solve_quartic_m(double* roots, int* mult, double a, double b, double c, double d, double e, double tol1,
                               double tol2);
    // c[0] + c[1]·x + … + c[n]·xⁿ = 0: complex roots sorted by their real components.
    static int polynomial_roots(double* re, double* im, int n, const double* c);
    // P(cos θ) + sin θ·Q(cos θ) = 0, P of degree 4 and Q of degree 3, rising powers.
    static int solve_sin_cos_4(double* sins, double* coss, const double P[5], const double Q[4], double tol);
    // Meeting points of a line and a conic: 0, 1 (touching, multiplicity 2) or 2.
    static int solve_linear_and_quadratic(double* xs, double* ys, int* mult, const double line[3],
                                          const double conic[6], double tol);
    // Meeting points of two conics: up to 4.
    static int solve_simultaneous_quadratics(double* xs, double* ys, int* mult, const double conic1[6],
                                             const double conic2[6], double tol);
};
