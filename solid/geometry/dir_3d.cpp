#include "solid/geometry/dir_3d.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/skew_directions.h"
#include "solid/index/perpendicular_table.h"
#include "solid/numerical/directions_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

// An angle in [0, 2 pi) folded onto [0, pi].
double fold_to_half_turn(double angle)
{
    return angle > std::numbers::pi ? two_pi - angle : angle;
}

} // namespace

const KSV3_dir_3d& x_dir() noexcept
{
    static const KSV3_vec_3d axis(1.0, 0.0, 0.0);
    static const KSV3_dir_3d d(&axis);
    return d;
}

const KSV3_dir_3d& y_dir() noexcept
{
    static const KSV3_vec_3d axis(0.0, 1.0, 0.0);
    static const KSV3_dir_3d d(&axis);
    return d;
}

const KSV3_dir_3d& z_dir() noexcept
{
    static const KSV3_vec_3d axis(0.0, 0.0, 1.0);
    static const KSV3_dir_3d d(&axis);
    return d;
}

double normal(const KSV3_vec_3d& v, KSV3_dir_3d* d) noexcept
{
    const double size = length(v);
    if (d) {
        if (size == 0.0)
            *d = z_dir();
        else
            d->m_v = v / size;
    }
    return size;
}

KSV3_dir_3d small_normal(const KSV3_vec_3d& v) noexcept
{
    KSV3_dir_3d d;
    normal(v, &d);
    return d;
}

KSV3_dir_3d lnk_normal(const KSV3_vec_3d& v) noexcept
{
    return small_normal(v);
}

KSV3_dir_3d normal(KSV3_g3_globals*, const KSV3_vec_3d& v)
{
    return small_normal(v);
}

bool KSV3_dir_3d::parallel(KSV3_g3_globals* g, const KSV3_dir_3d& other, KSV3_current_accuracy accuracy,
                           KSV3_residual* residual, double extra) const
{
    const double resnor = g->resnor();
    if (!residual) {
        // The cosine rejects clearly non-parallel pairs before the finer sine.
        accuracy.limit_level_to_4();
        const double c = dot(m_v, other.m_v);
        if (-(1.0 - resnor) < c && c < 1.0 - resnor)
            return false;
    }
    // |(a - b) x (a + b)| / 2 equals |a x b| but stays accurate for nearly
    // equal and nearly opposite directions.
    const double s = length(cross(m_v - other.m_v, m_v + other.m_v)) * 0.5;
    if (residual)
        residual->add_angular(s);
    if (s >= resnor + extra)
        return false;
    accuracy.limit_level(s > KSV3_float_limit);
    return true;
}

bool KSV3_dir_3d::parallel(KSV3_g3_globals* g, const KSV3_vec_3d& a, const KSV3_vec_3d& b, double extra) const
{
    const KSV3_vec_3d d = a - b;
    if (length(d) < g->resabs() + extra)
        return false;
    return parallel(g, small_normal(d), KSV3_current_accuracy(), nullptr, 0.0);
}

bool KSV3_dir_3d::perpendicular(KSV3_g3_globals* g, const KSV3_dir_3d& other, KSV3_current_accuracy accuracy,
                                double tolerance, KSV3_residual* residual) const
{
    const double a = std::fabs(dot(m_v, other.m_v));
    if (residual)
        residual->add_angular(a);
    accuracy.limit_level_to_4();
    const double limit = tolerance > 0.0 ? tolerance : g->resnor();
    if (a >= limit)
        return false;
    accuracy.limit_level(a > KSV3_float_limit);
    return true;
}

bool KSV3_dir_3d::aligned(KSV3_g3_globals* g, const KSV3_dir_3d& other, bool strict, KSV3_current_accuracy accuracy,
                          KSV3_residual* residual) const
{
    const double chord_squared = length_squared((m_v - other.m_v));
    if (residual)
        residual->add_linear(std::sqrt(chord_squared));
    double limit = g->resnor() * g->resnor();
    if (strict) {
        accuracy.limit_level_to_4();
        limit = KSV3_float_limit_squared;
    }
    if (chord_squared >= limit)
        return false;
    accuracy.limit_level(!strict && chord_squared > KSV3_float_limit_squared);
    return true;
}

bool KSV3_dir_3d::is_aligned(KSV3_g3_globals* g, const KSV3_dir_3d& other, bool wanted, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    if (!parallel(g, other, accuracy, residual, 0.0))
        return false;
    const bool same_sense = dot(m_v, other.m_v) > 0.0;
    if (!same_sense && residual)
        residual->set_angular_misaligned();
    return wanted ? same_sense : !same_sense;
}

bool KSV3_dir_3d::symmetric(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& n,
                            KSV3_residual* residual) const
{
    return parallel(g, a.mirror(g, n), KSV3_current_accuracy(), residual, 0.0);
}

bool KSV3_dir_3d::logically_parallel(const KSV3_dir_3d& other) const noexcept
{
    if (m_par_class > 0 && other.m_par_class > 0)
        return m_par_class == other.m_par_class;
    if (m_dir_class > 0 && other.m_dir_class > 0)
        return m_dir_class == other.m_dir_class;
    return false;
}

bool KSV3_logically_parallel(const KSV3_dir_3d& a, const KSV3_dir_3d& b)
{
    return a.logically_parallel(b);
}

bool KSV3_dir_3d::logically_perpendicular(const KSV3_perpendicular_table* table, const KSV3_dir_3d& other) const
{
    if (!table)
        return false;
    if (m_par_class > 0 && other.m_par_class > 0)
        return table->perpendicular(m_par_class, other.m_par_class);
    if (m_dir_class > 0 && other.m_dir_class > 0 && table->direction_classes())
        return table->perpendicular(m_dir_class, other.m_dir_class);
    return false;
}

bool KSV3_dir_3d::measured_angle(KSV3_g3_globals* g, const KSV3_dir_3d& other, double* angle,
                                 const KSV3_dir_3d& reference) const
{
    const double resnor = g->resnor();
    const KSV3_vec_3d c = cross(m_v, other.m_v);
    double s = length(c);
    if (!(dot(c, reference.m_v) > resnor))
        s = -s;
    *angle = KSV3_map_into_range(std::atan2(s, dot(m_v, other.m_v)), 0.0, two_pi);
    return std::fabs(dot(reference.m_v, m_v)) < resnor && std::fabs(dot(reference.m_v, other.m_v)) < resnor;
}

int KSV3_dir_3d::from_one_angle(KSV3_g3_globals* g, const KSV3_dir_3d& axis, double angle, const KSV3_dir_3d* reference,
                                KSV3_current_accuracy accuracy)
{
    const double resnor = g->resnor();
    accuracy.limit_level_to_4();
    const double theta = KSV3_map_into_range(angle, 0.0, two_pi);
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const KSV3_vec_3d& n = axis.m_v;

    // The plane of the turn holds the axis and the current value.
    KSV3_dir_3d p;
    if (normal(cross(n, cross(m_v, n)), &p) < resnor) {
        const double ref_dot = reference ? std::fabs(dot(n, reference->m_v)) : 1.0;
        if (reference && ref_dot < resnor) {
            accuracy.limit_level_to_4();
            accuracy.limit_level(ref_dot > KSV3_float_limit);
            p = small_normal(cross(reference->m_v, n));
        } else {
            p = axis.orthogonal(g);
        }
    }
    normal(c * n + s * p.m_v, this);
    return s < resnor ? 2 : 1;
}

bool KSV3_angle_matches_pair(KSV3_g3_globals* g, const KSV3_dir_3d& d, const KSV3_dir_3d& r, double angle)
{
    const double theta = KSV3_map_into_range(angle, 0.0, two_pi);
    const double measure =
        std::fabs(std::sin(theta)) * dot(d.vec_3d(), r.vec_3d()) - std::cos(theta) * KSV3_cross_length(d, r);
    return g->resnor() > std::fabs(measure);
}

int KSV3_dir_3d::from_two_angles(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b, double angle_a,
                                 double angle_b, const KSV3_root1& root, KSV3_current_accuracy accuracy)
{
    const double resnor = g->resnor();
    accuracy.limit_level_to_4();
    const double theta_a = KSV3_map_into_range(angle_a, 0.0, two_pi);
    const double theta_b = KSV3_map_into_range(angle_b, 0.0, two_pi);
    const double ca = std::cos(theta_a);
    const double cb = std::cos(theta_b);
    KSV3_dir_3d n;
    const double h = common_normal(g, a, b, &n);
    const double ab = dot(a.m_v, b.m_v);

    if (h < resnor) {
        // a and b parallel: one cone, when the angles agree.
        accuracy.limit_level(h > KSV3_float_limit);
        const double mismatch = ab <= -resnor ? std::fabs(ca + cb) : std::fabs(ca - cb);
        if (!(mismatch < resnor))
            return -1;
        accuracy.limit_level(mismatch > KSV3_float_limit);
        return from_one_angle(g, a, angle_a, nullptr, accuracy);
    }

    const double sa = std::fabs(std::sin(theta_a));
    const double sb = std::fabs(std::sin(theta_b));
    double phi = std::asin(std::clamp(h, -1.0, 1.0));
    if (ab < 0.0)
        phi = std::numbers::pi - phi;
    const double fa = fold_to_half_turn(theta_a);
    const double fb = fold_to_half_turn(theta_b);
    const double sum = fold_to_half_turn(fa + fb);
    const bool touching = std::fabs(sum - phi) < resnor || std::fabs(std::fabs(fa - fb) - phi) < resnor;

    // d = P + t n with P in the plane of a and b; P is built on the
    // direction whose sine is larger, which keeps k well conditioned.
    const KSV3_vec_3d v = ca * a.m_v - cb * b.m_v;
    double k = 0.0;
    double q = 0.0;
    KSV3_vec_3d p;
    if (sa - sb >= resnor) {
        k = dot(v, a.m_v) / h;
        p = cb * b.m_v + k * cross(b.m_v, n.m_v);
        q = sb;
    } else {
        k = dot(v, b.m_v) / h;
        p = ca * a.m_v + k * cross(a.m_v, n.m_v);
        q = sa;
    }
    const double discriminant = q * q - k * k;
    if (discriminant < -resnor * (resnor + q))
        return -1;
    double t = touching ? 0.0 : std::sqrt(std::fabs(discriminant));
    if (root.number() > 0)
        t = -t;
    normal(p + t * n.m_v, this);
    const bool agrees = KSV3_angle_matches_pair(g, *this, a, angle_a) && KSV3_angle_matches_pair(g, *this, b, angle_b);
    return agrees ? 2 : -1;
}

KSV3_root1 KSV3_dir_3d::from_two_angles_root(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b) const
{
    return KSV3_root1(dot(m_v, cross(a.m_v, b.m_v)) < -g->resnor() ? 1 : 0);
}

KSV3_dir_3d KSV3_dir_3d::mirror(KSV3_g3_globals*, const KSV3_dir_3d& n) const
{
    return small_normal(m_v - 2.0 * dot(m_v, n.m_v) * n.m_v);
}

KSV3_dir_3d KSV3_dir_3d::orthogonal(KSV3_g3_globals* g) const
{
    return small_normal(KSV3_cross_with_skew(g, m_v));
}

KSV3_dir_3d orthogonal(KSV3_g3_globals* g, const KSV3_dir_3d& d)
{
    return d.orthogonal(g);
}

KSV3_dir_3d common_normal(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b)
{
    const KSV3_vec_3d c = cross(a.vec_3d(), b.vec_3d());
    if (length(c) < g->resnor())
        return a.orthogonal(g);
    return small_normal(c);
}

double common_normal(KSV3_g3_globals*, const KSV3_dir_3d& a, const KSV3_dir_3d& b, KSV3_dir_3d* result)
{
    const KSV3_vec_3d c = cross(b.m_v + a.m_v, b.m_v - a.m_v);
    const double size = length(c);
    result->m_v = size == 0.0 ? z_dir().m_v : c / size;
    result->m_dir_class = -1;
    return size * 0.5;
}

KSV3_vec_3d KSV3_unit_vector_derivative(const KSV3_dir_3d& n, double length, const KSV3_vec_3d& dv)
{
    if (length == 0.0)
        return KSV3_vec_3d(0);
    const KSV3_vec_3d& u = n.vec_3d();
    return (dv - u * dot(u, dv)) / length;
}

KSV3_vec_3d KSV3_unit_vector_second_derivative(const KSV3_dir_3d& n, double length, const KSV3_vec_3d& dv,
                                               const KSV3_vec_3d& ddv)
{
    if (length == 0.0)
        return KSV3_vec_3d(0);
    const KSV3_vec_3d& u = n.vec_3d();
    const KSV3_vec_3d gv = dv / length;
    const KSV3_vec_3d hv = ddv / length;
    const double m = dot(u, gv);
    return hv - 2.0 * m * gv + u * (3.0 * m * m - dot(gv, gv) - dot(u, hv));
}

double KSV3_cross_length(const KSV3_dir_3d& a, const KSV3_dir_3d& b)
{
    return length(cross(a.vec_3d(), b.vec_3d()));
}

double KSV3_orthonormal_completion(KSV3_g3_globals* g, const KSV3_dir_3d& a, KSV3_dir_3d* u, KSV3_dir_3d* w)
{
    *u = a.orthogonal(g);
    return common_normal(g, a, *u, w);
}

bool KSV3_logically_coplanar(const KSV3_perpendicular_table* perpendiculars, const KSV3_directions_table* directions,
                             const KSV3_dir_3d& a, const KSV3_dir_3d& b, const KSV3_dir_3d& c)
{
    if (a.par_class() == -1 || b.par_class() == -1 || c.par_class() == -1 || !perpendiculars || !directions ||
        directions->classes().size() < 2)
        return false;
    return std::any_of(directions->classes().begin(), directions->classes().end(), [&](std::int32_t k) {
        return perpendiculars->perpendicular(k, a.par_class()) && perpendiculars->perpendicular(k, b.par_class()) &&
               perpendiculars->perpendicular(k, c.par_class());
    });
}
