// Direction relations of solver geometries: parallel, perpendicular and
// aligned directions by number, the same by class numbers only, colinear
// points, coplanar geometries and the side of a separation along a
// measuring direction.

#include "solid/geometry/geometry.h"

#include "solid/freedom/residual.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_relations.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/index/perpendicular_table.h"

#include <cmath>

bool KSV3_geometry::parallel(const KSV3_geometry& other, KSV3_current_accuracy accuracy, KSV3_residual* residual) const
{
    if (!directed() || !other.directed())
        return false;
    const double s = sin_angle(other);
    if (residual)
        residual->add_angular(s);
    if (s >= m_globals->resnor())
        return false;
    accuracy.limit_level(s > KSV3_float_limit);
    return true;
}

bool KSV3_geometry::parallel(const KSV3_geometry& other, double linear, double angular) const
{
    const KSV3_temp_resolutions resolutions(m_globals, linear, angular);
    return parallel(other, KSV3_current_accuracy(), nullptr);
}

bool KSV3_geometry::perpendicular(const KSV3_geometry& other, KSV3_current_accuracy accuracy) const
{
    return direction().perpendicular(m_globals, other.direction(), accuracy, -1.0, nullptr);
}

bool KSV3_geometry::perpendicular(const KSV3_geometry& other, double linear, double angular) const
{
    const KSV3_temp_resolutions resolutions(m_globals, linear, angular);
    return perpendicular(other, KSV3_current_accuracy());
}

bool KSV3_geometry::aligned(const KSV3_geometry& other) const
{
    return is_aligned(other, true);
}

bool KSV3_geometry::is_aligned(const KSV3_geometry& other, bool same_sense) const
{
    return direction().is_aligned(m_globals, other.direction(), same_sense, KSV3_current_accuracy(), nullptr);
}

int KSV3_geometry::alignment(const KSV3_geometry& other) const
{
    return cos_angle(other) < -m_globals->resnor() ? 1 : 0;
}

double KSV3_geometry::cos_angle(const KSV3_geometry& other) const
{
    return dot(direction().vec_3d(), other.direction().vec_3d());
}

double KSV3_geometry::sin_angle(const KSV3_geometry& other) const
{
    return length(cross(direction().vec_3d(), other.direction().vec_3d()));
}

bool KSV3_geometry::logically_parallel(const KSV3_geometry& other) const
{
    return directed() && other.directed() && direction().logically_parallel(other.direction());
}

bool KSV3_geometry::logically_perpendicular(const KSV3_perpendicular_table* table, const KSV3_geometry& other) const
{
    return table->perpendicular(m_parallel_class, other.m_parallel_class);
}

bool KSV3_geometry::logically_aligned(const KSV3_geometry& other, KSV3_alias_type alias,
                                      KSV3_alias_type other_alias) const
{
    return relative_alignment(other, alias, other_alias) == 1;
}

int KSV3_geometry::relative_alignment(const KSV3_geometry& other, KSV3_alias_type alias,
                                      KSV3_alias_type other_alias) const
{
    const int s1 = direction_alignment_sign(alias);
    const int s2 = other.direction_alignment_sign(other_alias);
    return s1 != 0 && s2 != 0 && s1 != s2 ? -1 : 1;
}

bool KSV3_geometry::colinear(const KSV3_geometry& g1, const KSV3_geometry& g2) const
{
    const KSV3_vec_3d p = value();
    const KSV3_vec_3d a = g1.value();
    const KSV3_vec_3d b = g2.value();
    const double resabs = m_globals->resabs();
    const double pa = length(p - a);
    const double pb = length(p - b);
    if (pa < resabs || pb < resabs)
        return true;
    return length(cross((p - a) / pa, (p - b) / pb)) < m_globals->resnor();
}

bool KSV3_geometry::coplanar_directions(const KSV3_geometry& g1, const KSV3_geometry& g2) const
{
    const KSV3_vec_3d n = cross(g1.direction().vec_3d(), g2.direction().vec_3d());
    return std::fabs(dot(direction().vec_3d(), n)) < m_globals->resnor();
}

namespace {

// The kind lies in a plane of its own.
bool has_plane(KSV3_geometry_type kind, const KSV3_geometry& g)
{
    switch (kind) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_PLANE:
    case KSV3_GT_TORUS:
        return true;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return g.planar();
    default:
        return false;
    }
}

} // namespace

bool KSV3_geometry::coplanar(KSV3_alias_type alias, const KSV3_geometry& other, KSV3_alias_type other_alias) const
{
    const KSV3_geometry_type a = alias_type(alias);
    const KSV3_geometry_type b = other.alias_type(other_alias);
    const KSV3_current_accuracy none;
    if (has_plane(a, *this))
        return coincident(KSV3_ALIAS_PLANE, other, other_alias, none, nullptr);
    if (has_plane(b, other))
        return coincident(alias, other, KSV3_ALIAS_PLANE, none, nullptr);
    if (a == KSV3_GT_POINT)
        return b == KSV3_GT_POINT || b == KSV3_GT_LINE;
    if (a == KSV3_GT_LINE && b == KSV3_GT_POINT)
        return true;
    if (a == KSV3_GT_LINE && b == KSV3_GT_LINE)
        return line_value(*this).coplanar(m_globals, line_value(other), nullptr);
    return false;
}

bool KSV3_geometry::common_plane(KSV3_alias_type alias, const KSV3_geometry& g1, KSV3_alias_type alias1,
                                 const KSV3_geometry& g2, KSV3_alias_type alias2) const
{
    return same_coplanar_class(alias, g1, alias1, g2, alias2);
}

bool offset_direction_fits(KSV3_g3_globals* globals, const KSV3_geometry& g, const KSV3_geometry& measuring)
{
    const KSV3_vec_3d dg = g.direction().vec_3d();
    const KSV3_vec_3d d = measuring.direction().vec_3d();
    switch (g.type()) {
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
    case KSV3_GT_CIRCULAR_PATTERN:
        return std::fabs(dot(dg, d)) < globals->resnor();
    case KSV3_GT_PLANE:
        return length(cross(dg, d)) < globals->resnor();
    default:
        return true;
    }
}

namespace {

enum class offset_kind { point, line, plane, none, other };

offset_kind kind_of(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        return offset_kind::point;
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return offset_kind::line;
    case KSV3_GT_PLANE:
        return offset_kind::plane;
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
        return offset_kind::none;
    default:
        return type >= KSV3_GT_SWEEP_SURFACE && type <= KSV3_GT_SPIN_SPLINE_SURFACE ? offset_kind::none
                                                                                    : offset_kind::other;
    }
}

KSV3_vec_3d without_component(const KSV3_vec_3d& v, const KSV3_vec_3d& e)
{
    return v - e * dot(v, e);
}

KSV3_vec_3d along(const KSV3_vec_3d& v, const KSV3_vec_3d& e)
{
    return e * dot(v, e);
}

} // namespace

int KSV3_geometry::parallel(const KSV3_geometry& g1, const KSV3_geometry& g2) const
{
    KSV3_g3_globals* g = m_globals;
    if (!offset_direction_fits(g, g1, *this) || !offset_direction_fits(g, g2, *this))
        return 0;
    const double resnor = g->resnor();
    KSV3_vec_3d v = g1.value() - g2.value();
    const offset_kind k1 = kind_of(g1.type());
    const offset_kind k2 = kind_of(g2.type());
    const KSV3_vec_3d e2 = g2.direction().vec_3d();
    if (k2 == offset_kind::none)
        return 0;
    switch (k1) {
    case offset_kind::point:
        if (k2 == offset_kind::line)
            v = without_component(v, e2);
        else if (k2 == offset_kind::plane)
            v = along(v, e2);
        break;
    case offset_kind::line: {
        const KSV3_vec_3d e1 = g1.direction().vec_3d();
        if (k2 == offset_kind::line) {
            const KSV3_vec_3d n = cross(e2, e1);
            if (length(n) > resnor)
                v = n * (dot(n, v) / length_squared(n));
            else
                v = without_component(v, e1);
        } else if (k2 == offset_kind::point) {
            v = without_component(v, e1);
        } else if (k2 == offset_kind::plane) {
            if (std::fabs(dot(e2, e1)) > resnor)
                return 0;
            v = along(v, e2);
        }
        break;
    }
    case offset_kind::plane: {
        const KSV3_vec_3d e1 = g1.direction().vec_3d();
        v = along(v, e1);
        if (k2 == offset_kind::line && std::fabs(dot(e2, e1)) > resnor)
            return 0;
        if (k2 == offset_kind::plane && length(cross(e2, e1)) > resnor)
            return 0;
        break;
    }
    default:
        return 0;
    }
    const KSV3_vec_3d d = direction().vec_3d();
    if (length(cross(v, d)) > g->resabs())
        return 0;
    const double separation = dot(v, d);
    if (std::fabs(separation) < g->resabs())
        return 2;
    return separation > 0.0 ? -1 : 1;
}
