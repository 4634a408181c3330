#include "solid/foundation/angle_helpers.h"

#include "solid/foundation/numeric_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

const double KSV3_sqrt_machine_epsilon = std::sqrt(std::numeric_limits<double>::epsilon());

double KSV3_map_into_range(double value, double a, double b)
{
    if (a == b)
        return value;
    if (a > b)
        std::swap(a, b);
    const double period = b - a;
    const double k = std::floor((value - a) / period);
    double r = value - a - k * period + a;
    // For huge values k * period loses the remainder; stepping by periods
    // from there would not end in reasonable time, so reduce exactly instead.
    if (!(std::abs(r - a) <= 4.0 * period))
        r = std::fmod(r - a, period) + a;
    while (r >= b)
        r -= period;
    while (r < a)
        r += period;
    return r;
}

double KSV3_safe_acos(double x)
{
    return std::acos(std::clamp(x, -1.0, 1.0));
}

double KSV3_safe_asin(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0));
}
