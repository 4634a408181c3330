#include "kernel/geometry/surface.h"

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
