#include "solid/geometry/cir_3d.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/vec_3d_unit.h"
#include "solid/graph/help_point.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

// Rotates v about the unit axis k by the angle whose cosine is c and sine s.
KSV3_vec_3d rotated(const KSV3_vec_3d& v, const KSV3_vec_3d& k, double c, double s)
{
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1.0 - c));
}

} // namespace

KSV3_cir_3d::KSV3_cir_3d(KSV3_g3_globals* g, const KSV3_pla_3d& plane, double r)
    : KSV3_cir_3d(g, plane.point(), *plane.dir(), r)
{
}

KSV3_cir_3d::KSV3_cir_3d(KSV3_g3_globals* g, const KSV3_ray_3d& line, double r)
    : KSV3_cir_3d(g, line.point(), *line.dir(), r)
{
}

KSV3_cir_3d::KSV3_cir_3d(KSV3_g3_globals*, const KSV3_ray_3d& line, double r, const KSV3_dir_3d& x_axis,
                         const KSV3_dir_3d& y_axis)
    : KSV3_par_3d(KSV3_pla_3d(line.point(), *line.dir())), m_axis(line), m_plane(line.point(), *line.dir()),
      m_x(x_axis), m_y(y_axis), m_axes_set(true), m_radius(std::fabs(r))
{
}

KSV3_cir_3d::KSV3_cir_3d(KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_dir_3d& normal, double r)
    : KSV3_par_3d(KSV3_pla_3d(centre, normal)), m_axis(centre, normal), m_plane(centre, normal), m_radius(std::fabs(r))
{
    set_default_axes(g);
}

KSV3_cir_3d::KSV3_cir_3d(const KSV3_geometry* geometry)
    : KSV3_cir_3d(geometry, geometry->x_axis(), geometry->y_axis())
{
    const std::int32_t t = geometry->type();
    if (t == KSV3_GT_SPIN_SURFACE || t == KSV3_GT_SPIN_SPLINE_SURFACE)
        m_radius = 1.0;
}

KSV3_cir_3d::KSV3_cir_3d(const KSV3_geometry* geometry, const KSV3_dir_3d& x_axis, const KSV3_dir_3d& y_axis)
    : KSV3_par_3d(KSV3_pla_3d(geometry->value(), geometry->direction())),
      m_axis(geometry->value(), geometry->direction()), m_plane(geometry->value(), geometry->direction()), m_x(x_axis),
      m_y(y_axis), m_axes_set(true), m_radius(geometry->radius())
{
}

KSV3_cir_3d::KSV3_cir_3d(const KSV3_geometry* geometry, const KSV3_dir_3d* x_axis, const KSV3_dir_3d* y_axis)
    : KSV3_par_3d(KSV3_pla_3d(geometry->value(), geometry->direction())),
      m_axis(geometry->value(), geometry->direction()), m_plane(geometry->value(), geometry->direction()),
      m_radius(geometry->radius())
{
    if (x_axis && y_axis) {
        m_x = *x_axis;
        m_y = *y_axis;
        m_axes_set = true;
    } else {
        set_default_axes(geometry->globals());
    }
}

KSV3_cir_3d::KSV3_cir_3d(const KSV3_geometry* geometry, bool reverse, const KSV3_vec_3d& offset)
    : KSV3_cir_3d(geometry->globals(), KSV3_ray_3d(geometry, reverse, offset), geometry->radius(), geometry->x_axis(),
                  geometry->y_axis())
{
}

void KSV3_cir_3d::set_default_axes(KSV3_g3_globals* g)
{
    m_x = orthogonal(g, direction());
    m_y = normal(g, cross(direction().vec_3d(), m_x.vec_3d()));
    m_axes_set = true;
}

void KSV3_cir_3d::set_centre(const KSV3_vec_3d& centre)
{
    m_axis.set_point(KSV3_pos_3d(centre));
    m_plane = KSV3_pla_3d(centre, direction());
}

void KSV3_cir_3d::set_axis(KSV3_g3_globals* g, const KSV3_ray_3d& line)
{
    set_centre(line.point());
    set_direction(g, *line.dir());
    if (!m_axes_set)
        set_default_axes(g);
}

KSV3_geometry_type KSV3_cir_3d::type() const
{
    return KSV3_GT_CIRCLE;
}

void KSV3_cir_3d::set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& normal_direction)
{
    const KSV3_vec_3d& n = direction().vec_3d();
    const KSV3_vec_3d& m = normal_direction.vec_3d();
    if (m_axes_set) {
        // The smallest rotation taking N to the new normal carries X and Y
        // along, so the circle's parameters keep their meaning.
        const KSV3_vec_3d k = cross(n, m);
        const double s = length(k);
        const double c = dot(n, m);
        // A normal turned over is a half turn about X, which keeps X.
        if (s > KSV3_float_limit)
            m_x = normal(g, rotated(m_x.vec_3d(), k / s, c, s));
        m_y = normal(g, cross(m, m_x.vec_3d()));
    }
    m_axis.set_direction(g, normal_direction);
    m_plane.set_direction(g, normal_direction);
}

bool KSV3_cir_3d::coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return m_plane.coincident(g, plane, accuracy, residual);
}

KSV3_vec_3d KSV3_cir_3d::projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& v) const
{
    KSV3_vec_3d out;
    projected_vec(g, &out, v);
    return out;
}

bool KSV3_cir_3d::projected_vec(KSV3_g3_globals* g, KSV3_vec_3d* out, const KSV3_vec_3d& v) const
{
    const KSV3_vec_3d& n = direction().vec_3d();
    KSV3_vec_3d w = m_plane.projected_vec(g, v) - centre();
    const double size = length(w);
    bool off_axis = true;
    if (size < g->linear_accuracy()) {
        // On the axis every point of the circle is nearest; any will do.
        w = orthogonal(g, direction()).vec_3d();
        off_axis = false;
    } else {
        w = w / size;
    }
    // Rounding in the plane projection can leave w slightly off the plane.
    if (std::fabs(dot(w, n)) > KSV3_float_limit)
        w = KSV3_unit(cross(n, cross(w, n)));
    *out = centre() + w * m_radius;
    return off_axis;
}

void KSV3_cir_3d::curve_evaluator(KSV3_g3_globals*, double t, KSV3_vec_3d* p, KSV3_vec_3d* f1, KSV3_vec_3d* f2,
                                  KSV3_vec_3d* f3, KSV3_discontinuity_side) const
{
    const double c = std::cos(t);
    const double s = std::sin(t);
    const KSV3_vec_3d& x = m_x.vec_3d();
    const KSV3_vec_3d& y = m_y.vec_3d();
    const KSV3_vec_3d radial = (x * c + y * s) * m_radius;
    const KSV3_vec_3d along = (y * c - x * s) * m_radius;
    if (p)
        *p = centre() + radial;
    if (f1)
        *f1 = along;
    if (f2)
        *f2 = -radial;
    if (f3)
        *f3 = -along;
}

KSV3_parametric_type KSV3_cir_3d::parametric_limits(double* lower, double* upper) const
{
    *lower = 0.0;
    *upper = two_pi;
    return KSV3_PARAMETRIC_PERIODIC;
}

double KSV3_cir_3d::parametric_accuracy() const
{
    return two_pi * KSV3_float_limit;
}

bool KSV3_cir_3d::curve_tangent(KSV3_g3_globals* g, KSV3_vec_3d* tangent, KSV3_help_point* help) const
{
    const KSV3_vec_3d p = help->vector();
    if (distance_to_vec(g, p) > g->resabs())
        return false;
    *tangent = cross(direction().vec_3d(), p - centre());
    return true;
}

double KSV3_cir_3d::parameter_point(KSV3_g3_globals*, const KSV3_vec_3d& v) const
{
    const KSV3_vec_3d w = v - centre();
    const double t = std::atan2(dot(w, m_y.vec_3d()), dot(w, m_x.vec_3d()));
    return t < 0.0 ? t + two_pi : t;
}

double KSV3_cir_3d::distance_to_vec(KSV3_g3_globals* g, const KSV3_vec_3d& v) const
{
    return length(v - projected_vec(g, v));
}

void KSV3_cir_3d::add_to_box(KSV3_geometry_box* box) const
{
    const KSV3_vec_3d corner(m_radius, m_radius, m_radius);
    box->add(centre() + corner);
    box->add(centre() - corner);
}

bool KSV3_cir_3d::coincident(KSV3_g3_globals* g, const KSV3_cir_3d& other, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    accuracy.cap_level();
    const double d = std::fabs(m_radius - other.m_radius);
    if (residual) {
        residual->add_linear(d);
        residual->add_angular(length(cross(direction().vec_3d(), other.direction().vec_3d())));
    }
    // Without a residual the first failed condition decides; with one every condition
    // is measured so that the residual is complete.
    bool ok = !(d > g->resabs());
    if (!ok && !residual)
        return false;
    ok = ::coincident(centre(), g, other.centre(), accuracy, residual) && ok;
    if (!ok && !residual)
        return false;
    ok = direction().parallel(g, other.direction(), accuracy, nullptr, 0.0) && ok;
    if (ok)
        accuracy.limit_level(d > g->linear_accuracy());
    return ok;
}

bool KSV3_cir_3d::coincident(KSV3_g3_globals* g, const KSV3_cyl_3d& cylinder, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    accuracy.cap_level();
    const double d = std::fabs(m_radius - cylinder.radius());
    const KSV3_dir_3d& axis_direction = *cylinder.axis().dir();
    if (residual) {
        residual->add_linear(d);
        residual->add_angular(length(cross(axis_direction.vec_3d(), direction().vec_3d())));
    }
    bool ok = !(d > g->resabs());
    if (!ok && !residual)
        return false;
    ok = direction().parallel(g, axis_direction, accuracy, nullptr, 0.0) && ok;
    if (!ok && !residual)
        return false;
    ok = ::coincident(centre(), g, cylinder.axis(), accuracy, residual) && ok;
    if (ok)
        accuracy.limit_level(d > g->linear_accuracy());
    return ok;
}

bool KSV3_cir_3d::coincident(KSV3_g3_globals* g, const KSV3_sph_3d& sphere, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const bool on_axis = m_axis.coincident(g, sphere.centre(), accuracy, residual);
    if (!on_axis && !residual)
        return false;
    // With the centre on the axis every point of the circle is this far from it.
    const double reach = std::sqrt(length_squared(centre() - sphere.centre()) + m_radius * m_radius);
    const double e = std::fabs(reach - sphere.radius());
    if (residual)
        residual->add_linear(e);
    if (e > g->resabs())
        return false;
    if (on_axis)
        accuracy.limit_level(e > g->linear_accuracy());
    return on_axis;
}

bool KSV3_cir_3d::coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    accuracy.cap_level();
    const KSV3_vec_3d w = point - centre();
    const KSV3_vec_3d& n = direction().vec_3d();
    const double off_radius = std::fabs(length(cross(n, w)) - m_radius);
    const double off_plane = std::fabs(dot(w, n));
    const double worst = std::fmax(off_radius, off_plane);
    if (residual)
        residual->add_linear(worst);
    if (worst > g->resabs())
        return false;
    accuracy.limit_level(worst > g->linear_accuracy());
    return true;
}

bool KSV3_cir_3d::coincident(KSV3_g3_globals*, const KSV3_ray_3d&, KSV3_current_accuracy, KSV3_residual*) const
{
    return false;
}

bool KSV3_cir_3d::symmetric(KSV3_g3_globals* g, const KSV3_cir_3d& other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    const double d = std::fabs(m_radius - other.m_radius);
    if (residual)
        residual->add_linear(d);
    bool ok = !(d > g->resabs());
    if (!ok && !residual)
        return false;
    ok = m_axis.symmetric(g, other.m_axis, plane, residual) && ok;
    if (!ok && !residual)
        return false;
    return m_plane.symmetric(g, other.m_plane, plane, residual) && ok;
}

bool KSV3_cir_3d::symmetric(KSV3_g3_globals* g, const KSV3_geometry* other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    const KSV3_cir_3d circle(g, other->value(), other->direction(), other->radius());
    return symmetric(g, circle, plane, residual);
}

KSV3_cir_3d KSV3_cir_3d::mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const
{
    return KSV3_cir_3d(g, m_axis.mirror(g, plane), m_radius);
}

bool KSV3_cir_3d::tangent(KSV3_g3_globals* g, const KSV3_cir_3d& other) const
{
    const double resabs = g->resabs();
    KSV3_ray_3d meet;
    const int planes = m_plane.intersect_pla(g, &meet, other.m_plane, KSV3_current_accuracy());
    if (planes == 2) {
        const double d = length(centre() - other.centre());
        if (d < resabs)
            return std::fabs(m_radius - other.m_radius) < resabs;
        if (std::fabs(std::fabs(m_radius - other.m_radius) - d) < resabs)
            return true; // touching inside
        return std::fabs(m_radius + other.m_radius - d) < resabs;
    }
    if (planes != 1)
        return false;
    // Circles in crossing planes touch where both touch the common line.
    if (!m_plane.coincident(g, meet, KSV3_current_accuracy(), nullptr))
        return false;
    if (!(std::fabs(meet.distance_to_vec(g, centre()) - m_radius) < resabs))
        return false;
    if (!other.tangent(g, meet, nullptr))
        return false;
    const KSV3_vec_3d& d = meet.dir()->vec_3d();
    const double foot = dot(centre() - meet.point(), d);
    const double other_foot = dot(other.centre() - meet.point(), d);
    return std::fabs(foot - other_foot) < resabs;
}

bool KSV3_cir_3d::tangent(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_residual* residual) const
{
    const bool in_plane = m_plane.coincident(g, line, KSV3_current_accuracy(), residual);
    const double gap = std::fabs(line.distance_to_vec(g, centre()) - m_radius);
    if (residual)
        residual->add_linear(gap);
    return in_plane && gap < g->resabs();
}

bool KSV3_cir_3d::vec_in_seg(KSV3_g3_globals* g, const KSV3_vec_3d& s, const KSV3_vec_3d& e, const KSV3_vec_3d& p) const
{
    const KSV3_vec_3d chord = e - s;
    const double size = length(chord);
    if (size < g->resabs())
        return true;
    return dot(cross(chord, direction().vec_3d()), p - s) < g->resabs() * size;
}
