#include "kernel/geometry/analytic_curves.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/cvec.h"

#include <new>

#include <cmath>
#include <numbers>

QV_line::QV_line(QV_world* world, const QV_vec3& point, const QV_vec3& direction)
    : QV_curve(world), m_ray(point, direction)
{
}

bool QV_line::evaluate(double t, int order, QV_vec3* out) const
{
    out[0] = m_ray.point + t * m_ray.direction;
    if (order >= 1)
        out[1] = m_ray.direction;
    if (order >= 2)
        out[2] = QV_vec3();
    return true;
}

bool QV_line::is_linear(bool& flag, QV_vec3& direction) const
{
    flag = true;
    direction = m_ray.direction;
    return true;
}

bool QV_line::parameterise_cvec(QV_cvec& point) const
{
    const double length_sq = m_ray.direction.sq();
    if (length_sq == 0.0)
        return false;
    point.t((point.pvec() - m_ray.point) % m_ray.direction / length_sq);
    return true;
}

QV_circle::QV_circle(QV_world* world, const QV_vec3& centre, const QV_vec3& axis, const QV_vec3& x_direction,
                     double radius)
    : QV_curve(world), m_circle(centre, QV_unit_vector(axis), radius), m_x(QV_unit_vector(x_direction)),
      m_y(m_circle.axis() * m_x)
{
}

bool QV_circle::evaluate(double t, int order, QV_vec3* out) const
{
    const double c = std::cos(t), s = std::sin(t), r = m_circle.radius;
    out[0] = m_circle.centre() + r * (c * m_x + s * m_y);
    if (order >= 1)
        out[1] = r * (-s * m_x + c * m_y);
    if (order >= 2)
        out[2] = -r * (c * m_x + s * m_y);
    return true;
}

bool QV_circle::parameterise_cvec(QV_cvec& point) const
{
    const QV_vec3 g = point.pvec() - m_circle.centre();
    double t = std::atan2(g % m_y, g % m_x);
    if (t < 0.0)
        t += 2.0 * std::numbers::pi;
    point.t(t);
    return true;
}

bool QV_circle::periodic(double* period) const
{
    *period = 2.0 * std::numbers::pi;
    return true;
}

double QV_circle::end_t() const
{
    return 2.0 * std::numbers::pi;
}

bool QV_circle::is_planar(bool& flag, QV_vec3& point, QV_vec3& normal) const
{
    flag = true;
    point = m_circle.centre();
    normal = m_circle.axis();
    return true;
}

bool QV_circle::march_default(const QV_cvec& from, const QV_cvec& to, int& count, QV_cvec*& points, double& tolerance,
                              bool& reparameterised) const
{
    // The largest angle of one march step.
    constexpr double max_step = std::numbers::pi / 8;
    if (!from.t_is_set() || !to.t_is_set() || !(to.t() > from.t()))
        return false;
    const int steps = static_cast<int>(std::ceil((to.t() - from.t()) / max_step));
    count = steps + 1;
    points = static_cast<QV_cvec*>(TPX_allocate_counted(static_cast<std::uint64_t>(count), sizeof(QV_cvec)));
    if (!points)
        return false;
    const double step = (to.t() - from.t()) / steps;
    for (int i = 0; i < count; ++i)
        ::new (&points[i]) QV_cvec(const_cast<QV_circle*>(this), i == steps ? to.t() : from.t() + i * step, 0);
    tolerance = m_circle.radius * (1.0 - std::cos(0.5 * step));
    reparameterised = false;
    return true;
}
