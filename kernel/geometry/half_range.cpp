#include "kernel/geometry/half_range.h"

#include <cmath>

void QV_pull_into_half_range(double& value, double reference, double period)
{
    value -= period * std::round((value - reference) / period);
}
