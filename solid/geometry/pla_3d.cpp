#include "solid/geometry/pla_3d.h"

#include "solid/geometry/g3_globals.h"

#include <cmath>

KSV3_vec_3d KSV3_pla_3d::projected_vec(KSV3_g3_globals*, const KSV3_vec_3d& q) const
{
    const KSV3_vec_3d& n = m_dir.vec_3d();
    return q + n * dot(m_point - q, n);
}

double KSV3_pla_3d::distance_to_vec(KSV3_g3_globals*, const KSV3_vec_3d& q) const
{
    return std::fabs(dot(q - m_point, m_dir.vec_3d()));
}
