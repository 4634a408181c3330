#include "kernel/geometry/view_line.h"

#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/view.h"

#include <algorithm>
#include <cmath>

QV_view_line::QV_view_line(const QV_view& view, const QV_ray3& ray)
    : m_spherical(view.spherical), m_projected(false), m_line{}, m_boxes(!view.spherical)
{
    if (m_spherical) {
        QV_box2 forward(false), backward(false);
        view.spherical_line_boxes(forward, backward, m_boxes, ray);
        return;
    }
    m_projected = view.project_ray(m_line, ray);
    if (!m_projected)
        view.point_box(m_boxes, ray.point);
}

bool QV_view_line::meets(const QV_box2& box) const
{
    if (m_spherical || !m_projected)
        return m_boxes.intersect_box(box);
    if (!box.is_valid())
        return false;
    // The line meets the rectangle when the rectangle's corners do not all
    // lie strictly on one side of it.
    const double nx = -m_line.direction.y, ny = m_line.direction.x;
    const double us[2] = {box.u_min(), box.u_max()};
    const double vs[2] = {box.v_min(), box.v_max()};
    double lowest = 0.0, highest = 0.0;
    for (int c = 0; c < 4; ++c) {
        const double side = (us[c & 1] - m_line.point.x) * nx + (vs[c >> 1] - m_line.point.y) * ny;
        lowest = c == 0 ? side : std::min(lowest, side);
        highest = c == 0 ? side : std::max(highest, side);
    }
    return lowest <= 0.0 && highest >= 0.0;
}
