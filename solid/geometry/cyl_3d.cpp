#include "solid/geometry/cyl_3d.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

#include <cmath>

KSV3_cyl_3d::KSV3_cyl_3d(const KSV3_ray_3d& axis, double r) noexcept : m_axis(axis), m_radius(std::fabs(r)) {}

KSV3_cyl_3d::KSV3_cyl_3d(const KSV3_cir_3d& circle) noexcept : m_axis(circle.axis()), m_radius(circle.radius()) {}

KSV3_cyl_3d::KSV3_cyl_3d(const KSV3_geometry* geometry)
    : m_axis(geometry->value(), geometry->direction()), m_radius(geometry->radius())
{
}

KSV3_cyl_3d::KSV3_cyl_3d(const KSV3_geometry* geometry, bool reversed, const KSV3_vec_3d& offset)
    : m_axis(geometry->value() + offset, reversed ? -geometry->direction() : geometry->direction()),
      m_radius(geometry->radius())
{
}

KSV3_geometry_type KSV3_cyl_3d::type() const
{
    return KSV3_GT_CYLINDER;
}

bool KSV3_cyl_3d::coincident(KSV3_g3_globals*, const KSV3_pla_3d&, KSV3_current_accuracy, KSV3_residual*) const
{
    return false;
}

bool KSV3_cyl_3d::surface_normal_vector(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_vec_3d* normal_vector) const
{
    const KSV3_vec_3d p = help->vector();
    *normal_vector = p - m_axis.projected_vec(g, p);
    return true;
}

KSV3_vec_3d KSV3_cyl_3d::projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& p) const
{
    const KSV3_vec_3d foot = m_axis.projected_vec(g, p);
    const KSV3_vec_3d radial = p - foot;
    const double size = length(radial);
    const KSV3_vec_3d w = size < g->resabs() ? orthogonal(g, *m_axis.dir()).vec_3d() : radial / size;
    return foot + w * m_radius;
}

bool KSV3_cyl_3d::curve_tangent(KSV3_g3_globals* g, KSV3_vec_3d* tangent, KSV3_help_point* help) const
{
    return m_axis.curve_tangent(g, tangent, help);
}

bool KSV3_cyl_3d::coincident(KSV3_g3_globals* g, const KSV3_cyl_3d& other, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const double a = std::fabs(m_radius - other.m_radius);
    const bool radii = a < g->resabs();
    if (!radii && !residual)
        return false;
    const bool axes = m_axis.coincident(g, other.m_axis, accuracy, residual);
    const bool result = radii && axes;
    if (result)
        accuracy.limit_level(a > g->linear_accuracy());
    return result;
}

bool KSV3_cyl_3d::coincident(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return circle.coincident(g, *this, accuracy, residual);
}

bool KSV3_cyl_3d::symmetric(KSV3_g3_globals* g, const KSV3_cyl_3d& other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    if (std::fabs(m_radius - other.m_radius) > g->resabs())
        return false;
    return m_axis.symmetric(g, other.m_axis, plane, residual);
}

bool KSV3_cyl_3d::symmetric(KSV3_g3_globals* g, const KSV3_geometry* other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    return symmetric(g, KSV3_cyl_3d(other), plane, residual);
}

KSV3_cyl_3d KSV3_cyl_3d::mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const
{
    return KSV3_cyl_3d(m_axis.mirror(g, plane), m_radius);
}

bool KSV3_cyl_3d::coincident(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return line.coincident(g, *this, accuracy, residual);
}

bool KSV3_cyl_3d::coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return ::coincident(point, g, *this, accuracy, residual);
}
