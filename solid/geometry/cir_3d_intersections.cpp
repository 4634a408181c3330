// Intersections of the circle value with lines, planes and other circles.
// Where there are two solutions a guide point (the value of the in/out
// point on entry) or a root record picks one, so that a placement stays on
// the branch the model is already on. Tangency within resabs is reported as
// a single point and lowers the accuracy level when the miss is above the
// linear accuracy.

#include "solid/geometry/cir_3d.h"

#include "solid/geometry/extremum_pairs.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/value_help_point.h"

#include <cmath>

int KSV3_cir_3d::coplanar_ray_foot(KSV3_g3_globals* g, KSV3_vec_3d* foot, double* h, KSV3_vec_3d* nearest,
                                   const KSV3_ray_3d& line, KSV3_current_accuracy accuracy) const
{
    const double resabs = g->resabs();
    const double lin = g->linear_accuracy();
    *foot = line.projected_vec(g, centre());
    const double e = length(*foot - centre());
    if (e > m_radius + resabs) {
        *nearest = centre() + (*foot - centre()) * (m_radius / e);
        return -1;
    }
    accuracy.cap_level();
    if (e > m_radius - resabs) {
        accuracy.limit_level(e < m_radius - lin || e > m_radius + lin);
        *nearest = *foot;
        return 0;
    }
    *h = std::sqrt(m_radius * m_radius - e * e);
    return 1;
}

int KSV3_cir_3d::intersect_coplanar_ray(KSV3_g3_globals* g, KSV3_vec_3d* p1, KSV3_vec_3d* p2, const KSV3_ray_3d& line,
                                        KSV3_current_accuracy accuracy) const
{
    KSV3_vec_3d foot;
    KSV3_vec_3d nearest;
    double h = 0.0;
    const int result = coplanar_ray_foot(g, &foot, &h, &nearest, line, accuracy);
    if (result < 1) {
        *p1 = nearest;
        *p2 = nearest;
        return result;
    }
    const KSV3_vec_3d along = line.dir()->vec_3d() * h;
    *p1 = foot + along;
    *p2 = foot - along;
    return 1;
}

int KSV3_cir_3d::intersect_coplanar_ray(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_ray_3d& line,
                                        KSV3_current_accuracy accuracy) const
{
    KSV3_vec_3d foot;
    KSV3_vec_3d nearest;
    double h = 0.0;
    const int result = coplanar_ray_foot(g, &foot, &h, &nearest, line, accuracy);
    if (result < 1) {
        *p = nearest;
        return result;
    }
    const KSV3_vec_3d& d = line.dir()->vec_3d();
    *p = dot(*p - centre(), d) > g->linear_accuracy() ? foot + d * h : foot - d * h;
    return 0;
}

int KSV3_cir_3d::intersect_pla(KSV3_g3_globals* g, KSV3_vec_3d* p1, KSV3_vec_3d* p2, const KSV3_pla_3d& plane,
                               KSV3_current_accuracy accuracy) const
{
    KSV3_ray_3d meet;
    const int planes = m_plane.intersect_pla(g, &meet, plane, accuracy);
    if (planes == 1)
        return intersect_coplanar_ray(g, p1, p2, meet, accuracy);
    return planes;
}

int KSV3_cir_3d::intersect_pla(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_pla_3d& plane,
                               KSV3_current_accuracy accuracy) const
{
    KSV3_ray_3d meet;
    const int planes = m_plane.intersect_pla(g, &meet, plane, accuracy);
    if (planes == 1)
        return intersect_coplanar_ray(g, p, meet, accuracy);
    return planes;
}

int KSV3_cir_3d::intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_ray_3d& line,
                               KSV3_current_accuracy accuracy) const
{
    const KSV3_vec_3d guide = *p;
    const int crossing = m_plane.intersect_ray(g, p, line, accuracy);
    if (crossing == -1)
        return -1;
    if (crossing == 1) {
        *p = guide;
        return intersect_coplanar_ray(g, p, line, accuracy);
    }
    const double miss = std::fabs(m_radius - length(*p - centre()));
    if (miss > g->resabs())
        return -1;
    accuracy.limit_level(miss > g->linear_accuracy());
    return 0;
}

int KSV3_cir_3d::intersect_coplanar_cir(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_cir_3d& other,
                                        const KSV3_root1* root, KSV3_current_accuracy accuracy) const
{
    const double resabs = g->resabs();
    const double lin = g->linear_accuracy();
    const KSV3_vec_3d between = centre() - other.centre();
    const double d = length(between);
    const double m = m_radius - other.m_radius;
    const double s = m_radius + other.m_radius;
    accuracy.cap_level();
    if (d < resabs) {
        accuracy.limit_level(d > lin);
        if (!(std::fabs(m) < resabs))
            return -1;
        accuracy.limit_level(std::fabs(m) > lin);
        projected_vec(g, p, *p);
        return 1;
    }
    if (d > resabs + s || d < std::fabs(m) - resabs)
        return -1;
    // The foot of the common chord on the line of centres.
    const double w = (d * d - m * s) / (2.0 * d * d);
    const KSV3_vec_3d chord_foot = other.centre() * (1.0 - w) + centre() * w;
    if (d > s - resabs) {
        accuracy.limit_level(d < s - lin || (d < resabs + std::fabs(m) && d > std::fabs(m) + lin));
        *p = chord_foot;
        return 0;
    }
    if (d < resabs + std::fabs(m)) {
        accuracy.limit_level(d > std::fabs(m) + lin);
        *p = chord_foot;
        return 0;
    }
    const KSV3_vec_3d across = cross(direction().vec_3d(), between); // length d
    const double product = (d - m) * (s + d) * (m + d) * (s - d) * 0.25 / (d * d);
    double j = std::sqrt(std::fmax(product, 0.0)) / d;
    if (root) {
        if (root->number() > 0)
            j = -j;
    } else {
        const KSV3_vec_3d to_guide = *p - chord_foot;
        const double size = length(to_guide);
        if (size > 0.0 && dot(across, to_guide / size) < -resabs)
            j = -j;
    }
    *p = chord_foot + across * j;
    return 0;
}

KSV3_root1 KSV3_cir_3d::intersect_coplanar_cir_root(KSV3_g3_globals* g, const KSV3_vec_3d& p,
                                                    const KSV3_cir_3d& other) const
{
    const KSV3_vec_3d between = centre() - other.centre();
    const double d = length(between);
    if (d < g->resabs())
        return KSV3_root1(0);
    KSV3_vec_3d v = p - centre();
    if (length(v) < g->resabs())
        v = p - other.centre();
    return KSV3_root1(dot(cross(v, between / d), direction().vec_3d()) > g->resabs() ? 1 : 0);
}

int KSV3_cir_3d::intersect_cir(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_cir_3d& other,
                               KSV3_current_accuracy accuracy) const
{
    const double resabs = g->resabs();
    const double lin = g->linear_accuracy();
    const KSV3_vec_3d guide = *p;
    const int crossing = intersect_pla(g, p, other.m_plane, accuracy);
    if (crossing == -1)
        return -1;
    if (crossing == 2) {
        *p = guide;
        return intersect_coplanar_cir(g, p, other, nullptr, accuracy);
    }
    KSV3_ray_3d meet;
    if (m_plane.intersect_pla(g, &meet, other.m_plane, accuracy) == 1) {
        KSV3_vec_3d first;
        KSV3_vec_3d second;
        const int f = intersect_coplanar_ray(g, &first, &second, meet, accuracy);
        const double gap_first = other.distance_to_vec(g, first);
        const double gap_second = other.distance_to_vec(g, second);
        const bool hit_first = f >= 0 && gap_first < resabs;
        const bool hit_second = f > 0 && gap_second < resabs;
        if (hit_first || hit_second) {
            const bool take_first = hit_first && (!hit_second || length(first - guide) < length(second - guide));
            *p = take_first ? first : second;
            accuracy.limit_level((take_first ? gap_first : gap_second) > lin);
            return 0;
        }
    }
    // A near miss: the circles may still touch within resabs where neither
    // crosses the other's plane cleanly. Help points on copies of the two
    // circles start at the crossing found above and move to the best pair of
    // distance extrema; the circles touch when that pair is within resabs.
    const KSV3_cir_3d mine(*this);
    const KSV3_cir_3d theirs(other);
    KSV3_value_help_point on_mine(g, mine);
    KSV3_value_help_point on_theirs(g, theirs);
    on_mine.set_value(*p);
    on_theirs.set_value(*p);
    KSV3_vec_3d a[8];
    KSV3_vec_3d b[8];
    int fa[8] = {};
    int fb[8] = {};
    const int n = mine.extrema_cir(g, a, b, fa, fb, theirs);
    if (n == 0 || !best_extrema(mine, g, theirs, a, b, n, &on_mine, &on_theirs, false))
        return -1;
    const double gap = length(on_mine.vector() - on_theirs.vector());
    if (!(gap < resabs))
        return -1;
    accuracy.limit_level(gap > lin);
    *p = on_mine.vector();
    return 0;
}
