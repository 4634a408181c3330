#pragma once
// The operations of KSV3_vec_3d: inline arithmetic, and the point tests and
// placements that analytic resolution needs, each decided within the
// resolutions of the globals it is given. The vector's first argument is the
// vector operated on (the placements overwrite it, its value on entry picking
// among the solutions). Nothing here allocates or locks.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/current_accuracy.h"

#include <cmath>

class KSV3_cyl_3d;
class KSV3_ell_3d;
class KSV3_dir_3d;
class KSV3_g3_globals;
class KSV3_pla_3d;
class KSV3_ray_3d;
class KSV3_residual;
class KSV3_sph_3d;

inline KSV3_vec_3d operator-(const KSV3_vec_3d& v) noexcept
{
    return {-v.x, -v.y, -v.z};
}
inline KSV3_vec_3d operator+(const KSV3_vec_3d& v) noexcept
{
    return v;
}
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
inline KSV3_vec_3d& operator+=(KSV3_vec_3d& a, const KSV3_vec_3d& b) noexcept
{
    return a = a + b;
}
inline KSV3_vec_3d& operator-=(KSV3_vec_3d& a, const KSV3_vec_3d& b) noexcept
{
    return a = a - b;
}
inline KSV3_vec_3d& operator*=(KSV3_vec_3d& a, double s) noexcept
{
    return a = a * s;
}
inline KSV3_vec_3d& operator/=(KSV3_vec_3d& a, double s) noexcept
{
    return a = a / s;
}
inline double dot(const KSV3_vec_3d& a, const KSV3_vec_3d& b) noexcept
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline KSV3_vec_3d cross(const KSV3_vec_3d& a, const KSV3_vec_3d& b) noexcept
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// z for 2, y for 1, x for any other index.
inline double component(const KSV3_vec_3d& v, int i) noexcept
{
    return i == 2 ? v.z : i == 1 ? v.y : v.x;
}
// No component is NaN.
inline bool is_valid(const KSV3_vec_3d& v) noexcept
{
    return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z);
}
inline double length_squared(const KSV3_vec_3d& v) noexcept
{
    return dot(v, v);
}
inline double length(const KSV3_vec_3d& v) noexcept
{
    return std::sqrt(dot(v, v));
}
inline double distance_to_vec(const KSV3_vec_3d& v, const KSV3_vec_3d& w) noexcept
{
    return length(v - w);
}

// The shared constant (0, 0, 0).
const KSV3_vec_3d& vec_3d_origin() noexcept;

// Shorter than resabs (strictly).
bool zero_length(const KSV3_vec_3d& v, KSV3_g3_globals* g);
// Length within resnor of 1 (strictly).
bool unit_vector(const KSV3_vec_3d& v, KSV3_g3_globals* g);
// Parallel in either sense, both read as directions without normalising;
// meaningful for unit vectors.
bool parallel(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d* other);
// v, a and b lie on one line; false when either pair coincides.
bool colinear(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& a, const KSV3_vec_3d& b);
// Bound of the square of the floating-point error of v x o.
double cross_tolerance_squared(const KSV3_vec_3d& v, const KSV3_vec_3d& o) noexcept;
// Floating-point bound on a direction between v and o, a apart, times b.
double accuracy_for_direction_between(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& o, double a,
                                      double b);
// The mirror image in the plane.
KSV3_vec_3d mirror(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_pla_3d& plane);

// Coincidence of the point v with another geometry; the residual's linear
// part is raised to the measured error.
bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                KSV3_residual* residual);
bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                KSV3_residual* residual);
bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                KSV3_residual* residual);
bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_sph_3d& sphere, KSV3_current_accuracy accuracy,
                KSV3_residual* residual);
// On the cylinder's surface: at its radius from the axis.
bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_cyl_3d& cylinder, KSV3_current_accuracy accuracy,
                KSV3_residual* residual);

// On the ellipse: at the foot of the perpendicular from v.
bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_ell_3d& ellipse, KSV3_current_accuracy accuracy,
                KSV3_residual* residual);

// other is the mirror image of the point v in the plane.
bool symmetric(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& other, const KSV3_pla_3d& plane,
               KSV3_residual* residual);

// Placements of the point v.
void from_one_plane(KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_pla_3d& plane, double offset,
                    KSV3_current_accuracy accuracy);
void from_one_point(KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& centre, double distance,
                    KSV3_current_accuracy accuracy);
void from_one_ray(KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_ray_3d& line, double distance,
                  const KSV3_dir_3d* reference, KSV3_current_accuracy accuracy);
// -1 no solution (v unchanged), 2 one of two mirror solutions, 3 tangent.
int from_plane_and_point(KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_pla_3d& plane, const KSV3_vec_3d& point,
                         double offset, double distance, const KSV3_dir_3d* reference, KSV3_current_accuracy accuracy);

// Shortest vectors from the point v to the target.
KSV3_vec_3d vec_to_line(const KSV3_vec_3d& v, const KSV3_vec_3d& point, const KSV3_vec_3d& direction) noexcept;
KSV3_vec_3d vec_to_plane(const KSV3_vec_3d& v, const KSV3_vec_3d& point, const KSV3_vec_3d& normal) noexcept;
KSV3_vec_3d vec_to_circle(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_vec_3d& axis,
                          double radius);
KSV3_vec_3d vec_to_cylinder(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& point, const KSV3_vec_3d& axis,
                            double radius);
KSV3_vec_3d vec_to_sphere(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& centre, double radius);

// A unit vector orthogonal to v.
KSV3_vec_3d orthogonal(KSV3_g3_globals* g, const KSV3_vec_3d& v);
