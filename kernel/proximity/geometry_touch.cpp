// Whether two geometries touch: the least distance between points, whole
// lines and whole planes, against the world's resabs. Other kinds are not
// measured here and never touch.

#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/geometry_base.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/point.h"

#include <cmath>
#include <optional>

namespace {

// A point, a line or a plane: a point on it and, for a line its unit
// direction, for a plane its unit normal.
struct flat_kind {
    enum kind_code { point, line, plane } kind;
    QV_vec3 origin;
    QV_vec3 axis;
};

std::optional<flat_kind> flat_of(const QV_geometry& geometry)
{
    switch (geometry.identify()) {
    case QV_POINT:
        return flat_kind{flat_kind::point, static_cast<const QV_point&>(geometry).local_pvec(), {}};
    case QV_LINE: {
        const QV_ray3& ray = static_cast<const QV_line&>(geometry).ray();
        return flat_kind{flat_kind::line, ray.point, QV_unit_vector(ray.direction)};
    }
    case QV_PLANE: {
        QV_vec3 frame[3];
        if (!static_cast<const QV_plane&>(geometry).evaluate(0.0, 0.0, 1, frame))
            return std::nullopt;
        return flat_kind{flat_kind::plane, frame[0], QV_unit_vector(frame[1] * frame[2])};
    }
    default:
        return std::nullopt;
    }
}

// The distance from a point to a point, line or plane.
double from_point(const QV_vec3& p, const flat_kind& f)
{
    const QV_vec3 d = p - f.origin;
    switch (f.kind) {
    case flat_kind::point:
        return d.length();
    case flat_kind::line:
        return (d - (d % f.axis) * f.axis).length();
    case flat_kind::plane:
        return std::fabs(d % f.axis);
    }
    return d.length();
}

// The least distance; a and b are ordered point, line, plane.
double least_distance(const flat_kind& a, const flat_kind& b, double resnor)
{
    if (a.kind == flat_kind::point)
        return from_point(a.origin, b);
    const QV_vec3 across = a.axis * b.axis;
    const bool parallel = across.length() <= resnor;
    if (a.kind == flat_kind::line && b.kind == flat_kind::line)
        return parallel ? from_point(a.origin, b) : std::fabs((b.origin - a.origin) % QV_unit_vector(across));
    if (a.kind == flat_kind::line) // a line and a plane meet unless the line runs along it
        return std::fabs(a.axis % b.axis) > resnor ? 0.0 : from_point(a.origin, b);
    return parallel ? from_point(a.origin, b) : 0.0;
}

} // namespace

bool QV_geometry::touches_geometry(const QV_geometry* other) const
{
    const std::optional<flat_kind> a = flat_of(*this), b = other ? flat_of(*other) : std::nullopt;
    if (!a || !b)
        return false;
    const QV_resolution* res = get_res();
    const bool ordered = a->kind <= b->kind;
    return least_distance(ordered ? *a : *b, ordered ? *b : *a, res->resnor()) < res->resabs();
}
