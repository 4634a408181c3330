#include "solid/numerical/numeric_g.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/transform_3d.h"

namespace {

// A concatenation by a numerical solve.
constexpr KSV3_transform_reason canonical_reason = 4096;

} // namespace

void KSV3_numeric_g::canonical_transform(KSV3_geometry& geometry, const KSV3_transform_3d& transform, bool for_set)
{
    m_geometry.turn(transform);
    if (!(for_set && geometry.type() == KSV3_GT_SET))
        geometry.concatenate_transform(transform, canonical_reason);
}
