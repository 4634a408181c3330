#include "solid/graph/dimension_type.h"

#include <initializer_list>

namespace {

bool one_of(std::int32_t x, std::initializer_list<std::int32_t> set) noexcept
{
    for (const std::int32_t s : set)
        if (x == s)
            return true;
    return false;
}

} // namespace

dimension_type KSV3_effective_type(dimension_type type) noexcept
{
    const std::int32_t t = type;
    if (one_of(t, {0, 2, 6, 7, 53, 64, 100, 101, 102, 112, 116}))
        return DISTANCE;
    if (one_of(t, {1, 4, 5, 129, 130}))
        return ANGLE;
    if (one_of(t, {14, 113, 114}))
        return MIDPOINT;
    if (one_of(t, {16, 62, 122, 123, 131, 132}))
        return PATTERNED;
    if (one_of(t, {25, 118, 119}))
        return CURVE_LENGTH;
    if (one_of(t, {50, 103, 104}))
        return SYMMETRY;
    if (one_of(t, {57, 120, 121}))
        return EQUAL_RELATIVE_TRANSFORM;
    return type;
}
