// The nearest point of a geometry seen under an alias, answering whether
// the kind projects at all.

#include "solid/geometry/geometry.h"

bool KSV3_geometry::projected_point(const KSV3_vec_3d& point, KSV3_alias_type alias, KSV3_vec_3d* projection) const
{
    switch (alias == KSV3_ALIAS_PLANE ? KSV3_GT_PLANE : alias_type(alias)) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_PLANE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
        *projection = projected_point(point, alias);
        return true;
    default:
        return false;
    }
}
