// A geometry node's position before snapping, kept by its geometry.

#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"

void KSV3_g_node::store_pre_snap_position()
{
    if (!no_geometry() && geometry() != nullptr)
        geometry()->store_pre_snap_position();
}

void KSV3_g_node::impose_snapping_pre_solve_position()
{
    if (no_geometry() || geometry() == nullptr || (still_in_set() && set() != nullptr))
        return;
    geometry()->impose_snapping_pre_solve_position();
}

void KSV3_g_node::reset_pre_snap_position()
{
    if (!no_geometry() && geometry() != nullptr)
        geometry()->reset_pre_snap_position();
}
