#include "solid/geometry/bs3_parameter.h"

#include "solid/geometry/discontinuity_side.h"

KSV3_bs3_parameter KSV3_bs3_parameter::at_side(double u, KSV3_discontinuity_side side) noexcept
{
    return {u, side == KSV3_DS_LOWER ? LOWER_SIDE : UPPER_SIDE};
}
