// Nearest points of the circle value and another value, and the circle's
// nearest pair with a line. The closed forms cover points, lines that lie
// in the circle's plane or pierce the circle, and circles whose axes
// coincide or meet; other values answer from their own side.

#include "solid/geometry/cir_3d.h"

#include "solid/geometry/extremum_pairs.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/value_help_point.h"
#include "solid/geometry/vec_3d_unit.h"

#include <cmath>
#include <limits>
#include <numbers>

bool KSV3_cir_3d::near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                             const KSV3_geo_3d& other, bool flag) const
{
    if (m_radius < g->resabs())
        return KSV3_pos_3d(centre()).near_point(g, near_this, near_other, other, flag);
    const KSV3_geometry_type kind = other.type();
    if (kind == KSV3_GT_POINT) {
        *near_other = *other.vec();
        return projected_vec(g, near_this, *near_other);
    }
    if (kind == KSV3_GT_LINE || kind == KSV3_GT_CIRCULAR_PATTERN)
        return near_line(g, near_this, near_other, *other.ray());
    if (kind == KSV3_GT_CIRCLE)
        return near_circle(g, near_this, near_other, *other.cir(), flag);
    return other.near_point(g, near_other, near_this, *this, flag);
}

bool KSV3_cir_3d::near_line(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_line_point,
                            const KSV3_ray_3d& line) const
{
    KSV3_vec_3d piercing;
    if (m_plane.intersect_ray(g, &piercing, line, KSV3_current_accuracy()) == 1) {
        const KSV3_vec_3d foot = line.projected_vec(g, centre());
        const KSV3_vec_3d u = length(foot - centre()) < g->resabs()
                                  ? KSV3_unit(cross(direction().vec_3d(), line.dir()->vec_3d()))
                                  : KSV3_unit(foot - centre());
        const KSV3_vec_3d plus = centre() + u * m_radius;
        const KSV3_vec_3d minus = centre() - u * m_radius;
        *near_line_point = foot;
        *near_this = length(plus - foot) < length(minus - foot) ? plus : minus;
        return true;
    }
    KSV3_vec_3d hit = piercing;
    if (intersect_ray(g, &hit, line, KSV3_current_accuracy()) == 0) {
        *near_this = hit;
        *near_line_point = line.projected_vec(g, hit);
        return true;
    }
    // A line that misses the circle: the nearest of the line's stationary
    // pairs with the circle.
    KSV3_vec_3d on_line[4];
    KSV3_vec_3d on_circle[4];
    int fl[4] = {};
    int fc[4] = {};
    if (line.extrema_cir(g, on_line, on_circle, fl, fc, *this) > 0) {
        *near_this = on_circle[0];
        *near_line_point = on_line[0];
        return true;
    }
    // Last: the line's turning point from three starts a third of a turn
    // apart, keeping the nearest pair found.
    KSV3_value_help_point on_this(g, *this);
    KSV3_value_help_point on_the_line(g, line);
    double best = std::numeric_limits<double>::max();
    for (int k = 0; k < 3; ++k) {
        on_this.set_value(k * 2.0 * std::numbers::pi / 3.0);
        on_the_line.set_value(line.point());
        if (!line.turning_point(g, &on_the_line, *this, &on_this, &on_the_line, &on_this, nullptr, false, nullptr))
            continue;
        const double d = length(on_this.vector() - on_the_line.vector());
        if (d < best) {
            best = d;
            *near_this = on_this.vector();
            *near_line_point = on_the_line.vector();
        }
    }
    return best < std::numeric_limits<double>::max();
}

bool KSV3_cir_3d::near_circle(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                              const KSV3_cir_3d& other, bool flag) const
{
    KSV3_vec_3d meet;
    const int axes = m_axis.intersect_ray(g, &meet, other.m_axis, KSV3_current_accuracy());
    if (axes == 1) {
        // Coaxial: no isolated pair; any common angle will do.
        *near_this = centre() + m_x.vec_3d() * m_radius;
        *near_other = other.centre() + m_x.vec_3d() * other.m_radius;
        return false;
    }
    if (axes == 0) {
        const double size = g->resabs() / g->resnor();
        if (!(length(centre() - meet) < size && length(other.centre() - meet) < size))
            return near_circle_from_help_points(g, near_this, near_other, other, flag);
        // Both circles are symmetric about the plane of the two axes: the
        // nearest pair lies where they cross it.
        const KSV3_dir_3d across = common_normal(g, direction(), other.direction());
        const KSV3_pla_3d symmetry(meet, across);
        KSV3_ray_3d this_line;
        KSV3_ray_3d other_line;
        m_plane.intersect_pla(g, &this_line, symmetry, KSV3_current_accuracy());
        other.m_plane.intersect_pla(g, &other_line, symmetry, KSV3_current_accuracy());
        KSV3_vec_3d t1;
        KSV3_vec_3d t2;
        KSV3_vec_3d u1;
        KSV3_vec_3d u2;
        const int b = intersect_coplanar_ray(g, &t1, &t2, this_line, KSV3_current_accuracy());
        const int c = other.intersect_coplanar_ray(g, &u1, &u2, other_line, KSV3_current_accuracy());
        if (!(b == 0 || (b == 1 && c == 1)))
            return false;
        const double d11 = length(t1 - u1);
        const double d12 = length(t1 - u2);
        const double d21 = length(t2 - u1);
        const double d22 = length(t2 - u2);
        if (d11 < d12 && d11 < d21 && d11 < d22) {
            *near_this = t1;
            *near_other = u1;
        } else if (d12 < d11 && d12 < d21 && d22 > d12) {
            *near_this = t1;
            *near_other = u2;
        } else if (d12 > d21 && d21 < d11 && d22 > d21) {
            *near_this = t2;
            *near_other = u1;
        } else {
            *near_this = t2;
            *near_other = u2;
        }
        return true;
    }
    return near_circle_from_help_points(g, near_this, near_other, other, flag);
}

bool KSV3_cir_3d::near_circle_from_help_points(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                                               const KSV3_cir_3d& other, bool flag) const
{
    KSV3_value_help_point h1(g, *this);
    KSV3_value_help_point h2(g, other);
    h1.set_value(0.0);
    h2.set_value(0.0);
    if (minimum_approach(g, &h1, &h2, other, false, flag)) {
        *near_this = h1.vector();
        *near_other = h2.vector();
        return true;
    }
    // The other circle's turning point from four starts; each answer and the
    // antipodes of its ends are candidates for the nearest pair.
    double best = std::numeric_limits<double>::max();
    for (int k = 0; k < 4; ++k) {
        h1.set_value(k * 0.6 * std::numbers::pi);
        h2.set_value(k * 0.6 * std::numbers::pi);
        if (!other.turning_point(g, &h2, *this, &h1, &h2, &h1, nullptr, false, nullptr))
            continue;
        const KSV3_vec_3d p1 = h1.vector();
        const KSV3_vec_3d q1 = h2.vector();
        const KSV3_vec_3d p1_opposite = centre() * 2.0 - p1;
        const KSV3_vec_3d q1_opposite = other.centre() * 2.0 - q1;
        const KSV3_vec_3d candidates[4][2] = {
            {p1, q1}, {p1, q1_opposite}, {p1_opposite, q1}, {p1_opposite, q1_opposite}};
        for (const auto& pair : candidates) {
            const double d = length(pair[0] - pair[1]);
            if (d < best) {
                best = d;
                *near_this = pair[0];
                *near_other = pair[1];
            }
        }
    }
    return best < std::numeric_limits<double>::max();
}

bool KSV3_cir_3d::minimum_approach(KSV3_g3_globals* g, KSV3_help_point* h_this, KSV3_help_point* h_other,
                                   const KSV3_geo_3d& other, bool best, bool parallel) const
{
    if (other.type() != KSV3_GT_CIRCLE)
        return other.minimum_approach(g, h_other, h_this, *this, best, parallel);
    KSV3_vec_3d a[8];
    KSV3_vec_3d b[8];
    int fa[8] = {};
    int fb[8] = {};
    const int n = extrema_cir(g, a, b, fa, fb, *other.cir());
    if (n == 0)
        return false;
    if (best)
        return best_extrema(*this, g, other, a, b, n, h_this, h_other, parallel);
    if (parallel)
        return best_parallel_extrema(*this, g, other, a, b, n, h_this, h_other);
    return closest_extrema_dir_corrected(*this, g, other, a, b, n, h_this, h_other);
}

bool KSV3_cir_3d::nearest_vec_to_ray(KSV3_g3_globals* g, KSV3_vec_3d* on_circle, KSV3_vec_3d* on_line,
                                     const KSV3_ray_3d& line, KSV3_current_accuracy accuracy) const
{
    if (direction().parallel(g, *line.dir(), accuracy, nullptr, 0.0)) {
        KSV3_vec_3d piercing;
        m_plane.intersect_ray(g, &piercing, line, accuracy);
        const bool isolated = projected_vec(g, on_circle, piercing);
        *on_line = line.projected_vec(g, *on_circle);
        return isolated;
    }
    const bool found = near_line(g, on_circle, on_line, line);
    if (direction().perpendicular(g, *line.dir(), accuracy, -1.0, nullptr))
        return false;
    return found;
}

double KSV3_cir_3d::distance_to_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line) const
{
    KSV3_vec_3d on_circle;
    KSV3_vec_3d on_line;
    nearest_vec_to_ray(g, &on_circle, &on_line, line, KSV3_current_accuracy());
    return length(on_circle - on_line);
}
