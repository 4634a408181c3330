#include "solid/geometry/geometry.h"

#include "solid/foundation/pos_3d.h"

bool KSV3_geometry::midpoint(const KSV3_geometry& g1, const KSV3_geometry& g2, KSV3_residual* residual) const
{
    if (m_type != KSV3_GT_POINT && m_type != KSV3_GT_SPHERE)
        return false;
    return KSV3_pos_3d(value()).midpoint(m_globals, g1, g2.value(), residual);
}
