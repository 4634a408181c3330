#pragma once
// Basis functions of a 2D B-spline: degree, knot vector and the evaluation of the
// non-zero basis functions and their derivatives on a span, with a per-object
// cache of the last span's knot-derived coefficients. Degrees 1 to 3 use closed
// forms whose coefficients are computed once per span; other degrees use the
// general triangular scheme on small-buffer work space.
//
// Knots are U[0 … n−1]; the range is [U[p], U[n−p−1]]; span k is [U[k], U[k+1]]
// and its non-zero functions are N[k−p] … N[k].

#include "flat/utility/ksv2_bs2_arrays.h"

// A curve parameter with either a known span (span ≥ 0, taken as given) or the
// side to take when u is a knot.
struct KSV2_bs2_parameter {
    enum Side : int {
        LEFT = -1,  // the span that ends at the knot
        RIGHT = -2, // the span that starts at the knot (any negative value but −1)
    };
    double u = 0.0;
    int span = RIGHT;
};

class KSV2_bs2_basis_funcs;

// Cached per-span coefficients of one basis; meaningful only for its owner.
class KSV2_bs2_bf_cache {
public:
    // Degree 1: N0 = (u − u_{k+1})·c, N1 = −(u − u_k)·c.
    struct D1Eval {
        double uk, uk1, c, minus_c;
        void set(const KSV2_bs2_basis_funcs& basis, int span);
        void evaluate(double u, int nd, KSV2_bs2_Arr2Ddouble& out) const;
    };
    // Degree 2: N0 = A·(u − u_{k+1})², N2 = B·(u − u_k)², N1 by partition of unity.
    struct D2Eval {
        double uk, uk1, A, B, A2, B2;
        void set(const KSV2_bs2_basis_funcs& basis, int span);
        void evaluate(double u, int nd, KSV2_bs2_Arr2Ddouble& out) const;
    };
    // Degree 3: N0 and N3 are monomials, N2 a cubic in (u − u_k), N1 by partition of unity.
    struct D3Eval {
        double uk, uk1, c0, k3, k2, k1, k0, c3, k3x3, k3x6, k2x2, c0x3, c0x6, c3x3, c3x6;
        void set(const KSV2_bs2_basis_funcs& basis, int span);
        void evaluate(double u, int nd, KSV2_bs2_Arr2Ddouble& out) const;
    };
    // Any other degree: the triangular scheme on the owner's knots.
    struct DnEval {
        int degree;
        const double* knots;
        int span;
        void set(const KSV2_bs2_basis_funcs& basis, int span);
        void evaluate(double u, int nd, KSV2_bs2_Arr2Ddouble& out) const;
    };
    union Eval {
        D1Eval d1;
        D2Eval d2;
        D3Eval d3;
        DnEval dn;
    };

    void cache_span_data(int span, const KSV2_bs2_basis_funcs& basis);
    void reset() { m_span = -1; }
    int span() const { return m_span; }
    const Eval& eval() const { return m_eval; }

private:
    Eval m_eval{};
    int m_span = -1; // −1: nothing cached
};

class KSV2_bs2_basis_funcs {
public:
    // Filter of the knot queries.
    enum KnotType : int {
        ALL_KNOTS = 0,
        REAL_KNOTS = 1,        // U[p] ≤ value ≤ U[n−p−1]
        REAL_KNOTS_CLOSED = 2, // the same closed range
        INTERIOR_KNOTS = 3,    // U[p] < value < U[n−p−1]
    };

    KSV2_bs2_basis_funcs() = default;
    KSV2_bs2_basis_funcs(const KSV2_bs2_basis_funcs& other);
    KSV2_bs2_basis_funcs& operator=(const KSV2_bs2_basis_funcs& other);
    ~KSV2_bs2_basis_funcs() = default;

    // Degree p and knots: the n values, or each values[j] repeated mults[j] times.
    void set(int p, int n, const double* values, const int* mults);
    // Degree p and n undefined knot values.
    void allocate(int p, int n);
    void clear();
    int check() const;

    int degree() const { return m_degree; }
    int first_real_ind() const { return m_degree; }
    int last_real_ind() const { return ncp(); }
    int ncp() const { return nknots() - m_degree - 1; }
    int nknots() const { return m_knots.Size(); }
    double start() const { return m_knots[m_degree]; }
    double end() const { return m_knots[ncp()]; }
    int periodic() const { return m_periodic; }
    void periodic(int flag) { m_periodic = flag; }
    // In-place changes to knots through these accessors need reset_cache() afterwards.
    double& knot(int i) { return m_knots[i]; }
    double knot(int i) const { return m_knots[i]; }
    double* knots() { return m_knots.Ptr(); }
    const double* knots() const { return m_knots.Ptr(); }
    KSV2_bs2_DynamicArrdouble& Knots() { return m_knots; }
    const KSV2_bs2_DynamicArrdouble& Knots() const { return m_knots; }
    KSV2_bs2_Arrdouble RealKnots() const
    {
        return KSV2_bs2_Arrdouble(m_knots.Ptr() + m_degree, nknots() - 2 * m_degree);
    }
    void cp_influence(int span, int& first, int& last) const
    {
        first = span - m_degree;
        last = span;
    }
    void reset_cache() { m_cache.reset(); }
    const KSV2_bs2_bf_cache& cache() const { return m_cache; }

    int span_index(double u, int side) const;
    // Row d of `out` (≥ nd+1 rows, exactly p+1 columns) receives the d-th
    // derivatives of N[k−p] … N[k]; answers the span k.
    int evaluate(const KSV2_bs2_parameter& parameter, int nd, KSV2_bs2_Arr2Ddouble& out) const;

    // Runs of equal knots at least `min` long whose value passes `type`; values and
    // mults may be null. `wrap` joins the end run to the start run of a periodic
    // basis whose first and last knots are equal.
    void knot_multiplicity(int min, int type, int& count, double* values, int* mults, int wrap) const;
    // Interior knots where the order-th derivative may jump.
    void discontinuity(int order, int& count, double* values, int wrap) const;

private:
    bool valid_span(int span) const { return span >= m_degree && span <= nknots() - m_degree - 2; }
    void copy_cache_from(const KSV2_bs2_basis_funcs& other);

    mutable KSV2_bs2_bf_cache m_cache; // written by const evaluation
    int m_degree = -1;
    int m_periodic = 0;
    KSV2_bs2_DynamicArrdouble m_knots;
};
