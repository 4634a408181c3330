#include "kernel/geometry/curve.h"

bool QV_curve::evaluate(double, int, QV_vec3*) const
{
    return false;
}

bool QV_curve::parameterise_cvec(QV_cvec&) const
{
    return false;
}

bool QV_curve::periodic(double*) const
{
    return false;
}

bool QV_curve::is_planar(bool&, QV_vec3&, QV_vec3&) const
{
    return false;
}
