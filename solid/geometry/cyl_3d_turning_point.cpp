// The cylinder's turning point against points, lines, planes and other
// cylinders. The stationary pair lies on a line through the axis
// perpendicular to it: a centre X on the axis, the two candidates r either
// side of it, and the candidate nearer the start on the cylinder.

#include "solid/geometry/cyl_3d.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_unit.h"
#include "solid/graph/help_point.h"

namespace {

// m or its mirror 2x - m, whichever is strictly nearer the start (m on a tie).
KSV3_vec_3d nearer_candidate(const KSV3_vec_3d& m, const KSV3_vec_3d& x, const KSV3_vec_3d& start)
{
    const KSV3_vec_3d opposite = x * 2.0 - m;
    return length(opposite - start) < length(m - start) ? opposite : m;
}

} // namespace

bool KSV3_cyl_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* out1, KSV3_help_point* out2, KSV3_nr_info* info, bool flag,
                                KSV3_nr_data_manager*) const
{
    const KSV3_vec_3d start = h1->vector();
    KSV3_vec_3d on_this;
    KSV3_vec_3d on_other;
    bool result = true;
    switch (other.type()) {
    case KSV3_GT_POINT: {
        on_other = *other.vec();
        const KSV3_vec_3d m = projected_vec(g, on_other);
        on_this = nearer_candidate(m, m_axis.projected_vec(g, m), start);
        break;
    }
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
        turning_line(g, start, *other.ray(), flag, &on_this, &on_other);
        break;
    case KSV3_GT_PLANE:
        result = turning_plane(g, start, h2, *other.pla(), &on_this, &on_other);
        break;
    case KSV3_GT_CYLINDER:
        turning_cylinder(g, start, h2->vector(), *other.cyl(), flag, &on_this, &on_other);
        break;
    default:
        return other.turning_point(g, h2, *this, h1, out2, out1, info, flag, nullptr);
    }
    out1->set_value(on_this);
    out2->set_value(on_other);
    return result;
}

void KSV3_cyl_3d::turning_line(KSV3_g3_globals* g, const KSV3_vec_3d& start, const KSV3_ray_3d& line, bool flag,
                               KSV3_vec_3d* on_this, KSV3_vec_3d* on_other) const
{
    KSV3_vec_3d x;
    KSV3_vec_3d y;
    if (!m_axis.near_point(g, &x, &y, line, flag)) {
        x = m_axis.projected_vec(g, start);
        y = line.projected_vec(g, x);
    }
    *on_other = y;
    KSV3_vec_3d m;
    if (!(length(y - x) > g->linear_accuracy())) {
        // The line meets the axis: across both, or anywhere when along it.
        KSV3_dir_3d n;
        if (common_normal(g, *m_axis.dir(), *line.dir(), &n) > g->resnor())
            m = x + n.vec_3d() * m_radius;
        else
            m = projected_vec(g, start);
    } else {
        m = projected_vec(g, y);
    }
    *on_this = nearer_candidate(m, x, start);
}

bool KSV3_cyl_3d::turning_plane(KSV3_g3_globals* g, const KSV3_vec_3d& start, KSV3_help_point* other_start,
                                const KSV3_pla_3d& plane, KSV3_vec_3d* on_this, KSV3_vec_3d* on_other) const
{
    const KSV3_dir_3d& a = *m_axis.dir();
    const KSV3_dir_3d& n = *plane.dir();
    if (a.parallel(g, n, KSV3_current_accuracy(), nullptr, 0.0)) {
        // Across the axis the distance to the plane does not change.
        *on_this = projected_vec(g, start);
        *on_other = plane.projected_vec(g, other_start->vector());
        return false;
    }
    const double size = g->resabs() / g->resnor();
    KSV3_vec_3d po = other_start->vector();
    if (a.perpendicular(g, n, KSV3_current_accuracy(), -1.0, nullptr) && length(po) > size) {
        // A start far along an axis parallel to the plane is pulled back so
        // the pair stays within the model.
        const double along = length(m_axis.projected_vec(g, po) - m_axis.point());
        if (along > size) {
            po = po - a.vec_3d() * along;
            other_start->set_value(po);
        }
    }
    const KSV3_vec_3d x = m_axis.projected_vec(g, po);
    *on_other = plane.projected_vec(g, x);
    const KSV3_vec_3d plus = x + n.vec_3d() * m_radius;
    const KSV3_vec_3d minus = x - n.vec_3d() * m_radius;
    *on_this = length(plus - start) < length(minus - start) ? plus : minus;
    return true;
}

void KSV3_cyl_3d::turning_cylinder(KSV3_g3_globals* g, const KSV3_vec_3d& start, const KSV3_vec_3d& other_start,
                                   const KSV3_cyl_3d& other, bool flag, KSV3_vec_3d* on_this,
                                   KSV3_vec_3d* on_other) const
{
    const KSV3_ray_3d& other_axis = other.m_axis;
    KSV3_vec_3d x;
    KSV3_vec_3d y;
    const KSV3_vec_3d u = m_axis.projected_vec(g, start);
    if (!m_axis.near_point(g, &x, &y, other_axis, flag)) {
        const KSV3_vec_3d v = other_axis.projected_vec(g, other_start);
        const KSV3_vec_3d w = m_axis.projected_vec(g, v);
        x = (u + w) * 0.5;
        y = other_axis.projected_vec(g, x);
    }
    KSV3_dir_3d common;
    KSV3_vec_3d n;
    if (common_normal(g, *m_axis.dir(), *other_axis.dir(), &common) > g->resnor()) {
        n = common.vec_3d();
    } else if (length(y - x) > g->resabs()) {
        n = KSV3_unit(y - x);
    } else {
        // Coaxial: bisect the radial directions of the two starts.
        KSV3_vec_3d ns = KSV3_unit(start - u);
        const KSV3_vec_3d nz = KSV3_unit(other_start - other_axis.projected_vec(g, other_start));
        if (dot(ns, nz) < -g->resnor())
            ns = -ns;
        n = KSV3_unit(ns + nz);
    }
    const KSV3_vec_3d m = x + n * m_radius;
    const KSV3_vec_3d opposite = x * 2.0 - m;
    const KSV3_vec_3d k = other.projected_vec(g, other_axis.distance_to_vec(g, m) < g->resabs() ? opposite : m);
    *on_this = nearer_candidate(m, x, start);
    *on_other = nearer_candidate(k, y, other_start);
}
