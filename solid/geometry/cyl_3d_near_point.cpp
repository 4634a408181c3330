// A near pair of points between the cylinder and another value, a start
// for turning points and the numerical solver: the question for the axis
// line, then a step out by the radius.

#include "solid/geometry/cyl_3d.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_unit.h"

#include <limits>

bool KSV3_cyl_3d::near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                             const KSV3_geo_3d& other, bool flag) const
{
    switch (other.type()) {
    case KSV3_GT_POINT:
        *near_other = *other.vec();
        *near_this = projected_vec(g, *near_other);
        return !(m_axis.distance_to_vec(g, *near_other) < g->resabs());
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
        return near_line(g, near_this, near_other, *other.ray());
    case KSV3_GT_CIRCLE: {
        // The nearest of the stationary pairs.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        KSV3_vec_3d p[8];
        KSV3_vec_3d q[8];
        for (int i = 0; i < 8; ++i)
            p[i] = q[i] = KSV3_vec_3d(nan, nan, nan);
        int fp[8] = {};
        int fq[8] = {};
        extrema_cir(g, p, q, fp, fq, *other.cir());
        *near_this = p[0];
        *near_other = q[0];
        return true;
    }
    case KSV3_GT_PLANE:
        near_plane(g, near_this, near_other, *other.pla());
        return false;
    case KSV3_GT_CYLINDER:
        return near_cylinder(g, near_this, near_other, *other.cyl());
    default:
        return other.near_point(g, near_other, near_this, *this, flag);
    }
}

bool KSV3_cyl_3d::near_line(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_ray_3d& line) const
{
    const KSV3_dir_3d& a = *m_axis.dir();
    if (m_axis.coincident(g, line, KSV3_current_accuracy(), nullptr)) {
        *q = line.projected_vec(g, m_axis.point());
        *p = m_axis.point() + orthogonal(g, a).vec_3d() * m_radius;
        return false;
    }
    KSV3_vec_3d x;
    if (m_axis.intersect_ray(g, &x, line, KSV3_current_accuracy()) != 0) {
        KSV3_vec_3d on_axis;
        const bool result = line.nearest_vec_to_ray(g, q, &on_axis, m_axis, KSV3_current_accuracy());
        *p = projected_vec(g, *q);
        return result;
    }
    *q = line.projected_vec(g, x);
    KSV3_dir_3d n;
    common_normal(g, a, *line.dir(), &n);
    *p = x + n.vec_3d() * m_radius;
    return false;
}

void KSV3_cyl_3d::near_plane(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_pla_3d& plane) const
{
    const KSV3_vec_3d& a = m_axis.dir()->vec_3d();
    const KSV3_vec_3d& n = plane.dir()->vec_3d();
    const KSV3_vec_3d& p0 = m_axis.point();
    KSV3_vec_3d x;
    const int crossing = plane.intersect_ray(g, &x, m_axis, KSV3_current_accuracy());
    if (crossing == 1) {
        *p = p0 + n * m_radius;
    } else if (crossing == -1 || length(x - p0) >= g->resabs() / g->resnor()) {
        *p = projected_vec(g, plane.projected_vec(g, p0));
    } else {
        const KSV3_vec_3d off_axis = plane.point() - m_axis.projected_vec(g, plane.point());
        const KSV3_vec_3d d = cross(a, n);
        KSV3_vec_3d u;
        if (length(d) > g->resabs()) {
            u = KSV3_unit(cross(a, KSV3_unit(d)));
            if (dot(off_axis, u) < -g->resabs())
                u = -u;
        } else {
            u = length(off_axis) < g->resabs() ? orthogonal(g, *m_axis.dir()).vec_3d() : KSV3_unit(off_axis);
        }
        *p = projected_vec(g, x + u * m_radius);
    }
    *q = plane.projected_vec(g, *p);
}

bool KSV3_cyl_3d::near_cylinder(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_cyl_3d& other) const
{
    const double resabs = g->resabs();
    const KSV3_ray_3d& other_axis = other.m_axis;
    KSV3_vec_3d f;
    KSV3_vec_3d gz;
    bool result = m_axis.nearest_vec_to_ray(g, &f, &gz, other_axis, KSV3_current_accuracy());
    const KSV3_vec_3d w = gz - f;
    const double e = length(w);
    if (e > resabs) {
        *p = f + w * (m_radius / e);
        if (other_axis.distance_to_vec(g, *p) < resabs)
            *p = f - w * (m_radius / e);
    } else if (m_axis.dir()->parallel(g, *other_axis.dir(), KSV3_current_accuracy(), nullptr, 0.0)) {
        *p = projected_vec(g, gz + orthogonal(g, *m_axis.dir()).vec_3d() * m_radius);
    } else {
        *p = f + KSV3_unit(cross(m_axis.dir()->vec_3d(), other_axis.dir()->vec_3d())) * m_radius;
    }
    *q = other.projected_vec(g, *p);
    if (e - (m_radius + other.m_radius) < -resabs) {
        // Overlapping: the shortest of the four pairs across both axes,
        // unless another is as short.
        const KSV3_vec_3d p2 = f * 2.0 - *p;
        const KSV3_vec_3d q2 = gz * 2.0 - *q;
        const KSV3_vec_3d candidates[4][2] = {{*p, *q}, {p2, *q}, {*p, q2}, {p2, q2}};
        double best = length(*p - *q);
        KSV3_vec_3d best_p = *p;
        KSV3_vec_3d best_q = *q;
        for (int i = 1; i < 4; ++i) {
            const double distance = length(candidates[i][0] - candidates[i][1]);
            if (distance < best - resabs) {
                best = distance;
                best_p = candidates[i][0];
                best_q = candidates[i][1];
            } else if (!(distance > best + resabs)) {
                result = false;
            }
        }
        *p = best_p;
        *q = best_q;
    }
    return result;
}
