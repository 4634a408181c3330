#include "solid/foundation/pos_3d.h"

namespace {
constexpr std::int32_t point_type = 0;
}

KSV3_pos_3d& KSV3_pos_3d::operator=(const KSV3_pos_3d& other) noexcept
{
    KSV3_vec_3d::operator=(other);
    return *this;
}

KSV3_geometry_type KSV3_pos_3d::type() const
{
    return static_cast<KSV3_geometry_type>(point_type);
}
