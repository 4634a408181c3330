#pragma once
// A rational or non-rational B-spline curve of the plane: a basis and a control
// polygon stored homogeneous, (w·X, w·Y, w). A curve is rational when some weight
// differs from 1; a non-rational curve keeps every weight at exactly 1.

#include "flat/utility/ksv2_bs2_basis_funcs.h"

// What rational(0, action) does to the weights.
enum BS_NonRationalAction : int {
    BS_SET_UNIT_WEIGHTS = 0, // every weight becomes 1
    BS_KEEP_WEIGHTS = 1,     // the weights stay as stored
};

class KSV2_bs2_curve {
public:
    KSV2_bs2_curve() = default;
    KSV2_bs2_curve(const KSV2_bs2_curve&) = default;
    KSV2_bs2_curve& operator=(const KSV2_bs2_curve&) = default;
    ~KSV2_bs2_curve() = default;

    KSV2_bs2_basis_funcs& bf() { return m_bf; }
    const KSV2_bs2_basis_funcs& bf() const { return m_bf; }
    KSV2_bs2_DynamicArrKSV2_bs2_wvec& Cp() { return m_cp; }
    const KSV2_bs2_DynamicArrKSV2_bs2_wvec& Cp() const { return m_cp; }
    KSV2_bs2_wvec& cp(int i) { return m_cp[i]; }
    const KSV2_bs2_wvec& cp(int i) const { return m_cp[i]; }
    KSV2_bs2_wvec* cp() { return m_cp.Ptr(); }
    const KSV2_bs2_wvec* cp() const { return m_cp.Ptr(); }
    int ncp() const { return m_cp.Size(); }
    double startU() const { return m_bf.start(); }
    double endU() const { return m_bf.end(); }

    // Sizes the control polygon to the basis (n − p − 1 points), values not kept.
    void allocate_cp();
    // Plain points, weight 1; the curve becomes non-rational.
    void set_cp(const KSV2_bs2_evec* points);
    // Weighted points as given; the rational flag follows the weights.
    void set_cp(const KSV2_bs2_wvec* points);
    // As above from the view's first element; n − p − 1 points are read.
    void set_cp(const KSV2_bs2_ArrKSV2_bs2_wvec& points) { set_cp(points.Ptr()); }

    void compute_rational();
    int rational() const { return m_rational; }
    void rational(int flag, int action);

    void clear();
    void clear_cp() { m_cp.clear(); }
    int check() const;

    // Homogeneous point and derivatives up to order nd into out[0 … nd].
    void evaluate(const KSV2_bs2_parameter& parameter, int nd, KSV2_bs2_wvec* out) const;
    // Cartesian point and derivatives up to order nd into out[0 … nd].
    void evaluate(const KSV2_bs2_parameter& parameter, int nd, KSV2_bs2_evec* out) const;
    KSV2_bs2_evec start() const;
    KSV2_bs2_evec end() const;

    // Scales about the origin; weights unchanged.
    void scale(double s);
    // Multiplies every (x, y, w) by the 3×3 row-major matrix m.
    void transform(const double m[3][3]);

private:
    KSV2_bs2_evec point_at(double u) const;
    template <class Out> void combine(const KSV2_bs2_parameter& parameter, int nd, Out* out) const;

    KSV2_bs2_basis_funcs m_bf;
    KSV2_bs2_DynamicArrKSV2_bs2_wvec m_cp;
    int m_rational = 0;
};

// Binomial coefficient n over k.
int KSV2_bs2_binom(int n, int k);
