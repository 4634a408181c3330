#pragma once
// QV_vec3: the kernel's 3D vector, used both as a point and as a direction.

struct QV_vec3 {
    QV_vec3() = default;
    QV_vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    QV_vec3& operator+=(const QV_vec3& a)
    {
        x += a.x, y += a.y, z += a.z;
        return *this;
    }
    QV_vec3& operator-=(const QV_vec3& a)
    {
        x -= a.x, y -= a.y, z -= a.z;
        return *this;
    }
    // No test for s = 0.
    QV_vec3& operator*=(double s)
    {
        x *= s, y *= s, z *= s;
        return *this;
    }
    QV_vec3& operator/=(double s)
    {
        x /= s, y /= s, z /= s;
        return *this;
    }
    // Replaces the vector by the cross product this x a.
    QV_vec3& operator*=(const QV_vec3& a);

    double length() const;
    double sq() const { return x * x + y * y + z * z; }
    void array_in(const double* values) { x = values[0], y = values[1], z = values[2]; }
    void array_in(const float* values) { x = values[0], y = values[1], z = values[2]; }
    void array_out(double* values) const { values[0] = x, values[1] = y, values[2] = z; }
    // False, leaving the vector, when it is shorter than 1e-20.
    bool normalise();

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline QV_vec3 operator+(QV_vec3 a, const QV_vec3& b)
{
    return a += b;
}
inline QV_vec3 operator-(QV_vec3 a, const QV_vec3& b)
{
    return a -= b;
}
inline QV_vec3 operator-(const QV_vec3& a)
{
    return QV_vec3(-a.x, -a.y, -a.z);
}
inline QV_vec3 operator*(QV_vec3 a, double s)
{
    return a *= s;
}
inline QV_vec3 operator*(double s, QV_vec3 a)
{
    return a *= s;
}
// The cross product.
inline QV_vec3 operator*(QV_vec3 a, const QV_vec3& b)
{
    return a *= b;
}
// The dot product.
inline double operator%(const QV_vec3& a, const QV_vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline bool operator==(const QV_vec3& a, const QV_vec3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// A unit vector perpendicular to a.
QV_vec3 operator!(const QV_vec3& a);
// a divided by its length; (1, 0, 0) when shorter than 1e-20.
QV_vec3 QV_unit_vector(const QV_vec3& a);
// The unit cross product a x b; a unit vector perpendicular to a when it vanishes.
QV_vec3 QV_unit_cross(const QV_vec3& a, const QV_vec3& b);
