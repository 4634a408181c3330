#include "solid/graph/dimension_n_constraints.h"

#include "solid/geometry/geometry.h"

namespace {

bool is_curve(KSV3_geometry_type k) noexcept
{
    return k == KSV3_GT_ELLIPSE || k == KSV3_GT_PARAMETRIC_CURVE || k == KSV3_GT_SPLINE_CURVE;
}

bool is_surface(KSV3_geometry_type k) noexcept
{
    return k >= KSV3_GT_SWEEP_SURFACE && k <= KSV3_GT_SPIN_SPLINE_SURFACE;
}

bool is_sweep(KSV3_geometry_type k) noexcept
{
    return k == KSV3_GT_SWEEP_SURFACE || k == KSV3_GT_SWEEP_SPLINE_SURFACE;
}

// Everything a row of the count reads about the pair.
struct pair_view {
    const KSV3_geometry& g1;
    const KSV3_geometry& g2;
    dimension_type type;
    KSV3_alias_type alias1;
    KSV3_alias_type alias2;
    KSV3_geometry_type k2;

    bool is(dimension_type t) const noexcept { return type == t; }
    bool concentric() const noexcept { return type == CONCENTRIC; }
    bool coi_con_dir() const noexcept { return type == COINCIDENT || type == CONCENTRIC || type == DIRECTED_DISTANCE; }
    bool coi_con() const noexcept { return type == COINCIDENT || type == CONCENTRIC; }
    bool con_dir() const noexcept { return type == CONCENTRIC || type == DIRECTED_DISTANCE; }
    bool same_direction() const { return g1.direction_class(alias1) == g2.direction_class(alias2); }
};

int from_point(const pair_view& p)
{
    const KSV3_geometry_type k2 = p.k2;
    if (k2 == KSV3_GT_POINT)
        return p.coi_con_dir() ? 3 : 1;
    if (k2 == KSV3_GT_LINE)
        return p.coi_con_dir() ? 2 : 1;
    if (k2 == KSV3_GT_CIRCLE)
        return p.coi_con() ? 2 : 1;
    if (is_curve(k2)) {
        if (p.is(COINCIDENT))
            return 2;
        if (p.is(SPLINE_CP_COI))
            return p.g1.same_coplanar_class(KSV3_ALIAS_CENTRE, p.g2, KSV3_ALIAS_PLANE) ? 2 : 3;
        return 1;
    }
    if (k2 == KSV3_GT_PLANE || is_surface(k2))
        return 1;
    if (k2 == KSV3_GT_CYLINDER)
        return p.con_dir() ? 2 : 1;
    if (k2 == KSV3_GT_SPHERE)
        return p.con_dir() ? 3 : 1;
    if (k2 == KSV3_GT_TORUS || k2 == KSV3_GT_CONE)
        return p.concentric() ? 2 : 1;
    return 0;
}

int from_line(const pair_view& p)
{
    const KSV3_geometry_type k2 = p.k2;
    if (k2 == KSV3_GT_POINT || k2 == KSV3_GT_LINE || k2 == KSV3_GT_SPHERE)
        return p.coi_con_dir() ? 2 : 1;
    if (k2 == KSV3_GT_CIRCLE)
        return p.coi_con() ? 2 : 1;
    if (is_curve(k2)) {
        if (!p.is(TANGENT))
            return 1;
        if (!p.g2.planar())
            return 3;
        return p.g2.same_coplanar_class(KSV3_ALIAS_PLANE, p.g1, KSV3_ALIAS_CENTRE) ? 1 : 3;
    }
    if (k2 == KSV3_GT_PLANE || is_surface(k2))
        return 1;
    if (k2 == KSV3_GT_CYLINDER)
        return p.con_dir() ? 2 : 1;
    if (k2 == KSV3_GT_TORUS || k2 == KSV3_GT_CONE)
        return p.is(COINCIDENT) ? 3 : p.concentric() ? 2 : 1;
    return 0;
}

int from_circle(const pair_view& p)
{
    const KSV3_geometry_type k2 = p.k2;
    if (k2 == KSV3_GT_POINT || k2 == KSV3_GT_LINE)
        return p.coi_con() ? 2 : 1;
    if (k2 == KSV3_GT_CIRCLE) {
        if (p.concentric())
            return 2;
        if (p.is(TANGENT))
            return p.same_direction() ? 1 : 3;
        return 1;
    }
    if (is_curve(k2)) {
        if (!p.is(TANGENT))
            return 1;
        return p.g2.planar() && p.same_direction() ? 1 : 3;
    }
    if (k2 == KSV3_GT_PLANE || is_surface(k2))
        return 1;
    if (k2 == KSV3_GT_CYLINDER || k2 == KSV3_GT_SPHERE || k2 == KSV3_GT_CONE)
        return p.concentric() ? 2 : 1;
    if (k2 == KSV3_GT_TORUS)
        return p.concentric() ? 2 : p.is(COINCIDENT_AROUND_SPINE) ? 3 : 1;
    return 0;
}

int from_curve(const pair_view& p, KSV3_geometry_type k1)
{
    const KSV3_geometry_type k2 = p.k2;
    if (k2 == KSV3_GT_POINT) {
        if (p.is(COINCIDENT))
            return 2;
        if (p.is(SPLINE_CP_COI))
            return p.g1.same_coplanar_class(KSV3_ALIAS_PLANE, p.g2, KSV3_ALIAS_CENTRE) ? 2 : 3;
        return 1;
    }
    if (k2 == KSV3_GT_LINE) {
        if (!p.is(TANGENT))
            return 1;
        return p.g1.same_coplanar_class(KSV3_ALIAS_PLANE, p.g2, KSV3_ALIAS_CENTRE) ? 1 : 3;
    }
    if (k2 == KSV3_GT_CIRCLE || is_curve(k2)) {
        if (p.is(COINCIDENT))
            return k1 == KSV3_GT_ELLIPSE && k2 == KSV3_GT_ELLIPSE ? 6 : 0;
        if (!p.is(TANGENT))
            return 1;
        if (p.g1.planar() && p.g2.planar() && p.same_direction())
            return 1;
        return p.g1.same_coplanar_class(KSV3_ALIAS_PLANE, p.g2, KSV3_ALIAS_PLANE) ? 1 : 3;
    }
    if (is_sweep(k2))
        return p.is(COINCIDENT) ? 4 : 1;
    return 1;
}

int from_plane(const pair_view& p)
{
    const std::int32_t k2 = p.k2;
    if (k2 == KSV3_GT_CONE)
        return 2;
    if (k2 == 11 || (k2 >= 19 && k2 <= 23) || k2 == 26 || k2 == 27 || k2 > 29)
        return 0;
    return 1;
}

int from_cylinder(const pair_view& p)
{
    const KSV3_geometry_type k2 = p.k2;
    if (k2 == KSV3_GT_POINT || k2 == KSV3_GT_LINE || k2 == KSV3_GT_SPHERE)
        return p.con_dir() ? 2 : 1;
    if (k2 == KSV3_GT_CYLINDER)
        return p.is(COINCIDENT) ? 3 : p.con_dir() ? 2 : 1;
    if (k2 == KSV3_GT_CIRCLE || k2 == KSV3_GT_TORUS || k2 == KSV3_GT_CONE)
        return p.concentric() ? 2 : 1;
    if (k2 == KSV3_GT_PLANE || is_curve(k2) || is_surface(k2))
        return 1;
    return 0;
}

int from_sphere(const pair_view& p)
{
    const KSV3_geometry_type k2 = p.k2;
    if (k2 == KSV3_GT_POINT)
        return p.con_dir() ? 3 : 1;
    if (k2 == KSV3_GT_LINE || k2 == KSV3_GT_CYLINDER)
        return p.coi_con_dir() ? 2 : 1;
    if (k2 == KSV3_GT_SPHERE)
        return p.is(COINCIDENT) ? 4 : p.con_dir() ? 3 : 1;
    if (k2 == KSV3_GT_CIRCLE || k2 == KSV3_GT_TORUS || k2 == KSV3_GT_CONE)
        return p.concentric() ? 2 : 1;
    if (k2 == KSV3_GT_PLANE || is_curve(k2) || is_surface(k2))
        return 1;
    return 0;
}

int from_cone(const pair_view& p)
{
    const KSV3_geometry_type k2 = p.k2;
    if (k2 == KSV3_GT_PLANE)
        return 2;
    if (p.concentric())
        return 2;
    if (p.is(COINCIDENT)) {
        if (k2 == KSV3_GT_LINE)
            return 3;
        if (k2 == KSV3_GT_ELLIPSE)
            return 4;
    }
    return 1;
}

int from_sweep(const pair_view& p, KSV3_geometry_type k1)
{
    if (!p.is(COINCIDENT))
        return 1;
    if (p.k2 == k1)
        return 3;
    if (p.k2 == KSV3_GT_PARAMETRIC_CURVE || p.k2 == KSV3_GT_SPLINE_CURVE)
        return 4;
    return 1;
}

} // namespace

int KSV3_n_constraints(const KSV3_geometry& g1, const KSV3_geometry& g2, dimension_type type, KSV3_alias_type alias1,
                       KSV3_alias_type alias2)
{
    if (type == ANGLE || type == PERPENDICULAR)
        return 1;
    if (type == 129 || type == 130)
        return 0;
    if (type == PARALLEL) {
        const bool major_axes = alias1 == KSV3_ALIAS_MAJOR_AXIS && alias2 == KSV3_ALIAS_MAJOR_AXIS;
        return major_axes && g1.direction_class(alias1) == g2.direction_class(alias2) ? 1 : 2;
    }
    if (type == RIGIDITY || type == SYMMETRIC || type == EQUAL_RELATIVE_TRANSFORM)
        return g1.degrees_of_freedom();
    if (type == DEPENDENCE || type == RESOLVING_DEPENDENCE)
        return 0;

    const KSV3_geometry_type k1 = g1.alias_type(alias1);
    const pair_view p{g1, g2, type, alias1, alias2, g2.alias_type(alias2)};
    if (k1 > 29)
        return 0;
    switch (k1) {
    case KSV3_GT_POINT:
        return from_point(p);
    case KSV3_GT_LINE:
        return from_line(p);
    case KSV3_GT_CIRCLE:
        return from_circle(p);
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return from_curve(p, k1);
    case KSV3_GT_PLANE:
        return from_plane(p);
    case KSV3_GT_CYLINDER:
        return from_cylinder(p);
    case KSV3_GT_SPHERE:
        return from_sphere(p);
    case KSV3_GT_TORUS:
        if (p.concentric())
            return 2;
        return p.k2 == KSV3_GT_CIRCLE && p.is(COINCIDENT_AROUND_SPINE) ? 3 : 1;
    case KSV3_GT_CONE:
        return from_cone(p);
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return from_sweep(p, k1);
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return p.concentric() ? 2 : 1;
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
        return 1;
    default:
        return 0;
    }
}
