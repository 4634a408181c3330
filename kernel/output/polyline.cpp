#include "kernel/output/polyline.h"

#include "kernel/foundation/resolution.h"

#include <algorithm>

void QV_polyline::set_points(TPX_vector<QV_vec3> points, TPX_vector<double> parameters)
{
    m_points = std::move(points);
    m_parameters = std::move(parameters);
    if (!m_parameters.empty())
        set_bounds(m_parameters.front(), m_parameters.back());
}

bool QV_polyline::evaluate(double t, int order, QV_vec3* out) const
{
    const double slack = get_res()->resabs();
    if (m_points.size() < 2 || order < 0 || order > 2 || t < m_parameters.front() - slack ||
        t > m_parameters.back() + slack)
        return false;
    // The segment [i, i + 1] holding t; equal parameters mean no segment.
    const auto next = std::upper_bound(m_parameters.begin(), m_parameters.end() - 1, t);
    const std::size_t i = next == m_parameters.begin() ? 0 : static_cast<std::size_t>(next - m_parameters.begin()) - 1;
    const std::size_t j = std::min(i + 1, m_points.size() - 1);
    const double step = m_parameters[j] - m_parameters[i];
    if (!(step > 0.0))
        return false;
    const QV_vec3 chord = m_points[j] - m_points[i];
    out[0] = m_points[i] + chord * ((t - m_parameters[i]) / step);
    if (order >= 1)
        out[1] = chord * (1.0 / step);
    if (order >= 2)
        out[2] = QV_vec3();
    return true;
}
