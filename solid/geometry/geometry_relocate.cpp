// Relocating an internal geometry after a solve: the internal geometry is
// located again from its construction, and the movement of its value point
// (and direction) is kept in the intermediate transforms so that the
// geometries depending on it keep their place.

#include "solid/geometry/geometry.h"

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/transform_3d.h"

void KSV3_geometry::relocate_internal(const std::vector<KSV3_geometry*>& others, const KSV3_transform_3d& transform)
{
    if (m_cache == nullptr || !m_cache->an_internal())
        return;
    const KSV3_internal_handle internal = m_cache->internal();
    if (!internal)
        return;
    const bool with_direction = directed();
    const KSV3_vec_3d p = value();
    const KSV3_dir_3d d = with_direction ? direction() : KSV3_dir_3d();
    double quality = 0.0;
    if (internal->set_location(&quality, &transform) != 1)
        return;
    KSV3_transform_3d moved;
    if (with_direction)
        KSV3_find_transform(m_globals, &moved, p, d, value(), direction());
    else
        KSV3_find_transform(&moved, p, value());
    update_inter(moved);
    for (KSV3_geometry* other : others)
        other->update_inter(moved);
}
