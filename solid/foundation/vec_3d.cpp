#include "solid/foundation/vec_3d.h"

#include <limits>

KSV3_vec_3d::KSV3_vec_3d() noexcept
    : x(std::numeric_limits<double>::quiet_NaN()), y(std::numeric_limits<double>::quiet_NaN()),
      z(std::numeric_limits<double>::quiet_NaN())
{
}

KSV3_vec_3d& KSV3_vec_3d::operator=(const KSV3_vec_3d& other) noexcept
{
    if (this != &other) {
        x = other.x;
        y = other.y;
        z = other.z;
    }
    return *this;
}
