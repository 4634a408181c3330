#pragma once
// KSV3_bs3_basis_funcs: a B-spline knot vector t[0..n-1] of degree p and the
// evaluation of its non-zero basis functions N(i-p)..N(i) and their
// derivatives on a span i = [t[i], t[i+1]).
//
// Degrees 1 to 3 evaluate closed forms from per-span coefficients, which are
// cached and refreshed only when the span changes; other degrees run the
// triangular Cox-de Boor table. Evaluation is const but refreshes the cache,
// so one object must not be evaluated from two threads at once. An owner
// that changes knot values in place must call reset_cache before the next
// evaluation.

#include "solid/geometry/bs3_dynamic_array.h"
#include "solid/geometry/bs3_parameter.h"

class KSV3_bs3_Arr2Ddouble;

class KSV3_bs3_basis_funcs {
public:
    // Which runs of equal knots knot_multiplicity records.
    enum KnotType : int {
        ALL_KNOTS = 0,
        // Runs within [start, end]; the two types behave the same.
        RANGE_KNOTS = 1,
        RANGE_KNOTS_CLOSED = 2,
        // Runs strictly inside (start, end).
        INTERIOR_KNOTS = 3
    };

    // Degree -1, not periodic, no knots, nothing cached.
    KSV3_bs3_basis_funcs() noexcept = default;

    int degree() const noexcept { return m_degree; }
    int first_real_ind() const noexcept { return m_degree; }
    // n - p - 1: the index of the last real knot and the control-point count.
    int last_real_ind() const noexcept { return m_knots.Size() - m_degree - 1; }
    int ncp() const noexcept { return last_real_ind(); }
    int nknots() const noexcept { return m_knots.Size(); }
    const double* knots() const noexcept { return m_knots.Ptr(); }
    KSV3_bs3_DynamicArrdouble& Knots() noexcept { return m_knots; }
    const KSV3_bs3_DynamicArrdouble& Knots() const noexcept { return m_knots; }
    double& knot(int i) noexcept { return m_knots[i]; }
    const double& knot(int i) const noexcept { return m_knots[i]; }
    // The knots t[p]..t[n-p-1].
    KSV3_bs3_Arrdouble RealKnots() const noexcept { return m_knots.sub(m_degree, last_real_ind()); }
    double start() const noexcept { return m_knots[m_degree]; }
    double end() const noexcept { return m_knots[last_real_ind()]; }
    // The periodic flag is kept for the owner; evaluation does not read it.
    void periodic(int flag) noexcept { m_periodic = flag; }
    int periodic() const noexcept { return m_periodic; }
    // The control points that act on a span.
    void cp_influence(int span, int& first, int& last) const noexcept
    {
        first = span - m_degree;
        last = span;
    }

    // Clears, then takes the degree and count unset knots.
    void allocate(int degree, int count);
    // Clears, then takes the knots: count values as given when multiplicities
    // is null, else values[j] repeated multiplicities[j] times for j < count.
    // A null values leaves the knots unset.
    void set(int degree, int count, const double* values, const int* multiplicities = nullptr);
    // Degree -1, not periodic, no knots, nothing cached.
    void clear() noexcept;
    // 1 when the knot vector is usable (degree >= 1, enough knots, non-decreasing,
    // interior multiplicity at most p, non-empty range), else 0.
    int check() const noexcept;

    // The span for u; side is a KSV3_bs3_parameter::Side.
    int span_index(double u, int side) const noexcept;
    // Rows 0..derivatives of out (p+1 columns at least) receive the
    // derivatives of N(i-p)..N(i) at the parameter; answers the span i.
    int evaluate(KSV3_bs3_parameter parameter, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const;

    // Records each run of equal knots at least `minimum` long that `type`
    // admits: its value into values and its length into multiplicities (either
    // may be null); count is the number recorded.
    void knot_multiplicity(int minimum, int type, int& count, double* values, int* multiplicities) const;
    // The interior knots where the spline is not k times continuously differentiable.
    void discontinuity(int k, int& count, double* values) const;

    void reset_cache() const noexcept { m_cached_span = -1; }
    // The object itself, for owners that refresh the cache through a const reference.
    KSV3_bs3_basis_funcs& non_const_cache() const noexcept { return const_cast<KSV3_bs3_basis_funcs&>(*this); }

private:
    void refresh_cache(int span) const noexcept;
    void evaluate_linear(double u, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const noexcept;
    void evaluate_quadratic(double u, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const noexcept;
    void evaluate_cubic(double u, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const noexcept;
    void evaluate_general(int span, double u, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const;

    mutable double m_cache[15] = {}; // per-span coefficients of the closed forms
    mutable int m_cached_span = -1;  // -1: nothing cached
    int m_degree = -1;               // -1: unset
    int m_periodic = 0;
    KSV3_bs3_DynamicArrdouble m_knots;
};
