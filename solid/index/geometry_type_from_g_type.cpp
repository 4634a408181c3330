#include "solid/index/geometry_type_from_g_type.h"

#include <iterator>

KSV3_geometry_type KSV3_geometry_type_from_g_type(KSV3_g_type type) noexcept
{
    // Indexed by the host type; 17 has no host name and maps to 31.
    static constexpr std::int32_t solver_type[] = {0, 1, 2, 4, 5, 6, 12, 14, 9, 10, 18,
                                                   7, 8, 3, 15, 13, 21, 31, 22, 16, 23, 17};
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(solver_type)))
        return KSV3_GT_NONE;
    return static_cast<KSV3_geometry_type>(solver_type[index]);
}
