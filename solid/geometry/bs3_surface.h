#pragma once
// KSV3_bs3_surface: a polynomial or rational tensor-product B-spline
// surface: a u basis of degree pu, a v basis of degree pv, a control net of
// nu × nv homogeneous points and a rational flag.
//
// Derivatives come back in one array in triangular order: the entry with i
// derivatives in u and j in v stands at T(i+j) + j with T(m) = m(m+1)/2, so
// a request of total order d gives (d+1)(d+2)/2 entries S, Su, Sv, Suu,
// Suv, Svv, Suuu, ... . The bases are filled through their own set before
// set_cp; nothing reports errors.

#include "solid/geometry/bs3_basis_funcs.h"
#include "solid/geometry/bs3_dynamic_arr_2d.h"

class KSV3_bs3_surface {
public:
    // Both bases cleared, no net, not rational.
    KSV3_bs3_surface() noexcept = default;

    KSV3_bs3_basis_funcs& u_basis() noexcept { return m_u_basis; }
    const KSV3_bs3_basis_funcs& u_basis() const noexcept { return m_u_basis; }
    KSV3_bs3_basis_funcs& v_basis() noexcept { return m_v_basis; }
    const KSV3_bs3_basis_funcs& v_basis() const noexcept { return m_v_basis; }
    const KSV3_bs3_DynamicArr2DKSV3_bs3_wvec& net() const noexcept { return m_net; }
    int rational() const noexcept { return m_rational; }

    // Both bases and the net cleared, not rational.
    void clear() noexcept;
    // Copies nu·nv homogeneous points, row by row (nu and nv from the bases);
    // answers the rational flag: 1 exactly when some weight is not 1.
    int set_cp(const KSV3_bs3_wvec* net);
    // Every net point replaced by m applied to it (4×4, row-major).
    void transform(const double (&m)[4][4]) noexcept;

    // Cartesian derivatives up to total order d, in triangular order.
    void evaluate(KSV3_bs3_parameter u, KSV3_bs3_parameter v, int d, KSV3_bs3_evec* out) const;
    // Homogeneous derivatives up to total order d, in triangular order.
    void evaluate(KSV3_bs3_parameter u, KSV3_bs3_parameter v, int d, KSV3_bs3_wvec* out) const;

private:
    // ΣrΣs Nu(a)[r]·Nv(b)[s]·P(iu-pu+r, iv-pv+s) for a+b <= d, in triangular
    // order; Sum is KSV3_bs3_evec (Cartesian) or KSV3_bs3_wvec (homogeneous).
    template <class Sum> void control_sums(KSV3_bs3_parameter u, KSV3_bs3_parameter v, int d, Sum* out) const;

    KSV3_bs3_basis_funcs m_u_basis;
    KSV3_bs3_basis_funcs m_v_basis;
    KSV3_bs3_DynamicArr2DKSV3_bs3_wvec m_net; // nu rows of nv points
    int m_rational = 0;
};
