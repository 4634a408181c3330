#include "solid/geometry/relative_transform_geom.h"

#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"

bool KSV3_relative_transform_geom::update_cache(bool, bool)
{
    geometry()->frustum()->relative_transform_transform(&m_transform, external());
    return false;
}
