#include "solid/geometry/tor_3d.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/rotation_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * std::numbers::pi;

double into_period(double t)
{
    return KSV3_map_into_range(t, 0.0, two_pi);
}

void add_linear(KSV3_residual* residual, double value)
{
    if (residual)
        residual->add_linear(value);
}

} // namespace

KSV3_tor_3d::KSV3_tor_3d(const KSV3_tor_3d& other) noexcept
    : KSV3_sur_3d(other), m_spine(other.m_spine), m_minor_radius(other.m_minor_radius)
{
}

KSV3_tor_3d& KSV3_tor_3d::operator=(const KSV3_tor_3d& other) noexcept
{
    KSV3_sur_3d::operator=(other);
    m_spine = other.m_spine;
    m_minor_radius = other.m_minor_radius;
    return *this;
}

KSV3_tor_3d::KSV3_tor_3d(const KSV3_cir_3d& spine, double r) noexcept : m_spine(spine), m_minor_radius(std::fabs(r)) {}

KSV3_tor_3d::KSV3_tor_3d(KSV3_geometry* geometry)
    : KSV3_tor_3d(geometry, geometry->x_axis(), geometry->y_axis())
{
}

KSV3_tor_3d::KSV3_tor_3d(KSV3_geometry* geometry, const KSV3_dir_3d& x_axis, const KSV3_dir_3d& y_axis)
    : KSV3_sur_3d(geometry), m_spine(geometry, x_axis, y_axis), m_minor_radius(geometry->minor_radius())
{
}

KSV3_geometry_type KSV3_tor_3d::type() const
{
    return KSV3_GT_TORUS;
}

bool KSV3_tor_3d::surface_normal_uv_vector(KSV3_g3_globals*, double u, double v, KSV3_vec_3d* normal) const
{
    const KSV3_vec_3d rho = std::cos(v) * x_axis().vec_3d() + std::sin(v) * y_axis().vec_3d();
    const KSV3_vec_3d n = std::cos(u) * rho - std::sin(u) * direction().vec_3d();
    // On the lemon part the outward side of the tube faces the axis.
    *normal = -major_radius() > m_minor_radius * std::cos(u) ? -n : n;
    return true;
}

bool KSV3_tor_3d::surface_normal_uv(KSV3_g3_globals* g, double u, double v, KSV3_dir_3d* normal) const
{
    KSV3_vec_3d n;
    surface_normal_uv_vector(g, u, v, &n);
    ::normal(n, normal);
    return true;
}

void KSV3_tor_3d::uv_evaluator(KSV3_g3_globals*, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                               KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side,
                               KSV3_discontinuity_side) const
{
    const KSV3_vec_3d& x = x_axis().vec_3d();
    const KSV3_vec_3d& y = y_axis().vec_3d();
    const KSV3_vec_3d& n = direction().vec_3d();
    const double cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
    const KSV3_vec_3d rho = cv * x + sv * y;
    const KSV3_vec_3d tau = -sv * x + cv * y;
    const double r = m_minor_radius;
    const double ring = major_radius() + r * cu; // distance from the axis, signed
    if (p)
        *p = centre() + ring * rho - r * su * n;
    if (pu)
        *pu = -r * (su * rho + cu * n);
    if (pv)
        *pv = ring * tau;
    if (puu)
        *puu = r * (su * n - cu * rho);
    if (puv)
        *puv = -r * su * tau;
    if (pvv)
        *pvv = -ring * rho;
}

bool KSV3_tor_3d::parasurf_derivatives(KSV3_g3_globals*, const KSV3_parameters& parameters, KSV3_dir_3d* tu,
                                       KSV3_vec_3d* tu_u, KSV3_vec_3d* tu_v, KSV3_dir_3d* tv, KSV3_vec_3d* tv_u,
                                       KSV3_vec_3d* tv_v, KSV3_dir_3d* n, KSV3_vec_3d* n_u, KSV3_vec_3d* n_v) const
{
    const double u = parameters.u_parameter();
    const double v = parameters.v_parameter();
    const KSV3_vec_3d& x = x_axis().vec_3d();
    const KSV3_vec_3d& y = y_axis().vec_3d();
    const KSV3_vec_3d& axis = direction().vec_3d();
    const double cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
    const KSV3_vec_3d rho = cv * x + sv * y;
    const KSV3_vec_3d tau = -sv * x + cv * y;
    // tv and n turn over with the surface on the lemon part; tu does not.
    const double s = m_minor_radius * cu + major_radius() < 0.0 ? -1.0 : 1.0;
    if (tu)
        normal(-(cu * axis + su * rho), tu);
    if (tu_u)
        *tu_u = su * axis - cu * rho;
    if (tu_v)
        *tu_v = -su * tau;
    if (tv)
        normal(s * tau, tv);
    if (tv_u)
        *tv_u = KSV3_vec_3d(0.0, 0.0, 0.0);
    if (tv_v)
        *tv_v = -s * rho;
    if (n)
        normal(s * (cu * rho - su * axis), n);
    if (n_u)
        *n_u = s * (-su * rho - cu * axis);
    if (n_v)
        *n_v = s * cu * tau;
    return true;
}

void KSV3_tor_3d::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                            KSV3_parametric_type* v_type, double* v_lower, double* v_upper) const
{
    *u_type = KSV3_PARAMETRIC_PERIODIC;
    *v_type = KSV3_PARAMETRIC_PERIODIC;
    *u_lower = 0.0;
    *v_lower = 0.0;
    *u_upper = two_pi;
    *v_upper = two_pi;
}

double KSV3_tor_3d::angle_of_dir(const KSV3_vec_3d& w) const
{
    return into_period(std::atan2(dot(w, y_axis().vec_3d()), dot(w, x_axis().vec_3d())));
}

bool KSV3_tor_3d::on_lemon(double u) const
{
    const double R = major_radius();
    const double r = m_minor_radius;
    if (R > r)
        return false;
    const double c = KSV3_safe_acos(-R / r);
    const double t = into_period(u);
    return c < t && t < two_pi - c;
}

KSV3_torus_coi_point_case KSV3_tor_3d::coi_point_case(KSV3_g3_globals* g, const KSV3_vec_3d& p) const
{
    double u = 0.0;
    parameters_of_point(g, p, &u, nullptr);
    if (on_lemon(u))
        return KSV3_TORUS_COI_LEMON;
    if (pi / 2.0 < u && u < 1.5 * pi)
        return KSV3_TORUS_COI_INNER;
    return KSV3_TORUS_COI_OUTER;
}

KSV3_cir_3d KSV3_tor_3d::tube_circle(KSV3_g3_globals* g, const KSV3_vec_3d& spine_point,
                                     const KSV3_dir_3d& radial) const
{
    const KSV3_dir_3d& n = direction();
    const KSV3_ray_3d axis(spine_point, normal(g, cross(radial.vec_3d(), n.vec_3d())));
    return KSV3_cir_3d(g, axis, m_minor_radius, radial, n);
}

void KSV3_tor_3d::tube_parameters(KSV3_g3_globals* g, const KSV3_vec_3d& p, bool perpendicular, double* u,
                                  double* v) const
{
    const KSV3_vec_3d& n = direction().vec_3d();
    const auto radial_of = [&](const KSV3_vec_3d& s) {
        KSV3_dir_3d e = normal(g, s - centre());
        if (perpendicular) {
            // Rounding may leave the radial direction slightly out of the
            // equator; the tube circle needs it exactly across the axis.
            const KSV3_dir_3d w = normal(g, cross(n, e.vec_3d()));
            e = normal(g, cross(w.vec_3d(), n));
        }
        return e;
    };
    const KSV3_vec_3d s = m_spine.projected_vec(g, p);
    const double a = m_spine.parameter_point(g, s);
    const KSV3_cir_3d tube = tube_circle(g, s, radial_of(s));
    double tu = -tube.parameter_point(g, p);
    double tv = a;
    if (m_minor_radius > major_radius()) {
        // A self-crossing tube: the opposite tube circle may pass nearer.
        KSV3_vec_3d s2;
        m_spine.curve_evaluator(g, a + pi, &s2, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
        const KSV3_cir_3d tube2 = tube_circle(g, s2, radial_of(s2));
        if (tube.distance_to_vec(g, p) > tube2.distance_to_vec(g, p)) {
            tu = -tube2.parameter_point(g, p);
            tv = a + pi;
        }
    }
    *u = into_period(tu);
    *v = into_period(tv);
}

bool KSV3_tor_3d::parameters_of_point(KSV3_g3_globals* g, const KSV3_vec_3d& p, double* u, double* v) const
{
    double pu = 0.0, pv = 0.0;
    tube_parameters(g, p, true, &pu, &pv);
    if (u)
        *u = pu;
    if (v)
        *v = pv;
    return true;
}

KSV3_vec_3d KSV3_tor_3d::projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& p) const
{
    double u = 0.0, v = 0.0;
    tube_parameters(g, p, false, &u, &v);
    KSV3_vec_3d result;
    uv_evaluator(g, u, v, &result, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                 KSV3_DS_NO_DISCONTINUITY);
    return result;
}

double KSV3_tor_3d::u_parameter(const KSV3_vec_3d& p, const KSV3_cir_3d& circle) const
{
    return circle.parameter_point(geometry()->globals(), p);
}

KSV3_cir_3d KSV3_tor_3d::v_parameter_circle(KSV3_g3_globals* g, double v) const
{
    const KSV3_vec_3d rho = std::cos(v) * x_axis().vec_3d() + std::sin(v) * y_axis().vec_3d();
    const KSV3_vec_3d tau = -std::sin(v) * x_axis().vec_3d() + std::cos(v) * y_axis().vec_3d();
    const KSV3_ray_3d axis(centre() + major_radius() * rho, normal(g, tau));
    return KSV3_cir_3d(g, axis, m_minor_radius, normal(g, rho), -direction());
}

double KSV3_tor_3d::v_parameter_of_geo(KSV3_g3_globals* g, const KSV3_geo_3d& other, double v_reference) const
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const KSV3_vec_3d o = centre();
    const KSV3_dir_3d& n = direction();
    KSV3_vec_3d w(nan, nan, nan);
    switch (other.type()) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        w = *other.vec() - o;
        break;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER: {
        const KSV3_ray_3d& line = *other.ray();
        if (line.dir()->parallel(g, n, KSV3_current_accuracy(), nullptr, 0.0))
            w = other.projected_vec(g, o) - o;
        else if (line.coplanar(g, *m_spine.ray(), nullptr))
            w = line.dir()->vec_3d();
        break;
    }
    case KSV3_GT_PLANE:
        if (other.dir()->parallel(g, n, KSV3_current_accuracy(), nullptr, 0.0))
            return into_period(v_reference);
        w = other.dir()->vec_3d();
        break;
    default:
        break;
    }
    double a = angle_of_dir(w);
    // A line gives its angle only up to a half turn: take the one nearer
    // the reference.
    if (a > v_reference + pi / 2.0)
        a -= pi;
    if (a < v_reference - pi / 2.0)
        a += pi;
    return into_period(a);
}

void KSV3_tor_3d::radii_derivatives(const KSV3_parameters& parameters, KSV3_vec_3d* d_major, KSV3_vec_3d* d_minor) const
{
    const double u = parameters.u_parameter();
    const double v = parameters.v_parameter();
    const KSV3_vec_3d rho = std::cos(v) * x_axis().vec_3d() + std::sin(v) * y_axis().vec_3d();
    *d_major = rho;
    *d_minor = std::cos(u) * rho - std::sin(u) * direction().vec_3d();
}

bool KSV3_tor_3d::coincident(KSV3_g3_globals* g, const KSV3_tor_3d& other, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const double d = std::fabs(m_minor_radius - other.m_minor_radius);
    add_linear(residual, d);
    if (!residual && d > g->resabs())
        return false;
    const bool ok = m_spine.coincident(g, other.m_spine, accuracy, residual) && d <= g->resabs();
    if (ok)
        accuracy.limit_level(g->linear_accuracy() > d);
    return ok;
}

bool KSV3_tor_3d::coincident(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const bool ok = m_spine.ray()->coincident(g, circle.axis(), accuracy, residual);
    if (!ok && !residual)
        return false;
    const KSV3_vec_3d q = circle.centre() + circle.radius() * circle.x_axis().vec_3d();
    const bool on = coincident(g, q, accuracy, residual);
    return ok && on;
}

bool KSV3_tor_3d::coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const KSV3_vec_3d s = m_spine.projected_vec(g, point);
    const double t = distance_to_vec(point, s);
    const double e = std::fabs(t - m_minor_radius);
    if (m_minor_radius > major_radius()) {
        // The tube crosses the axis: the opposite tube circle counts too.
        const KSV3_vec_3d s2 = 2.0 * centre() - s;
        const double e2 = std::fabs(distance_to_vec(point, s2) - m_minor_radius);
        add_linear(residual, std::fmin(e, e2));
        return e < g->resabs() || e2 < g->resabs();
    }
    add_linear(residual, e);
    if (e > g->resabs())
        return false;
    accuracy.limit_level(t > g->linear_accuracy());
    return true;
}

bool KSV3_tor_3d::coincident_around_spine(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_residual* residual) const
{
    const double a = std::fabs(m_minor_radius - circle.radius());
    add_linear(residual, a);
    bool bad = a > g->resabs();
    if (bad && !residual)
        return false;
    const double b = m_spine.distance_to_vec(g, circle.centre());
    add_linear(residual, b);
    bad = bad || b > g->resabs();
    if (bad && !residual)
        return false;
    const double c = std::fabs(dot(circle.direction().vec_3d(), normal(g, circle.centre() - centre()).vec_3d()));
    if (residual)
        residual->add_angular(c);
    if (c > g->resnor())
        return false;
    return !bad;
}

int KSV3_tor_3d::intersect_parallel_plane(KSV3_g3_globals* g, const KSV3_pla_3d& plane, double* radius1,
                                          double* radius2, KSV3_current_accuracy accuracy) const
{
    accuracy.limit_level_to_4();
    const double h = distance_to_vec(plane.projected_vec(g, centre()), centre());
    const double r = m_minor_radius;
    const double f = r * r - h * h;
    const double resabs = g->resabs();
    const double x = g->linear_accuracy();
    if (f < resabs * resabs)
        return 0;
    accuracy.limit_level(f < x * x);
    const double s = std::sqrt(f);
    *radius1 = std::fabs(major_radius() + s);
    *radius2 = std::fabs(major_radius() - s);
    return x > f ? 1 : 2;
}

bool KSV3_tor_3d::help_point_same_side_as_circle(KSV3_g3_globals* g, const KSV3_help_point& help,
                                                 const KSV3_cir_3d& circle) const
{
    const KSV3_pla_3d& equator = m_spine.plane();
    const KSV3_vec_3d o = centre();
    const KSV3_vec_3d a = equator.projected_vec(g, circle.centre());
    const KSV3_vec_3d b = equator.projected_vec(g, help.vector());
    const double d = distance_to_vec(a, o);
    const KSV3_vec_3d e = (a - o) / d;
    const KSV3_vec_3d f = o + dot(b - o, e) * e;
    return d > distance_to_vec(a, f);
}

bool KSV3_tor_3d::symmetric(KSV3_g3_globals* g, const KSV3_tor_3d& other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    const double d = std::fabs(m_minor_radius - other.m_minor_radius);
    if (!residual && d >= g->resabs())
        return false;
    return m_spine.symmetric(g, other.m_spine, plane, residual) && d < g->resabs();
}

bool KSV3_tor_3d::symmetric(KSV3_g3_globals* g, const KSV3_geometry* other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    if (std::fabs(m_minor_radius - other->minor_radius()) >= g->resabs())
        return false;
    return m_spine.symmetric(g, other, plane, residual);
}

void KSV3_tor_3d::rotate(KSV3_g3_globals* g, const KSV3_rotation_3d& rotation)
{
    KSV3_dir_3d n = direction();
    KSV3_dir_3d x = x_axis();
    KSV3_dir_3d y = y_axis();
    rotation.apply(n);
    rotation.apply(x);
    rotation.apply(y);
    m_spine = KSV3_cir_3d(g, KSV3_ray_3d(centre(), n), major_radius(), x, y);
}

void KSV3_tor_3d::add_to_box(KSV3_geometry_box* box) const
{
    const double reach = major_radius() + m_minor_radius;
    const KSV3_vec_3d corner(reach, reach, reach);
    box->add(centre() + corner);
    box->add(centre() - corner);
}

KSV3_tor_3d* KSV3_tor_3d::mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const
{
    return new KSV3_tor_3d(m_spine.mirror(g, plane), m_minor_radius);
}

void KSV3_tor_3d::spin_surface_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* position, KSV3_vec_3d* first,
                                         KSV3_vec_3d* second, KSV3_discontinuity_side) const
{
    const KSV3_vec_3d p = direction().orthogonal(g).vec_3d();
    const KSV3_vec_3d& n = direction().vec_3d();
    const double r = m_minor_radius;
    const double c = std::cos(t);
    const double s = std::sin(t);
    if (position != nullptr)
        *position = centre() + major_radius() * p + r * (c * p - s * n);
    if (first != nullptr)
        *first = -r * (s * p + c * n);
    if (second != nullptr)
        *second = r * (s * n - c * p);
}
