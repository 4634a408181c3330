// Coincidence, equivalence and identity of two solver geometries. Each pair
// of kinds is handed to the value classes' own tests on values built from
// the geometries in their current positions; what the value classes do not
// cover is decided here from the host or internal geometry and the
// transforms.

#include "solid/geometry/geometry.h"

#include "solid/freedom/residual.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_relations.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

bool transforms_coincide(KSV3_g3_globals* globals, const KSV3_transform_3d& t1, const KSV3_transform_3d& t2,
                         KSV3_current_accuracy accuracy, KSV3_residual* residual)
{
    return (t1.inverse() * t2).am_i_identity(globals, false, accuracy, residual);
}

namespace {

bool sweep_kind(KSV3_geometry_type t) noexcept
{
    return t == KSV3_GT_SWEEP_SURFACE || t == KSV3_GT_SWEEP_SPLINE_SURFACE;
}

bool spin_kind(KSV3_geometry_type t) noexcept
{
    return t == KSV3_GT_SPIN_SURFACE || t == KSV3_GT_SPIN_SPLINE_SURFACE;
}

// Both read the same host geometry, or the same internal geometry.
bool same_source(const KSV3_geometry& a, const KSV3_geometry& b)
{
    const KSV3_i_geom_data* ca = a.cache();
    const KSV3_i_geom_data* cb = b.cache();
    if (ca->external() != nullptr && ca->external() != cb->external())
        return false;
    if (ca->an_internal() && ca->internal().get() != cb->internal().get())
        return false;
    return true;
}

// The same host or internal geometry placed by equal transforms.
bool same_definition(const KSV3_geometry& a, const KSV3_geometry& b, KSV3_current_accuracy accuracy,
                     KSV3_residual* residual)
{
    return same_source(a, b) && transforms_coincide(a.globals(), a.transform(), b.transform(), accuracy, residual);
}

// One sweep is the other moved along the sweep direction only.
bool same_sweep(const KSV3_geometry& a, const KSV3_geometry& b, KSV3_current_accuracy accuracy, KSV3_residual* residual)
{
    if (!same_source(a, b))
        return false;
    KSV3_g3_globals* g = a.globals();
    const bool turned =
        !(a.transform().inverse() * b.transform()).rot().am_i_identity_rotation(g, false, accuracy, residual);
    const double d = KSV3_ray_3d(a.value(), a.sweep_direction()).distance_to_vec(g, b.value());
    if (residual)
        residual->add_linear(d);
    const bool aligned = a.direction().aligned(g, b.direction(), false, accuracy, residual);
    if (d < g->resabs() && !turned && aligned) {
        accuracy.limit_level(d > g->linear_accuracy());
        return true;
    }
    return false;
}

// The same spin about the same axis point.
bool same_spin(const KSV3_geometry& a, const KSV3_geometry& b, KSV3_current_accuracy accuracy, KSV3_residual* residual)
{
    if (!same_source(a, b))
        return false;
    KSV3_g3_globals* g = a.globals();
    const bool aligned = a.direction().aligned(g, b.direction(), false, accuracy, residual);
    const bool at_point = coincident(a.value(), g, b.value(), accuracy, residual);
    return aligned && at_point;
}

// A planar curve whose plane point lies in the plane, which it parallels.
bool plane_holds_curve(const KSV3_geometry& plane, const KSV3_geometry& curve)
{
    if (!curve.planar() || !plane.parallel(curve, KSV3_current_accuracy(), nullptr))
        return false;
    KSV3_vec_3d p = curve.cache()->pcurve_plane_point();
    curve.apply_transform_to(p);
    KSV3_g3_globals* g = plane.globals();
    return plane_value(plane).distance_to_vec(g, p) < g->resabs();
}

// A planar curve parallel to the plane whose plane point is the plane's base
// point: the curve's plane point is compared with the base point, not with
// the plane.
bool curve_in_plane(const KSV3_geometry& curve, const KSV3_geometry& plane, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual)
{
    if (!curve.planar())
        return false;
    KSV3_g3_globals* g = curve.globals();
    const bool parallel = curve.parallel(plane, accuracy, residual);
    const double d = length(curve.value() - plane.value());
    if (residual)
        residual->add_linear(d);
    if (d >= g->resabs())
        return false;
    if (parallel)
        accuracy.limit_level(d > g->linear_accuracy());
    return parallel;
}

bool same_relative_transform(const KSV3_geometry& a, const KSV3_geometry& b, KSV3_residual* residual)
{
    return transforms_coincide(a.globals(), a.relative_transform(), b.relative_transform(), KSV3_current_accuracy(),
                               residual);
}

} // namespace

bool KSV3_geometry::coincident(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias,
                               KSV3_current_accuracy accuracy, KSV3_residual* residual) const
{
    if (m_type == KSV3_GT_TO_IDENTIFY || other.m_type == KSV3_GT_TO_IDENTIFY)
        return false;
    KSV3_g3_globals* g = m_globals;
    if (alias == KSV3_ALIAS_SELF && other_alias == KSV3_ALIAS_SELF)
        return direction().parallel(g, other.direction(), KSV3_current_accuracy(), residual, 0.0);
    const KSV3_geometry_type a = alias_type(alias);
    const KSV3_geometry_type b = other.alias_type(other_alias);
    switch (a) {
    case KSV3_GT_POINT: {
        const KSV3_vec_3d p = value();
        switch (b) {
        case KSV3_GT_POINT:
            return ::coincident(p, g, other.value(), accuracy, residual);
        case KSV3_GT_LINE:
        case KSV3_GT_CIRCULAR_PATTERN:
            return line_value(other).coincident(g, p, accuracy, residual);
        case KSV3_GT_CIRCLE:
            return circle_value(other).coincident(g, p, accuracy, residual);
        case KSV3_GT_PLANE:
            return plane_value(other).coincident(g, p, accuracy, residual);
        case KSV3_GT_CYLINDER:
            return cylinder_value(other).coincident(g, p, accuracy, residual);
        case KSV3_GT_SPHERE:
            return sphere_value(other).coincident(g, p, accuracy, residual);
        case KSV3_GT_TORUS:
            return torus_value(other).coincident(g, p, accuracy, residual);
        case KSV3_GT_CONE:
            return cone_value(other).coincident(g, p, accuracy, residual);
        default:
            return false;
        }
    }
    case KSV3_GT_LINE: {
        const KSV3_ray_3d line = line_value(*this);
        switch (b) {
        case KSV3_GT_POINT:
            return line.coincident(g, other.value(), accuracy, residual);
        case KSV3_GT_LINE:
        case KSV3_GT_CIRCULAR_PATTERN:
            return line.coincident(g, line_value(other), accuracy, residual);
        case KSV3_GT_PLANE:
            return plane_value(other).coincident(g, line, accuracy, residual);
        case KSV3_GT_CYLINDER:
            return cylinder_value(other).coincident(g, line, accuracy, residual);
        case KSV3_GT_CONE:
            return cone_value(other).coincident(g, line, accuracy, residual);
        case KSV3_GT_SWEEP_SURFACE:
        case KSV3_GT_SWEEP_SPLINE_SURFACE:
            // Never coincident; the residual learns the angle between them.
            parallel(other, accuracy, residual);
            return false;
        default:
            return false;
        }
    }
    case KSV3_GT_CIRCLE: {
        const KSV3_cir_3d circle = circle_value(*this);
        switch (b) {
        case KSV3_GT_POINT:
            return circle.coincident(g, other.value(), accuracy, residual);
        case KSV3_GT_CIRCLE:
            return circle.coincident(g, circle_value(other), accuracy, residual);
        case KSV3_GT_PLANE:
            return circle.coincident(g, plane_value(other), accuracy, residual);
        case KSV3_GT_CYLINDER:
            return circle.coincident(g, cylinder_value(other), accuracy, residual);
        case KSV3_GT_SPHERE:
            return circle.coincident(g, sphere_value(other), accuracy, residual);
        case KSV3_GT_TORUS:
            return torus_value(other).coincident(g, circle, accuracy, residual);
        case KSV3_GT_CONE:
            return cone_value(other).coincident(g, circle, accuracy, residual);
        default:
            return false;
        }
    }
    case KSV3_GT_PLANE: {
        const KSV3_pla_3d plane = plane_value(*this);
        switch (b) {
        case KSV3_GT_POINT:
            return plane.coincident(g, other.value(), accuracy, residual);
        case KSV3_GT_LINE:
        case KSV3_GT_CIRCULAR_PATTERN:
            return line_value(other).coincident(g, plane, accuracy, residual);
        case KSV3_GT_CIRCLE:
            return circle_value(other).coincident(g, plane, accuracy, residual);
        case KSV3_GT_PLANE:
            return plane.coincident(g, plane_value(other), accuracy, residual);
        case KSV3_GT_ELLIPSE:
        case KSV3_GT_PARAMETRIC_CURVE:
        case KSV3_GT_SPLINE_CURVE:
            return plane_holds_curve(*this, other);
        default:
            return false;
        }
    }
    case KSV3_GT_CYLINDER: {
        const KSV3_cyl_3d cylinder = cylinder_value(*this);
        switch (b) {
        case KSV3_GT_POINT:
            return cylinder.coincident(g, other.value(), accuracy, residual);
        case KSV3_GT_LINE:
            return cylinder.coincident(g, line_value(other), accuracy, residual);
        case KSV3_GT_CIRCLE:
            return cylinder.coincident(g, circle_value(other), accuracy, residual);
        case KSV3_GT_CYLINDER:
            return cylinder.coincident(g, cylinder_value(other), accuracy, residual);
        default:
            return false;
        }
    }
    case KSV3_GT_SPHERE: {
        const KSV3_sph_3d sphere = sphere_value(*this);
        switch (b) {
        case KSV3_GT_POINT:
            return sphere.coincident(g, other.value(), accuracy, residual);
        case KSV3_GT_CIRCLE:
            // The circle's test against the sphere is the same relation.
            return circle_value(other).coincident(g, sphere, accuracy, residual);
        case KSV3_GT_SPHERE:
            return sphere.coincident(g, sphere_value(other), accuracy, residual);
        default:
            return false;
        }
    }
    case KSV3_GT_TORUS: {
        const KSV3_tor_3d torus = torus_value(*this);
        switch (b) {
        case KSV3_GT_POINT:
            return torus.coincident(g, other.value(), accuracy, residual);
        case KSV3_GT_CIRCLE:
            return torus.coincident(g, circle_value(other), accuracy, residual);
        case KSV3_GT_TORUS:
            return torus.coincident(g, torus_value(other), accuracy, residual);
        default:
            return false;
        }
    }
    case KSV3_GT_CONE: {
        const KSV3_con_3d cone = cone_value(*this);
        switch (b) {
        case KSV3_GT_POINT:
            return cone.coincident(g, other.value(), accuracy, residual);
        case KSV3_GT_LINE:
            return cone.coincident(g, line_value(other), accuracy, residual);
        case KSV3_GT_CIRCLE:
            return cone.coincident(g, circle_value(other), accuracy, residual);
        case KSV3_GT_CONE:
            return cone.coincident(g, cone_value(other), accuracy, residual);
        default:
            return false;
        }
    }
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        if (b == KSV3_GT_PLANE)
            return curve_in_plane(*this, other, accuracy, residual);
        if (a == KSV3_GT_ELLIPSE && b == KSV3_GT_ELLIPSE)
            return ellipse_value(*this).coincident(g, ellipse_value(other), residual);
        if (a == KSV3_GT_SPLINE_CURVE && b == KSV3_GT_SPLINE_CURVE)
            return coincident_spline(other, KSV3_g_comp{2048}, residual);
        if (a != KSV3_GT_SPLINE_CURVE && (b == KSV3_GT_ELLIPSE || b == KSV3_GT_PARAMETRIC_CURVE))
            return same_definition(*this, other, accuracy, residual);
        return false;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        if (b == KSV3_GT_LINE) {
            // Only the accuracy level can change.
            parallel(other, accuracy, nullptr);
            return false;
        }
        return sweep_kind(b) && same_sweep(*this, other, accuracy, residual);
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        if (b == KSV3_GT_LINE) {
            parallel(other, accuracy, residual);
            return false;
        }
        return spin_kind(b) && same_spin(*this, other, accuracy, residual);
    case KSV3_GT_PARAMETRIC_SURFACE:
        return (b == KSV3_GT_PARAMETRIC_SURFACE || b == KSV3_GT_SPLINE_SURFACE) &&
               same_definition(*this, other, accuracy, residual);
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SET:
        return b == a && same_definition(*this, other, accuracy, residual);
    case KSV3_GT_RELATIVE_TRANSFORM:
        return b == a && same_relative_transform(*this, other, residual);
    case KSV3_GT_LINEAR_PATTERN:
        return b == a && KSV3_lpt_3d(pattern_direction(), pattern_value())
                             .coincident(g, KSV3_lpt_3d(other.pattern_direction(), other.pattern_value()), residual);
    case KSV3_GT_CIRCULAR_PATTERN:
        return b == a && KSV3_cpt_3d(line_value(*this), pattern_value())
                             .coincident(g, KSV3_cpt_3d(line_value(other), other.pattern_value()), residual);
    default:
        return false;
    }
}

bool KSV3_geometry::coincident(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias,
                               double linear, double angular, KSV3_current_accuracy accuracy) const
{
    const KSV3_temp_resolutions resolutions(m_globals, linear, angular);
    return coincident(alias, other, other_alias, accuracy, nullptr);
}

namespace {

// A cylinder counts as a line and a sphere as a point.
std::int32_t equivalence_kind(std::int32_t type) noexcept
{
    if (type == KSV3_GT_CYLINDER)
        return KSV3_GT_LINE;
    if (type == KSV3_GT_SPHERE)
        return KSV3_GT_POINT;
    return type;
}

} // namespace

bool KSV3_geometry::equivalent(const KSV3_geometry& other, bool allow_alias) const
{
    const bool same_kind =
        allow_alias ? equivalence_kind(m_type) == equivalence_kind(other.m_type) : m_type == other.m_type;
    if (!same_kind)
        return false;
    KSV3_g3_globals* g = m_globals;
    const KSV3_current_accuracy none;
    const auto points = [&] { return ::coincident(value(), g, other.value(), none, nullptr); };
    const auto axes = [&] { return line_value(*this).coincident(g, line_value(other), none, nullptr); };
    const auto planes = [&] { return plane_value(*this).coincident(g, plane_value(other), none, nullptr); };
    // Under aliases, radii that agree within resabs make the pair not
    // equivalent; radii that differ keep it.
    const auto radii = [&] { return !allow_alias || std::fabs(radius() - other.radius()) >= g->resabs(); };
    switch (m_type) {
    case KSV3_GT_POINT:
        return points();
    case KSV3_GT_LINE:
        return axes();
    case KSV3_GT_CIRCLE:
        return axes() && planes() && radii();
    case KSV3_GT_PLANE:
        return planes();
    case KSV3_GT_CYLINDER:
        return axes() && radii();
    case KSV3_GT_SPHERE:
        return points() && radii();
    default:
        return false;
    }
}

bool KSV3_geometry::identical_and_aligned(const KSV3_geometry& other) const
{
    if (m_type != other.m_type)
        return false;
    if (!coincident(KSV3_ALIAS_WHOLE, other, KSV3_ALIAS_WHOLE, KSV3_current_accuracy(), nullptr))
        return false;
    return !directed() || aligned(other);
}

bool KSV3_geometry::equal_radius(const KSV3_geometry& other, double tolerance) const
{
    return std::fabs(other.radius() - radius()) < tolerance;
}

bool KSV3_geometry::centres_intersect(const KSV3_geometry& other) const
{
    if (!axis_like() || !other.axis_like())
        return false;
    return line_value(*this).distance_to_ray(m_globals, line_value(other)) < m_globals->resabs();
}

bool KSV3_geometry::cps_are_coi(const KSV3_geometry& other, KSV3_residual* residual) const
{
    const int n = m_cache->n_points();
    if (other.m_cache->n_points() != n) {
        if (residual)
            residual->set_linear_misaligned();
        return false;
    }
    bool all = true;
    for (int i = 0; i < n; ++i) {
        const KSV3_vec_3d mine = my_control_point(i, true);
        const KSV3_vec_3d theirs = other.my_control_point(i, true);
        if (!::coincident(mine, m_globals, theirs, KSV3_current_accuracy(), nullptr)) {
            if (!residual)
                return false;
            all = false;
        }
        if (residual)
            residual->add_linear(length(mine - theirs));
    }
    return all;
}

bool KSV3_geometry::control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const
{
    return m_cache->control_points_differ_res(a, b, tolerance);
}
