// Whether an edge can be occluded: by the occlusion options, and by the
// host's own answer for the edge.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/foundation/geometry_base.h"
#include "kernel/topology/edge.h"

bool TPX_edge::can_be_occluded(const TPX_instance_set* /*instance: its options are not kept yet*/,
                               bool* defaulted) const
{
    // Least form: no occlusion options are kept for the edge in any instance
    // set, so the answer is always the world's occlusion setting.
    if (defaulted)
        *defaulted = true;
    const QV_world* world = get_world();
    return world && world->occlusion;
}

bool TPX_edge::can_be_occluded_complex()
{
    const int answer = is_occludee();
    if (answer == QV_YES || answer == QV_NO)
        return answer == QV_YES;
    TPX_AG* geometry = get_ap();
    if (!geometry)
        return true;
    // An unregistered function leaves the flag at 1: can be occluded.
    int flag = 1;
    QV_world* world = get_world();
    if (world && world->callback_manager)
        world->callback_manager->QV_FQV_edge_occludee(world->application_pointer, geometry, &flag);
    set_occludee(flag != 0 ? QV_YES : QV_NO);
    return flag != 0;
}
