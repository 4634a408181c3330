#include "kernel/foundation/box3.h"

QV_box3::QV_box3(const double* values)
    : valid(true), min(values[0], values[1], values[2]), max(values[3], values[4], values[5])
{
}

QV_vec3 QV_box3::centre() const
{
    return valid ? (min + max) * 0.5 : QV_vec3();
}

double QV_box3::size() const
{
    return valid ? diagonal_length() : 0.0;
}
