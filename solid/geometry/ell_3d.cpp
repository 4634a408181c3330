#include "solid/geometry/ell_3d.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/gl_integral.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/rotation_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double two_pi = 6.283185307179586;
// Machine epsilon times ten: a point nearer the centre than this (in radii)
// has no angle.
constexpr double no_angle = 2.220446049250313e-15;
// Machine epsilon times ten: the relative tolerance of a refined integral.
constexpr double relative_integral_tolerance = 2.220446049250313e-15;
} // namespace

KSV3_ell_3d::KSV3_ell_3d(KSV3_geometry* geometry)
    : KSV3_par_3d(geometry), m_frame(geometry->globals(), geometry->value(), geometry->direction(),
                                     geometry->major_axis_dir()),
      m_a(geometry->major_radius()), m_b(geometry->minor_radius())
{
}

KSV3_ell_3d::KSV3_ell_3d(KSV3_g3_globals* g, const KSV3_ray_3d& axis, const KSV3_dir_3d& major_axis, double a, double b)
    : m_frame(g, axis.point(), *axis.dir(), major_axis), m_a(a), m_b(b)
{
}

KSV3_ell_3d::KSV3_ell_3d(KSV3_g3_globals* g, const KSV3_pla_3d& axis, const KSV3_dir_3d& major_axis, double a, double b)
    : m_frame(g, axis.point(), *axis.dir(), major_axis), m_a(a), m_b(b)
{
}

KSV3_geometry_type KSV3_ell_3d::type() const
{
    return KSV3_GT_ELLIPSE;
}

void KSV3_ell_3d::set_major_axis(KSV3_g3_globals* g, const KSV3_dir_3d& d)
{
    const KSV3_dir_3d normal = m_frame.direction();
    const bool in_plane = normal.perpendicular(g, d, KSV3_current_accuracy(), -1.0, nullptr);
    KSV3_rotation_3d r;
    r.set_rotation(g, m_frame.x_axis(), d, in_plane ? &normal : nullptr);
    m_frame.rotate(g, r);
}

void KSV3_ell_3d::curve_evaluator(KSV3_g3_globals*, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                  KSV3_vec_3d* third, KSV3_discontinuity_side) const
{
    const double angle = KSV3_map_into_range(t, 0.0, two_pi);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const KSV3_vec_3d x = m_frame.x_axis().vec_3d();
    const KSV3_vec_3d y = m_frame.y_axis().vec_3d();
    if (p != nullptr)
        *p = m_frame.centre() + m_a * c * x + m_b * s * y;
    if (first != nullptr)
        *first = -m_a * s * x + m_b * c * y;
    if (second != nullptr)
        *second = -m_a * c * x - m_b * s * y;
    if (third != nullptr)
        *third = m_a * s * x - m_b * c * y;
}

KSV3_parametric_type KSV3_ell_3d::parametric_limits(double* lower, double* upper) const
{
    *lower = 0.0;
    *upper = two_pi;
    return KSV3_PARAMETRIC_PERIODIC;
}

double KSV3_ell_3d::rough_parameter_of_point(KSV3_g3_globals* g, const KSV3_vec_3d& v) const
{
    const KSV3_vec_3d e = m_frame.pla()->projected_vec(g, v) - m_frame.centre();
    const double u = dot(e, m_frame.x_axis().vec_3d()) / m_a;
    const double w = dot(e, m_frame.y_axis().vec_3d()) / m_b;
    const double r = std::sqrt(u * u + w * w);
    if (std::fabs(r) < no_angle)
        return 0.0;
    return KSV3_map_into_range(std::atan2(w / r, u / r), 0.0, two_pi);
}

bool KSV3_ell_3d::coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return m_frame.pla()->coincident(g, plane, accuracy, residual);
}

bool KSV3_ell_3d::coincident(KSV3_g3_globals* g, const KSV3_ell_3d& other, KSV3_residual* residual) const
{
    bool ok = true;
    for (const double e : {std::fabs(m_a - other.m_a), std::fabs(m_b - other.m_b)}) {
        if (residual != nullptr)
            residual->add_linear(e);
        ok = ok && e <= g->resabs();
        if (!ok && residual == nullptr)
            return false;
    }
    const KSV3_dir_3d x = m_frame.x_axis();
    ok = x.parallel(g, other.m_frame.x_axis(), KSV3_current_accuracy(), residual, 0.0) && ok;
    if (!ok && residual == nullptr)
        return false;
    ok = m_frame.ray()->coincident(g, *other.m_frame.ray(), KSV3_current_accuracy(), residual) && ok;
    if (!ok && residual == nullptr)
        return false;
    return m_frame.pla()->coincident(g, *other.m_frame.pla(), KSV3_current_accuracy(), residual) && ok;
}

bool KSV3_ell_3d::symmetric(KSV3_g3_globals* g, const KSV3_ell_3d& other, const KSV3_pla_3d& mirror_plane,
                            KSV3_residual* residual) const
{
    bool ok = true;
    for (const double e : {std::fabs(m_a - other.m_a), std::fabs(m_b - other.m_b)}) {
        if (e > g->resabs()) {
            if (residual == nullptr)
                return false;
            residual->add_linear(e);
            ok = false;
        }
    }
    ok = m_frame.ray()->symmetric(g, *other.m_frame.ray(), mirror_plane, residual) && ok;
    if (!ok && residual == nullptr)
        return false;
    ok = m_frame.pla()->symmetric(g, *other.m_frame.pla(), mirror_plane, residual) && ok;
    if (!ok && residual == nullptr)
        return false;
    const KSV3_dir_3d x = m_frame.x_axis();
    return x.symmetric(g, other.m_frame.x_axis(), *mirror_plane.dir(), residual) && ok;
}

bool KSV3_ell_3d::symmetric(KSV3_g3_globals* g, KSV3_geometry* other, const KSV3_pla_3d& mirror_plane,
                            KSV3_residual* residual) const
{
    return symmetric(g, KSV3_ell_3d(other), mirror_plane, residual);
}

KSV3_ell_3d KSV3_ell_3d::mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const
{
    const KSV3_ray_3d axis = m_frame.ray()->mirror(g, plane);
    const KSV3_dir_3d x = m_frame.x_axis().mirror(g, *plane.dir());
    return KSV3_ell_3d(g, axis, x, m_a, m_b);
}

// The derivative of the ellipse's speed |P'(t)| with respect to a: a sin²t / |P'(t)|.
class KSV3_ellipse_dr1_curve_length_integral : public KSV3_gl_integral {
public:
    KSV3_ellipse_dr1_curve_length_integral(const KSV3_ell_3d& ellipse, int order, double tolerance)
        : KSV3_gl_integral(order, tolerance), m_ellipse(ellipse)
    {
    }

protected:
    double integrand(double t) const override
    {
        const double s = std::sin(t);
        return m_ellipse.major_radius() * s * s / speed(m_ellipse, t);
    }

    static double speed(const KSV3_ell_3d& ellipse, double t)
    {
        KSV3_vec_3d first;
        ellipse.curve_evaluator(ellipse.geometry()->globals(), t, nullptr, &first, nullptr, nullptr,
                                KSV3_DS_NO_DISCONTINUITY);
        return length(first);
    }

    const KSV3_ell_3d& m_ellipse;
};

// The derivative of the speed with respect to b: b cos²t / |P'(t)|.
class KSV3_ellipse_dr2_curve_length_integral : public KSV3_ellipse_dr1_curve_length_integral {
public:
    using KSV3_ellipse_dr1_curve_length_integral::KSV3_ellipse_dr1_curve_length_integral;

protected:
    double integrand(double t) const override
    {
        const double c = std::cos(t);
        return m_ellipse.minor_radius() * c * c / speed(m_ellipse, t);
    }
};

namespace {
// The order of the rule over each interval of a radius derivative.
constexpr int radial_order = 6;

// The integral over [lo, hi], refined until its halves agree.
bool refined(const KSV3_gl_integral& integral, double lo, double hi, double linear_accuracy,
             KSV3_curve_length_info* info, double* value)
{
    double whole = 0.0;
    if (!integral.calculate(lo, hi, &whole))
        return false;
    const double tol = std::max(linear_accuracy, relative_integral_tolerance * whole);
    bool ok = true;
    *value = KSV3_gl_integral_refine(integral, whole, lo, hi, tol, info, ok);
    return ok;
}
} // namespace

bool KSV3_ell_3d::curve_length_radial_derivatives(double t1, double t2, double* dl_da, double* dl_db,
                                                  KSV3_curve_length_info* info) const
{
    const double accuracy = geometry()->globals()->linear_accuracy();
    const double tolerance = parametric_accuracy();
    const double lo = std::min(t1, t2);
    const double hi = std::max(t1, t2);
    const double sign = t1 <= t2 ? 1.0 : -1.0;
    const KSV3_ellipse_dr1_curve_length_integral by_a(*this, radial_order, tolerance);
    const KSV3_ellipse_dr2_curve_length_integral by_b(*this, radial_order, tolerance);
    if (!refined(by_a, lo, hi, accuracy, info, dl_da) || !refined(by_b, lo, hi, accuracy, info, dl_db))
        return false;
    *dl_da *= sign;
    *dl_db *= sign;
    return true;
}
