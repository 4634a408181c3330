#include "kernel/geometry/analytic_surfaces.h"

#include "kernel/foundation/resolution.h"
#include "kernel/geometry/res_calculation.h"
#include "kernel/geometry/transform3.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

// An unbounded parameter reaches to the resolution's infinity.
QV_parameter_property unbounded(const QV_resolution& res)
{
    return {1, -res.infinity(), res.infinity(), 0.0};
}

} // namespace

QV_plane::QV_plane(TPX_AG* ag, QV_world* world, const QV_vec3& point, const QV_vec3& normal, const QV_vec3& x_direction)
    : QV_surface(ag, world), m_point(point), m_normal(QV_unit_vector(normal)), m_x(QV_unit_vector(x_direction)),
      m_y(m_normal * m_x)
{
}

bool QV_plane::evaluate(double u, double v, int order, QV_vec3* out) const
{
    out[0] = m_point + u * m_x + v * m_y;
    if (order >= 1)
        out[1] = m_x, out[2] = m_y;
    return true;
}

bool QV_plane::parameters_of_point(const QV_vec3& position, double& u, double& v) const
{
    u = (position - m_point) % m_x;
    v = (position - m_point) % m_y;
    return true;
}

bool QV_plane::parameter_property(QV_parameter_property& u, QV_parameter_property& v, int& collapsed) const
{
    u = v = unbounded(*get_res());
    collapsed = 0;
    return true;
}

QV_cylinder::QV_cylinder(TPX_AG* ag, QV_world* world, const QV_vec3& point, const QV_vec3& axis, double radius,
                         const QV_vec3& x_direction)
    : QV_surface(ag, world), m_point(point), m_axis(QV_unit_vector(axis)), m_x(QV_unit_vector(x_direction)),
      m_y(m_axis * m_x), m_radius(radius)
{
}

bool QV_cylinder::evaluate(double u, double v, int order, QV_vec3* out) const
{
    const double c = std::cos(u), s = std::sin(u);
    out[0] = m_point + v * m_axis + m_radius * (c * m_x + s * m_y);
    if (order >= 1) {
        out[1] = m_radius * (-s * m_x + c * m_y);
        out[2] = m_axis;
    }
    return true;
}

bool QV_cylinder::parameters_of_point(const QV_vec3& position, double& u, double& v) const
{
    const QV_vec3 g = position - m_point;
    u = std::atan2(g % m_y, g % m_x);
    if (u < 0.0)
        u += two_pi;
    v = g % m_axis;
    return true;
}

bool QV_cylinder::parameter_property(QV_parameter_property& u, QV_parameter_property& v, int& collapsed) const
{
    u = {2, 0.0, two_pi, two_pi};
    v = unbounded(*get_res());
    collapsed = 0;
    return true;
}

QV_sphere::QV_sphere(TPX_AG* ag, QV_world* world, const QV_vec3& centre, double radius, const QV_vec3& axis,
                     const QV_vec3& x_direction)
    : QV_surface(ag, world), m_sphere(centre, radius), m_axis(QV_unit_vector(axis)), m_x(QV_unit_vector(x_direction))
{
}

QV_cone::QV_cone(TPX_AG* ag, QV_world* world, const QV_vec3& point, double radius, const QV_vec3& axis, double sine,
                 double cosine, const QV_vec3& x_direction)
    : QV_surface(ag, world), m_cone(point, radius, QV_unit_vector(axis), sine, cosine), m_x(QV_unit_vector(x_direction))
{
}

QV_con3 QV_cone::con() const
{
    QV_con3 placed = m_cone;
    if (const QV_transform3* transform = my_transform()) {
        transform->apply(placed.point());
        transform->apply_rotation(placed.axis());
    }
    return placed;
}

int QV_cone::apices(QV_vec3* points) const
{
    points[0] = apex();
    return 1;
}

bool QV_cone::point_on_apex(const QV_vec3& point) const
{
    return (point - apex()).sq() < get_res()->resabs_squared();
}

QV_torus::QV_torus(TPX_AG* ag, QV_world* world, const QV_vec3& centre, const QV_vec3& axis, double major, double minor,
                   const QV_vec3& x_direction, bool flag)
    : QV_surface(ag, world), m_torus(centre, QV_unit_vector(axis), major, minor, flag, *get_res()),
      m_x(QV_unit_vector(x_direction))
{
}

QV_tor3 QV_torus::tor() const
{
    QV_tor3 placed = m_torus;
    if (const QV_transform3* transform = my_transform()) {
        transform->apply(placed.centre());
        transform->apply_rotation(placed.axis());
    }
    return placed;
}

int QV_torus::singularities(QV_vec3* points) const
{
    return QV_res_calculation(get_res()).singularities(tor(), points);
}
