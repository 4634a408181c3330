#include "solid/geometry/vec_3d_operations.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/skew_directions.h"
#include "solid/geometry/sph_3d.h"

#include <algorithm>
#include <cmath>

namespace {

// The common end of the point tests: the residual takes the error, the test
// passes below resabs, and a pass that holds only at the resolution lowers
// the caller's accuracy level.
bool within_resabs(KSV3_g3_globals* g, double error, KSV3_current_accuracy accuracy, KSV3_residual* residual)
{
    if (residual)
        residual->add_linear(error);
    if (!(error < g->resabs()))
        return false;
    accuracy.limit_level(error > g->linear_accuracy());
    return true;
}

} // namespace

const KSV3_vec_3d& vec_3d_origin() noexcept
{
    static const KSV3_vec_3d zero(0);
    return zero;
}

bool zero_length(const KSV3_vec_3d& v, KSV3_g3_globals* g)
{
    return length_squared(v) < g->resabs() * g->resabs();
}

bool unit_vector(const KSV3_vec_3d& v, KSV3_g3_globals* g)
{
    return std::fabs(length(v) - 1.0) < g->resnor();
}

bool parallel(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d* other)
{
    return KSV3_dir_3d(&v).parallel(g, KSV3_dir_3d(other), KSV3_current_accuracy(), nullptr, 0.0);
}

bool colinear(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& a, const KSV3_vec_3d& b)
{
    const KSV3_vec_3d d1 = v - a;
    const KSV3_vec_3d d2 = v - b;
    if (length(d1) < g->resabs() || length(d2) < g->resabs())
        return false;
    return small_normal(d1).parallel(g, small_normal(d2), KSV3_current_accuracy(), nullptr, 0.0);
}

double cross_tolerance_squared(const KSV3_vec_3d& v, const KSV3_vec_3d& o) noexcept
{
    const double ex = std::fabs(o.z) * std::fabs(v.y) + std::fabs(o.y) * std::fabs(v.z);
    const double ey = std::fabs(o.x) * std::fabs(v.y) + std::fabs(o.y) * std::fabs(v.x);
    const double ez = std::fabs(o.x) * std::fabs(v.z) + std::fabs(o.z) * std::fabs(v.x);
    return (ex * ex + ey * ey + ez * ez) * 8.881784197001252e-15;
}

double accuracy_for_direction_between(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& o, double a,
                                      double b)
{
    if (a < g->linear_accuracy())
        return g->resabs() / g->resnor();
    return std::max(length(v), length(o)) * KSV3_float_limit / a * b;
}

KSV3_vec_3d mirror(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_pla_3d& plane)
{
    return 2.0 * plane.projected_vec(g, v) - v;
}

bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                KSV3_residual* residual)
{
    return within_resabs(g, distance_to_vec(v, point), accuracy, residual);
}

bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                KSV3_residual* residual)
{
    return within_resabs(g, line.distance_to_vec(g, v), accuracy, residual);
}

bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                KSV3_residual* residual)
{
    return within_resabs(g, plane.distance_to_vec(g, v), accuracy, residual);
}

bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_sph_3d& sphere, KSV3_current_accuracy accuracy,
                KSV3_residual* residual)
{
    return within_resabs(g, std::fabs(distance_to_vec(v, sphere.centre()) - sphere.radius()), accuracy, residual);
}

bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_cyl_3d& cylinder, KSV3_current_accuracy accuracy,
                KSV3_residual* residual)
{
    return within_resabs(g, std::fabs(cylinder.axis().distance_to_vec(g, v) - cylinder.radius()), accuracy, residual);
}

bool coincident(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_ell_3d& ellipse, KSV3_current_accuracy accuracy,
                KSV3_residual* residual)
{
    double t = 0.0;
    ellipse.parameter_point(g, v, &t);
    KSV3_vec_3d foot;
    ellipse.curve_evaluator(g, t, &foot, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    return within_resabs(g, distance_to_vec(v, foot), accuracy, residual);
}

bool symmetric(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& other, const KSV3_pla_3d& plane,
               KSV3_residual* residual)
{
    const double e = length(2.0 * plane.projected_vec(g, v) - v - other);
    if (residual)
        residual->add_linear(e);
    return e < g->resabs();
}

void from_one_plane(KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_pla_3d& plane, double offset,
                    KSV3_current_accuracy accuracy)
{
    accuracy.limit_level_to_4();
    v = plane.projected_vec(g, v) + offset * plane.dir()->vec_3d();
}

void from_one_point(KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& centre, double distance,
                    KSV3_current_accuracy accuracy)
{
    const KSV3_vec_3d w = v - centre;
    const double d = length(w);
    accuracy.limit_level_to_4();
    const KSV3_vec_3d u = d < g->resabs() ? KSV3_vec_3d(1.0, 0.0, 0.0) : w / d;
    v = centre + distance * u;
}

void from_one_ray(KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_ray_3d& line, double distance,
                  const KSV3_dir_3d* reference, KSV3_current_accuracy accuracy)
{
    const KSV3_vec_3d p = line.projected_vec(g, v);
    accuracy.limit_level_to_4();
    if (std::fabs(distance) < g->linear_accuracy()) {
        v = p;
        return;
    }
    const KSV3_vec_3d& d = line.dir()->vec_3d();
    KSV3_vec_3d u;
    const double ref_dot = reference ? std::fabs(dot(d, reference->vec_3d())) : 1.0;
    if (reference && ref_dot < g->resnor()) {
        u = reference->vec_3d();
        accuracy.limit_level(ref_dot > KSV3_float_limit);
    } else {
        const KSV3_vec_3d w = v - p;
        const double off = length(w);
        if (off < g->resabs()) {
            u = orthogonal(g, d);
            accuracy.limit_level(off > g->linear_accuracy());
        } else {
            u = w / off;
        }
    }
    v = p + distance * u;
}

int from_plane_and_point(KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_pla_3d& plane, const KSV3_vec_3d& point,
                         double offset, double distance, const KSV3_dir_3d* reference, KSV3_current_accuracy accuracy)
{
    const KSV3_dir_3d& n = *plane.dir();
    const KSV3_pla_3d moved(plane.point() + offset * n.vec_3d(), n);
    const KSV3_vec_3d f = moved.projected_vec(g, point);
    accuracy.limit_level_to_4();
    const double r = length((point - f));
    const double reach = std::fabs(distance);
    if (r > g->resabs() + reach)
        return -1;
    if (r > reach - g->resabs()) {
        // The sphere about the point touches the moved plane.
        v = f;
        accuracy.limit_level(r < reach - g->linear_accuracy() || r > reach + g->linear_accuracy());
        return 3;
    }
    const double m = std::sqrt(distance * distance - r * r);
    KSV3_vec_3d u;
    if (reference) {
        // The reference's component in the plane, mirrored for a negative distance.
        u = small_normal(cross(cross(reference->vec_3d(), n.vec_3d()), n.vec_3d())).vec_3d();
        if (dot(u, reference->vec_3d()) < 0.0)
            u = -u;
        if (distance < 0.0)
            u = -u;
    } else {
        u = KSV3_ray_3d(f, n).orthogonal_vec(g, v).vec_3d();
    }
    v = f + m * u;
    return 2;
}

KSV3_vec_3d vec_to_line(const KSV3_vec_3d& v, const KSV3_vec_3d& point, const KSV3_vec_3d& direction) noexcept
{
    return cross(direction, cross(point - v, direction));
}

KSV3_vec_3d vec_to_plane(const KSV3_vec_3d& v, const KSV3_vec_3d& point, const KSV3_vec_3d& normal) noexcept
{
    return normal * dot(normal, point - v);
}

KSV3_vec_3d vec_to_circle(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_vec_3d& axis,
                          double radius)
{
    const KSV3_vec_3d w = centre - v;
    const KSV3_vec_3d q = cross(axis, cross(w, axis));
    const double t = length(q);
    if (t < g->resabs())
        return w - radius * orthogonal(g, axis);
    return w - radius * q / t;
}

KSV3_vec_3d vec_to_cylinder(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& point, const KSV3_vec_3d& axis,
                            double radius)
{
    return vec_to_circle(v, g, point, axis, radius) - axis * dot(point - v, axis);
}

KSV3_vec_3d vec_to_sphere(const KSV3_vec_3d& v, KSV3_g3_globals* g, const KSV3_vec_3d& centre, double radius)
{
    const KSV3_vec_3d w = centre - v;
    const double h = length(w);
    if (h < g->resabs())
        return {h - radius, 0.0, 0.0};
    return w * ((h - radius) / h);
}

KSV3_vec_3d orthogonal(KSV3_g3_globals* g, const KSV3_vec_3d& v)
{
    return small_normal(KSV3_cross_with_skew(g, v)).vec_3d();
}
