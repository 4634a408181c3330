#include "solid/geometry/copy_geometry.h"

KSV3_copy_geometry::KSV3_copy_geometry(const KSV3_geometry* other) : KSV3_geometry(other)
{
    if (other->cache() != nullptr)
        cache()->set_original(other->cache()->original_geometry());
}
