#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/geometry/freeform_surface.h"

bool QV_freeform_surface::is_rolling_ball(TPX_AG** spine_edge, double* radius, bool* flag) const
{
    QV_world* world = get_world();
    int answer = 0;
    TPX_F_SPINE_CURVE_TYPE spine_type{};
    *spine_edge = nullptr;
    *radius = 0.0;
    if (world->callback_manager->QV_FQV_generic_surface_is_rolling_ball(
            world->application_pointer, application_geometry(), &answer, radius, spine_edge, &spine_type) !=
            TPX_F_OUTCOME_OK ||
        answer == 0)
        return false;
    // The host's answer carries no flag of the surface's: it stays clear.
    *flag = false;
    return true;
}
