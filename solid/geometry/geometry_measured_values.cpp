// Values measured between solver geometries: angles, distances, the value a
// dimension would have, vectors, sides of planes, intersections of axes and
// circles, and a stable order of geometries.

#include "solid/geometry/geometry.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/geo_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_type.h"
#include "solid/index/perpendicular_table.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

KSV3_dir_3d direction_under(const KSV3_geometry& g, KSV3_alias_type alias)
{
    return alias == KSV3_ALIAS_MAJOR_AXIS ? g.major_axis_dir() : g.direction();
}

bool curve_or_freeform(KSV3_geometry_type kind) noexcept
{
    return kind == KSV3_GT_PARAMETRIC_CURVE || kind == KSV3_GT_SPLINE_CURVE ||
           (kind >= KSV3_GT_SWEEP_SURFACE && kind <= KSV3_GT_SPIN_SPLINE_SURFACE);
}

bool planar_curve(const KSV3_geometry& g) noexcept
{
    return (g.type_bp() & (KSV3_BP_PLANAR_PARAMETRIC_CURVE | KSV3_BP_PLANAR_SPLINE_CURVE)) != 0;
}

bool circle_like(std::int32_t type) noexcept
{
    return type == KSV3_GT_CIRCLE || type == KSV3_GT_TORUS || type == KSV3_GT_CONE || type == KSV3_GT_SPIN_SURFACE ||
           type == KSV3_GT_SPIN_SPLINE_SURFACE;
}

} // namespace

bool KSV3_geometry::measured_angle(const KSV3_geometry& other, double* angle, const KSV3_geometry* third,
                                   KSV3_alias_type alias, KSV3_alias_type other_alias,
                                   KSV3_alias_type third_alias) const
{
    const KSV3_vec_3d u1 = direction_under(*this, alias).vec_3d();
    const KSV3_vec_3d u2 = direction_under(other, other_alias).vec_3d();
    const KSV3_vec_3d c = cross(u1, u2);
    if (third == nullptr) {
        *angle = std::fabs(KSV3_map_into_range(std::atan2(length(c), dot(u1, u2)), -pi, pi));
        return true;
    }
    const KSV3_dir_3d u3 = direction_under(*third, third_alias);
    const double s = dot(u3.vec_3d(), c) > m_globals->resnor() ? length(c) : -length(c);
    *angle = KSV3_map_into_range(std::atan2(s, dot(u1, u2)), 0.0, 2.0 * pi);
    const KSV3_current_accuracy none;
    return u3.perpendicular(m_globals, direction_under(*this, alias), none, m_globals->resnor(), nullptr) &&
           u3.perpendicular(m_globals, direction_under(other, other_alias), none, m_globals->resnor(), nullptr);
}

bool KSV3_geometry::can_measure_distance(const KSV3_geometry& other, KSV3_alias_type alias,
                                         KSV3_alias_type other_alias) const
{
    const KSV3_geometry_type a = alias_type(alias);
    const KSV3_geometry_type b = other.alias_type(other_alias);
    const auto axial = [](KSV3_geometry_type k) { return k == KSV3_GT_LINE || k == KSV3_GT_CYLINDER; };
    const KSV3_current_accuracy none;
    if ((axial(a) && b == KSV3_GT_PLANE) || (a == KSV3_GT_PLANE && axial(b)))
        return direction().perpendicular(m_globals, other.direction(), none, m_globals->resnor(), nullptr);
    if (a == KSV3_GT_PLANE && b == KSV3_GT_PLANE)
        return direction().parallel(m_globals, other.direction(), none, nullptr, 0.0);
    return true;
}

bool KSV3_geometry::measured_distance(const KSV3_geometry& other, double* distance, KSV3_alias_type alias,
                                      KSV3_alias_type other_alias, KSV3_vec_3d* vector) const
{
    *distance = 0.0;
    const KSV3_geometry_type a = alias_type(alias);
    const KSV3_geometry_type b = other.alias_type(other_alias);
    const bool curve_on_plane =
        (planar_curve(*this) && b == KSV3_GT_PLANE) || (planar_curve(other) && a == KSV3_GT_PLANE);
    const auto unmeasured = [](KSV3_geometry_type k) {
        return curve_or_freeform(k) || k == KSV3_GT_RELATIVE_TRANSFORM || k == KSV3_GT_LINEAR_PATTERN;
    };
    if (!curve_on_plane && (unmeasured(a) || unmeasured(b)))
        return false;
    const bool measurable = can_measure_distance(other, alias, other_alias);
    KSV3_vec_3d p(0);
    KSV3_vec_3d q(0);
    near_point(&p, &q, other, alias, other_alias);
    if (vector)
        *vector = q - p;
    *distance = length(p - q);
    return measurable;
}

bool KSV3_geometry::measured_effective_distance(const KSV3_perpendicular_table* table, const KSV3_geometry& other,
                                                double* distance) const
{
    KSV3_g3_globals* g = m_globals;
    const double resnor = g->resnor();
    const KSV3_current_accuracy none;
    // The kind each side acts as: a circle-like kind against a plane by its
    // centre when parallel, by its axis otherwise; else axis-like kinds as
    // lines and point-like ones as points.
    const auto circle_side = [&] { return parallel(other, none, nullptr) ? KSV3_GT_POINT : KSV3_GT_LINE; };
    const auto plain = [](const KSV3_geometry& geometry) {
        if (geometry.axis_like())
            return KSV3_GT_LINE;
        if (geometry.point_like())
            return KSV3_GT_POINT;
        return static_cast<KSV3_geometry_type>(geometry.type());
    };
    KSV3_geometry_type e1 = plain(*this);
    KSV3_geometry_type e2 = plain(other);
    if (circle_like(m_type) && other.planar()) {
        e1 = circle_side();
        e2 = static_cast<KSV3_geometry_type>(other.type());
    } else if (circle_like(other.type()) && planar()) {
        e2 = circle_side();
        e1 = static_cast<KSV3_geometry_type>(m_type);
    }
    const auto basic = [](KSV3_geometry_type k) {
        return k == KSV3_GT_POINT || k == KSV3_GT_LINE || k == KSV3_GT_PLANE;
    };
    if (basic(e1) && basic(e2)) {
        const KSV3_geometry& first = e1 <= e2 ? *this : other;
        const KSV3_geometry& second = e1 <= e2 ? other : *this;
        const KSV3_geometry_type k1 = e1 <= e2 ? e1 : e2;
        const KSV3_geometry_type k2 = e1 <= e2 ? e2 : e1;
        if (k1 == KSV3_GT_POINT && k2 == KSV3_GT_POINT) {
            *distance = length(first.value() - second.value());
        } else if (k1 == KSV3_GT_POINT && k2 == KSV3_GT_LINE) {
            *distance = line_value(second).distance_to_vec(g, first.value());
        } else if (k1 == KSV3_GT_POINT && k2 == KSV3_GT_PLANE) {
            *distance = std::fabs(plane_value(second).distance_to_vec(g, first.value()));
        } else if (k1 == KSV3_GT_LINE && k2 == KSV3_GT_LINE) {
            *distance = line_value(first).distance_to_ray(g, line_value(second));
        } else if (k1 == KSV3_GT_LINE && k2 == KSV3_GT_PLANE) {
            *distance = plane_value(second).distance_to_ray(g, line_value(first));
            return std::fabs(dot(first.direction().vec_3d(), second.direction().vec_3d())) < resnor;
        } else {
            *distance = plane_value(first).distance_to_plane(g, plane_value(second));
            return length(cross(first.direction().vec_3d(), second.direction().vec_3d())) < resnor;
        }
        return true;
    }
    if (axis_like() && other.axis_like()) {
        *distance = line_value(*this).distance_to_ray(g, line_value(other));
        return true;
    }
    if (planar() && other.planar() && logically_parallel(other)) {
        *distance = length(value() - other.value());
        return parallel(other, none, nullptr);
    }
    const auto plane_to_axis = [&](const KSV3_geometry& plane, const KSV3_geometry& axis) {
        *distance = plane_value(plane).distance_to_ray(g, line_value(axis));
        return std::fabs(dot(plane.direction().vec_3d(), axis.direction().vec_3d())) < resnor;
    };
    if (planar() && other.axis_like() && table->perpendicular(m_parallel_class, other.parallel_class()))
        return plane_to_axis(*this, other);
    if (axis_like() && other.planar() && table->perpendicular(m_parallel_class, other.parallel_class()))
        return plane_to_axis(other, *this);
    *distance = 0.0;
    return true;
}

bool KSV3_geometry::measured_effective_value(const KSV3_perpendicular_table* table, dimension_type type,
                                             const KSV3_geometry& other, double* value) const
{
    if (KSV3_effective_type(type) == ANGLE)
        return measured_angle(other, value, nullptr, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF);
    return measured_effective_distance(table, other, value);
}

bool KSV3_geometry::measured_value(dimension_type type, const KSV3_geometry& other, KSV3_alias_type alias,
                                   KSV3_alias_type other_alias, double* value) const
{
    if (KSV3_effective_type(type) == ANGLE)
        return measured_angle(other, value, nullptr, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF);
    return measured_distance(other, value, alias, other_alias, nullptr);
}

double KSV3_geometry::measured_radius_diff(const KSV3_geometry& other) const
{
    return std::fabs(other.radius() - radius());
}

KSV3_vec_3d KSV3_geometry::measured_vector(const KSV3_geometry& other) const
{
    const auto kind = [](std::int32_t type) {
        if (type == KSV3_GT_CIRCLE || type == KSV3_GT_CYLINDER || type == KSV3_GT_CIRCULAR_PATTERN)
            return KSV3_GT_LINE;
        if (type == KSV3_GT_SPHERE)
            return KSV3_GT_POINT;
        return static_cast<KSV3_geometry_type>(type);
    };
    const KSV3_geometry_type k1 = kind(m_type);
    const KSV3_geometry_type k2 = kind(other.type());
    if (k1 == KSV3_GT_POINT && k2 == KSV3_GT_POINT)
        return other.value() - value();
    if (k1 == KSV3_GT_POINT && k2 == KSV3_GT_LINE)
        return line_value(other).projected_vec(m_globals, value()) - value();
    if (k1 == KSV3_GT_LINE && k2 == KSV3_GT_LINE) {
        const KSV3_vec_3d d = other.value() - value();
        const KSV3_vec_3d e = other.direction().vec_3d();
        return d - e * dot(d, e);
    }
    if (k1 == KSV3_GT_LINE && k2 == KSV3_GT_POINT)
        return other.value() - line_value(*this).projected_vec(m_globals, other.value());
    return KSV3_vec_3d(0);
}

bool KSV3_geometry::below(const KSV3_geometry& other) const
{
    return dot(value() - other.value(), other.direction().vec_3d()) < -m_globals->resabs();
}

int KSV3_geometry::half_space(const KSV3_geometry& other) const
{
    return dot(other.value() - value(), direction().vec_3d()) < -m_globals->resabs() ? 1 : 0;
}

namespace {

// Where a line or circle a meets a line or circle b; -1 when they do not
// meet or the pair is not one of these.
int meet(KSV3_g3_globals* g, const KSV3_geometry& a, KSV3_geometry_type ka, const KSV3_geometry& b,
         KSV3_geometry_type kb, KSV3_vec_3d* point)
{
    const KSV3_current_accuracy none;
    if (ka == KSV3_GT_LINE && kb == KSV3_GT_LINE)
        return line_value(a).intersect_ray(g, point, line_value(b), none);
    if (ka == KSV3_GT_LINE && kb == KSV3_GT_CIRCLE)
        return circle_value(b).intersect_ray(g, point, line_value(a), none);
    if (ka == KSV3_GT_CIRCLE && kb == KSV3_GT_LINE)
        return circle_value(a).intersect_ray(g, point, line_value(b), none);
    if (ka == KSV3_GT_CIRCLE && kb == KSV3_GT_CIRCLE)
        return circle_value(a).intersect_cir(g, point, circle_value(b), none);
    return -1;
}

} // namespace

bool KSV3_geometry::intersect(const KSV3_geometry& other) const
{
    KSV3_vec_3d point = value();
    return meet(m_globals, *this, static_cast<KSV3_geometry_type>(m_type), other,
                static_cast<KSV3_geometry_type>(other.type()), &point) >= 0;
}

bool KSV3_geometry::intersect(const KSV3_geometry& other, KSV3_alias_type alias, KSV3_alias_type other_alias,
                              KSV3_vec_3d* point) const
{
    KSV3_vec_3d candidate = value();
    if (meet(m_globals, *this, alias_type(alias), other, other.alias_type(other_alias), &candidate) < 0)
        return false;
    if (point)
        *point = candidate;
    return true;
}

namespace {

int type_rank(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_POINT:
        return 1;
    case KSV3_GT_CIRCLE:
        return 2;
    case KSV3_GT_SPHERE:
        return 3;
    case KSV3_GT_CYLINDER:
        return 4;
    case KSV3_GT_LINE:
        return 5;
    case KSV3_GT_PLANE:
        return 6;
    case KSV3_GT_SET:
        return 7;
    case 24:
        return 8;
    case 25:
        return 9;
    case KSV3_GT_SWEEP_SURFACE:
        return 10;
    case KSV3_GT_SPIN_SURFACE:
        return 11;
    case KSV3_GT_SPLINE_CURVE:
        return 12;
    case KSV3_GT_PARAMETRIC_CURVE:
        return 13;
    case KSV3_GT_ELLIPSE:
        return 14;
    case KSV3_GT_CONE:
        return 17;
    case KSV3_GT_TORUS:
        return 18;
    case KSV3_GT_SPLINE_SURFACE:
        return 19;
    case KSV3_GT_PARAMETRIC_SURFACE:
        return 20;
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return 21;
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return 22;
    case 29:
        return 50;
    case KSV3_GT_TO_IDENTIFY:
        return 51;
    case KSV3_GT_LINEAR_PATTERN:
        return 52;
    case KSV3_GT_CIRCULAR_PATTERN:
        return 53;
    case KSV3_GT_RELATIVE_TRANSFORM:
        return 54;
    case 31:
        return 55;
    default:
        return 100;
    }
}

// Kinds without a value point of their own.
bool valueless(const KSV3_geometry& g) noexcept
{
    const std::int32_t t = g.type();
    return t == KSV3_GT_SET || t == KSV3_GT_RELATIVE_TRANSFORM || t == 24 || t == 26 || t == 29 || t == 31 ||
           g.type_bp() == 0x1000000;
}

// 1 when a exceeds b by more than tolerance, -1 when b exceeds a, else 0.
int compare(double a, double b, double tolerance) noexcept
{
    if (a > b + tolerance)
        return 1;
    if (a < b - tolerance)
        return -1;
    return 0;
}

} // namespace

int KSV3_geometry::relative_rank(const KSV3_geometry& other) const
{
    const int r1 = type_rank(m_type);
    const int r2 = type_rank(other.type());
    if (r1 != r2)
        return r1 < r2 ? 1 : -1;
    if (directed() != other.directed())
        return directed() ? 1 : -1;
    if (directed()) {
        const KSV3_vec_3d d1 = direction().vec_3d();
        const KSV3_vec_3d d2 = other.direction().vec_3d();
        for (int i = 0; i < 3; ++i)
            if (const int c = compare(std::fabs(component(d1, i)), std::fabs(component(d2, i)), m_globals->resnor()))
                return c;
    }
    const bool none1 = valueless(*this);
    const bool none2 = valueless(other);
    if (none1)
        return none2 ? 0 : 1;
    if (none2)
        return -1;
    const KSV3_vec_3d p1 = value();
    const KSV3_vec_3d p2 = other.value();
    for (int i = 0; i < 3; ++i)
        if (const int c = compare(component(p1, i), component(p2, i), m_globals->resabs()))
            return c;
    return 0;
}
