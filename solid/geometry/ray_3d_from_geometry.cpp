// Lines read from solver geometries.

#include "solid/geometry/geometry.h"
#include "solid/geometry/ray_3d.h"

namespace {

KSV3_dir_3d classed_direction(const KSV3_geometry* geometry)
{
    return KSV3_dir_3d(geometry->direction(), geometry->parallel_class(), geometry->direction_class());
}

} // namespace

KSV3_ray_3d::KSV3_ray_3d(const KSV3_geometry* geometry) : m_point(geometry->value()), m_dir(classed_direction(geometry))
{
}

KSV3_ray_3d::KSV3_ray_3d(const KSV3_geometry* geometry, bool reverse, const KSV3_vec_3d& offset)
    : m_point(geometry->value() + offset), m_dir(classed_direction(geometry))
{
    if (reverse)
        m_dir = -m_dir;
}
