#include "kernel/geometry/gencurve.h"

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/topology/edge.h"

QV_gencurve::QV_gencurve(QV_world* world, double t0, double t1) : QV_track(world)
{
    set_bounds(t0, t1);
}

bool QV_gencurve::evaluate(double t, int order, QV_vec3* out) const
{
    // Every evaluation asks the host: answering from the march instead
    // waits for the marching of generic curves.
    QV_world* world = get_world();
    if (!edge() || !world || !world->callback_manager || order < 0 || order > 2)
        return false;
    double values[9] = {};
    int given = -1;
    if (world->callback_manager->QV_FQV_generic_curve_point_of_parameter(world->application_pointer, edge()->get_ap(),
                                                                         t, order, &given, values) !=
            TPX_F_OUTCOME_OK ||
        given < order)
        return false;
    for (int i = 0; i <= order; ++i)
        out[i] = QV_vec3(values[3 * i], values[3 * i + 1], values[3 * i + 2]);
    return true;
}
