#include "kernel/geometry/freeform_surface.h"

#include "kernel/foundation/vec3.h"

namespace {

constexpr std::int32_t g2_continuity = 4;

} // namespace

bool QV_freeform_surface::is_G2() const
{
    if (m_continuity == 0)
        set_geometric_continuity();
    return m_continuity == g2_continuity;
}

bool QV_freeform_surface::is_ruled() const
{
    QV_vec3 direction;
    bool planar = false;
    return is_swept(&direction, &planar);
}
