#include "kernel/proximity/cvec_svec_pair.h"

#include "kernel/geometry/cvec.h"
#include "kernel/geometry/isopar.h"
#include "kernel/geometry/svec.h"

namespace {

// A Gram determinant below this is a degenerate tangent plane: taken as 1.
constexpr double degenerate_gram = 1e-20;

} // namespace

bool QV_cvec_svec_pair::prepare_derivatives(int n)
{
    if (!m_svec.prepare_derivs(n < 1 ? 0 : 1))
        return false;
    m_du = m_dv = 0.0;
    if (n < 1)
        return true;
    // Normal equations of T = du su + dv sv.
    const QV_vec3 T = m_cvec.deriv(1);
    const QV_vec3& su = m_svec.su();
    const QV_vec3& sv = m_svec.sv();
    const double a = su % su, b = su % sv, c = sv % sv;
    const double p = T % su, q = T % sv;
    double gram = (su * sv).sq();
    if (gram < degenerate_gram)
        gram = 1.0;
    m_du = (c * p - b * q) / gram;
    m_dv = (a * q - b * p) / gram;
    return true;
}

bool QV_cvec_svec_pair::relax(const QV_cvec& new_point, const QV_isopar* isopar)
{
    QV_surface* surface = m_svec.surface();
    QV_svec moved(surface, new_point.pvec());
    if (!moved.prepare_uv())
        return false;
    if (isopar && isopar->kind != QV_isopar::none) {
        const double u = isopar->kind == QV_isopar::constant_u ? isopar->value : moved.u();
        const double v = isopar->kind == QV_isopar::constant_v ? isopar->value : moved.v();
        moved.set(surface, u, v);
    }
    m_svec = moved;
    m_cvec = new_point;
    return true;
}
