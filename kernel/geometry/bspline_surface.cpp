#include "kernel/geometry/bspline_surface.h"

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_records.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/bspline_curve.h"

#include <string>
#include <utility>

bool TPX_bspline_surface::direction::holds(double t, double slack) const
{
    return t >= knots[static_cast<std::size_t>(degree)] - slack &&
           t <= knots[static_cast<std::size_t>(count())] + slack;
}

TPX_OUTCOME TPX_bspline_surface::invalid(const char* problem) const
{
    if (QV_world* world = get_world())
        world->application_data_message((std::string("bspline surface ") + problem).c_str(), true, false);
    return TPX_OUTCOME_ERROR;
}

bool TPX_bspline_surface::expand(int degree, int knot_count, const double* knots, int multiplicity_count,
                                 const int* multiplicities, direction& out, const char** problem)
{
    *problem = nullptr;
    if (degree < 1)
        *problem = "degree is below 1";
    else if (multiplicity_count > 0 && multiplicity_count != knot_count)
        *problem = "multiplicity count differs from the knot count";
    for (int i = 0; !*problem && i < knot_count; ++i) {
        const int m = multiplicity_count > 0 ? multiplicities[i] : 1;
        if (i > 0 && (knots[i] < knots[i - 1] || (multiplicity_count > 0 && knots[i] == knots[i - 1])))
            *problem = "knots are not increasing";
        else if (m < 1 || m > degree + 1)
            *problem = "knot multiplicity is not between 1 and the degree plus one";
        else
            out.knots.insert(out.knots.end(), static_cast<std::size_t>(m), knots[i]);
    }
    out.degree = degree;
    if (!*problem && out.count() < degree + 1)
        *problem = "has fewer knots than two spans of its degree need";
    return !*problem;
}

TPX_OUTCOME TPX_bspline_surface::set_from_frustum(TPX_AG* ag)
{
    QV_world* world = get_world();
    TPX_BSPLINE_SURFACE_INFO info{};
    if (world->callback_manager->QV_FQV_bspline_surface_info(world->application_pointer, ag, &info) !=
        TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    if (info.vertex_count < 1 || info.u_knot_count < 1 || info.v_knot_count < 1 || info.weight_count < 0 ||
        info.u_multiplicity_count < 0 || info.v_multiplicity_count < 0)
        return invalid("has empty or negative counts");
    auto sized = [](int n) { return static_cast<std::size_t>(n); };
    TPX_vector<double> vertices(sized(3 * info.vertex_count)), weights(sized(info.weight_count)),
        u_knots(sized(info.u_knot_count)), v_knots(sized(info.v_knot_count));
    TPX_vector<int> u_multiplicities(sized(info.u_multiplicity_count)),
        v_multiplicities(sized(info.v_multiplicity_count));
    TPX_BSPLINE_SURFACE_DATA data{vertices.data(), weights.data(),          u_knots.data(),
                                  u_multiplicities.data(), v_knots.data(), v_multiplicities.data()};
    if (world->callback_manager->QV_FQV_bspline_surface_data(world->application_pointer, ag, &info, &data) !=
        TPX_F_OUTCOME_OK)
        return TPX_OUTCOME_FRUSTUM_ERROR;
    direction u, v;
    const char* problem = nullptr;
    if (!expand(info.u_degree, info.u_knot_count, data.u_knots, info.u_multiplicity_count, data.u_multiplicities,
                u, &problem) ||
        !expand(info.v_degree, info.v_knot_count, data.v_knots, info.v_multiplicity_count, data.v_multiplicities,
                v, &problem))
        return invalid(problem);
    if (u.count() * v.count() != info.vertex_count)
        return invalid("control point count differs from what its knots need");
    if (info.weight_count != 0 && info.weight_count != info.vertex_count)
        return invalid("weight count differs from the control point count");
    for (int i = 0; i < info.weight_count; ++i)
        if (!(data.weights[i] > 0.0))
            return invalid("weight is not positive");
    m_u = std::move(u);
    m_v = std::move(v);
    m_points.clear();
    for (int i = 0; i < info.vertex_count; ++i)
        m_points.emplace_back(data.vertices[3 * i], data.vertices[3 * i + 1], data.vertices[3 * i + 2]);
    m_weights.assign(data.weights, data.weights + info.weight_count);
    return TPX_OUTCOME_OK;
}

bool TPX_bspline_surface::evaluate(double u, double v, int order, QV_vec3* out) const
{
    const double slack = get_res()->resabs();
    if (m_points.empty() || order < 0 || order > 1 || !m_u.holds(u, slack) || !m_v.holds(v, slack))
        return false;
    const int p = m_u.degree, q = m_v.degree;
    const int su = TPX_bspline_span(m_u.knots.data(), m_u.count(), p, u);
    const int sv = TPX_bspline_span(m_v.knots.data(), m_v.count(), q, v);
    const TPX_vector<double> bu = TPX_bspline_basis(m_u.knots.data(), su, u, p, order);
    const TPX_vector<double> bv = TPX_bspline_basis(m_v.knots.data(), sv, v, q, order);
    // Homogeneous sums of the position and its two partials, then the
    // quotient rule.
    QV_vec3 a[3];
    double w[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i <= p; ++i)
        for (int j = 0; j <= q; ++j) {
            const std::size_t k = static_cast<std::size_t>((su - p + i) * m_v.count() + sv - q + j);
            const double weight = m_weights.empty() ? 1.0 : m_weights[k];
            const double n[3] = {bu[static_cast<std::size_t>(i)] * bv[static_cast<std::size_t>(j)],
                                 order ? bu[static_cast<std::size_t>(p + 1 + i)] * bv[static_cast<std::size_t>(j)]
                                       : 0.0,
                                 order ? bu[static_cast<std::size_t>(i)] * bv[static_cast<std::size_t>(q + 1 + j)]
                                       : 0.0};
            for (int d = 0; d <= 2 * order; ++d) {
                a[d] = a[d] + m_points[k] * (n[d] * weight);
                w[d] += n[d] * weight;
            }
        }
    const double inverse = 1.0 / w[0];
    out[0] = a[0] * inverse;
    if (order == 1) {
        out[1] = (a[1] - out[0] * w[1]) * inverse;
        out[2] = (a[2] - out[0] * w[2]) * inverse;
    }
    return true;
}
