#include "kernel/proximity/clamped_trig.h"

#include <algorithm>
#include <cmath>

double QV_clamped_acos(double c)
{
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double QV_clamped_asin(double s)
{
    return std::asin(std::clamp(s, -1.0, 1.0));
}
