#include "solid/geometry/accuracy_level.h"

#include "solid/geometry/current_accuracy.h"

std::int32_t KSV3_accuracy_level_init(const KSV3_geometry*, std::int32_t* level, std::int32_t value)
{
    *level = value;
    return value;
}

void KSV3_cap_accuracy_level(std::int32_t* level)
{
    KSV3_current_accuracy(level).cap_level();
}

void KSV3_limit_accuracy_level(std::int32_t* level, bool flag)
{
    KSV3_current_accuracy(level).limit_level(flag);
}

std::int32_t KSV3_status_for_accuracy_level(std::int32_t status, std::int32_t level)
{
    if (status < 1)
        return status;
    if (level == 4)
        return 2;
    if (level == 2)
        return 3;
    return status;
}

KSV3_root KSV3_joined_root(const KSV3_root& first, const KSV3_root& second)
{
    KSV3_root joined;
    KSV3_combine_roots(&joined, first, second);
    return joined;
}
