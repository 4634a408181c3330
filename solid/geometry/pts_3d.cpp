#include "solid/geometry/pts_3d.h"

#include "solid/geometry/vec_3d_operations.h"

namespace {

bool sweep_kind(KSV3_geometry_type t)
{
    return t == KSV3_GT_SWEEP_SURFACE || t == KSV3_GT_SWEEP_SPLINE_SURFACE;
}

bool spin_kind(KSV3_geometry_type t)
{
    return t == KSV3_GT_SPIN_SURFACE || t == KSV3_GT_SPIN_SPLINE_SURFACE;
}

} // namespace

KSV3_pts_3d* KSV3_pts_3d::make(KSV3_geometry_type type, point_stack& points, bool first_periodic, bool second_periodic,
                               const KSV3_ray_3d& line)
{
    KSV3_pts_3d* set = new KSV3_pts_3d(type);
    set->m_first_periodic = first_periodic;
    set->m_second_periodic = second_periodic;
    if (type == KSV3_GT_SPIN_SURFACE)
        set->m_axis = line;
    else if (type == KSV3_GT_SWEEP_SURFACE)
        set->m_axis.set_direction(nullptr, *line.dir());
    KSV3_vec_3d* point = nullptr;
    while (points.pop(&point)) {
        if (set->m_count < 5)
            set->m_points[set->m_count++] = *point;
    }
    return set;
}

bool KSV3_pts_3d::points_coincide(KSV3_g3_globals* g, const KSV3_pts_3d& other, KSV3_residual* residual) const
{
    bool ok = true;
    for (int i = 0; i < m_count; ++i) {
        if (!::coincident(m_points[i], g, other.m_points[i], KSV3_current_accuracy(), nullptr)) {
            ok = false;
            if (!residual)
                return false;
        }
    }
    return ok;
}

bool KSV3_pts_3d::coincident(KSV3_g3_globals* g, const KSV3_pts_3d& other, KSV3_residual* residual) const
{
    const KSV3_geometry_type t = type();
    const KSV3_geometry_type t2 = other.type();
    if (t != t2 && ((sweep_kind(t2) && !sweep_kind(t)) || (spin_kind(t2) && !spin_kind(t))))
        return false;
    if (m_first_periodic != other.m_first_periodic || m_second_periodic != other.m_second_periodic ||
        m_count != other.m_count)
        return false;

    bool ok = true;
    if (sweep_kind(m_source_type)) {
        const KSV3_dir_3d& d = *m_axis.dir();
        const KSV3_dir_3d& d2 = *other.m_axis.dir();
        ok = d2.parallel(g, d, KSV3_current_accuracy(), residual, 0.0) &&
             d2.aligned(g, d, false, KSV3_current_accuracy(), nullptr);
        if (!ok && !residual)
            return false;
        // Each point of the other lies on the sweep line through this one's.
        for (int i = 0; i < m_count; ++i) {
            const KSV3_ray_3d line(m_points[i], d);
            if (!line.coincident(g, other.m_points[i], KSV3_current_accuracy(), residual)) {
                ok = false;
                if (!residual)
                    return false;
            }
        }
        return ok;
    }
    if (spin_kind(m_source_type)) {
        ok = other.m_axis.coincident(g, m_axis, KSV3_current_accuracy(), residual);
        if (!ok && !residual)
            return false;
    }
    return points_coincide(g, other, residual) && ok;
}

bool KSV3_pts_3d::coincident_pts(KSV3_g3_globals* g, const KSV3_pts_3d& other) const
{
    if (m_first_periodic != other.m_first_periodic || m_second_periodic != other.m_second_periodic ||
        m_count != other.m_count)
        return false;
    return points_coincide(g, other, nullptr);
}

void KSV3_pts_3d::set_param_limits(double lower, double upper) noexcept
{
    m_first_lower = lower;
    m_first_upper = upper;
    m_first_limits_set = true;
}

void KSV3_pts_3d::set_param_limits(double first_lower, double first_upper, double second_lower,
                                   double second_upper) noexcept
{
    set_param_limits(first_lower, first_upper);
    m_second_lower = second_lower;
    m_second_upper = second_upper;
    m_second_limits_set = true;
}

void KSV3_pts_3d::get_param_limits(double* lower, double* upper) const noexcept
{
    *lower = m_first_lower;
    *upper = m_first_upper;
}

void KSV3_pts_3d::get_param_limits(double* first_lower, double* first_upper, double* second_lower,
                                   double* second_upper) const noexcept
{
    get_param_limits(first_lower, first_upper);
    *second_lower = m_second_lower;
    *second_upper = m_second_upper;
}
