#include "kernel/geometry/bspline_curve.h"

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_records.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"

#include <string>
#include <utility>

int TPX_bspline_span(const double* knots, int n, int degree, double t)
{
    if (t >= knots[n])
        return n - 1;
    int span = degree;
    while (span < n - 1 && t >= knots[span + 1])
        ++span;
    return span;
}

TPX_vector<double> TPX_bspline_basis(const double* knots, int span, double t, int degree, int order)
{
    // The triangular table of basis values with the knot differences below
    // the diagonal, then the derivatives from the differences of the lower
    // degree's functions.
    const int w = degree + 1;
    TPX_vector<double> ndu(static_cast<std::size_t>(w * w)), left(static_cast<std::size_t>(w)),
        right(static_cast<std::size_t>(w));
    auto at = [w](TPX_vector<double>& m, int r, int c) -> double& { return m[static_cast<std::size_t>(r * w + c)]; };
    at(ndu, 0, 0) = 1.0;
    for (int j = 1; j <= degree; ++j) {
        left[static_cast<std::size_t>(j)] = t - knots[span + 1 - j];
        right[static_cast<std::size_t>(j)] = knots[span + j] - t;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            at(ndu, j, r) = right[static_cast<std::size_t>(r + 1)] + left[static_cast<std::size_t>(j - r)];
            const double temp = at(ndu, r, j - 1) / at(ndu, j, r);
            at(ndu, r, j) = saved + right[static_cast<std::size_t>(r + 1)] * temp;
            saved = left[static_cast<std::size_t>(j - r)] * temp;
        }
        at(ndu, j, j) = saved;
    }
    TPX_vector<double> out(static_cast<std::size_t>((order + 1) * w), 0.0);
    for (int j = 0; j <= degree; ++j)
        at(out, 0, j) = at(ndu, j, degree);
    TPX_vector<double> a(static_cast<std::size_t>(2 * w));
    auto ai = [w, &a](int s, int c) -> double& { return a[static_cast<std::size_t>(s * w + c)]; };
    for (int r = 0; r <= degree; ++r) {
        int s1 = 0, s2 = 1;
        ai(0, 0) = 1.0;
        for (int k = 1; k <= order; ++k) {
            double d = 0.0;
            const int rk = r - k, pk = degree - k;
            if (r >= k) {
                ai(s2, 0) = ai(s1, 0) / at(ndu, pk + 1, rk);
                d = ai(s2, 0) * at(ndu, rk, pk);
            }
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = r - 1 <= pk ? k - 1 : degree - r;
            for (int j = j1; j <= j2; ++j) {
                ai(s2, j) = (ai(s1, j) - ai(s1, j - 1)) / at(ndu, pk + 1, rk + j);
                d += ai(s2, j) * at(ndu, rk + j, pk);
            }
            if (r <= pk) {
                ai(s2, k) = -ai(s1, k - 1) / at(ndu, pk + 1, r);
                d += ai(s2, k) * at(ndu, r, pk);
            }
            at(out, k, r) = d;
            std::swap(s1, s2);
        }
    }
    double factor = degree;
    for (int k = 1; k <= order; ++k) {
        for (int j = 0; j <= degree; ++j)
            at(out, k, j) *= factor;
        factor *= degree - k;
    }
    return out;
}

TPX_bspline_curve::TPX_bspline_curve(QV_world* world, double t0, double t1) : QV_track(world)
{
    set_bounds(t0, t1);
}

TPX_OUTCOME TPX_bspline_curve::invalid(const char* problem) const
{
    if (QV_world* world = get_world())
        world->application_data_message((std::string("bspline curve ") + problem).c_str(), true, false);
    return TPX_OUTCOME_ERROR;
}

TPX_OUTCOME TPX_bspline_curve::set_from_frustum(TPX_AG* ag)
{
    QV_world* world = get_world();
    TPX_BSPLINE_CURVE_INFO info{};
    if (world->callback_manager->QV_FQV_bspline_curve_info(world->application_pointer, ag, &info) !=
        TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    if (info.vertex_count < 1 || info.knot_count < 1 || info.weight_count < 0 || info.multiplicity_count < 0)
        return invalid("has empty or negative counts");
    TPX_vector<double> vertices(static_cast<std::size_t>(3 * info.vertex_count));
    TPX_vector<double> weights(static_cast<std::size_t>(info.weight_count));
    TPX_vector<double> knots(static_cast<std::size_t>(info.knot_count));
    TPX_vector<int> multiplicities(static_cast<std::size_t>(info.multiplicity_count));
    TPX_BSPLINE_CURVE_DATA data{vertices.data(), weights.data(), knots.data(), multiplicities.data()};
    if (world->callback_manager->QV_FQV_bspline_curve_data(world->application_pointer, ag, &info, &data) !=
        TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    return validate(info, data);
}

TPX_OUTCOME TPX_bspline_curve::validate(const TPX_BSPLINE_CURVE_INFO& info, const TPX_BSPLINE_CURVE_DATA& data)
{
    const int n = info.vertex_count, p = info.degree;
    if (p < 1 || n < p + 1)
        return invalid("degree is not between 1 and the number of control points less one");
    if (info.weight_count != 0 && info.weight_count != n)
        return invalid("weight count differs from the control point count");
    for (int i = 0; i < info.weight_count; ++i)
        if (!(data.weights[i] > 0.0))
            return invalid("weight is not positive");
    // Knots are either given with their multiplicities or each once.
    const bool counted = info.multiplicity_count > 0;
    if (counted && info.multiplicity_count != info.knot_count)
        return invalid("multiplicity count differs from the knot count");
    TPX_vector<double> knots;
    for (int i = 0; i < info.knot_count; ++i) {
        if (i > 0 && !(data.knots[i] > data.knots[i - 1]) && counted)
            return invalid("knots are not increasing");
        if (i > 0 && data.knots[i] < data.knots[i - 1])
            return invalid("knots are decreasing");
        const int m = counted ? data.multiplicities[i] : 1;
        if (m < 1 || m > p + 1)
            return invalid("knot multiplicity is not between 1 and the degree plus one");
        knots.insert(knots.end(), static_cast<std::size_t>(m), data.knots[i]);
    }
    if (static_cast<int>(knots.size()) != n + p + 1)
        return invalid("knot count is not the control point count plus the degree plus one");
    const double resabs = get_res()->resabs();
    if (start_t() < knots[static_cast<std::size_t>(p)] - resabs ||
        end_t() > knots[static_cast<std::size_t>(n)] + resabs)
        return invalid("parameter range lies outside its knots");
    m_degree = p;
    m_periodic = info.is_periodic != 0;
    m_points.clear();
    for (int i = 0; i < n; ++i)
        m_points.emplace_back(data.vertices[3 * i], data.vertices[3 * i + 1], data.vertices[3 * i + 2]);
    m_weights.assign(data.weights, data.weights + info.weight_count);
    m_knots = std::move(knots);
    return TPX_OUTCOME_OK;
}

TPX_bspline_curve* TPX_bspline_curve::copy_over(double t0, double t1) const
{
    auto* copy = TPX_new<TPX_bspline_curve>(get_world(), t0, t1);
    if (copy) {
        copy->m_degree = m_degree;
        copy->m_periodic = m_periodic;
        copy->m_points = m_points;
        copy->m_weights = m_weights;
        copy->m_knots = m_knots;
    }
    return copy;
}

TPX_vector<double> TPX_bspline_curve::break_parameters() const
{
    TPX_vector<double> breaks;
    for (double knot : m_knots)
        if (breaks.empty() || knot > breaks.back())
            breaks.push_back(knot);
    return breaks;
}

bool TPX_bspline_curve::evaluate(double t, int order, QV_vec3* out) const
{
    const int n = static_cast<int>(m_points.size()), p = m_degree;
    if (n == 0 || order < 0 || order > 2 || t < m_knots[static_cast<std::size_t>(p)] - get_res()->resabs() ||
        t > m_knots[static_cast<std::size_t>(n)] + get_res()->resabs())
        return false;
    const int span = TPX_bspline_span(m_knots.data(), n, p, t);
    const TPX_vector<double> basis = TPX_bspline_basis(m_knots.data(), span, t, p, order);
    // The homogeneous sums A(k) of w P and W(k) of w, then the quotient rule.
    QV_vec3 a[3];
    double w[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k <= order; ++k)
        for (int j = 0; j <= p; ++j) {
            const std::size_t i = static_cast<std::size_t>(span - p + j);
            const double weight = m_weights.empty() ? 1.0 : m_weights[i];
            const double b = basis[static_cast<std::size_t>(k * (p + 1) + j)] * weight;
            a[k] = a[k] + m_points[i] * b;
            w[k] += b;
        }
    const double inverse = 1.0 / w[0];
    out[0] = a[0] * inverse;
    if (order >= 1)
        out[1] = (a[1] - out[0] * w[1]) * inverse;
    if (order >= 2)
        out[2] = (a[2] - out[1] * (2.0 * w[1]) - out[0] * w[2]) * inverse;
    return true;
}

bool TPX_bspline_curve::periodic(double* period) const
{
    if (!m_periodic || m_knots.empty())
        return false;
    *period = m_knots[m_points.size()] - m_knots[static_cast<std::size_t>(m_degree)];
    return true;
}
