#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/foundation/vec3.h"
#include "kernel/geometry/freeform_surface.h"

bool QV_gensurface::evaluate(double u, double v, int order, QV_vec3* out) const
{
    // Every evaluation asks the host for the face's application geometry.
    QV_world* world = get_world();
    if (!world || !world->callback_manager || order < 0 || order > 1)
        return false;
    double values[9] = {};
    int given = -1;
    if (world->callback_manager->QV_FQV_generic_surface_point_of_parameters(
            world->application_pointer, application_geometry(), u, v, order, &given, values) != TPX_F_OUTCOME_OK ||
        given < order)
        return false;
    for (int i = 0; i < (order + 1) * (order + 2) / 2; ++i)
        out[i] = QV_vec3(values[3 * i], values[3 * i + 1], values[3 * i + 2]);
    return true;
}

bool QV_gensurface::parameter_box(double& u0, double& u1, double& v0, double& v1) const
{
    QV_world* world = get_world();
    return world && world->callback_manager &&
           world->callback_manager->QV_FQV_generic_face_parameter_range(
               world->application_pointer, application_geometry(), &u0, &u1, &v0, &v1) == TPX_F_OUTCOME_OK &&
           u1 > u0 && v1 > v0;
}
