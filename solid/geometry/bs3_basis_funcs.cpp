#include "solid/geometry/bs3_basis_funcs.h"

#include "solid/geometry/bs3_arr2d.h"
#include "solid/geometry/bs3_work_buffer.h"

#include <algorithm>
#include <utility>

namespace {
// Scratch of the general-degree evaluation up to degree 6: the (p+1)² table,
// two coefficient rows and the left and right distances, 4(p+1) together.
constexpr int general_scratch = 7 * 7 + 4 * 7;

// Zeroes rows first..last of out over columns 0..p.
void zero_rows(const KSV3_bs3_Arr2Ddouble& out, int first, int last, int p) noexcept
{
    for (int k = first; k <= last; ++k)
        std::fill_n(out.row(k), p + 1, 0.0);
}
} // namespace

void KSV3_bs3_basis_funcs::allocate(int degree, int count)
{
    clear();
    m_degree = degree;
    m_knots.do_resize(count, 0);
}

void KSV3_bs3_basis_funcs::set(int degree, int count, const double* values, const int* multiplicities)
{
    if (multiplicities == nullptr) {
        allocate(degree, count);
        if (values != nullptr)
            std::copy_n(values, count, m_knots.Ptr());
        return;
    }
    int total = 0;
    for (int j = 0; j < count; ++j)
        total += multiplicities[j];
    allocate(degree, total);
    if (values == nullptr)
        return;
    double* knot = m_knots.Ptr();
    for (int j = 0; j < count; ++j)
        knot = std::fill_n(knot, multiplicities[j], values[j]);
}

void KSV3_bs3_basis_funcs::clear() noexcept
{
    m_degree = -1;
    m_periodic = 0;
    m_knots.clear();
    m_cached_span = -1;
}

int KSV3_bs3_basis_funcs::check() const noexcept
{
    const int p = m_degree;
    const int n = m_knots.Size();
    if (p < 1 || n < 2 * p + 2)
        return 0;
    for (int i = 1; i < n; ++i) {
        if (!(m_knots[i - 1] <= m_knots[i]))
            return 0;
    }
    for (int i = 1; i <= n - p - 2; ++i) {
        if (m_knots[i] == m_knots[i + p])
            return 0;
    }
    return m_knots[p] != m_knots[n - p - 1] ? 1 : 0;
}

int KSV3_bs3_basis_funcs::span_index(double u, int side) const noexcept
{
    const int p = m_degree;
    const int last = last_real_ind();
    const double end_value = m_knots[last];
    const double start_value = m_knots[p];
    if (u >= end_value) {
        // The last non-empty span: values at or beyond the end extrapolate it.
        int i = last;
        while (m_knots[i] == end_value)
            --i;
        return i;
    }
    if (u <= start_value) {
        int i = p;
        while (m_knots[i + 1] == start_value)
            ++i;
        return i;
    }
    int low = p;
    int high = last;
    while (low + 1 < high) {
        const int mid = (low + high) / 2;
        const bool below = side == KSV3_bs3_parameter::LOWER_SIDE ? u <= m_knots[mid] : u < m_knots[mid];
        (below ? high : low) = mid;
    }
    return low;
}

int KSV3_bs3_basis_funcs::evaluate(KSV3_bs3_parameter parameter, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const
{
    const double u = parameter.u();
    int span = parameter.span_or_side();
    if (span < 0) {
        const int c = m_cached_span;
        span = c >= 0 && m_knots[c] < u && u < m_knots[c + 1] ? c : span_index(u, span);
    }
    switch (m_degree) {
    case 1:
    case 2:
    case 3:
        if (span != m_cached_span) {
            refresh_cache(span);
            m_cached_span = span;
        }
        if (m_degree == 1)
            evaluate_linear(u, derivatives, out);
        else if (m_degree == 2)
            evaluate_quadratic(u, derivatives, out);
        else
            evaluate_cubic(u, derivatives, out);
        break;
    default:
        m_cached_span = span;
        evaluate_general(span, u, derivatives, out);
        break;
    }
    return span;
}

void KSV3_bs3_basis_funcs::refresh_cache(int i) const noexcept
{
    const double* t = m_knots.Ptr();
    double* c = m_cache;
    c[0] = t[i];
    c[1] = t[i + 1];
    if (m_degree == 1) {
        c[2] = 1.0 / (t[i] - t[i + 1]);
        c[3] = -c[2];
    } else if (m_degree == 2) {
        const double e = t[i + 1] - t[i];
        c[2] = 1.0 / ((t[i + 1] - t[i - 1]) * e);
        c[3] = 1.0 / ((t[i + 2] - t[i]) * e);
        c[4] = 2.0 * c[2];
        c[5] = 2.0 * c[3];
    } else {
        const double e1 = t[i + 1] - t[i];
        const double e2 = t[i + 2] - t[i];
        const double e3 = t[i + 3] - t[i];
        const double a = t[i - 1] - t[i];
        const double c0 = 1.0 / ((t[i - 1] - t[i + 1]) * e1 * (t[i + 1] - t[i - 2]));
        const double c3 = 1.0 / (e2 * e1 * e3);
        const double f = 1.0 / ((e1 - a) * (e2 - a) * e1);
        const double g = 1.0 / ((e2 - a) * e2 * e1);
        const double h = 1.0 / (e3 * e2 * e1);
        const double k3 = -f - g - h;
        const double k2 = (2.0 * a + e1) * f + (e2 + a) * g + e3 * h;
        const double k1 = (-2.0 * a * e1 - a * a) * f - e2 * a * g;
        const double k0 = a * a * e1 * f;
        c[2] = c0;
        c[3] = k3;
        c[4] = k2;
        c[5] = k1;
        c[6] = k0;
        c[7] = c3;
        c[8] = 3.0 * k3;
        c[9] = 6.0 * k3;
        c[10] = 2.0 * k2;
        c[11] = 3.0 * c0;
        c[12] = 6.0 * c0;
        c[13] = 3.0 * c3;
        c[14] = 6.0 * c3;
    }
}

void KSV3_bs3_basis_funcs::evaluate_linear(double u, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const noexcept
{
    const double* c = m_cache;
    double* n = out.row(0);
    n[0] = (u - c[1]) * c[2];
    n[1] = (u - c[0]) * c[3];
    if (derivatives >= 1) {
        n = out.row(1);
        n[0] = c[2];
        n[1] = c[3];
    }
    zero_rows(out, 2, derivatives, 1);
}

void KSV3_bs3_basis_funcs::evaluate_quadratic(double u, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const noexcept
{
    const double* c = m_cache;
    const double x = u - c[0];
    const double y = u - c[1];
    double* n = out.row(0);
    n[0] = c[2] * y * y;
    n[2] = c[3] * x * x;
    n[1] = 1.0 - (n[0] + n[2]);
    if (derivatives >= 1) {
        n = out.row(1);
        n[0] = c[4] * y;
        n[2] = c[5] * x;
        n[1] = -(n[0] + n[2]);
    }
    if (derivatives >= 2) {
        n = out.row(2);
        n[0] = c[4];
        n[2] = c[5];
        n[1] = -(n[0] + n[2]);
    }
    zero_rows(out, 3, derivatives, 2);
}

void KSV3_bs3_basis_funcs::evaluate_cubic(double u, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const noexcept
{
    const double* c = m_cache;
    const double x = u - c[0];
    const double y = u - c[1];
    double* n = out.row(0);
    n[0] = c[2] * y * y * y;
    n[2] = ((c[3] * x + c[4]) * x + c[5]) * x + c[6];
    n[3] = c[7] * x * x * x;
    n[1] = 1.0 - (n[0] + n[2] + n[3]);
    if (derivatives >= 1) {
        n = out.row(1);
        n[0] = c[11] * y * y;
        n[2] = (c[8] * x + c[10]) * x + c[5];
        n[3] = c[13] * x * x;
        n[1] = -(n[0] + n[2] + n[3]);
    }
    if (derivatives >= 2) {
        n = out.row(2);
        n[0] = c[12] * y;
        n[2] = c[9] * x + c[10];
        n[3] = c[14] * x;
        n[1] = -(n[0] + n[2] + n[3]);
    }
    if (derivatives >= 3) {
        n = out.row(3);
        n[0] = c[12];
        n[2] = c[9];
        n[3] = c[14];
        n[1] = -(n[0] + n[2] + n[3]);
    }
    zero_rows(out, 4, derivatives, 3);
}

void KSV3_bs3_basis_funcs::evaluate_general(int span, double u, int derivatives, const KSV3_bs3_Arr2Ddouble& out) const
{
    const int p = m_degree;
    const int w = p + 1;
    const double* t = m_knots.Ptr();
    KSV3_bs3_work_buffer<double, general_scratch> scratch(w * w + 4 * w);
    // ndu: basis values of degrees 0..p in the upper triangle (column j the
    // degree), knot differences in the lower triangle.
    double* const ndu = scratch.data();
    double* a[2] = {ndu + w * w, ndu + w * w + w};
    double* const left = ndu + w * w + 2 * w;
    double* const right = left + w;
    auto at = [&](int r, int c) -> double& { return ndu[r * w + c]; };

    at(0, 0) = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - t[span + 1 - j];
        right[j] = t[span + j] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            at(j, r) = t[span + r + 1] - t[span + r + 1 - j];
            const double temp = at(r, j - 1) / at(j, r);
            at(r, j) = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        at(j, j) = saved;
    }
    for (int j = 0; j <= p; ++j)
        out(0, j) = at(j, p);

    const int top = std::min(derivatives, p);
    for (int r = 0; r <= p; ++r) {
        int s1 = 0;
        int s2 = 1;
        a[0][0] = 1.0;
        for (int k = 1; k <= top; ++k) {
            double d = 0.0;
            const int rk = r - k;
            const int pk = p - k;
            if (r >= k) {
                a[s2][0] = a[s1][0] / at(pk + 1, rk);
                d = a[s2][0] * at(rk, pk);
            }
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = r - 1 <= pk ? k - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = (a[s1][j] - a[s1][j - 1]) / at(pk + 1, rk + j);
                d += a[s2][j] * at(rk + j, pk);
            }
            if (r <= pk) {
                a[s2][k] = -a[s1][k - 1] / at(pk + 1, r);
                d += a[s2][k] * at(r, pk);
            }
            out(k, r) = d;
            std::swap(s1, s2);
        }
    }
    // Row k scaled by p!/(p-k)!.
    double factor = p;
    for (int k = 1; k <= top; ++k) {
        for (int j = 0; j <= p; ++j)
            out(k, j) *= factor;
        factor *= p - k;
    }
    zero_rows(out, top + 1, derivatives, p);
}

void KSV3_bs3_basis_funcs::knot_multiplicity(int minimum, int type, int& count, double* values,
                                             int* multiplicities) const
{
    count = 0;
    auto admits = [&](double v) {
        switch (type) {
        case ALL_KNOTS:
            return true;
        case RANGE_KNOTS:
        case RANGE_KNOTS_CLOSED:
            return start() <= v && v <= end();
        case INTERIOR_KNOTS:
            return start() < v && v < end();
        default:
            return false;
        }
    };
    const int n = m_knots.Size();
    for (int i = 0; i < n;) {
        // A run of exactly equal values; a NaN is a run of its own.
        const double v = m_knots[i];
        int m = 1;
        while (i + m < n && m_knots[i + m] == v)
            ++m;
        i += m;
        if (m < minimum || !admits(v))
            continue;
        if (values != nullptr)
            values[count] = v;
        if (multiplicities != nullptr)
            multiplicities[count] = m;
        ++count;
    }
}

void KSV3_bs3_basis_funcs::discontinuity(int k, int& count, double* values) const
{
    knot_multiplicity(m_degree - k + 1, INTERIOR_KNOTS, count, values, nullptr);
}
