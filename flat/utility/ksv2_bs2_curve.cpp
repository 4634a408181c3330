#include "flat/utility/ksv2_bs2_curve.h"

void KSV2_bs2_curve::allocate_cp()
{
    const int n = m_bf.ncp();
    if (m_cp.Size() != n)
        m_cp.resize(n, 0);
}

void KSV2_bs2_curve::set_cp(const KSV2_bs2_evec* points)
{
    allocate_cp();
    for (int i = 0; i < m_cp.Size(); ++i)
        m_cp[i] = {points[i].x, points[i].y, 1.0};
    m_rational = 0;
}

void KSV2_bs2_curve::set_cp(const KSV2_bs2_wvec* points)
{
    allocate_cp();
    for (int i = 0; i < m_cp.Size(); ++i)
        m_cp[i] = points[i];
    compute_rational();
}

void KSV2_bs2_curve::compute_rational()
{
    m_rational = 0;
    for (int i = 0; i < m_cp.Size(); ++i)
        if (!(m_cp[i].w == 1.0))
            m_rational = 1; // NaN weights count as different
}

void KSV2_bs2_curve::rational(int flag, int action)
{
    m_rational = flag;
    if (flag == 0 && action == BS_SET_UNIT_WEIGHTS)
        for (int i = 0; i < m_cp.Size(); ++i)
            m_cp[i].w = 1.0;
}

void KSV2_bs2_curve::clear()
{
    m_bf.clear();
    m_cp.clear();
    m_rational = 0;
}

int KSV2_bs2_curve::check() const
{
    if (!m_bf.check() || m_cp.Size() != m_bf.ncp())
        return 0;
    if (!m_rational)
        for (int i = 0; i < m_cp.Size(); ++i)
            if (m_cp[i].w != 1.0)
                return 0;
    return 1;
}

namespace {

// Adds weight·P into sum: all three coordinates of a weighted point, x and y of a plain one.
void accumulate(KSV2_bs2_wvec& sum, double weight, const KSV2_bs2_wvec& P)
{
    sum.x += weight * P.x;
    sum.y += weight * P.y;
    sum.w += weight * P.w;
}

void accumulate(KSV2_bs2_evec& sum, double weight, const KSV2_bs2_wvec& P)
{
    sum.x += weight * P.x;
    sum.y += weight * P.y;
}

} // namespace

// out[d] = Σ_j N_d[j]·P[k − p + j] over the span k of the parameter.
template <class Out> void KSV2_bs2_curve::combine(const KSV2_bs2_parameter& parameter, int nd, Out* out) const
{
    const int p = m_bf.degree();
    KSV2_bs2_bf_eval_array N(nd + 1, p + 1);
    const int first = m_bf.evaluate(parameter, nd, N) - p;
    for (int d = 0; d <= nd; ++d) {
        Out sum{};
        for (int j = 0; j <= p; ++j)
            accumulate(sum, N(d, j), m_cp[first + j]);
        out[d] = sum;
    }
}

void KSV2_bs2_curve::evaluate(const KSV2_bs2_parameter& parameter, int nd, KSV2_bs2_wvec* out) const
{
    combine(parameter, nd, out);
}

void KSV2_bs2_curve::evaluate(const KSV2_bs2_parameter& parameter, int nd, KSV2_bs2_evec* out) const
{
    if (!m_rational) {
        combine(parameter, nd, out); // weights are all 1 and not read
        return;
    }
    // Derivatives of C = A/w from A = w·C by the Leibniz rule.
    KSV2_bs2_w3_curve_eval_array A(nd + 1);
    evaluate(parameter, nd, A.Ptr());
    const double w0 = A[0].w;
    if (nd <= 2) {
        out[0] = {A[0].x / w0, A[0].y / w0};
        if (nd >= 1)
            out[1] = {(A[1].x - A[1].w * out[0].x) / w0, (A[1].y - A[1].w * out[0].y) / w0};
        if (nd >= 2)
            out[2] = {(A[2].x - 2.0 * A[1].w * out[1].x - A[2].w * out[0].x) / w0,
                      (A[2].y - 2.0 * A[1].w * out[1].y - A[2].w * out[0].y) / w0};
        return;
    }
    KSV2_bs2_e3_curve_eval_array C(nd + 1);
    for (int d = 0; d <= nd; ++d) {
        double x = A[d].x;
        double y = A[d].y;
        for (int i = 1; i <= d; ++i) {
            const double f = KSV2_bs2_binom(d, i) * A[i].w;
            x -= f * C[d - i].x;
            y -= f * C[d - i].y;
        }
        C[d] = {x / w0, y / w0};
    }
    for (int d = 0; d <= nd; ++d)
        out[d] = C[d];
}

KSV2_bs2_evec KSV2_bs2_curve::point_at(double u) const
{
    KSV2_bs2_evec point;
    evaluate(KSV2_bs2_parameter{u, KSV2_bs2_parameter::LEFT}, 0, &point);
    return point;
}

KSV2_bs2_evec KSV2_bs2_curve::start() const
{
    return point_at(m_bf.start());
}

KSV2_bs2_evec KSV2_bs2_curve::end() const
{
    return point_at(m_bf.end());
}

void KSV2_bs2_curve::scale(double s)
{
    for (int i = 0; i < m_cp.Size(); ++i) {
        m_cp[i].x *= s;
        m_cp[i].y *= s;
    }
}

void KSV2_bs2_curve::transform(const double m[3][3])
{
    for (int i = 0; i < m_cp.Size(); ++i) {
        const KSV2_bs2_wvec P = m_cp[i];
        m_cp[i] = {m[0][0] * P.x + m[0][1] * P.y + m[0][2] * P.w, m[1][0] * P.x + m[1][1] * P.y + m[1][2] * P.w,
                   m[2][0] * P.x + m[2][1] * P.y + m[2][2] * P.w};
    }
}

int KSV2_bs2_binom(int n, int k)
{
    // Rows 0 … 7 of Pascal's triangle, zero beyond the diagonal.
    static const int table[8][8] = {
        {1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0},   {1, 2, 1, 0, 0, 0, 0, 0},    {1, 3, 3, 1, 0, 0, 0, 0},
        {1, 4, 6, 4, 1, 0, 0, 0}, {1, 5, 10, 10, 5, 1, 0, 0}, {1, 6, 15, 20, 15, 6, 1, 0}, {1, 7, 21, 35, 35, 21, 7, 1},
    };
    if (n < 8)
        return table[n][k];
    if (k == n)
        return 1;
    int product = 1;
    for (int i = 0; i < k; ++i)
        product *= n - i;
    for (int i = 2; i <= k; ++i)
        product /= i;
    return product;
}
