// The direction two perpendicular geometries share: the normal of both.

#include "solid/index/perpendicular_table.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"

bool KSV3_perpendicular_table::common_direction(const KSV3_geometry& g1, const KSV3_geometry& g2,
                                                KSV3_dir_3d* direction) const
{
    if (!perpendicular(g1.parallel_class(), g2.parallel_class()))
        return false;
    const KSV3_vec_3d normal = cross(g1.direction().vec_3d(), g2.direction().vec_3d());
    const double size = length(normal);
    if (size <= g1.globals()->resnor())
        return false;
    const KSV3_vec_3d unit = normal / size;
    *direction = KSV3_dir_3d(&unit);
    return true;
}
