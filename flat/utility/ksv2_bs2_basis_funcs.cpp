#include "flat/utility/ksv2_bs2_basis_funcs.h"

#include <algorithm>
#include <utility>

namespace {

// Zeroes rows first … nd of `out` (orders above the degree).
void zero_rows(KSV2_bs2_Arr2Ddouble& out, int first, int nd)
{
    for (int r = first; r <= nd; ++r)
        for (int c = 0; c < out.columns(); ++c)
            out(r, c) = 0.0;
}

} // namespace

void KSV2_bs2_bf_cache::D1Eval::set(const KSV2_bs2_basis_funcs& basis, int span)
{
    uk = basis.knot(span);
    uk1 = basis.knot(span + 1);
    c = 1.0 / (uk - uk1);
    minus_c = -c;
}

void KSV2_bs2_bf_cache::D1Eval::evaluate(double u, int nd, KSV2_bs2_Arr2Ddouble& out) const
{
    const double x = u - uk;
    const double y = u - uk1;
    out(0, 0) = y * c;
    out(0, 1) = -x * c;
    if (nd >= 1) {
        out(1, 0) = c;
        out(1, 1) = minus_c;
    }
    zero_rows(out, 2, nd);
}

void KSV2_bs2_bf_cache::D2Eval::set(const KSV2_bs2_basis_funcs& basis, int span)
{
    uk = basis.knot(span);
    uk1 = basis.knot(span + 1);
    A = 1.0 / ((uk1 - basis.knot(span - 1)) * (uk1 - uk));
    B = 1.0 / ((basis.knot(span + 2) - uk) * (uk1 - uk));
    A2 = 2.0 * A;
    B2 = 2.0 * B;
}

void KSV2_bs2_bf_cache::D2Eval::evaluate(double u, int nd, KSV2_bs2_Arr2Ddouble& out) const
{
    const double x = u - uk;
    const double y = u - uk1;
    const double n0 = A * y * y;
    const double n2 = B * x * x;
    out(0, 0) = n0;
    out(0, 1) = 1.0 - (n0 + n2);
    out(0, 2) = n2;
    if (nd >= 1) {
        const double d0 = A2 * y;
        const double d2 = B2 * x;
        out(1, 0) = d0;
        out(1, 1) = -(d0 + d2);
        out(1, 2) = d2;
    }
    if (nd >= 2) {
        out(2, 0) = A2;
        out(2, 1) = -(A2 + B2);
        out(2, 2) = B2;
    }
    zero_rows(out, 3, nd);
}

void KSV2_bs2_bf_cache::D3Eval::set(const KSV2_bs2_basis_funcs& basis, int span)
{
    const auto U = [&](int i) { return basis.knot(span + i); };
    uk = U(0);
    uk1 = U(1);
    const double a = U(-1) - uk;
    const double h = uk1 - uk;
    const double h2 = U(2) - uk;
    const double h3 = U(3) - uk;
    c0 = 1.0 / ((uk1 - U(-2)) * (U(-1) - uk1) * h);
    c3 = 1.0 / (h2 * h * h3);
    const double d = -1.0 / ((U(2) - U(-1)) * (U(-1) - uk1) * h);
    const double e = 1.0 / ((U(2) - U(-1)) * h2 * h);
    k3 = -d - e - c3;
    k2 = (2.0 * a + h) * d + (h2 + a) * e + c3 * h3;
    k1 = (-2.0 * a * h - a * a) * d - h2 * a * e;
    k0 = a * a * h * d;
    k3x3 = 3.0 * k3;
    k3x6 = 6.0 * k3;
    k2x2 = 2.0 * k2;
    c0x3 = 3.0 * c0;
    c0x6 = 6.0 * c0;
    c3x3 = 3.0 * c3;
    c3x6 = 6.0 * c3;
}

void KSV2_bs2_bf_cache::D3Eval::evaluate(double u, int nd, KSV2_bs2_Arr2Ddouble& out) const
{
    const double x = u - uk;
    const double y = u - uk1;
    // Row values of N0, N2, N3; N1 closes each row by partition of unity.
    const auto write_row = [&](int r, double n0, double n2, double n3, double total) {
        out(r, 0) = n0;
        out(r, 1) = total - (n0 + n2 + n3);
        out(r, 2) = n2;
        out(r, 3) = n3;
    };
    write_row(0, c0 * y * y * y, ((k3 * x + k2) * x + k1) * x + k0, c3 * x * x * x, 1.0);
    if (nd >= 1)
        write_row(1, c0x3 * y * y, (k3x3 * x + k2x2) * x + k1, c3x3 * x * x, 0.0);
    if (nd >= 2)
        write_row(2, c0x6 * y, k3x6 * x + k2x2, c3x6 * x, 0.0);
    if (nd >= 3)
        write_row(3, c0x6, k3x6, c3x6, 0.0);
    zero_rows(out, 4, nd);
}

void KSV2_bs2_bf_cache::DnEval::set(const KSV2_bs2_basis_funcs& basis, int span_index)
{
    degree = basis.degree();
    knots = basis.knots();
    span = span_index;
}

void KSV2_bs2_bf_cache::DnEval::evaluate(double u, int nd, KSV2_bs2_Arr2Ddouble& out) const
{
    const int p = degree;
    const int k = span;
    const double* U = knots;
    KSV2_bs2_work_array left(p + 1);
    KSV2_bs2_work_array right(p + 1);
    KSV2_bs2_work_array2D ndu(p + 1, p + 1);
    KSV2_bs2_work_array2D a(2, p + 1);

    // Basis values and knot differences in one triangle.
    ndu(0, 0) = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - U[k + 1 - j];
        right[j] = U[k + j] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            ndu(j, r) = U[k + 1 + r] - U[k + 1 + r - j];
            const double temp = ndu(r, j - 1) / ndu(j, r);
            ndu(r, j) = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu(j, j) = saved;
    }
    for (int j = 0; j <= p; ++j)
        out(0, j) = ndu(j, p);

    const int top = std::min(nd, p);
    for (int r = 0; r <= p; ++r) {
        int s1 = 0;
        int s2 = 1;
        a(0, 0) = 1.0;
        for (int kk = 1; kk <= top; ++kk) {
            double d = 0.0;
            const int rk = r - kk;
            const int pk = p - kk;
            if (r >= kk) {
                a(s2, 0) = a(s1, 0) / ndu(pk + 1, rk);
                d = a(s2, 0) * ndu(rk, pk);
            }
            const int j1 = std::max(1, kk - r);
            const int j2 = std::min(kk - 1, p - r);
            for (int j = j1; j <= j2; ++j) {
                a(s2, j) = (a(s1, j) - a(s1, j - 1)) / ndu(pk + 1, rk + j);
                d += a(s2, j) * ndu(rk + j, pk);
            }
            if (r <= pk) {
                a(s2, kk) = -a(s1, kk - 1) / ndu(pk + 1, r);
                d += a(s2, kk) * ndu(r, pk);
            }
            out(kk, r) = d;
            std::swap(s1, s2);
        }
    }
    // Row k carries the factor p!/(p−k)!.
    double factor = p;
    for (int kk = 1; kk <= top; ++kk) {
        for (int j = 0; j <= p; ++j)
            out(kk, j) *= factor;
        factor *= p - kk;
    }
    zero_rows(out, top + 1, nd);
}

void KSV2_bs2_bf_cache::cache_span_data(int span, const KSV2_bs2_basis_funcs& basis)
{
    switch (basis.degree()) {
    case 1:
        m_eval.d1.set(basis, span);
        break;
    case 2:
        m_eval.d2.set(basis, span);
        break;
    case 3:
        m_eval.d3.set(basis, span);
        break;
    default:
        m_eval.dn.set(basis, span);
        break;
    }
    m_span = span;
}

KSV2_bs2_basis_funcs::KSV2_bs2_basis_funcs(const KSV2_bs2_basis_funcs& other)
    : m_degree(other.m_degree), m_periodic(other.m_periodic), m_knots(other.m_knots)
{
    copy_cache_from(other);
}

KSV2_bs2_basis_funcs& KSV2_bs2_basis_funcs::operator=(const KSV2_bs2_basis_funcs& other)
{
    if (&other == this)
        return *this;
    m_degree = other.m_degree;
    m_periodic = other.m_periodic;
    m_knots = other.m_knots;
    copy_cache_from(other);
    return *this;
}

// A copy never points into another object's knots: it recomputes the cached span.
void KSV2_bs2_basis_funcs::copy_cache_from(const KSV2_bs2_basis_funcs& other)
{
    const int span = other.m_cache.span();
    if (span >= 0 && valid_span(span))
        m_cache.cache_span_data(span, *this);
    else
        m_cache.reset();
}

void KSV2_bs2_basis_funcs::set(int p, int n, const double* values, const int* mults)
{
    clear();
    m_degree = p;
    if (!mults) {
        m_knots.resize(n, 0);
        std::copy(values, values + n, m_knots.Ptr());
        return;
    }
    int total = 0;
    for (int j = 0; j < n; ++j)
        total += mults[j];
    m_knots.resize(total, 0);
    int i = 0;
    for (int j = 0; j < n; ++j)
        for (int m = 0; m < mults[j]; ++m)
            m_knots[i++] = values[j];
}

void KSV2_bs2_basis_funcs::allocate(int p, int n)
{
    clear();
    m_degree = p;
    m_knots.resize(n, 0);
}

void KSV2_bs2_basis_funcs::clear()
{
    m_degree = -1;
    m_periodic = 0;
    m_knots.clear();
    m_cache.reset();
}

int KSV2_bs2_basis_funcs::check() const
{
    const int p = m_degree;
    const int n = nknots();
    if (p < 1 || n < 2 * p + 2)
        return 0;
    for (int i = 0; i + 1 < n; ++i)
        if (m_knots[i] > m_knots[i + 1])
            return 0;
    // No run of more than p equal knots, except runs touching either end.
    for (int i = 1; i < n - p - 1; ++i)
        if (m_knots[i] == m_knots[i + p])
            return 0;
    return m_knots[p] != m_knots[n - p - 1] ? 1 : 0;
}

int KSV2_bs2_basis_funcs::span_index(double u, int side) const
{
    const double* U = m_knots.Ptr();
    int lo = m_degree;
    int hi = nknots() - m_degree - 1;
    if (u >= U[hi]) {
        int k = hi - 1;
        while (k > 0 && U[k] == U[hi])
            --k;
        return k;
    }
    if (u <= U[lo]) {
        int k = lo;
        while (k + 1 < nknots() && U[k + 1] == U[lo])
            ++k;
        return k;
    }
    const bool left = side == KSV2_bs2_parameter::LEFT;
    while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        if (left ? u > U[mid] : u >= U[mid])
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

int KSV2_bs2_basis_funcs::evaluate(const KSV2_bs2_parameter& parameter, int nd, KSV2_bs2_Arr2Ddouble& out) const
{
    const double u = parameter.u;
    int span = parameter.span;
    if (span < 0) {
        const int cached = m_cache.span();
        // Reuse only strictly inside the cached span: at a knot the side decides.
        if (cached >= 0 && m_knots[cached] < u && u < m_knots[cached + 1])
            span = cached;
        else
            span = span_index(u, parameter.span);
    }
    if (span != m_cache.span())
        m_cache.cache_span_data(span, *this);
    const KSV2_bs2_bf_cache::Eval& eval = m_cache.eval();
    switch (m_degree) {
    case 1:
        eval.d1.evaluate(u, nd, out);
        break;
    case 2:
        eval.d2.evaluate(u, nd, out);
        break;
    case 3:
        eval.d3.evaluate(u, nd, out);
        break;
    default:
        eval.dn.evaluate(u, nd, out);
        break;
    }
    return span;
}

void KSV2_bs2_basis_funcs::knot_multiplicity(int min, int type, int& count, double* values, int* mults, int wrap) const
{
    count = 0;
    const int n = nknots();
    if (n == 0)
        return;
    const double lo = start();
    const double hi = end();
    const auto passes = [&](double v) {
        switch (type) {
        case ALL_KNOTS:
            return true;
        case REAL_KNOTS:
        case REAL_KNOTS_CLOSED:
            return lo <= v && v <= hi;
        case INTERIOR_KNOTS:
            return lo < v && v < hi;
        default:
            return false;
        }
    };
    // With wrap on a periodic basis whose ends meet, the end run joins the start run.
    int stop = n;
    int extra = 0;
    if (wrap && m_periodic && m_knots[0] == m_knots[n - 1]) {
        while (stop > 0 && m_knots[stop - 1] == m_knots[n - 1])
            --stop;
        extra = n - stop;
        if (stop == 0) { // every knot equal: one run
            stop = n;
            extra = 0;
        }
    }
    for (int i = 0; i < stop;) {
        int j = i;
        while (j < stop && m_knots[j] == m_knots[i])
            ++j;
        const int length = (j - i) + (i == 0 ? extra : 0);
        if (length >= min && passes(m_knots[i])) {
            if (values)
                values[count] = m_knots[i];
            if (mults)
                mults[count] = length;
            ++count;
        }
        i = j;
    }
}

void KSV2_bs2_basis_funcs::discontinuity(int order, int& count, double* values, int wrap) const
{
    knot_multiplicity(m_degree + 1 - order, INTERIOR_KNOTS, count, values, nullptr, wrap);
}
