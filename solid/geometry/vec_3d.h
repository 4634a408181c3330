#pragma once
// KSV3_vec_3d: the three-component double vector of the 3D solver
// (displacements, positions, derivatives, offsets). Besides inline
// arithmetic it carries the point tests and placements that analytic
// resolution needs, each decided within the resolutions of the globals it
// is given. Nothing here allocates or locks.

#include "solid/geometry/current_accuracy.h"

#include <cmath>
#include <limits>

class KSV3_g3_globals;
class KSV3_residual;
class KSV3_ray_3d;
class KSV3_pla_3d;
class KSV3_dir_3d;

class KSV3_vec_3d {
public:
    // Quiet NaN components: not valid until assigned.
    KSV3_vec_3d() noexcept = default;
    KSV3_vec_3d(double x_, double y_, double z_) noexcept : x(x_), y(y_), z(z_) {}
    // From three consecutive doubles.
    explicit KSV3_vec_3d(const double* v) noexcept : x(v[0]), y(v[1]), z(v[2]) {}
    // Every component n; KSV3_vec_3d(0) is the zero vector.
    explicit KSV3_vec_3d(const int& n) noexcept : x(n), y(n), z(n) {}

    // The shared constant (0, 0, 0).
    static const KSV3_vec_3d& origin() noexcept;

    KSV3_vec_3d operator-() const noexcept { return {-x, -y, -z}; }
    KSV3_vec_3d operator+() const noexcept { return *this; }
    // z for 2, y for 1, x for any other index.
    double operator()(int i) const noexcept { return i == 2 ? z : i == 1 ? y : x; }
    KSV3_vec_3d& operator+=(const KSV3_vec_3d& v) noexcept
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    KSV3_vec_3d& operator-=(const KSV3_vec_3d& v) noexcept
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    KSV3_vec_3d& operator*=(double s) noexcept
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    KSV3_vec_3d& operator/=(double s) noexcept
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    bool is_valid() const noexcept { return !std::isnan(x) && !std::isnan(y) && !std::isnan(z); }
    double length_squared() const noexcept { return x * x + y * y + z * z; }
    double length() const noexcept { return std::sqrt(length_squared()); }
    double distance_to_vec(const KSV3_vec_3d& v) const noexcept;
    // Shorter than resabs (strictly).
    bool zero_length(KSV3_g3_globals* g) const;
    // Length within resnor of 1 (strictly).
    bool unit_vector(KSV3_g3_globals* g) const;
    // Parallel in either sense, both read as directions without normalising;
    // meaningful for unit vectors.
    bool parallel(KSV3_g3_globals* g, const KSV3_vec_3d* other);
    // This point, a and b lie on one line; false when either pair coincides.
    bool colinear(KSV3_g3_globals* g, const KSV3_vec_3d& a, const KSV3_vec_3d& b) const;
    // Bound of the square of the floating-point error of this x o.
    double cross_tolerance_squared(const KSV3_vec_3d& o) const noexcept;
    // Floating-point bound on a direction between this and o, a apart, times b.
    double accuracy_for_direction_between(KSV3_g3_globals* g, const KSV3_vec_3d& o, double a, double b) const;
    // The mirror image in the plane.
    KSV3_vec_3d mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const;

    // Coincidence of this point with another geometry; the residual's linear
    // part is raised to the measured error.
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;

    // Placements: the current value picks among the solutions.
    void from_one_plane(KSV3_g3_globals* g, const KSV3_pla_3d& plane, double offset,
                        KSV3_current_accuracy accuracy);
    void from_one_point(KSV3_g3_globals* g, const KSV3_vec_3d& centre, double distance,
                        KSV3_current_accuracy accuracy);
    void from_one_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line, double distance, const KSV3_dir_3d* reference,
                      KSV3_current_accuracy accuracy);
    // -1 no solution (unchanged), 2 one of two mirror solutions, 3 tangent.
    int from_plane_and_point(KSV3_g3_globals* g, const KSV3_pla_3d& plane, const KSV3_vec_3d& point,
                             double offset, double distance, const KSV3_dir_3d* reference,
                             KSV3_current_accuracy accuracy);

    // Shortest vectors from this point to the target.
    KSV3_vec_3d vec_to_line(const KSV3_vec_3d& point, const KSV3_vec_3d& direction) const noexcept;
    KSV3_vec_3d vec_to_plane(const KSV3_vec_3d& point, const KSV3_vec_3d& normal) const noexcept;
    KSV3_vec_3d vec_to_circle(KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_vec_3d& axis,
                              double radius) const;
    KSV3_vec_3d vec_to_cylinder(KSV3_g3_globals* g, const KSV3_vec_3d& point, const KSV3_vec_3d& axis,
                                double radius) const;
    KSV3_vec_3d vec_to_sphere(KSV3_g3_globals* g, const KSV3_vec_3d& centre, double radius) const;

    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    double z = std::numeric_limits<double>::quiet_NaN();
};

inline KSV3_vec_3d operator+(const KSV3_vec_3d& a, const KSV3_vec_3d& b) noexcept
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline KSV3_vec_3d operator-(const KSV3_vec_3d& a, const KSV3_vec_3d& b) noexcept
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline KSV3_vec_3d operator*(const KSV3_vec_3d& a, double s) noexcept
{
    return {a.x * s, a.y * s, a.z * s};
}
inline KSV3_vec_3d operator*(double s, const KSV3_vec_3d& a) noexcept
{
    return {a.x * s, a.y * s, a.z * s};
}
inline KSV3_vec_3d operator/(const KSV3_vec_3d& a, double s) noexcept
{
    return {a.x / s, a.y / s, a.z / s};
}
inline double dot(const KSV3_vec_3d& a, const KSV3_vec_3d& b) noexcept
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline KSV3_vec_3d cross(const KSV3_vec_3d& a, const KSV3_vec_3d& b) noexcept
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A unit vector orthogonal to v.
KSV3_vec_3d orthogonal(KSV3_g3_globals* g, const KSV3_vec_3d& v);
