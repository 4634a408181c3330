// Tangency of two solver geometries: whether they touch where their
// directions agree, and the tangent plane of a surface at a help point.
// Help points on analytic geometries are positions.

#include "solid/geometry/geometry.h"

#include "solid/foundation/geo_3d.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"
#include "solid/graph/help_vector.h"

namespace {

bool curve_or_surface(std::int32_t kind) noexcept
{
    return kind == KSV3_GT_CIRCLE || kind == KSV3_GT_ELLIPSE ||
           (kind >= KSV3_GT_CYLINDER && kind <= KSV3_GT_SPIN_SPLINE_SURFACE);
}

bool surface(std::int32_t kind) noexcept
{
    return (kind >= KSV3_GT_PLANE && kind <= KSV3_GT_CONE) ||
           (kind >= KSV3_GT_SWEEP_SURFACE && kind <= KSV3_GT_SPIN_SPLINE_SURFACE);
}

bool unrelated(std::int32_t type) noexcept
{
    return type == KSV3_GT_LINEAR_PATTERN || type == KSV3_GT_RELATIVE_TRANSFORM;
}

// A line cannot touch a cylinder it parallels; a plane touches a cylinder
// only when it runs along the axis.
bool cylinder_rules_allow(const KSV3_geometry& a, std::int32_t ka, const KSV3_geometry& b, std::int32_t kb)
{
    const auto pair = [&](std::int32_t x, std::int32_t y) { return (ka == x && kb == y) || (ka == y && kb == x); };
    const KSV3_current_accuracy none;
    if (pair(KSV3_GT_LINE, KSV3_GT_CYLINDER))
        return !a.parallel(b, none, nullptr);
    if (pair(KSV3_GT_PLANE, KSV3_GT_CYLINDER))
        return a.perpendicular(b, none);
    return true;
}

// The surface normal or curve tangent of a value at a help point.
bool touching_direction(KSV3_g3_globals* g, const KSV3_geo_3d& value, bool is_surface, KSV3_help_point* help,
                        KSV3_dir_3d* d)
{
    return is_surface ? value.surface_normal(g, help, d) : value.curve_tangent_dir(g, d, help);
}

} // namespace

bool KSV3_geometry::can_be_tangent(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias) const
{
    if (unrelated(m_type) || unrelated(other.type()))
        return false;
    const KSV3_geometry_type a = alias_type(alias);
    const KSV3_geometry_type b = other.alias_type(other_alias);
    if (a == KSV3_GT_POINT || b == KSV3_GT_POINT)
        return false;
    if (!curve_or_surface(a) && !curve_or_surface(b))
        return false;
    if (!directed() || !other.directed())
        return true;
    return cylinder_rules_allow(*this, a, other, b);
}

bool KSV3_geometry::tangent(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias) const
{
    if (!can_be_tangent(other, alias, other_alias))
        return false;
    KSV3_g3_globals* g = m_globals;
    const auto v1 = KSV3_new_geo_3d(*this, alias);
    const auto v2 = KSV3_new_geo_3d(other, other_alias);
    if (!v1 || !v2)
        return false;
    KSV3_vec_3d p(0);
    KSV3_vec_3d q(0);
    v1->near_point(g, &p, &q, *v2, false);
    if (length(p - q) > g->resabs())
        return false;
    const bool surface1 = alias == KSV3_ALIAS_PLANE || surface(alias_type(alias));
    const bool surface2 = other_alias == KSV3_ALIAS_PLANE || surface(other.alias_type(other_alias));
    KSV3_help_point h1(g);
    KSV3_help_point h2(g);
    KSV3_set_help_vector(h1, p);
    KSV3_set_help_vector(h2, q);
    KSV3_dir_3d d1;
    KSV3_dir_3d d2;
    if (!touching_direction(g, *v1, surface1, &h1, &d1) || !touching_direction(g, *v2, surface2, &h2, &d2))
        return false;
    const KSV3_current_accuracy none;
    if (surface1 != surface2)
        return d1.perpendicular(g, d2, none, g->resnor(), nullptr);
    return d1.parallel(g, d2, none, nullptr, 0.0);
}

bool KSV3_geometry::tangent(const KSV3_geometry& other, KSV3_help_point* start1, KSV3_help_point* start2,
                            KSV3_alias_type alias, KSV3_alias_type other_alias) const
{
    if (!can_be_tangent(other, alias, other_alias))
        return false;
    KSV3_g3_globals* g = m_globals;
    KSV3_help_point w1(g);
    KSV3_help_point w2(g);
    KSV3_set_help_vector(w1, value());
    KSV3_set_help_vector(w2, other.value());
    if (!turning_point(start1, other, start2, &w1, &w2, alias, other_alias, nullptr))
        return false;
    if (length(w1.vector() - w2.vector()) > g->resabs())
        return false;
    // A surface touching anything at a point is tangent there.
    if (alias == KSV3_ALIAS_PLANE || surface(alias_type(alias)) || surface(other.alias_type(other_alias)))
        return true;
    const auto v1 = KSV3_new_geo_3d(*this, alias);
    const auto v2 = KSV3_new_geo_3d(other, other_alias);
    KSV3_dir_3d d1;
    KSV3_dir_3d d2;
    if (!v1 || !v2 || !v1->curve_tangent_dir(g, &d1, &w1) || !v2->curve_tangent_dir(g, &d2, &w2))
        return false;
    return d1.parallel(g, d2, KSV3_current_accuracy(), nullptr, 0.0);
}

bool KSV3_geometry::tangent(const KSV3_geometry& other, bool) const
{
    if (unrelated(m_type) || unrelated(other.type()))
        return false;
    KSV3_vec_3d p(0);
    KSV3_vec_3d q(0);
    near_point(&p, &q, other);
    KSV3_help_point h1(m_globals);
    KSV3_help_point h2(m_globals);
    KSV3_set_help_vector(h1, p);
    KSV3_set_help_vector(h2, q);
    return tangent(other, &h1, &h2, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE);
}

bool KSV3_geometry::tangent(const KSV3_geometry& other, double linear, double angular) const
{
    const KSV3_temp_resolutions resolutions(m_globals, linear, angular);
    return tangent(other, false);
}

bool KSV3_geometry::tangent(const KSV3_geometry& other) const
{
    if (unrelated(m_type) || unrelated(other.type()) || m_type == KSV3_GT_POINT || other.type() == KSV3_GT_POINT)
        return false;
    if (!curve_or_surface(m_type) && !curve_or_surface(other.type()))
        return false;
    if (directed() && other.directed() && !cylinder_rules_allow(*this, m_type, other, other.type()))
        return false;
    // This test serves lines, planes, cylinders and spheres only.
    const auto served = [](std::int32_t t) {
        return t == KSV3_GT_LINE || t == KSV3_GT_PLANE || t == KSV3_GT_CYLINDER || t == KSV3_GT_SPHERE;
    };
    if (!served(m_type) || !served(other.type()))
        return false;
    KSV3_vec_3d p(0);
    KSV3_vec_3d q(0);
    near_point(&p, &q, other);
    return length(p - q) <= m_globals->resabs();
}

bool KSV3_geometry::tangent_plane(KSV3_help_point* help, KSV3_pla_3d* plane, KSV3_alias_type alias) const
{
    const KSV3_geometry_type kind = alias == KSV3_ALIAS_PLANE ? KSV3_GT_PLANE : alias_type(alias);
    switch (kind) {
    case KSV3_GT_PLANE:
        *plane = KSV3_pla_3d(value(), direction());
        return true;
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE: {
        if (help == nullptr)
            return false;
        KSV3_dir_3d n;
        const bool found = surface_normal(help, &n, KSV3_ALIAS_WHOLE, nullptr);
        *plane = KSV3_pla_3d(help->vector(), n);
        return found;
    }
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE: {
        if (help == nullptr)
            return false;
        double u = 0.0;
        double v = 0.0;
        help->uv_parameters(&u, &v);
        const bool spin = kind == KSV3_GT_SPIN_SURFACE || kind == KSV3_GT_SPIN_SPLINE_SURFACE;
        KSV3_vec_3d point(0);
        uv_evaluator(u, v, &point, nullptr, nullptr, nullptr, nullptr, nullptr,
                     spin ? KSV3_DS_UPPER : KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, true, true);
        KSV3_dir_3d n;
        const bool found = surface_normal_uv(u, v, &n);
        *plane = KSV3_pla_3d(point, n);
        return found;
    }
    default:
        return false;
    }
}
