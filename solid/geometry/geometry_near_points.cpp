// Near points, projections, surface normals and curve tangents of solver
// geometries. The searches belong to the geometry values; here the values
// are built from the geometries under their aliases and the answers are
// handed back.

#include "solid/geometry/geometry.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

bool KSV3_geometry::near_point(KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geometry& other,
                               KSV3_alias_type alias, KSV3_alias_type other_alias) const
{
    const auto mine = KSV3_new_geo_3d(*this, alias);
    const auto theirs = KSV3_new_geo_3d(other, other_alias);
    if (!mine || !theirs)
        return false;
    return mine->near_point(m_globals, near_this, near_other, *theirs, same_coplanar_class(alias, other, other_alias));
}

bool KSV3_geometry::near_point(KSV3_help_point* help_this, KSV3_help_point* help_other, const KSV3_geometry& other,
                               KSV3_alias_type alias, KSV3_alias_type other_alias) const
{
    const auto mine = KSV3_new_geo_3d(*this, alias);
    const auto theirs = KSV3_new_geo_3d(other, other_alias);
    if (!mine || !theirs)
        return false;
    return mine->near_point(m_globals, help_this, help_other, *theirs,
                            same_coplanar_class(alias, other, other_alias));
}

bool KSV3_geometry::near_point(KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geometry& other) const
{
    return near_point(near_this, near_other, other, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE);
}

KSV3_vec_3d KSV3_geometry::projected_point(const KSV3_vec_3d& position, KSV3_alias_type alias) const
{
    if (alias == KSV3_ALIAS_PLANE)
        return plane_value(*this).projected_vec(m_globals, position);
    switch (alias_type(alias)) {
    case KSV3_GT_POINT:
        return value();
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_PLANE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
        return KSV3_new_geo_3d(*this, alias)->projected_vec(m_globals, position);
    default:
        return KSV3_vec_3d(0);
    }
}

namespace {

// The kind a geometry is measured as by projected_value.
KSV3_geometry_type measured_kind(KSV3_geometry_type kind) noexcept
{
    if (kind == KSV3_GT_CIRCLE || kind == KSV3_GT_CYLINDER)
        return KSV3_GT_LINE;
    if (kind == KSV3_GT_SPHERE)
        return KSV3_GT_POINT;
    return kind;
}

} // namespace

double KSV3_geometry::projected_value(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias,
                                      const KSV3_geometry& reference) const
{
    constexpr double no_value = -99.0;
    KSV3_g3_globals* g = m_globals;
    const KSV3_geometry_type a = alias_type(alias);
    KSV3_geometry_type b = other.alias_type(other_alias);
    if (b == KSV3_GT_SPHERE)
        b = KSV3_GT_POINT;
    // A circle against a plane is measured from its centre when the two
    // are parallel, from its axis otherwise.
    const auto circle_kind = [&] {
        return parallel(other, KSV3_current_accuracy(), nullptr) ? KSV3_GT_POINT : KSV3_GT_LINE;
    };
    KSV3_geometry_type e1 = measured_kind(a);
    KSV3_geometry_type e2 = measured_kind(b);
    if (a == KSV3_GT_CIRCLE && b == KSV3_GT_PLANE)
        e1 = circle_kind();
    else if (b == KSV3_GT_CIRCLE && a == KSV3_GT_PLANE)
        e2 = circle_kind();

    KSV3_vec_3d p(0);
    KSV3_vec_3d q(0);
    const auto is = [&](KSV3_geometry_type k1, KSV3_geometry_type k2) { return e1 == k1 && e2 == k2; };
    if (is(KSV3_GT_POINT, KSV3_GT_POINT)) {
        p = value();
        q = other.value();
    } else if (is(KSV3_GT_POINT, KSV3_GT_LINE)) {
        p = value();
        q = line_value(other).projected_vec(g, p);
    } else if (is(KSV3_GT_POINT, KSV3_GT_PLANE)) {
        p = value();
        q = plane_value(other).projected_vec(g, p);
    } else if (is(KSV3_GT_LINE, KSV3_GT_POINT)) {
        q = other.value();
        p = line_value(*this).projected_vec(g, q);
    } else if (is(KSV3_GT_LINE, KSV3_GT_LINE)) {
        line_value(*this).nearest_vec_to_ray(g, &p, &q, line_value(other), KSV3_current_accuracy());
    } else if (is(KSV3_GT_LINE, KSV3_GT_PLANE)) {
        p = *line_value(*this).vec();
        q = plane_value(other).projected_vec(g, p);
    } else if (is(KSV3_GT_PLANE, KSV3_GT_POINT)) {
        q = other.value();
        p = plane_value(*this).projected_vec(g, q);
    } else if (is(KSV3_GT_PLANE, KSV3_GT_LINE)) {
        q = *line_value(other).vec();
        p = plane_value(*this).projected_vec(g, q);
    } else if (is(KSV3_GT_PLANE, KSV3_GT_PLANE)) {
        p = *plane_value(*this).vec();
        q = plane_value(other).projected_vec(g, p);
    } else {
        return no_value;
    }
    return dot(q - p, reference.direction().vec_3d());
}

bool KSV3_geometry::surface_normal(KSV3_help_point* help, KSV3_dir_3d* normal, KSV3_alias_type alias,
                                   KSV3_vec_3d* vector) const
{
    KSV3_g3_globals* g = m_globals;
    const KSV3_geometry_type kind = alias_type(alias);
    // The radial vector of a cylinder or sphere at the help point.
    const auto radial = [&](const KSV3_vec_3d& r) {
        if (vector)
            *vector = r;
        const double l = length(r);
        if (l <= g->linear_accuracy())
            return false;
        const KSV3_vec_3d unit = r / l;
        *normal = KSV3_dir_3d(&unit);
        return true;
    };
    switch (kind) {
    case KSV3_GT_PLANE: {
        *normal = direction();
        if (vector)
            *vector = normal->vec_3d();
        return true;
    }
    case KSV3_GT_CYLINDER: {
        const KSV3_vec_3d p = help->vector();
        return radial(p - line_value(*this).projected_vec(g, p));
    }
    case KSV3_GT_SPHERE:
        return radial(help->vector() - value());
    default: {
        double u = 0.0;
        double v = 0.0;
        help->uv_parameters(&u, &v);
        if (!surface_normal_uv(u, v, normal))
            return false;
        if (vector)
            surface_normal_uv_vector(u, v, vector);
        return true;
    }
    }
}

namespace {

// The surface value of a torus or cone; null for other kinds (the freeform
// surface values do not yet stand alone).
std::unique_ptr<KSV3_geo_3d> surface_value(const KSV3_geometry& g)
{
    switch (g.type()) {
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
        return KSV3_new_geo_3d(g, KSV3_ALIAS_WHOLE);
    default:
        return nullptr;
    }
}

} // namespace

bool KSV3_geometry::surface_normal_uv(double u, double v, KSV3_dir_3d* normal) const
{
    const auto surface = surface_value(*this);
    return surface && surface->surface_normal_uv(m_globals, u, v, normal);
}

bool KSV3_geometry::surface_normal_uv_vector(double u, double v, KSV3_vec_3d* vector) const
{
    const auto surface = surface_value(*this);
    return surface && surface->surface_normal_uv_vector(m_globals, u, v, vector);
}

bool KSV3_geometry::surface_normal_par(const KSV3_parameters& parameters, KSV3_dir_3d* normal) const
{
    return surface_normal_uv(parameters.u_parameter(), parameters.v_parameter(), normal);
}

bool KSV3_geometry::curve_tangent_dir(KSV3_dir_3d* direction, KSV3_help_point* help, KSV3_alias_type alias) const
{
    const auto curve = KSV3_new_geo_3d(*this, alias);
    return curve && curve->curve_tangent_dir(m_globals, direction, help);
}
