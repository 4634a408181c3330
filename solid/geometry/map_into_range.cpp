#include "solid/geometry/map_into_range.h"

#include <algorithm>
#include <cmath>

double KSV3_map_into_range(double x, double a, double b)
{
    if (a == b)
        return x;
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const double period = hi - lo;
    double result = x - std::floor((x - lo) / period) * period;
    // The floor can be one period off when x - lo is a rounded multiple.
    while (result < lo)
        result += period;
    while (result >= hi)
        result -= period;
    return result;
}

double KSV3_safe_acos(double x)
{
    return std::acos(std::clamp(x, -1.0, 1.0));
}
