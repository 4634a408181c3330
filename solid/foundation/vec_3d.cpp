#include "solid/foundation/vec_3d.h"

#include "solid/geometry/geometry.h"

#include <limits>

KSV3_vec_3d::KSV3_vec_3d() noexcept
    : x(std::numeric_limits<double>::quiet_NaN()), y(std::numeric_limits<double>::quiet_NaN()),
      z(std::numeric_limits<double>::quiet_NaN())
{
}

KSV3_vec_3d::KSV3_vec_3d(const KSV3_geometry* geometry) : KSV3_vec_3d(geometry->value()) {}

KSV3_vec_3d::KSV3_vec_3d(const KSV3_geometry* geometry, const KSV3_vec_3d& offset) : KSV3_vec_3d(geometry->value())
{
    x += offset.x;
    y += offset.y;
    z += offset.z;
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
