// The view-plane test of a line: whether its piece within a box can reach
// the front of a plane.

#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"

#include <algorithm>

bool QV_line::view_plane_test(const QV_pla3& plane, const QV_box3& box) const
{
    if (!box.is_valid())
        return true;
    const QV_vec3& n = plane.normal;
    // The corner of the box farthest along the normal.
    const double farthest = std::max(n.x * box.min.x, n.x * box.max.x) + std::max(n.y * box.min.y, n.y * box.max.y) +
                            std::max(n.z * box.min.z, n.z * box.max.z);
    return farthest - plane.point % n >= -get_res()->resabs();
}
