#include "solid/geometry/dir_3d.h"

#include <cmath>
#include <limits>

KSV3_dir_3d::KSV3_dir_3d() noexcept
    : m_x(std::numeric_limits<double>::quiet_NaN()), m_y(std::numeric_limits<double>::quiet_NaN()),
      m_z(std::numeric_limits<double>::quiet_NaN())
{
}

KSV3_dir_3d::KSV3_dir_3d(double x, double y, double z) noexcept : m_x(x), m_y(y), m_z(z) {}

KSV3_dir_3d::KSV3_dir_3d(const KSV3_dir_3d& direction, std::int32_t par_class, std::int32_t dir_class) noexcept
    : m_x(direction.m_x), m_y(direction.m_y), m_z(direction.m_z), m_par_class(par_class), m_dir_class(dir_class)
{
}

KSV3_dir_3d::KSV3_dir_3d(const KSV3_vec_3d* vector) noexcept : m_x(vector->x), m_y(vector->y), m_z(vector->z) {}

KSV3_dir_3d& KSV3_dir_3d::operator=(const KSV3_dir_3d& other) noexcept
{
    if (this == &other)
        return *this;
    m_x = other.m_x;
    m_y = other.m_y;
    m_z = other.m_z;
    m_dir_class = other.m_dir_class;
    if (other.m_par_class >= 0)
        m_par_class = other.m_par_class;
    return *this;
}

KSV3_dir_3d KSV3_dir_3d::operator-() const noexcept
{
    return KSV3_dir_3d(KSV3_dir_3d(-m_x, -m_y, -m_z), m_par_class, m_dir_class);
}

const KSV3_dir_3d& x_dir()
{
    static const KSV3_vec_3d axis(1.0, 0.0, 0.0);
    static const KSV3_dir_3d direction(&axis);
    return direction;
}

const KSV3_dir_3d& y_dir()
{
    static const KSV3_vec_3d axis(0.0, 1.0, 0.0);
    static const KSV3_dir_3d direction(&axis);
    return direction;
}

const KSV3_dir_3d& z_dir()
{
    static const KSV3_vec_3d axis(0.0, 0.0, 1.0);
    static const KSV3_dir_3d direction(&axis);
    return direction;
}

double normal(const KSV3_vec_3d& vector, KSV3_dir_3d* direction)
{
    const double length = std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
    if (direction == nullptr)
        return length;
    if (length == 0.0) {
        *direction = z_dir();
    } else {
        direction->m_x = vector.x / length;
        direction->m_y = vector.y / length;
        direction->m_z = vector.z / length;
    }
    return length;
}

KSV3_dir_3d normal(KSV3_g3_globals*, const KSV3_vec_3d& vector)
{
    KSV3_dir_3d direction;
    normal(vector, &direction);
    return direction;
}
