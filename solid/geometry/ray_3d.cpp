#include "solid/geometry/ray_3d.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/extremum_pairs.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

#include <cmath>

namespace {

// The line view of a line or circular pattern value, else null.
const KSV3_ray_3d* line_of(const KSV3_geo_3d& value)
{
    const KSV3_geometry_type t = value.type();
    return t == KSV3_GT_LINE || t == KSV3_GT_CIRCULAR_PATTERN ? value.ray() : nullptr;
}

} // namespace

KSV3_geometry_type KSV3_ray_3d::type() const
{
    return KSV3_GT_LINE;
}

bool KSV3_ray_3d::coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const bool across = m_dir.perpendicular(g, *plane.dir(), accuracy, 0.0, residual);
    // With a residual both parts are measured so that it sees both errors.
    if (!across && !residual)
        return false;
    const bool on = ::coincident(m_point, g, plane, accuracy, residual);
    return across && on;
}

bool KSV3_ray_3d::measured_distance(KSV3_g3_globals* g, const KSV3_geo_3d& other, double* distance) const
{
    switch (other.type()) {
    case KSV3_GT_POINT:
        *distance = distance_to_vec(g, *other.vec());
        return true;
    case KSV3_GT_LINE:
        *distance = distance_to_ray(g, *other.ray());
        return true;
    default:
        return other.measured_distance(g, *this, distance);
    }
}

KSV3_vec_3d KSV3_ray_3d::projected_vec(KSV3_g3_globals*, const KSV3_vec_3d& q) const
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    return m_point + d * dot(q - m_point, d);
}

bool KSV3_ray_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                                KSV3_nr_data_manager*) const
{
    if (other.type() == KSV3_GT_POINT) {
        const KSV3_vec_3d& q = *other.vec();
        h3->set_value(projected_vec(g, q));
        h4->set_value(q);
        return true;
    }
    if (const KSV3_ray_3d* line = line_of(other)) {
        KSV3_vec_3d on_this, on_other;
        if (!near_point(g, &on_this, &on_other, other, flag)) {
            // Parallel lines: any pair across both will do.
            on_this = m_point;
            on_other = line->projected_vec(g, m_point);
        }
        h3->set_value(on_this);
        h4->set_value(on_other);
        return true;
    }
    return other.turning_point(g, h2, *this, h1, h4, h3, info, flag, nullptr);
}

bool KSV3_ray_3d::near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                             const KSV3_geo_3d& other, bool flag) const
{
    if (other.type() == KSV3_GT_POINT) {
        *near_other = *other.vec();
        *near_this = projected_vec(g, *near_other);
        return true;
    }
    if (const KSV3_ray_3d* line = line_of(other))
        return nearest_vec_to_ray(g, near_this, near_other, *line, KSV3_current_accuracy());
    return other.near_point(g, near_other, near_this, *this, flag);
}

bool KSV3_ray_3d::minimum_approach(KSV3_g3_globals* g, KSV3_help_point* help_this, KSV3_help_point* help_other,
                                   const KSV3_geo_3d& other, bool best, bool parallel) const
{
    if (other.type() == KSV3_GT_LINE) {
        KSV3_vec_3d on_this, on_other;
        nearest_vec_to_ray(g, &on_this, &on_other, *other.ray(), KSV3_current_accuracy());
        help_this->set_value(on_this);
        help_other->set_value(on_other);
        return true;
    }
    if (other.type() == KSV3_GT_CIRCLE) {
        KSV3_vec_3d on_this[4];
        KSV3_vec_3d on_circle[4];
        int ft[4] = {};
        int fc[4] = {};
        const int n = extrema_cir(g, on_this, on_circle, ft, fc, *other.cir());
        if (n == 0)
            return false;
        if (best)
            return best_extrema(*this, g, other, on_this, on_circle, n, help_this, help_other, parallel);
        if (parallel)
            return best_parallel_extrema(*this, g, other, on_this, on_circle, n, help_this, help_other);
        help_this->set_value(on_this[0]);
        help_other->set_value(on_circle[0]);
        return true;
    }
    return other.minimum_approach(g, help_other, help_this, *this, best, parallel);
}

bool KSV3_ray_3d::curve_tangent_dir(KSV3_g3_globals*, KSV3_dir_3d* direction, KSV3_help_point*) const
{
    *direction = m_dir;
    return true;
}

bool KSV3_ray_3d::curve_tangent(KSV3_g3_globals*, KSV3_vec_3d* tangent, KSV3_help_point*) const
{
    *tangent = m_dir.vec_3d();
    return true;
}

double KSV3_ray_3d::distance_to_vec(KSV3_g3_globals*, const KSV3_vec_3d& q) const
{
    return length(cross(m_dir.vec_3d(), q - m_point));
}

double KSV3_ray_3d::distance_to_ray(KSV3_g3_globals* g, const KSV3_ray_3d& other) const
{
    KSV3_vec_3d on_this, on_other;
    if (!nearest_vec_to_ray(g, &on_this, &on_other, other, KSV3_current_accuracy()))
        return distance_to_vec(g, other.m_point);
    return ::distance_to_vec(on_this, on_other);
}

double KSV3_ray_3d::signed_distance_to_ray(KSV3_g3_globals* g, const KSV3_ray_3d& other, const KSV3_dir_3d* n) const
{
    const KSV3_dir_3d direction = n ? *n : canonical_direction(g, other);
    return dot(m_point - other.m_point, direction.vec_3d());
}

KSV3_dir_3d KSV3_ray_3d::canonical_direction(KSV3_g3_globals* g, const KSV3_ray_3d& other) const
{
    KSV3_dir_3d n;
    if (normal(cross(m_dir.vec_3d(), other.m_dir.vec_3d()), &n) < g->resnor())
        return other.orthogonal_vec(g, m_point);
    return n;
}

KSV3_dir_3d KSV3_ray_3d::orthogonal_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    const KSV3_vec_3d across = cross(d, cross(q - m_point, d));
    if (length(across) < g->resabs())
        return m_dir.orthogonal(g);
    return small_normal(across);
}

bool KSV3_ray_3d::nearest_vec_to_ray(KSV3_g3_globals* g, KSV3_vec_3d* on_this, KSV3_vec_3d* on_other,
                                     const KSV3_ray_3d& other, KSV3_current_accuracy accuracy) const
{
    accuracy.limit_level_to_4();
    const KSV3_vec_3d& d = m_dir.vec_3d();
    const KSV3_vec_3d& d2 = other.m_dir.vec_3d();
    const KSV3_vec_3d c = cross(d, d2);
    const double sine = length(c);
    if (sine < g->resnor()) {
        accuracy.limit_level(sine > KSV3_float_limit);
        *on_this = m_point;
        *on_other = other.projected_vec(g, m_point);
        return false;
    }
    const KSV3_vec_3d e = other.m_point - m_point;
    const KSV3_vec_3d scaled = c / (sine * sine);
    *on_this = m_point + d * dot(cross(e, d2), scaled);
    *on_other = other.m_point + d2 * dot(cross(e, d), scaled);
    return true;
}

int KSV3_ray_3d::intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_ray_3d& other,
                               KSV3_current_accuracy accuracy) const
{
    accuracy.limit_level_to_4();
    const double sine = length(cross(m_dir.vec_3d(), other.m_dir.vec_3d()));
    if (sine < g->resnor()) {
        accuracy.limit_level(sine > KSV3_float_limit);
        *point = (m_point + other.m_point) / 2.0;
        const double apart = distance_to_vec(g, other.m_point);
        if (!(apart < g->resabs()))
            return -1;
        accuracy.limit_level(apart > g->linear_accuracy());
        return 1;
    }
    KSV3_vec_3d on_this, on_other;
    nearest_vec_to_ray(g, &on_this, &on_other, other, KSV3_current_accuracy());
    *point = (on_this + on_other) / 2.0;
    const double gap = ::distance_to_vec(on_this, on_other);
    if (!(gap < g->resabs()))
        return -1;
    accuracy.limit_level(gap > g->linear_accuracy());
    return 0;
}

bool KSV3_ray_3d::coplanar(KSV3_g3_globals* g, const KSV3_ray_3d& other, KSV3_residual* residual) const
{
    if (m_dir.parallel(g, other.m_dir, KSV3_current_accuracy(), residual, 0.0))
        return true;
    const KSV3_vec_3d v = m_point - other.projected_vec(g, m_point);
    if (length(v) < g->resabs())
        return true;
    // The plane through P holding both directions; when they are nearly
    // parallel the direction towards the other line defines it better.
    const KSV3_dir_3d s = small_normal(v);
    const double across = KSV3_cross_length(m_dir, other.m_dir);
    KSV3_dir_3d n = common_normal(g, m_dir, other.m_dir);
    if (across < 0.1 && KSV3_cross_length(m_dir, s) > across)
        n = common_normal(g, m_dir, s);
    const KSV3_pla_3d plane(m_point, n);
    KSV3_vec_3d crossing;
    switch (plane.intersect_ray(g, &crossing, other, KSV3_current_accuracy())) {
    case 1:
        return true;
    case -1:
        if (residual)
            residual->add_linear(plane.distance_to_ray(g, other));
        return false;
    default:
        // n is normal to d by construction, so this records 0; the crossing
        // itself is what fails.
        if (residual)
            residual->add_angular(std::fabs(dot(n.vec_3d(), m_dir.vec_3d())));
        return false;
    }
}

bool KSV3_ray_3d::coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return ::coincident(point, g, *this, accuracy, residual);
}

bool KSV3_ray_3d::coincident(KSV3_g3_globals* g, const KSV3_ray_3d& other, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    // Both are measured so that the residual sees both errors.
    const bool parallel = m_dir.parallel(g, other.m_dir, accuracy, residual, 0.0);
    const bool on = ::coincident(m_point, g, other, accuracy, residual);
    return parallel && on;
}

bool KSV3_ray_3d::coincident(KSV3_g3_globals* g, const KSV3_cyl_3d& cylinder, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const bool parallel = m_dir.parallel(g, *cylinder.axis().dir(), accuracy, residual, 0.0);
    const bool on = ::coincident(m_point, g, cylinder, accuracy, residual);
    return parallel && on;
}

bool KSV3_ray_3d::symmetric(KSV3_g3_globals* g, const KSV3_ray_3d& other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    const bool directions = m_dir.symmetric(g, other.m_dir, *plane.dir(), residual);
    const double h = distance_to_vec(g, ::mirror(other.m_point, g, plane));
    if (residual)
        residual->add_linear(h);
    return h < g->resabs() && directions;
}

KSV3_ray_3d KSV3_ray_3d::mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const
{
    return KSV3_ray_3d(::mirror(m_point, g, plane), m_dir.mirror(g, *plane.dir()));
}

bool KSV3_ray_3d::vec_in_seg(KSV3_g3_globals* g, const KSV3_vec_3d& a, const KSV3_vec_3d& b, const KSV3_vec_3d& q) const
{
    const double span = ::distance_to_vec(a, b);
    if (span < g->resabs())
        return ::distance_to_vec(q, a) < g->resabs();
    return dot(q - a, q - b) < g->resabs() * span;
}

KSV3_geometry_type KSV3_lpt_3d::type() const
{
    return KSV3_GT_LINEAR_PATTERN;
}

bool KSV3_lpt_3d::coincident(KSV3_g3_globals* g, const KSV3_lpt_3d& other, KSV3_residual* residual) const
{
    const double x = std::fabs(m_distance - other.m_distance);
    if (residual)
        residual->add_linear(x);
    return x <= g->resabs() && m_dir.parallel(g, other.m_dir, KSV3_current_accuracy(), residual, 0.0);
}

KSV3_geometry_type KSV3_cpt_3d::type() const
{
    return KSV3_GT_CIRCULAR_PATTERN;
}

bool KSV3_cpt_3d::coincident(KSV3_g3_globals* g, const KSV3_cpt_3d& other, KSV3_residual* residual) const
{
    return KSV3_ray_3d::coincident(g, static_cast<const KSV3_ray_3d&>(other), KSV3_current_accuracy(), residual) &&
           std::fabs(m_angle - other.m_angle) <= g->resnor();
}
