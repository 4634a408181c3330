#include "solid/geometry/ppl_3d.h"

#include "solid/geometry/geometry_type.h"
#include "solid/geometry/rotation_3d.h"
#include "solid/geometry/vec_3d_operations.h"

KSV3_ppl_3d::KSV3_ppl_3d(const KSV3_vec_3d& centre, const KSV3_dir_3d& axis, const KSV3_dir_3d& x,
                         const KSV3_dir_3d& y) noexcept
    : m_axis(centre, axis), m_plane(centre, axis), m_x_axis(x), m_y_axis(y), m_frame_set(true)
{
}

KSV3_ppl_3d::KSV3_ppl_3d(KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_dir_3d& axis, const KSV3_dir_3d& x)
    : m_axis(centre, axis), m_plane(centre, axis), m_x_axis(x), m_y_axis(normal(g, cross(axis.vec_3d(), x.vec_3d()))),
      m_frame_set(true)
{
}

KSV3_ppl_3d::KSV3_ppl_3d(KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_dir_3d& axis)
    : m_axis(centre, axis), m_plane(centre, axis)
{
    derive_frame(g, axis);
}

void KSV3_ppl_3d::set_centre(const KSV3_vec_3d& centre) noexcept
{
    const KSV3_pos_3d point(centre);
    m_axis.set_point(point);
    m_plane = KSV3_pla_3d(centre, *m_plane.dir());
}

void KSV3_ppl_3d::set_axis_direction(KSV3_g3_globals* g, const KSV3_dir_3d& d)
{
    m_axis.set_direction(g, d);
    m_plane.set_direction(g, *m_axis.dir());
}

void KSV3_ppl_3d::derive_frame(KSV3_g3_globals* g, const KSV3_dir_3d& d)
{
    m_frame_set = true;
    set_axis_direction(g, d);
    m_x_axis = d.orthogonal(g);
    m_y_axis = normal(g, cross(d.vec_3d(), m_x_axis.vec_3d()));
}

void KSV3_ppl_3d::rotate(KSV3_g3_globals* g, const KSV3_rotation_3d& r)
{
    KSV3_dir_3d d = *m_axis.dir();
    r.apply(d);
    set_axis_direction(g, d);
    r.apply(m_x_axis);
    r.apply(m_y_axis);
}

void KSV3_ppl_3d::set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& d)
{
    if (!m_frame_set) {
        derive_frame(g, d);
        return;
    }
    KSV3_rotation_3d turn;
    turn.set_rotation(g, *m_axis.dir(), d);
    rotate(g, turn);
}

KSV3_geometry_type KSV3_ppl_3d::type() const
{
    return KSV3_GT_POSITIONED_FRAME;
}
