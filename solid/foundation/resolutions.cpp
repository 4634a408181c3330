#include "solid/foundation/resolutions.h"

namespace {

constexpr double default_resabs = 1e-8;
constexpr double default_resnor = 1e-11;
// Ten machine epsilons: anything smaller is lost in the rounding of one
// coordinate, so neither a resolution nor their ratio may go below it.
constexpr double negligible = 2.220446049250313e-15;
// Outside these ranges squares and products of lengths leave double range.
constexpr double smallest_linear = 1e-20, largest_linear = 1e20;
constexpr double smallest_size = 1e-10, largest_size = 1e10;

} // namespace

KSV3_resolutions::KSV3_resolutions(double linear, double size) noexcept
{
    if (valid(linear, size))
        set(linear, size);
    else
        set_to_default();
}

void KSV3_resolutions::set_to_default() noexcept
{
    resabs = default_resabs;
    resnor = default_resnor;
}

bool KSV3_resolutions::valid(double linear, double size) noexcept
{
    return linear > negligible && size > negligible && linear / size > negligible && linear > smallest_linear &&
           linear < largest_linear && size > smallest_size && size < largest_size;
}

void KSV3_resolutions::set(double linear, double size) noexcept
{
    resabs = linear;
    resnor = linear / size;
}
