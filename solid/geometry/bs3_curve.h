#pragma once
// KSV3_bs3_curve: a polynomial or rational B-spline curve in space: a basis
// of degree p with n knots, n-p-1 control points in homogeneous form and a
// rational flag. When the flag is 0 every weight is 1 and evaluation reads
// only the first three components. Nothing here reports errors: check says
// on request whether the curve is consistent.

#include "solid/geometry/bs3_basis_funcs.h"
#include "solid/geometry/bs3_wvec.h"

// What rational(0, action) does to the weights.
enum BS_NonRationalAction : int {
    // Every weight becomes 1; the first three components stay as stored.
    BS_RESET_WEIGHTS = 0,
    // The weights stay.
    BS_KEEP_WEIGHTS = 1
};

class KSV3_bs3_curve {
public:
    // Degree -1, no knots, no control points, not rational.
    KSV3_bs3_curve() noexcept = default;

    KSV3_bs3_basis_funcs& bf() noexcept { return m_bf; }
    const KSV3_bs3_basis_funcs& bf() const noexcept { return m_bf; }
    KSV3_bs3_DynamicArrKSV3_bs3_wvec& Cp() noexcept { return m_cp; }
    const KSV3_bs3_DynamicArrKSV3_bs3_wvec& Cp() const noexcept { return m_cp; }
    KSV3_bs3_wvec& cp(int i) noexcept { return m_cp[i]; }
    const KSV3_bs3_wvec& cp(int i) const noexcept { return m_cp[i]; }
    int ncp() const noexcept { return m_cp.Size(); }
    int rational() const noexcept { return m_rational; }

    // The parameter range t[p]..t[n-p-1].
    double startU() const noexcept { return m_bf.start(); }
    double endU() const noexcept { return m_bf.end(); }
    // The positions at the two ends, from below.
    KSV3_bs3_evec start() const;
    KSV3_bs3_evec end() const;

    // Sizes the control points to n-p-1 (contents not kept) unless they are already.
    void allocate_cp();
    // n-p-1 points of weight 1; not rational.
    void set_cp(const KSV3_bs3_evec* points);
    // n-p-1 homogeneous points; rational exactly when some weight is not 1.
    void set_cp(const KSV3_bs3_wvec* points);
    void set_cp(const KSV3_bs3_ArrKSV3_bs3_wvec& points) { set_cp(points.Ptr()); }
    // Rational exactly when some weight is not exactly 1 (a NaN weight counts).
    void compute_rational() noexcept;
    // Sets the flag; turning it off with BS_RESET_WEIGHTS makes every weight 1.
    void rational(int on, BS_NonRationalAction action) noexcept;

    // Basis and control points cleared, not rational.
    void clear() noexcept;
    void clear_cp() noexcept { m_cp.clear(); }
    // 1 when the basis is valid, there are n-p-1 control points and a
    // non-rational curve has every weight 1; else 0.
    int check() const noexcept;
    // Every control point replaced by m applied to it (4×4, row-major).
    void transform(const double (&m)[4][4]) noexcept;

    // Position and derivatives 1..d into out[0..d].
    void evaluate(KSV3_bs3_parameter parameter, int d, KSV3_bs3_evec* out) const;
    // Homogeneous derivatives 0..d into out[0..d].
    void evaluate(KSV3_bs3_parameter parameter, int d, KSV3_bs3_wvec* out) const;

private:
    // Σj N(k)[j]·P(i-p+j) for k = 0..d over the span i of the parameter;
    // Sum is KSV3_bs3_evec (Cartesian) or KSV3_bs3_wvec (homogeneous).
    template <class Sum> void control_sums(KSV3_bs3_parameter parameter, int d, Sum* out) const;

    KSV3_bs3_basis_funcs m_bf;
    KSV3_bs3_DynamicArrKSV3_bs3_wvec m_cp; // n-p-1 points, (w·x, w·y, w·z, w)
    int m_rational = 0;
};
