// Near points, projections, surface normals and curve tangents of solver
// geometries. The searches belong to the geometry values; here the values
// are built from the geometries under their aliases and the answers are
// handed back.

#include "solid/geometry/geometry.h"

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"
#include "solid/graph/help_vector.h"

#include <array>
#include <utility>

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
    return mine->near_point(m_globals, help_this, help_other, *theirs, same_coplanar_class(alias, other, other_alias));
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

bool KSV3_geometry::project_point(const KSV3_vec_3d& position, KSV3_help_point* help_in,
                                  KSV3_help_point* help_out) const
{
    const auto mine = KSV3_new_geo_3d(*this, KSV3_ALIAS_WHOLE);
    if (!mine)
        return false;
    const KSV3_pos_3d target(position);
    KSV3_help_point on_target(m_globals);
    KSV3_set_help_vector(on_target, position);
    KSV3_nr_info record;
    return mine->turning_point(m_globals, help_in, target, &on_target, help_out, &on_target, &record, false, nullptr);
}

namespace {

// out takes one curve-length reference when from carries some and it none.
void pass_curve_length_ref(const KSV3_help_point& from, KSV3_help_point* out)
{
    if (from.unmapped() && !out->unmapped())
        out->add_curve_length_ref();
}

// The point of a value that a search starts from when no start is given.
KSV3_vec_3d own_point(const KSV3_geo_3d& value, const KSV3_geometry& g)
{
    const KSV3_pos_3d* p = value.vec();
    return p != nullptr ? KSV3_vec_3d(*p) : g.value();
}

// The mirror image of x through its projection on the value's centre
// geometry.
KSV3_vec_3d mirrored(KSV3_g3_globals* g, const KSV3_geo_3d& value, const KSV3_vec_3d& x)
{
    const KSV3_geo_3d* centre = value.centre_geo();
    const KSV3_vec_3d m = centre != nullptr ? centre->projected_vec(g, x) : x;
    return 2.0 * m - x;
}

} // namespace

bool KSV3_geometry::turning_point(KSV3_help_point* start1, const KSV3_geometry& other, KSV3_help_point* start2,
                                  KSV3_help_point* out1, KSV3_help_point* out2, KSV3_alias_type alias1,
                                  KSV3_alias_type alias2, KSV3_nr_info* record) const
{
    KSV3_g3_globals* g = m_globals;
    const auto v1 = KSV3_new_geo_3d(*this, alias1);
    const auto v2 = KSV3_new_geo_3d(other, alias2);
    if (!v1 || !v2)
        return false;
    KSV3_help_point c1(g);
    KSV3_help_point c2(g);
    KSV3_set_help_vector(c1, own_point(*v1, *this));
    KSV3_set_help_vector(c2, own_point(*v2, other));

    KSV3_help_point* s1 = start1;
    KSV3_help_point* s2 = start2;
    if (start1 != nullptr) {
        pass_curve_length_ref(*start1, out1);
    } else {
        s1 = &c1;
        if (start2 != nullptr && m_type != KSV3_GT_CIRCLE) {
            const KSV3_geo_3d* centre = v1->centre_geo();
            if (centre != nullptr)
                c1.set_value(centre->projected_vec(g, start2->vector()));
            pass_curve_length_ref(*start2, out2);
        }
    }
    if (s2 == nullptr) {
        s2 = &c2;
        const KSV3_geo_3d* centre = v2->centre_geo();
        if (other.type() != KSV3_GT_CIRCLE && centre != nullptr)
            c2.set_value(centre->projected_vec(g, s1->vector()));
    } else if (start1 != nullptr) {
        pass_curve_length_ref(*start2, out2);
    }

    KSV3_nr_info info;
    if (record != nullptr)
        info.status = record->status;
    const bool found =
        v1->turning_point(g, s1, *v2, s2, out1, out2, &info, same_coplanar_class(alias1, other, alias2), nullptr);
    if (record != nullptr)
        record->status = info.status;

    const bool a = start1 == nullptr && alias1 == KSV3_ALIAS_SELF;
    const bool b = start2 == nullptr && alias2 == KSV3_ALIAS_SELF;
    if (!found || !(a || b))
        return found;
    const KSV3_vec_3d x = out1->vector();
    const KSV3_vec_3d y = out2->vector();
    const KSV3_vec_3d x_mirror = a ? mirrored(g, *v1, x) : x;
    const KSV3_vec_3d y_mirror = b ? mirrored(g, *v2, y) : y;
    // The candidates in order; a later pair is kept only when strictly nearer.
    const std::array<std::pair<KSV3_vec_3d, KSV3_vec_3d>, 4> pairs = {
        {{x, y}, {x, y_mirror}, {x_mirror, y}, {x_mirror, y_mirror}}};
    std::pair<KSV3_vec_3d, KSV3_vec_3d> kept = pairs[0];
    for (const auto& pair : pairs)
        if (length(pair.first - pair.second) < length(kept.first - kept.second))
            kept = pair;
    if (a)
        out1->set_value(kept.first);
    if (b)
        out2->set_value(kept.second);
    return found;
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
