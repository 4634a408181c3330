#include "solid/geometry/pla_3d.h"

#include "solid/freedom/residual.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

#include <algorithm>
#include <cmath>

namespace {

// The line view of a line or circular pattern value, else null.
const KSV3_ray_3d* line_of(const KSV3_geo_3d& value)
{
    const KSV3_geometry_type t = value.type();
    return t == KSV3_GT_LINE || t == KSV3_GT_CIRCULAR_PATTERN ? value.ray() : nullptr;
}

// The point of a circle nearest the plane (point p, unit normal n): where it
// cuts the plane, else the lowest point on the side of the plane; any point
// of a circle parallel to the plane. The circle answers its plane questions
// from the plane's side, so the closed form lives here.
KSV3_vec_3d circle_point_nearest(KSV3_g3_globals* g, const KSV3_cir_3d& circle, const KSV3_vec_3d& p,
                                 const KSV3_vec_3d& n)
{
    const KSV3_vec_3d c = circle.centre();
    const KSV3_vec_3d a = circle.direction().vec_3d();
    const KSV3_vec_3d w = n - a * dot(a, n);
    const double lw = length(w);
    const double r = circle.radius();
    if (lw < g->resnor())
        return c + orthogonal(g, circle.direction()).vec_3d() * r;
    const KSV3_vec_3d u = w / lw;
    const double s = dot(c - p, n); // signed height of the centre
    if (std::fabs(s) <= r * lw) {
        // Cutting: the angle from u where the height is zero.
        const double cosine = -s / (r * lw);
        const double sine = std::sqrt(std::max(0.0, 1.0 - cosine * cosine));
        return c + (u * cosine + cross(a, u) * sine) * r;
    }
    return s > 0.0 ? c - u * r : c + u * r;
}

} // namespace

KSV3_geometry_type KSV3_pla_3d::type() const
{
    return KSV3_GT_PLANE;
}

bool KSV3_pla_3d::coincident(KSV3_g3_globals* g, const KSV3_pla_3d& other, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const bool parallel = m_dir.parallel(g, other.m_dir, accuracy, residual, 0.0);
    // With a residual both parts are measured so that it sees both errors.
    if (!parallel && !residual)
        return false;
    const bool on = ::coincident(m_point, g, other, accuracy, residual);
    return parallel && on;
}

bool KSV3_pla_3d::measured_distance(KSV3_g3_globals* g, const KSV3_geo_3d& other, double* distance) const
{
    const KSV3_vec_3d& n = m_dir.vec_3d();
    switch (other.type()) {
    case KSV3_GT_POINT:
        *distance = std::fabs(dot(m_point - *other.vec(), n));
        return true;
    case KSV3_GT_LINE:
        if (!m_dir.perpendicular(g, *other.dir(), KSV3_current_accuracy(), 0.0, nullptr))
            return false;
        *distance = std::fabs(dot(m_point - other.ray()->point(), n));
        return true;
    case KSV3_GT_PLANE:
        if (!m_dir.parallel(g, *other.dir(), KSV3_current_accuracy(), nullptr, 0.0))
            return false;
        *distance = std::fabs(dot(m_point - other.pla()->m_point, n));
        return true;
    default:
        return other.measured_distance(g, *this, distance);
    }
}

bool KSV3_pla_3d::surface_normal_vector(KSV3_g3_globals*, KSV3_help_point*, KSV3_vec_3d* normal) const
{
    *normal = m_dir.vec_3d();
    return true;
}

bool KSV3_pla_3d::surface_normal(KSV3_g3_globals*, KSV3_help_point*, KSV3_dir_3d* normal) const
{
    *normal = m_dir;
    return true;
}

KSV3_vec_3d KSV3_pla_3d::projected_vec(KSV3_g3_globals*, const KSV3_vec_3d& q) const
{
    const KSV3_vec_3d& n = m_dir.vec_3d();
    return q + n * dot(m_point - q, n);
}

bool KSV3_pla_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                                KSV3_nr_data_manager*) const
{
    if (other.type() == KSV3_GT_POINT) {
        h4->set_value(*other.vec());
        h3->set_value(projected_vec(g, *other.vec()));
        return true;
    }
    const KSV3_ray_3d* line = line_of(other);
    if (line) {
        KSV3_vec_3d crossing;
        if (intersect_ray(g, &crossing, *line, KSV3_current_accuracy()) == 0)
            return false;
        h4->set_value(line->point());
        h3->set_value(projected_vec(g, line->point()));
        return true;
    }
    if (other.type() == KSV3_GT_PLANE) {
        if (!m_dir.parallel(g, *other.dir(), KSV3_current_accuracy(), nullptr, 0.0))
            return false;
        h4->set_value(*other.vec());
        h3->set_value(projected_vec(g, *other.vec()));
        return true;
    }
    return other.turning_point(g, h2, *this, h1, h4, h3, info, flag, nullptr);
}

bool KSV3_pla_3d::near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                             const KSV3_geo_3d& other, bool flag) const
{
    if (other.type() == KSV3_GT_POINT) {
        *near_other = *other.vec();
        *near_this = projected_vec(g, *near_other);
        return true;
    }
    if (const KSV3_ray_3d* line = line_of(other)) {
        KSV3_vec_3d crossing;
        if (intersect_ray(g, &crossing, *line, KSV3_current_accuracy()) == 0) {
            *near_this = crossing;
            *near_other = crossing;
        } else {
            *near_other = line->point();
            *near_this = projected_vec(g, line->point());
        }
        return false;
    }
    if (other.type() == KSV3_GT_CIRCLE) {
        *near_other = circle_point_nearest(g, *other.cir(), m_point, m_dir.vec_3d());
        *near_this = projected_vec(g, *near_other);
        return true;
    }
    if (other.type() == KSV3_GT_PLANE) {
        const KSV3_pla_3d& plane = *other.pla();
        KSV3_ray_3d meet;
        if (intersect_pla(g, &meet, plane, KSV3_current_accuracy()) == 1)
            *near_this = projected_vec(g, meet.point());
        else
            *near_this = m_point;
        *near_other = plane.projected_vec(g, *near_this);
        return false;
    }
    return other.near_point(g, near_other, near_this, *this, flag);
}

double KSV3_pla_3d::distance_to_vec(KSV3_g3_globals*, const KSV3_vec_3d& q) const
{
    return std::fabs(dot(q - m_point, m_dir.vec_3d()));
}

double KSV3_pla_3d::distance_to_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line) const
{
    if (std::fabs(dot(m_dir.vec_3d(), line.dir()->vec_3d())) > g->resnor())
        return 0.0;
    return distance_to_vec(g, line.point());
}

double KSV3_pla_3d::distance_to_plane(KSV3_g3_globals* g, const KSV3_pla_3d& other) const
{
    if (KSV3_cross_length(m_dir, other.m_dir) > g->resnor())
        return 0.0;
    return distance_to_vec(g, other.m_point);
}

int KSV3_pla_3d::intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_ray_3d& line,
                               KSV3_current_accuracy accuracy) const
{
    accuracy.limit_level_to_4();
    const KSV3_vec_3d& n = m_dir.vec_3d();
    const KSV3_vec_3d& d = line.dir()->vec_3d();
    const double slope = dot(n, d);
    const double offset = dot(line.point() - m_point, n);
    if (std::fabs(slope) < g->resnor()) {
        accuracy.limit_level(std::fabs(slope) > KSV3_float_limit);
        const double h = std::fabs(offset);
        if (!(h < g->resabs()))
            return -1;
        accuracy.limit_level(h > g->linear_accuracy());
        return 1;
    }
    *point = line.point() - d * (offset / slope);
    return 0;
}

int KSV3_pla_3d::intersect_pla(KSV3_g3_globals* g, KSV3_ray_3d* line, const KSV3_pla_3d& other,
                               KSV3_current_accuracy accuracy) const
{
    accuracy.limit_level_to_4();
    const KSV3_vec_3d& n = m_dir.vec_3d();
    const KSV3_vec_3d& other_n = other.m_dir.vec_3d();
    const KSV3_vec_3d c = cross(n, other_n);
    const double u = length_squared(c);
    const double sine = std::sqrt(u);
    if (sine < g->resnor()) {
        accuracy.limit_level(sine > KSV3_float_limit);
        const double h = std::fabs(dot(other.m_point - m_point, n));
        if (!(h < g->resabs()))
            return -1;
        accuracy.limit_level(h > g->linear_accuracy());
        return 2;
    }
    // Each point lies on both planes; their mean evens out rounding.
    const KSV3_vec_3d apart = m_point - other.m_point;
    const KSV3_vec_3d x1 = m_point - cross(c, n) * (dot(apart, other_n) / u);
    const KSV3_vec_3d x2 = other.m_point - cross(c, other_n) * (dot(apart, n) / u);
    KSV3_dir_3d direction = *line->dir();
    common_normal(g, m_dir, other.m_dir, &direction);
    line->set_point(KSV3_pos_3d((x1 + x2) / 2.0));
    line->set_direction(g, direction);
    return 1;
}

bool KSV3_pla_3d::coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return ::coincident(point, g, *this, accuracy, residual);
}

bool KSV3_pla_3d::coincident(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return line.coincident(g, *this, accuracy, residual);
}

void KSV3_pla_3d::from_one_point(KSV3_g3_globals* g, const KSV3_vec_3d& q, double x)
{
    const KSV3_vec_3d foot = projected_vec(g, q);
    m_point = KSV3_pos_3d(m_point + (q - foot) - x * m_dir.vec_3d());
}

KSV3_pla_3d KSV3_pla_3d::mirror(KSV3_g3_globals* g, const KSV3_pla_3d& mirror_plane) const
{
    return KSV3_pla_3d(::mirror(m_point, g, mirror_plane), m_dir.mirror(g, mirror_plane.m_dir));
}

bool KSV3_pla_3d::symmetric(KSV3_g3_globals* g, const KSV3_pla_3d& other, const KSV3_pla_3d& mirror_plane,
                            KSV3_residual* residual) const
{
    // Plane symmetry is judged at twice the resolutions: both the normal and
    // the point are mirrored, and each reflection adds its own rounding.
    const KSV3_temp_resolutions widened(g, 2.0 * g->resabs(), 2.0 * g->resnor());
    const KSV3_dir_3d m = m_dir.mirror(g, mirror_plane.m_dir);
    const bool parallel = m.parallel(g, other.m_dir, KSV3_current_accuracy(), residual, 0.0);
    if (!parallel && !residual)
        return false;
    const bool on = ::coincident(::mirror(m_point, g, mirror_plane), g, other, KSV3_current_accuracy(), residual);
    return parallel && on;
}
