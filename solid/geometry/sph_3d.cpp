#include "solid/geometry/sph_3d.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

#include <cmath>

KSV3_sph_3d::KSV3_sph_3d(const KSV3_vec_3d& centre, double radius) noexcept
    : m_centre(centre), m_radius(std::fabs(radius))
{
}

KSV3_geometry_type KSV3_sph_3d::type() const
{
    return KSV3_GT_SPHERE;
}

bool KSV3_sph_3d::surface_normal_vector(KSV3_g3_globals*, KSV3_help_point* help, KSV3_vec_3d* normal) const
{
    *normal = help->vector() - m_centre;
    return true;
}

KSV3_vec_3d KSV3_sph_3d::projected_vec(KSV3_g3_globals*, const KSV3_vec_3d& p) const
{
    return m_centre + m_radius * small_normal(p - m_centre).vec_3d();
}

bool KSV3_sph_3d::coincident(KSV3_g3_globals* g, const KSV3_sph_3d& other, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const double dr = std::fabs(m_radius - other.m_radius);
    const bool ok = dr < g->resabs();
    if (!ok && !residual)
        return false;
    const double dc = distance_to_vec(m_centre, other.m_centre);
    if (dc >= g->resabs())
        return false;
    const double x = g->linear_accuracy();
    if (ok)
        accuracy.limit_level(dc > x || x > dr);
    return ok;
}

bool KSV3_sph_3d::coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return ::coincident(point, g, *this, accuracy, residual);
}

int KSV3_sph_3d::intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_ray_3d& line, const KSV3_root1* root,
                               KSV3_current_accuracy accuracy) const
{
    accuracy.limit_level_to_4();
    const KSV3_vec_3d foot = line.projected_vec(g, m_centre);
    const double d = distance_to_vec(m_centre, foot);
    const double r = m_radius;
    const double x = g->linear_accuracy();
    if (d > r + g->resabs()) {
        *point = m_centre - (m_centre - foot) * (r / d);
        return -1;
    }
    if (d > r - g->resabs()) {
        accuracy.limit_level(d > r + x || d < r - x);
        *point = foot;
        return 0;
    }
    const double m = std::sqrt(r * r - d * d);
    const KSV3_vec_3d& u = line.dir()->vec_3d();
    const bool along = root ? root->number() > 0 : dot(*point - foot, u) > g->resabs();
    *point = along ? foot + m * u : foot - m * u;
    return 0;
}

KSV3_sph_3d KSV3_sph_3d::mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const
{
    return KSV3_sph_3d(::mirror(m_centre, g, plane), m_radius);
}

bool KSV3_sph_3d::symmetric(KSV3_g3_globals* g, const KSV3_sph_3d& s, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    const double e = std::fabs(m_radius - s.m_radius);
    if (residual)
        residual->add_linear(e);
    else if (e > g->resabs())
        return false;
    return ::symmetric(m_centre, g, s.m_centre, plane, residual) && e <= g->resabs();
}

const KSV3_vec_3d& KSV3_sph_3d::nearer(const KSV3_vec_3d& first, const KSV3_vec_3d& second,
                                       const KSV3_vec_3d& reference)
{
    return distance_to_vec(first, reference) < distance_to_vec(second, reference) ? first : second;
}

bool KSV3_sph_3d::choose_pair(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_vec_3d& p2, const KSV3_vec_3d& q,
                              const KSV3_vec_3d& q2, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other) const
{
    const KSV3_vec_3d* candidates[4][2] = {{&p, &q}, {&p2, &q}, {&p, &q2}, {&p2, &q2}};
    int best = 0;
    double best_distance = distance_to_vec(p, q);
    bool unique = true;
    for (int i = 1; i < 4; ++i) {
        const double distance = distance_to_vec(*candidates[i][0], *candidates[i][1]);
        if (best_distance - distance > g->resabs()) {
            best = i;
            best_distance = distance;
        } else if (std::fabs(best_distance - distance) < g->resabs()) {
            unique = false;
        }
    }
    *near_this = *candidates[best][0];
    *near_other = *candidates[best][1];
    return unique;
}

bool KSV3_sph_3d::near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                             const KSV3_geo_3d& other, bool flag) const
{
    switch (other.type()) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
    case KSV3_GT_PLANE: {
        // The other's point nearest the centre, and the sphere point towards it.
        *near_other = other.type() == KSV3_GT_POINT ? KSV3_vec_3d(*other.vec()) : other.projected_vec(g, m_centre);
        *near_this = projected_vec(g, *near_other);
        return distance_to_vec(*near_other, m_centre) > g->resabs();
    }
    case KSV3_GT_SPHERE: {
        const KSV3_sph_3d& s = *other.sph();
        const KSV3_vec_3d& c2 = s.m_centre;
        const KSV3_vec_3d p = distance_to_vec(c2, m_centre) < g->resabs() ? m_centre + KSV3_vec_3d(0.0, 0.0, m_radius)
                                                                          : projected_vec(g, c2);
        const KSV3_vec_3d q = s.projected_vec(g, distance_to_vec(p, c2) < g->resabs() ? KSV3_vec_3d(m_centre) : p);
        *near_this = p;
        *near_other = q;
        // Overlapping spheres: the antipodes may be nearer.
        if (distance_to_vec(m_centre, c2) - (s.m_radius + m_radius) < -g->resabs())
            return choose_pair(g, p, 2.0 * m_centre - p, q, 2.0 * c2 - q, near_this, near_other);
        return true;
    }
    default:
        return other.near_point(g, near_other, near_this, *this, flag);
    }
}

bool KSV3_sph_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                                KSV3_nr_data_manager*) const
{
    const KSV3_vec_3d reference = h1->vector();
    switch (other.type()) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN: {
        const KSV3_vec_3d target =
            other.type() == KSV3_GT_POINT ? KSV3_vec_3d(*other.vec()) : other.projected_vec(g, m_centre);
        const KSV3_vec_3d p = projected_vec(g, target);
        h4->set_value(target);
        h3->set_value(nearer(2.0 * m_centre - p, p, reference));
        return true;
    }
    case KSV3_GT_PLANE: {
        const KSV3_vec_3d n = other.dir()->vec_3d() * m_radius;
        h4->set_value(other.projected_vec(g, m_centre));
        h3->set_value(nearer(m_centre + n, m_centre - n, reference));
        return true;
    }
    case KSV3_GT_SPHERE: {
        const KSV3_sph_3d& s = *other.sph();
        const KSV3_vec_3d& c2 = s.m_centre;
        const KSV3_vec_3d w = c2 - m_centre;
        if (length(w) < g->resabs()) {
            const KSV3_vec_3d on_this = projected_vec(g, reference);
            const KSV3_vec_3d q = s.projected_vec(g, on_this);
            h3->set_value(on_this);
            h4->set_value(nearer(q, 2.0 * c2 - q, h2->vector()));
            return true;
        }
        const KSV3_vec_3d e = small_normal(w).vec_3d();
        h3->set_value(nearer(m_centre + m_radius * e, m_centre - m_radius * e, reference));
        h4->set_value(nearer(c2 + s.m_radius * e, c2 - s.m_radius * e, h2->vector()));
        return true;
    }
    default:
        return other.turning_point(g, h2, *this, h1, h4, h3, info, flag, nullptr);
    }
}
