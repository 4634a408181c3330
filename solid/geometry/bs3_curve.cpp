#include "solid/geometry/bs3_curve.h"

#include "solid/geometry/bs3_accumulate.h"
#include "solid/geometry/bs3_arr2d.h"
#include "solid/geometry/bs3_binomial.h"
#include "solid/geometry/bs3_work_buffer.h"

#include <algorithm>

namespace {
// Basis values on the stack up to (d+1)(p+1) = 28.
constexpr int basis_room = 28;
// Homogeneous derivatives on the stack up to d = 3.
constexpr int derivative_room = 4;

// True when some weight is not exactly 1; a NaN weight is not 1.
bool has_weights(const KSV3_bs3_wvec* points, int count) noexcept
{
    return std::any_of(points, points + count, [](const KSV3_bs3_wvec& p) { return !(p.W == 1.0); });
}
} // namespace

KSV3_bs3_evec KSV3_bs3_curve::start() const
{
    KSV3_bs3_evec position;
    evaluate(KSV3_bs3_parameter(startU()), 0, &position);
    return position;
}

KSV3_bs3_evec KSV3_bs3_curve::end() const
{
    KSV3_bs3_evec position;
    evaluate(KSV3_bs3_parameter(endU()), 0, &position);
    return position;
}

void KSV3_bs3_curve::allocate_cp()
{
    const int count = m_bf.ncp();
    if (m_cp.Size() != count)
        m_cp.do_resize(count, 0);
}

void KSV3_bs3_curve::set_cp(const KSV3_bs3_evec* points)
{
    allocate_cp();
    for (int i = 0; i < m_cp.Size(); ++i)
        m_cp[i].set(points[i], 1.0);
    m_rational = 0;
}

void KSV3_bs3_curve::set_cp(const KSV3_bs3_wvec* points)
{
    allocate_cp();
    std::copy_n(points, m_cp.Size(), m_cp.Ptr());
    compute_rational();
}

void KSV3_bs3_curve::compute_rational() noexcept
{
    m_rational = has_weights(m_cp.Ptr(), m_cp.Size()) ? 1 : 0;
}

void KSV3_bs3_curve::rational(int on, BS_NonRationalAction action) noexcept
{
    m_rational = on;
    if (on != 0 || action != BS_RESET_WEIGHTS)
        return;
    for (int i = 0; i < m_cp.Size(); ++i)
        m_cp[i].W = 1.0;
}

void KSV3_bs3_curve::clear() noexcept
{
    m_bf.clear();
    m_cp.clear();
    m_rational = 0;
}

int KSV3_bs3_curve::check() const noexcept
{
    if (m_bf.check() == 0)
        return 0;
    if (m_bf.nknots() - m_bf.degree() != m_cp.Size() + 1)
        return 0;
    return m_rational != 0 || !has_weights(m_cp.Ptr(), m_cp.Size()) ? 1 : 0;
}

void KSV3_bs3_curve::transform(const double (&m)[4][4]) noexcept
{
    for (int i = 0; i < m_cp.Size(); ++i)
        m_cp[i] = m_cp[i].transform(m);
}

void KSV3_bs3_curve::evaluate(KSV3_bs3_parameter parameter, int d, KSV3_bs3_wvec* out) const
{
    control_sums(parameter, d, out);
}

template <class Sum> void KSV3_bs3_curve::control_sums(KSV3_bs3_parameter parameter, int d, Sum* out) const
{
    const int p = m_bf.degree();
    KSV3_bs3_work_buffer<double, basis_room> basis((d + 1) * (p + 1));
    const KSV3_bs3_Arr2Ddouble n(basis.data(), d + 1, p + 1);
    const KSV3_bs3_wvec* points = m_cp.Ptr() + (m_bf.evaluate(parameter, d, n) - p);
    for (int k = 0; k <= d; ++k) {
        const double* nk = n.row(k);
        Sum sum;
        KSV3_bs3_set_zero(sum);
        for (int j = 0; j <= p; ++j)
            KSV3_bs3_add_scaled(sum, nk[j], points[j]);
        out[k] = sum;
    }
}

void KSV3_bs3_curve::evaluate(KSV3_bs3_parameter parameter, int d, KSV3_bs3_evec* out) const
{
    if (m_rational == 0) {
        control_sums(parameter, d, out);
        return;
    }

    KSV3_bs3_work_buffer<KSV3_bs3_wvec, derivative_room> work(d + 1);
    const KSV3_bs3_wvec* a = work.data();
    evaluate(parameter, d, work.data());
    // The quotient rule for Q = a/w: a(k) = Σ B(k,i) w(i) Q(k-i).
    const double w0 = a[0].W;
    auto quotient = [&](int k, double ax, double ay, double az) { out[k].set(ax / w0, ay / w0, az / w0); };
    quotient(0, a[0].X, a[0].Y, a[0].Z);
    if (d <= 2) {
        if (d >= 1) {
            const double w1 = a[1].W;
            quotient(1, a[1].X - w1 * out[0].x, a[1].Y - w1 * out[0].y, a[1].Z - w1 * out[0].z);
        }
        if (d >= 2) {
            const double w1 = 2.0 * a[1].W;
            const double w2 = a[2].W;
            quotient(2, a[2].X - w1 * out[1].x - w2 * out[0].x, a[2].Y - w1 * out[1].y - w2 * out[0].y,
                     a[2].Z - w1 * out[1].z - w2 * out[0].z);
        }
        return;
    }
    for (int k = 1; k <= d; ++k) {
        double x = a[k].X;
        double y = a[k].Y;
        double z = a[k].Z;
        for (int i = 1; i <= k; ++i) {
            const double f = KSV3_bs3_binomial(k, i) * a[i].W;
            x -= f * out[k - i].x;
            y -= f * out[k - i].y;
            z -= f * out[k - i].z;
        }
        quotient(k, x, y, z);
    }
}
