#include "kernel/geometry/surface.h"

#include "kernel/geometry/svec.h"
#include "kernel/geometry/transform3.h"

bool QV_surface::evaluate(double, double, int, QV_vec3*) const
{
    return false;
}

bool QV_surface::parameters_of_point(const QV_vec3&, double&, double&) const
{
    return false;
}

bool QV_surface::parameter_property(QV_parameter_property&, QV_parameter_property&, int&) const
{
    return false;
}

bool QV_surface::is_swept(QV_vec3*, bool*) const
{
    return false;
}

bool QV_surface::is_pipe(double*) const
{
    return false;
}

int QV_surface::apices(QV_vec3*) const
{
    return 0;
}

bool QV_surface::reflected() const
{
    const QV_transform3* transform = my_transform();
    return transform && transform->is_reflection();
}

bool QV_surface::projected_vec(const QV_vec3& position, QV_svec* out, const QV_svec*, QV_typed_stack<TPX_transmit>*,
                               bool, bool* projected) const
{
    *projected = true;
    out->set(const_cast<QV_surface*>(this), position);
    return out->prepare_uv();
}
