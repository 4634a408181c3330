#include "solid/geometry/bs3_surface.h"

#include "solid/geometry/bs3_accumulate.h"
#include "solid/geometry/bs3_arr2d.h"
#include "solid/geometry/bs3_binomial.h"
#include "solid/geometry/bs3_work_buffer.h"

#include <algorithm>

namespace {
// Basis values of one direction on the stack up to (d+1)(p+1) = 28.
constexpr int basis_room = 28;
// Homogeneous derivatives on the stack up to d = 3.
constexpr int derivative_room = 10;

// The position of the derivative with i orders in u and j in v.
constexpr int triangular(int i, int j) noexcept
{
    return (i + j) * (i + j + 1) / 2 + j;
}
} // namespace

void KSV3_bs3_surface::clear() noexcept
{
    m_u_basis.clear();
    m_v_basis.clear();
    m_net.clear();
    m_rational = 0;
}

int KSV3_bs3_surface::set_cp(const KSV3_bs3_wvec* net)
{
    const int nu = m_u_basis.ncp();
    const int nv = m_v_basis.ncp();
    if (m_net.rows() != nu || m_net.columns() != nv)
        m_net.resize(nu, nv);
    std::copy_n(net, nu * nv, m_net.Ptr());
    m_rational = std::any_of(net, net + nu * nv, [](const KSV3_bs3_wvec& p) { return !(p.W == 1.0); }) ? 1 : 0;
    return m_rational;
}

void KSV3_bs3_surface::transform(const double (&m)[4][4]) noexcept
{
    KSV3_bs3_wvec* points = m_net.Ptr();
    for (int i = 0; i < m_net.rows() * m_net.columns(); ++i)
        points[i] = points[i].transform(m);
}

template <class Sum>
void KSV3_bs3_surface::control_sums(KSV3_bs3_parameter u, KSV3_bs3_parameter v, int d, Sum* out) const
{
    const int pu = m_u_basis.degree();
    const int pv = m_v_basis.degree();
    KSV3_bs3_work_buffer<double, basis_room> u_values((d + 1) * (pu + 1));
    KSV3_bs3_work_buffer<double, basis_room> v_values((d + 1) * (pv + 1));
    const KSV3_bs3_Arr2Ddouble nu(u_values.data(), d + 1, pu + 1);
    const KSV3_bs3_Arr2Ddouble nv(v_values.data(), d + 1, pv + 1);
    const int first_row = m_u_basis.evaluate(u, d, nu) - pu;
    const int first_column = m_v_basis.evaluate(v, d, nv) - pv;
    for (int a = 0; a <= d; ++a) {
        for (int b = 0; a + b <= d; ++b) {
            Sum sum;
            KSV3_bs3_set_zero(sum);
            for (int r = 0; r <= pu; ++r) {
                const double nur = nu(a, r);
                for (int s = 0; s <= pv; ++s)
                    KSV3_bs3_add_scaled(sum, nur * nv(b, s), m_net(first_row + r, first_column + s));
            }
            out[triangular(a, b)] = sum;
        }
    }
}

void KSV3_bs3_surface::evaluate(KSV3_bs3_parameter u, KSV3_bs3_parameter v, int d, KSV3_bs3_wvec* out) const
{
    control_sums(u, v, d, out);
}

void KSV3_bs3_surface::evaluate(KSV3_bs3_parameter u, KSV3_bs3_parameter v, int d, KSV3_bs3_evec* out) const
{
    if (m_rational == 0) {
        control_sums(u, v, d, out);
        return;
    }
    KSV3_bs3_work_buffer<KSV3_bs3_wvec, derivative_room> work((d + 1) * (d + 2) / 2);
    const KSV3_bs3_wvec* a = work.data();
    control_sums(u, v, d, work.data());

    // The quotient rule for S = A/w: each entry is its homogeneous sum less
    // the weight-derivative terms of the entries already found, over w.
    const double w = a[0].W;
    auto weight = [&](int i, int j) { return a[triangular(i, j)].W; };
    auto result = [&](int i, int j) -> KSV3_bs3_evec& { return out[triangular(i, j)]; };
    auto start = [&](int i, int j) {
        const KSV3_bs3_wvec& h = a[triangular(i, j)];
        return KSV3_bs3_evec(h.X, h.Y, h.Z);
    };
    auto less = [](KSV3_bs3_evec& e, double f, const KSV3_bs3_evec& s) {
        e.x -= f * s.x;
        e.y -= f * s.y;
        e.z -= f * s.z;
    };
    auto finish = [&](int i, int j, const KSV3_bs3_evec& e) { result(i, j).set(e.x / w, e.y / w, e.z / w); };

    finish(0, 0, start(0, 0));
    if (d <= 2) {
        if (d >= 1) {
            KSV3_bs3_evec su = start(1, 0);
            less(su, weight(1, 0), result(0, 0));
            finish(1, 0, su);
            KSV3_bs3_evec sv = start(0, 1);
            less(sv, weight(0, 1), result(0, 0));
            finish(0, 1, sv);
        }
        if (d >= 2) {
            KSV3_bs3_evec suu = start(2, 0);
            less(suu, 2.0 * weight(1, 0), result(1, 0));
            less(suu, weight(2, 0), result(0, 0));
            finish(2, 0, suu);
            KSV3_bs3_evec suv = start(1, 1);
            less(suv, weight(1, 1), result(0, 0));
            less(suv, weight(1, 0), result(0, 1));
            less(suv, weight(0, 1), result(1, 0));
            finish(1, 1, suv);
            KSV3_bs3_evec svv = start(0, 2);
            less(svv, 2.0 * weight(0, 1), result(0, 1));
            less(svv, weight(0, 2), result(0, 0));
            finish(0, 2, svv);
        }
        return;
    }
    for (int k = 0; k <= d; ++k) {
        for (int l = 0; k + l <= d; ++l) {
            if (k == 0 && l == 0)
                continue;
            KSV3_bs3_evec e = start(k, l);
            for (int i = 1; i <= k; ++i)
                less(e, KSV3_bs3_binomial(k, i) * weight(i, 0), result(k - i, l));
            for (int j = 1; j <= l; ++j)
                less(e, KSV3_bs3_binomial(l, j) * weight(0, j), result(k, l - j));
            for (int i = 1; i <= k; ++i) {
                for (int j = 1; j <= l; ++j)
                    less(e, KSV3_bs3_binomial(k, i) * KSV3_bs3_binomial(l, j) * weight(i, j), result(k - i, l - j));
            }
            finish(k, l, e);
        }
    }
}
