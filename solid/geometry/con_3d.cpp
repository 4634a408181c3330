#include "solid/geometry/con_3d.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/help_point.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * pi;
// Infinite cones reach this many model sizes either side of the reference circle.
constexpr double infinite_reach = 5.0;

double model_size(KSV3_g3_globals* g)
{
    return g->resabs() / g->resnor();
}

double angle_in_range(double v)
{
    return KSV3_map_into_range(v, 0.0, two_pi);
}

} // namespace

KSV3_con_3d::KSV3_con_3d(const KSV3_cir_3d& circle, double sin_a, double cos_a) noexcept
    : m_circle(circle), m_sin_a(sin_a), m_cos_a(cos_a), m_alpha(std::atan2(sin_a, cos_a))
{
}

KSV3_con_3d::KSV3_con_3d(KSV3_geometry* geometry)
    : KSV3_con_3d(geometry, geometry->x_axis(), geometry->y_axis())
{
}

KSV3_con_3d::KSV3_con_3d(KSV3_geometry* geometry, const KSV3_dir_3d& x_axis, const KSV3_dir_3d& y_axis)
    : m_geometry(geometry), m_circle(geometry, x_axis, y_axis), m_sin_a(std::sin(geometry->cone_half_angle())),
      m_cos_a(std::cos(geometry->cone_half_angle())), m_alpha(geometry->cone_half_angle())
{
}

KSV3_geometry_type KSV3_con_3d::type() const
{
    return KSV3_GT_CONE;
}

bool KSV3_con_3d::coincident(KSV3_g3_globals*, const KSV3_pla_3d&, KSV3_current_accuracy, KSV3_residual*) const
{
    return false;
}

bool KSV3_con_3d::infinite(KSV3_g3_globals* g) const
{
    const KSV3_g3_graph_globals* graph = g->g3_graph_globals();
    return graph && graph->infinite_cones();
}

double KSV3_con_3d::u_clamp_limit(KSV3_g3_globals* g) const
{
    double limit = model_size(g);
    if (m_sin_a > g->resnor())
        limit = std::min(limit, radius() / m_sin_a);
    return limit;
}

double KSV3_con_3d::clamped_u(KSV3_g3_globals* g, double u) const
{
    if (infinite(g))
        return u;
    const double limit = u_clamp_limit(g);
    return u > limit + g->resabs() ? limit : u;
}

KSV3_vec_3d KSV3_con_3d::radial(double v) const
{
    return m_circle.x_axis().vec_3d() * std::cos(v) + m_circle.y_axis().vec_3d() * std::sin(v);
}

KSV3_vec_3d KSV3_con_3d::tangential(double v) const
{
    return m_circle.y_axis().vec_3d() * std::cos(v) - m_circle.x_axis().vec_3d() * std::sin(v);
}

bool KSV3_con_3d::surface_normal_uv_vector(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* normal_vector) const
{
    const KSV3_ray_3d generator = parameter_line(g, v);
    KSV3_vec_3d s;
    uv_evaluator(g, u, v, &s, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_discontinuity_side{},
                 KSV3_discontinuity_side{});
    const KSV3_vec_3d foot = m_circle.ray()->projected_vec(g, s);
    const KSV3_vec_3d& a = direction().vec_3d();
    *normal_vector = cross(generator.dir()->vec_3d(), cross(a, s - foot));
    return true;
}

bool KSV3_con_3d::surface_normal_uv(KSV3_g3_globals* g, double, double v, KSV3_dir_3d* out) const
{
    *out = normal(g, radial(v) * m_cos_a - direction().vec_3d() * m_sin_a);
    return true;
}

KSV3_vec_3d KSV3_con_3d::projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& p) const
{
    return a_better_cone(g).projected_vector(g, p, nullptr);
}

bool KSV3_con_3d::turning_point(KSV3_g3_globals*, KSV3_help_point*, const KSV3_geo_3d&, KSV3_help_point*,
                                KSV3_help_point*, KSV3_help_point*, KSV3_nr_info*, bool, KSV3_nr_data_manager*) const
{
    return false;
}

bool KSV3_con_3d::near_point(KSV3_g3_globals*, KSV3_vec_3d*, KSV3_vec_3d*, const KSV3_geo_3d&, bool) const
{
    return false;
}

void KSV3_con_3d::uv_evaluator(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* s, KSV3_vec_3d* su, KSV3_vec_3d* sv,
                               KSV3_vec_3d* suu, KSV3_vec_3d* suv, KSV3_vec_3d* svv, KSV3_discontinuity_side,
                               KSV3_discontinuity_side) const
{
    const double uc = clamped_u(g, u);
    const double r = radius() - uc * m_sin_a;
    const KSV3_vec_3d& a = direction().vec_3d();
    const KSV3_vec_3d rv = radial(v);
    const KSV3_vec_3d tv = tangential(v);
    if (s)
        *s = centre() - a * (uc * m_cos_a) + rv * r;
    if (su)
        *su = -(a * m_cos_a) - rv * m_sin_a;
    if (sv)
        *sv = tv * r;
    if (suu)
        *suu = KSV3_vec_3d(0, 0, 0);
    if (suv)
        *suv = -(tv * m_sin_a);
    if (svv)
        *svv = -(rv * r);
}

bool KSV3_con_3d::a_cylinder(KSV3_g3_globals* g) const
{
    return std::fabs(KSV3_map_into_range(std::fabs(m_alpha), -pi / 2, pi / 2)) < g->resnor();
}

bool KSV3_con_3d::a_plane(KSV3_g3_globals* g) const
{
    return std::fabs(KSV3_map_into_range(std::fabs(m_alpha), 0.0, pi) - pi / 2) < g->resnor();
}

KSV3_cir_3d KSV3_con_3d::a_circle_on_cone(KSV3_g3_globals* g, const double* shift) const
{
    KSV3_cir_3d moved = m_circle;
    if (radius() > 10.0 * g->resabs() || std::fabs(m_alpha) < g->resnor())
        return moved;
    // A reference circle at the apex has no size to measure angles from.
    const double e = shift ? *shift : g->resabs() * 0.001 / g->resnor();
    moved.set_centre(centre() + direction().vec_3d() * e);
    moved.set_radius(radius() + e * m_sin_a / m_cos_a);
    return moved;
}

KSV3_con_3d KSV3_con_3d::a_better_cone(KSV3_g3_globals* g) const
{
    return KSV3_con_3d(a_circle_on_cone(g, nullptr), m_sin_a, m_cos_a);
}

KSV3_vec_3d KSV3_con_3d::apex(KSV3_g3_globals* g) const
{
    if (std::fabs(m_alpha) < g->resnor())
        return centre();
    return centre() - direction().vec_3d() * (m_cos_a * radius() / m_sin_a);
}

bool KSV3_con_3d::on_apex(KSV3_g3_globals* g, const KSV3_vec_3d& p) const
{
    if (std::fabs(m_alpha) < g->resnor())
        return false;
    return length(p - apex(g)) < g->resabs();
}

KSV3_vec_3d KSV3_con_3d::point_from_radius(KSV3_g3_globals* g, double r) const
{
    if (std::fabs(m_alpha) < g->resnor())
        return centre();
    return centre() - direction().vec_3d() * ((radius() - r) / m_sin_a * m_cos_a);
}

double KSV3_con_3d::radius_from_u(KSV3_g3_globals* g, double u) const
{
    return radius() - clamped_u(g, u) * m_sin_a;
}

void KSV3_con_3d::uv_limits(KSV3_g3_globals* g, KSV3_parametric_type* u_type, double* u_low, double* u_high,
                            KSV3_parametric_type* v_type, double* v_low, double* v_high) const
{
    const double size = model_size(g);
    *u_type = KSV3_PARAMETRIC_BOUNDED;
    *v_type = KSV3_PARAMETRIC_PERIODIC;
    *v_low = 0.0;
    *v_high = two_pi;
    if (infinite(g)) {
        *u_low = -infinite_reach * size;
        *u_high = infinite_reach * size;
        return;
    }
    *u_high = u_clamp_limit(g);
    *u_low = *u_high - 2.0 * size;
}

KSV3_ray_3d KSV3_con_3d::parameter_line(KSV3_g3_globals* g, double v) const
{
    const KSV3_vec_3d rv = radial(v);
    return KSV3_ray_3d(centre() + rv * radius(), normal(g, -(direction().vec_3d() * m_cos_a) - rv * m_sin_a));
}

KSV3_ray_3d KSV3_con_3d::parameter_line(KSV3_g3_globals* g, const KSV3_vec_3d& p) const
{
    return parameter_line(g, m_circle.parameter_point(g, p));
}

KSV3_ray_3d KSV3_con_3d::parameter_line(const KSV3_help_point& help) const
{
    double u = 0.0;
    double v = 0.0;
    help.uv_parameters(&u, &v);
    return parameter_line(help.globals(), v);
}

double KSV3_con_3d::u_parameter(const KSV3_vec_3d& p, const KSV3_ray_3d& generator) const
{
    return dot(p - generator.point(), generator.dir()->vec_3d());
}

double KSV3_con_3d::angle_of_dir(const KSV3_vec_3d& d) const
{
    return angle_in_range(std::atan2(dot(d, m_circle.y_axis().vec_3d()), dot(d, m_circle.x_axis().vec_3d())));
}

void KSV3_con_3d::nearest_vec_on_parameter_line(KSV3_g3_globals* g, const KSV3_ray_3d& generator, KSV3_vec_3d* on_line,
                                                KSV3_vec_3d* on_other, const KSV3_ray_3d& other) const
{
    *on_line = generator.point();
    *on_other = other.projected_vec(g, *on_line);
}

KSV3_ray_3d KSV3_con_3d::nearer_generator(KSV3_g3_globals* g, const KSV3_vec_3d& p, double* v, KSV3_vec_3d* foot,
                                          double* other_v, KSV3_vec_3d* other_foot) const
{
    const KSV3_vec_3d axis_foot = m_circle.ray()->projected_vec(g, p);
    const double vp = length(p - axis_foot) > g->linear_accuracy() ? m_circle.parameter_point(g, p) : 0.0;
    const KSV3_ray_3d first = parameter_line(g, vp);
    const KSV3_ray_3d second = parameter_line(g, vp + pi);
    const KSV3_vec_3d f1 = first.projected_vec(g, p);
    const KSV3_vec_3d f2 = second.projected_vec(g, p);
    const bool take_second = length(f1 - p) > length(f2 - p);
    *v = take_second ? vp + pi : vp;
    *foot = take_second ? f2 : f1;
    *other_v = take_second ? vp : vp + pi;
    *other_foot = take_second ? f1 : f2;
    return take_second ? second : first;
}

bool KSV3_con_3d::parameters_of_point(KSV3_g3_globals* g, const KSV3_vec_3d& p, double* u, double* v) const
{
    double other_v = 0.0;
    KSV3_vec_3d foot;
    KSV3_vec_3d other_foot;
    const KSV3_ray_3d generator = nearer_generator(g, p, v, &foot, &other_v, &other_foot);
    *u = u_parameter(foot, generator);
    bool result = length(p - m_circle.ray()->projected_vec(g, p)) > g->linear_accuracy();
    if (!infinite(g)) {
        const double limit = u_clamp_limit(g);
        if (*u > limit + g->resabs()) {
            *u = limit;
            result = false;
        }
    }
    *v = angle_in_range(*v);
    return result;
}

bool KSV3_con_3d::v_parameters_of_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line, double* va, double* vb) const
{
    const KSV3_vec_3d& d = line.dir()->vec_3d();
    if (m_circle.ray()->coplanar(g, line, nullptr)) {
        KSV3_vec_3d w = line.projected_vec(g, centre()) - centre();
        if (length(w) < g->resabs())
            w = d;
        *va = angle_of_dir(w);
        *vb = angle_in_range(*va + pi);
        return true;
    }
    // N(v) . d = 0 in t = tan(v / 2).
    const double p = 2.0 * m_cos_a * dot(d, m_circle.y_axis().vec_3d());
    const double gg = -m_sin_a * dot(d, direction().vec_3d());
    const double e = m_cos_a * dot(d, m_circle.x_axis().vec_3d());
    const double q = gg - e;
    const double disc = p * p - 4.0 * q * (gg + e);
    if (disc < 0.0 || std::fabs(q) < 2.220446049250313e-15) {
        *va = 0.0;
        *vb = 0.0;
        return false;
    }
    *va = angle_in_range(2.0 * std::atan((std::sqrt(disc) - p) / (2.0 * q)));
    *vb = angle_in_range(2.0 * std::atan((-p - std::sqrt(disc)) / (2.0 * q)));
    return true;
}

double KSV3_con_3d::v_parameter_of_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line, double hint) const
{
    double va = 0.0;
    double vb = 0.0;
    if (!v_parameters_of_ray(g, line, &va, &vb))
        return hint;
    const double off_a = std::fabs(KSV3_map_into_range(va - hint, -pi, pi));
    const double off_b = std::fabs(KSV3_map_into_range(vb - hint, -pi, pi));
    return off_b < off_a ? vb : va;
}

double KSV3_con_3d::v_parameter_of_ray_on_surface(KSV3_g3_globals* g, const KSV3_ray_3d& line) const
{
    double va = 0.0;
    double vb = 0.0;
    v_parameters_of_ray(g, line, &va, &vb);
    KSV3_vec_3d sa;
    KSV3_vec_3d sb;
    uv_evaluator(g, 0.0, va, &sa, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_discontinuity_side{},
                 KSV3_discontinuity_side{});
    uv_evaluator(g, 0.0, vb, &sb, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_discontinuity_side{},
                 KSV3_discontinuity_side{});
    return line.distance_to_vec(g, sa) < line.distance_to_vec(g, sb) ? va : vb;
}

double KSV3_con_3d::v_parameter_of_geo(KSV3_g3_globals* g, const KSV3_geo_3d& geo, double hint) const
{
    KSV3_vec_3d w;
    const KSV3_geometry_type kind = geo.type();
    if (kind == KSV3_GT_POINT || kind == KSV3_GT_SPHERE) {
        w = *geo.vec() - centre();
    } else if (kind == KSV3_GT_LINE || kind == KSV3_GT_CYLINDER) {
        const KSV3_ray_3d& line = *geo.ray();
        if (line.dir()->parallel(g, direction(), KSV3_current_accuracy(), nullptr, 0.0)) {
            w = geo.projected_vec(g, centre()) - centre();
        } else if (line.coplanar(g, *m_circle.ray(), nullptr)) {
            w = line.dir()->vec_3d();
        } else {
            const double v = v_parameter_of_ray(g, line, hint);
            const bool flip = std::fabs(KSV3_map_into_range(hint - v, -pi, pi)) > pi / 2;
            return flip ? angle_in_range(v + pi) : v;
        }
    } else if (kind == KSV3_GT_PLANE) {
        if (geo.dir()->parallel(g, direction(), KSV3_current_accuracy(), nullptr, 0.0))
            return hint;
        w = geo.dir()->vec_3d();
    } else {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double v = angle_of_dir(w);
    const bool flip = std::fabs(KSV3_map_into_range(hint - v, -pi, pi)) > pi / 2;
    return flip ? angle_in_range(v + pi) : v;
}

bool KSV3_con_3d::parasurf_derivatives(KSV3_g3_globals* g, double v, KSV3_dir_3d* su, KSV3_vec_3d* su_u,
                                       KSV3_vec_3d* su_v, KSV3_dir_3d* sv, KSV3_vec_3d* sv_u, KSV3_vec_3d* sv_v,
                                       KSV3_dir_3d* n, KSV3_vec_3d* n_u, KSV3_vec_3d* n_v) const
{
    const KSV3_vec_3d& a = direction().vec_3d();
    const KSV3_vec_3d rv = radial(v);
    const KSV3_vec_3d tv = tangential(v);
    const KSV3_vec_3d zero(0, 0, 0);
    if (su)
        *su = normal(g, -(a * m_cos_a) - rv * m_sin_a);
    if (su_u)
        *su_u = zero;
    if (su_v)
        *su_v = -(tv * m_sin_a);
    if (sv)
        *sv = normal(g, tv);
    if (sv_u)
        *sv_u = zero;
    if (sv_v)
        *sv_v = -rv;
    if (n)
        *n = normal(g, rv * m_cos_a - a * m_sin_a);
    if (n_u)
        *n_u = zero;
    if (n_v)
        *n_v = tv * m_cos_a;
    return true;
}

void KSV3_con_3d::angle_derivatives(double u, double v, KSV3_vec_3d* ds, KSV3_vec_3d* dn, KSV3_vec_3d* dsu) const
{
    const KSV3_vec_3d& a = direction().vec_3d();
    const KSV3_vec_3d rv = radial(v);
    const KSV3_vec_3d dsu_value = a * m_sin_a - rv * m_cos_a;
    if (ds)
        *ds = dsu_value * u;
    if (dn)
        *dn = -(rv * m_sin_a + a * m_cos_a);
    if (dsu)
        *dsu = dsu_value;
}

KSV3_vec_3d KSV3_con_3d::projected_vector(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_dir_3d* hint) const
{
    const bool at_apex = on_apex(g, p);
    double v = 0.0;
    double other_v = 0.0;
    KSV3_vec_3d foot;
    KSV3_vec_3d other_foot;
    const KSV3_ray_3d generator = nearer_generator(g, p, &v, &foot, &other_v, &other_foot);
    if (infinite(g)) {
        if (hint) {
            // The hint names the generator meant, whichever is nearer.
            const KSV3_ray_3d first = parameter_line(g, std::min(v, other_v));
            const KSV3_ray_3d second = parameter_line(g, std::max(v, other_v));
            const KSV3_vec_3d& first_foot = v < other_v ? foot : other_foot;
            const KSV3_vec_3d& second_foot = v < other_v ? other_foot : foot;
            if (first.dir()->parallel(g, *hint, KSV3_current_accuracy(), nullptr, 0.0))
                return first_foot;
            if (second.dir()->parallel(g, *hint, KSV3_current_accuracy(), nullptr, 0.0))
                return second_foot;
        }
        return foot;
    }
    double u = u_parameter(foot, generator);
    const double limit = u_clamp_limit(g);
    if (!at_apex && u > limit)
        u = limit;
    KSV3_vec_3d s;
    uv_evaluator(g, u, v, &s, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_discontinuity_side{},
                 KSV3_discontinuity_side{});
    return s;
}

KSV3_con_3d KSV3_con_3d::mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const
{
    return KSV3_con_3d(m_circle.mirror(g, plane), m_sin_a, m_cos_a);
}

void KSV3_con_3d::spin_surface_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* p, KSV3_vec_3d* f1, KSV3_vec_3d* f2,
                                         KSV3_discontinuity_side) const
{
    const KSV3_vec_3d across = orthogonal(g, direction()).vec_3d();
    const KSV3_vec_3d along = -(m_cos_a * direction().vec_3d() + m_sin_a * across);
    if (p)
        *p = centre() + radius() * across + t * along;
    if (f1)
        *f1 = along;
    if (f2)
        *f2 = KSV3_vec_3d(0.0);
}

void KSV3_con_3d::set_half_angle(double alpha) noexcept
{
    m_alpha = alpha;
    m_sin_a = std::sin(alpha);
    m_cos_a = std::cos(alpha);
}
