// Grades of how well one or two geometries fix a position: -3 singular,
// larger is better conditioned, 2 the best grade.

#include "solid/geometry/geometry.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double singular = -3.0;
constexpr double best = 2.0;

// How a geometry takes part in a configuration.
enum class part { point, line, plane, none };

part part_of(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        return part::point;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
        return part::line;
    case KSV3_GT_PLANE:
        return part::plane;
    default:
        return part::none;
    }
}

// A distance graded against the model size (resabs / resnor): a thousandth
// of the model grades 1, capped at the best grade.
double normalised_distance(KSV3_g3_globals* g, double distance)
{
    if (distance < g->resabs())
        return singular;
    const double size = g->resabs() / g->resnor();
    return std::min(distance * 1000.0 / size, best);
}

} // namespace

bool KSV3_geometry::single_s_index(double* value, bool strict) const
{
    *value = best;
    if (m_type >= KSV3_GT_POINT && m_type <= KSV3_GT_CONE)
        return true;
    const bool freeform = m_type == KSV3_GT_PARAMETRIC_CURVE || m_type == KSV3_GT_SPLINE_CURVE ||
                          (m_type >= KSV3_GT_SWEEP_SURFACE && m_type <= KSV3_GT_SPIN_SPLINE_SURFACE);
    if (freeform && !strict)
        return true;
    *value = singular;
    return false;
}

double KSV3_geometry::pair_s_index_value(const KSV3_geometry& other) const
{
    KSV3_g3_globals* g = m_globals;
    const double resnor = g->resnor();
    const part a = part_of(m_type);
    const part b = part_of(other.type());
    const auto is = [&](part x, part y) { return (a == x && b == y) || (a == y && b == x); };
    if (is(part::point, part::line)) {
        const KSV3_geometry& point = a == part::point ? *this : other;
        const KSV3_geometry& line = a == part::point ? other : *this;
        return normalised_distance(g, line_value(line).distance_to_vec(g, point.value()));
    }
    const KSV3_vec_3d d1 = direction().vec_3d();
    const KSV3_vec_3d d2 = other.direction().vec_3d();
    if (is(part::line, part::line)) {
        const double s = length(cross(d1, d2));
        return s <= resnor ? singular : s;
    }
    if (is(part::line, part::plane)) {
        // Neither along the plane nor along its normal: the nearer of the
        // two decides.
        const double c = std::fabs(dot(d1, d2));
        const double s = length(cross(d1, d2));
        return c <= resnor || s <= resnor ? singular : std::min(c, s);
    }
    if (is(part::point, part::point) || is(part::point, part::plane) || is(part::plane, part::plane))
        return singular;
    return 0.0;
}
