// Coincidence and symmetry of the cone value with other values, and its
// sections by a plane across the axis and by a cylinder on the axis.

#include "solid/geometry/con_3d.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_tolerances.h"

#include <cmath>

bool KSV3_con_3d::coincident(KSV3_g3_globals* g, const KSV3_con_3d& other, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const double resabs = g->resabs();
    const double resnor = g->resnor();
    const double b = std::fabs(m_alpha - other.m_alpha);
    if (residual)
        residual->add_angular(b);
    const bool angles = !(b > resnor);
    if (!angles && !residual)
        return false;
    const double d = std::fabs(radius() - other.radius());
    if (std::fabs(m_alpha) < resnor) {
        // A cylinder: the same axis line and radius.
        if (residual)
            residual->add_linear(d);
        const bool radii = !(d > resabs);
        if (!radii && !residual)
            return false;
        if (!m_circle.ray()->coincident(g, *other.m_circle.ray(), accuracy, residual))
            return false;
        const bool result = angles && radii;
        if (result)
            accuracy.limit_level(d > g->linear_accuracy() || std::fabs(m_alpha) > KSV3_float_limit);
        return result;
    }
    bool axes = direction().parallel(g, other.direction(), accuracy, residual, 0.0) && angles;
    if (!axes && !residual)
        return false;
    // A half cone and its opposite are different surfaces.
    const KSV3_g3_graph_globals* graph = g->g3_graph_globals();
    if (!(graph && graph->infinite_cones()))
        axes = direction().aligned(g, other.direction(), false, KSV3_current_accuracy(), nullptr) && axes;
    if (!axes && !residual)
        return false;
    // The reference circles may sit at different heights: compare the other
    // centre with this cone's point of the same radius.
    const bool centres = ::coincident(point_from_radius(g, other.radius()), g, other.centre(), accuracy, residual);
    const bool result = centres && axes;
    if (result)
        accuracy.limit_level(d > g->linear_accuracy() || b > KSV3_float_limit);
    return result;
}

bool KSV3_con_3d::coincident(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    if (!m_circle.ray()->coincident(g, *circle.ray(), accuracy, residual))
        return false;
    const double x = circle.distance_to_ray(g, parameter_line(g, 0.0));
    if (x < g->resabs()) {
        accuracy.limit_level(x > g->linear_accuracy());
        return true;
    }
    if (residual)
        residual->add_linear(x);
    return false;
}

bool KSV3_con_3d::coincident(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    double va = 0.0;
    double vb = 0.0;
    if (v_parameters_of_ray(g, line, &va, &vb)) {
        if (line.coincident(g, parameter_line(g, va), accuracy, residual))
            return true;
        return line.coincident(g, parameter_line(g, vb), accuracy, residual);
    }
    if (residual) {
        const KSV3_vec_3d& a = direction().vec_3d();
        const KSV3_vec_3d& d = line.dir()->vec_3d();
        residual->add_angular(std::fabs(std::atan2(length(cross(a, d)), dot(a, d)) - m_alpha));
    }
    return false;
}

bool KSV3_con_3d::coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const KSV3_vec_3d foot = m_circle.ray()->projected_vec(g, point);
    const double h = length(point - foot);
    if (h <= g->resabs()) {
        const double m = length(point - apex(g));
        if (residual)
            residual->add_linear(m);
        return m <= g->resabs();
    }
    const KSV3_vec_3d n = (point - foot) / h;
    const KSV3_ray_3d generator(centre() + n * radius(), normal(g, n * m_sin_a + direction().vec_3d() * m_cos_a));
    const double w = generator.distance_to_vec(g, point);
    if (residual)
        residual->add_linear(w);
    if (!(w < g->resabs()))
        return false;
    accuracy.limit_level(w > g->linear_accuracy());
    return true;
}

bool KSV3_con_3d::symmetric(KSV3_g3_globals* g, const KSV3_con_3d& other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    return other.coincident(g, mirror(g, plane), KSV3_current_accuracy(), residual);
}

bool KSV3_con_3d::rigidly_symmetric(KSV3_g3_globals* g, const KSV3_con_3d& other, const KSV3_pla_3d& plane,
                                    KSV3_residual* residual) const
{
    const KSV3_con_3d m = other.mirror(g, plane);
    const KSV3_ray_3d& axis = *m_circle.ray();
    if (std::fabs(m_alpha) < g->resnor() && std::fabs(m.m_alpha) < g->resnor()) {
        // Two cylinders: equal radii on one axis.
        const double d = std::fabs(radius() - m.radius());
        if (residual)
            residual->add_linear(d);
        else if (d > g->resabs())
            return false;
        const bool same_axis = axis.coincident(g, *m.m_circle.ray(), KSV3_current_accuracy(), residual);
        return same_axis && d <= g->resabs();
    }
    // Parallel axes and the image's reference circle where this cone has its
    // radius; the half angles are not compared.
    const bool parallel = direction().parallel(g, m.direction(), KSV3_current_accuracy(), residual, 0.0);
    if (!parallel && !residual)
        return false;
    const KSV3_vec_3d p = point_from_radius(g, m.radius());
    return ::coincident(p, g, m.centre(), KSV3_current_accuracy(), residual) && parallel;
}

bool KSV3_con_3d::rigidly_symmetric(KSV3_g3_globals* g, KSV3_geometry* other, const KSV3_pla_3d& plane,
                                    KSV3_residual* residual) const
{
    return rigidly_symmetric(g, KSV3_con_3d(other), plane, residual);
}

bool KSV3_con_3d::symmetric(KSV3_g3_globals* g, KSV3_geometry* other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    return symmetric(g, KSV3_con_3d(other), plane, residual);
}

bool KSV3_con_3d::intersect_parallel_pla(KSV3_g3_globals* g, KSV3_cir_3d* circle, const KSV3_pla_3d& plane,
                                         KSV3_current_accuracy accuracy) const
{
    if (!direction().parallel(g, *plane.dir(), accuracy, nullptr, 0.0))
        return false;
    KSV3_vec_3d x;
    if (plane.intersect_ray(g, &x, *m_circle.ray(), accuracy) != 0)
        return false;
    *circle = m_circle;
    circle->set_centre(x);
    const double r = radius() + std::tan(m_alpha) * dot(x - centre(), direction().vec_3d());
    const KSV3_g3_graph_globals* graph = g->g3_graph_globals();
    if (!(graph && graph->infinite_cones()) && r < 0.0) {
        circle->set_radius(r);
        return false;
    }
    circle->set_radius(std::fabs(r));
    return true;
}

bool KSV3_con_3d::intersect_concentric_cyl(KSV3_g3_globals* g, KSV3_cir_3d* circle, const KSV3_cyl_3d& cylinder,
                                           const KSV3_vec_3d& hint) const
{
    if (m_sin_a < g->resnor()) {
        if (!(std::fabs(cylinder.radius() - radius()) < g->resabs()))
            return false;
        *circle = m_circle;
        circle->set_centre(m_circle.ray()->projected_vec(g, hint));
        return true;
    }
    *circle = m_circle;
    circle->set_direction(g, *cylinder.axis().dir());
    circle->set_radius(cylinder.radius());
    circle->set_centre(centre() + direction().vec_3d() * ((cylinder.radius() - radius()) * m_cos_a / m_sin_a));
    return true;
}
