#include "solid/index/computation_status.h"

#include <cstdlib>

std::int32_t KSV3_combine_status(std::int32_t a, std::int32_t b) noexcept
{
    if (a < 0 && b > 0)
        return a;
    if (b < 0 && a > 0)
        return b;
    return std::abs(a) > std::abs(b) ? a : b;
}
