#include "solid/geometry/ray_3d.h"

#include "solid/geometry/g3_globals.h"

KSV3_vec_3d KSV3_ray_3d::projected_vec(KSV3_g3_globals*, const KSV3_vec_3d& q) const
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    return m_point + d * dot(q - m_point, d);
}

double KSV3_ray_3d::distance_to_vec(KSV3_g3_globals*, const KSV3_vec_3d& q) const
{
    return length(cross(m_dir.vec_3d(), q - m_point));
}

KSV3_dir_3d KSV3_ray_3d::orthogonal_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const
{
    const KSV3_vec_3d& d = m_dir.vec_3d();
    const KSV3_vec_3d across = cross(d, cross(q - m_point, d));
    if (length(across) < g->resabs())
        return m_dir.orthogonal(g);
    return small_normal(across);
}
