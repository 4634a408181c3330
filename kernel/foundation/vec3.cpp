#include "kernel/foundation/vec3.h"

#include <cmath>

namespace {

// Below this length a vector has no direction.
constexpr double null_length = 1e-20;

} // namespace

QV_vec3& QV_vec3::operator*=(const QV_vec3& a)
{
    const QV_vec3 old = *this;
    x = old.y * a.z - old.z * a.y;
    y = old.z * a.x - old.x * a.z;
    z = old.x * a.y - old.y * a.x;
    return *this;
}

double QV_vec3::length() const
{
    return std::sqrt(sq());
}

bool QV_vec3::normalise()
{
    const double l = length();
    if (l < null_length)
        return false;
    *this /= l;
    return true;
}

QV_vec3 operator!(const QV_vec3& a)
{
    // Cross with the coordinate axis least aligned with a: the result is
    // never shorter than about half a's length.
    const double ax = std::fabs(a.x), ay = std::fabs(a.y), az = std::fabs(a.z);
    QV_vec3 axis = ax <= ay && ax <= az ? QV_vec3(1, 0, 0) : (ay <= az ? QV_vec3(0, 1, 0) : QV_vec3(0, 0, 1));
    return QV_unit_vector(a * axis);
}

QV_vec3 QV_unit_vector(const QV_vec3& a)
{
    QV_vec3 u = a;
    return u.normalise() ? u : QV_vec3(1, 0, 0);
}

QV_vec3 QV_unit_cross(const QV_vec3& a, const QV_vec3& b)
{
    QV_vec3 c = a * b;
    return c.normalise() ? c : !a;
}
