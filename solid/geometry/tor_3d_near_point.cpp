// Nearest and turning points between a torus and other geometry. Where the
// other geometry shares the torus axis (or the torus spine) the answer
// follows from a single tube circle; otherwise the general surface search
// runs, and the nearest points of a configuration without a closed form are
// searched from a grid of seeds over the tube.

#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/extremum_pairs.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/value_help_point.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * std::numbers::pi;

// The magnitude of an angle difference brought into [-pi, pi).
double angle_gap(double a)
{
    return std::fabs(KSV3_map_into_range(a, -pi, pi));
}

// a turned by half a turn, kept within [0, 2 pi).
double opposite(double a)
{
    a += pi;
    return a >= two_pi ? a - two_pi : a;
}

} // namespace

KSV3_vec_3d KSV3_tor_3d::point_at(KSV3_g3_globals* g, double u, double v) const
{
    KSV3_vec_3d p;
    uv_evaluator(g, u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                 KSV3_DS_NO_DISCONTINUITY);
    return p;
}

bool KSV3_tor_3d::shares_axis(KSV3_g3_globals* g, const KSV3_ray_3d& line) const
{
    return m_spine.axis().coincident(g, line, KSV3_current_accuracy(), nullptr);
}

bool KSV3_tor_3d::find_near_point_from_seeds(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q,
                                             const KSV3_geo_3d& other) const
{
    double best = g->resabs() / g->resnor();
    const KSV3_geometry_type kind = other.type();
    const bool round =
        kind == KSV3_GT_CIRCLE || kind == KSV3_GT_CYLINDER || kind == KSV3_GT_TORUS || kind == KSV3_GT_CONE;
    const int n = round ? 5 : 3;
    bool found = false;

    KSV3_value_help_point h(g, *this);
    KSV3_value_help_point k(g, other);
    KSV3_nr_data_manager manager;
    for (int i = 0; i < n && best != 0.0; ++i)
        for (int j = 0; j < n && best != 0.0; ++j) {
            const double u = i * two_pi / n;
            const double v = j * two_pi / n;
            k.set_value(other.projected_vec(g, point_at(g, u, v)));
            h.set_uv_values(u, v);
            if (!turning_point(g, &h, other, &k, &h, &k, nullptr, false, &manager))
                continue;
            const double d = distance_to_vec(h.vector(), k.vector());
            if (d < best) {
                *p = h.vector();
                *q = k.vector();
                best = d;
                found = true;
            }
        }

    // Another torus is also walked from its own grid.
    if (kind == KSV3_GT_TORUS) {
        const KSV3_tor_3d& torus = *other.tor();
        KSV3_nr_data_manager other_manager;
        for (int i = 0; i < n && best != 0.0; ++i)
            for (int j = 0; j < n && best != 0.0; ++j) {
                const double u = i * two_pi / n;
                const double v = j * two_pi / n;
                double hu = 0.0;
                double hv = 0.0;
                parameters_of_point(g, torus.point_at(g, u, v), &hu, &hv);
                h.set_uv_values(hu, hv);
                k.set_uv_values(u, v);
                if (!torus.turning_point(g, &k, *this, &h, &k, &h, nullptr, false, &other_manager))
                    continue;
                const double d = distance_to_vec(h.vector(), k.vector());
                if (d < best) {
                    *p = h.vector();
                    *q = k.vector();
                    best = d;
                    found = true;
                }
            }
    }
    if (!found) {
        *p = point_at(g, 0.0, 0.0);
        *q = other.projected_vec(g, *p);
    }
    return found;
}

bool KSV3_tor_3d::near_point(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_geo_3d& other,
                             bool flag) const
{
    const double big = major_radius();
    const double r = m_minor_radius;
    switch (other.type()) {
    case KSV3_GT_POINT:
        *q = *other.vec();
        *p = projected_vec(g, *q);
        return true;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_CONE:
    case KSV3_GT_CIRCULAR_PATTERN: {
        if (!shares_axis(g, *other.ray()))
            return find_near_point_from_seeds(g, p, q, other);
        if (other.type() == KSV3_GT_CIRCLE) {
            // A coaxial circle: its point on the X side against the tube
            // circle there (and, for a self-crossing torus, the one opposite).
            const KSV3_cir_3d& circle = *other.cir();
            const KSV3_pos_3d a(circle.centre() + circle.radius() * x_axis().vec_3d());
            v_parameter_circle(g, 0.0).near_point(g, p, q, a, flag);
            if (r > big) {
                KSV3_vec_3d p2, q2;
                v_parameter_circle(g, pi).near_point(g, &p2, &q2, a, flag);
                if (distance_to_vec(p2, q2) < distance_to_vec(*p, *q)) {
                    *p = p2;
                    *q = q2;
                }
            }
            return false;
        }
        // A coaxial line, cylinder or cone: one of its lines in the half-plane
        // of X against the tube circle there.
        KSV3_ray_3d line = *other.ray();
        if (other.type() == KSV3_GT_CYLINDER) {
            line = KSV3_ray_3d(line.point() + other.cyl()->radius() * x_axis().vec_3d(), *line.dir());
        } else if (other.type() == KSV3_GT_CONE) {
            const KSV3_con_3d& cone = *other.con();
            const KSV3_cir_3d& base = cone.circle();
            const double h = dot(base.centre() - centre(), base.direction().vec_3d());
            const double f = base.radius() - std::sin(cone.half_angle()) * h;
            line = cone.parameter_line(g, base.parameter_point(g, base.centre() + f * x_axis().vec_3d()));
        }
        const KSV3_dir_3d& y = y_axis();
        KSV3_cir_3d(g, centre() + big * x_axis().vec_3d(), y, r).near_point(g, p, q, line, false);
        if (big <= r) {
            KSV3_vec_3d p2, q2;
            KSV3_cir_3d(g, centre() - big * x_axis().vec_3d(), y, r).near_point(g, &p2, &q2, line, false);
            if (distance_to_vec(p2, q2) < distance_to_vec(*p, *q)) {
                *p = p2;
                *q = q2;
            }
        }
        return false;
    }
    case KSV3_GT_PLANE:
        return find_near_point_from_seeds(g, p, q, other);
    case KSV3_GT_SPHERE: {
        const KSV3_sph_3d& sphere = *other.sph();
        if (m_spine.axis().distance_to_vec(g, sphere.centre()) >= g->resabs())
            return find_near_point_from_seeds(g, p, q, other);
        const KSV3_cir_3d tube = v_parameter_circle(g, 0.0);
        const KSV3_cir_3d section(g, sphere.centre(), tube.direction(), sphere.radius());
        return tube.near_point(g, p, q, section, true);
    }
    case KSV3_GT_TORUS: {
        const KSV3_tor_3d& torus = *other.tor();
        if (!m_spine.coincident(g, torus.m_spine, KSV3_current_accuracy(), nullptr))
            return find_near_point_from_seeds(g, p, q, other);
        *p = centre() + (big + r) * x_axis().vec_3d();
        *q = torus.centre() + (torus.major_radius() + torus.m_minor_radius) * x_axis().vec_3d();
        return false;
    }
    default:
        return false;
    }
}

bool KSV3_tor_3d::near_point(KSV3_g3_globals* g, KSV3_help_point* h, KSV3_help_point* k, const KSV3_geo_3d& other,
                             bool flag) const
{
    // A cylinder touching the tube all along a spine tangent: the touching
    // point on the outer equator there.
    if (other.type() == KSV3_GT_CYLINDER) {
        const KSV3_cyl_3d& cylinder = *other.cyl();
        if (m_spine.tangent(g, cylinder.axis(), nullptr) &&
            std::fabs(cylinder.radius() - m_minor_radius) < g->linear_accuracy()) {
            const KSV3_vec_3d f = cylinder.axis().projected_vec(g, centre());
            const double v = m_spine.parameter_point(g, f);
            h->set_uv_values(0.0, v);
            k->set_value(point_at(g, 0.0, v));
            return true;
        }
    }
    KSV3_vec_3d p, q;
    const bool isolated = near_point(g, &p, &q, other, flag);
    h->set_value(p);
    k->set_value(q);
    return isolated;
}

bool KSV3_tor_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h, const KSV3_geo_3d& other, KSV3_help_point* k,
                                KSV3_help_point* h_out, KSV3_help_point* k_out, KSV3_nr_info* info, bool flag,
                                KSV3_nr_data_manager* manager) const
{
    double u = 0.0;
    double v = 0.0;
    h->uv_parameters(&u, &v);
    switch (other.type()) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE: {
        const KSV3_vec_3d q = *other.vec();
        if (m_spine.distance_to_vec(g, q) < g->resabs()) {
            // On the spine: every tube circle round it is at r; keep u and
            // face the point round the axis.
            const double facing = v_parameter_of_geo(g, other, v);
            h_out->set_uv_values(u, facing);
            k_out->set_value(other.projected_vec(g, point_at(g, u, facing)));
            return true;
        }
        if (m_spine.axis().distance_to_vec(g, q) < g->resabs()) {
            // On the axis: the answer lies in the tube circle of H's half-plane.
            if (on_lemon(u))
                v = opposite(v);
            const KSV3_cir_3d tube = v_parameter_circle(g, v);
            KSV3_value_help_point a(g, tube);
            a.set_value(h->vector());
            const bool found = tube.turning_point(g, &a, other, k, &a, k_out, info, true, manager);
            h_out->set_uv_values(a.parameter(), v);
            return found;
        }
        return KSV3_sur_3d::turning_point(g, h, other, k, h_out, k_out, info, flag, manager);
    }
    case KSV3_GT_CIRCLE: {
        const KSV3_cir_3d& circle = *other.cir();
        const bool coaxial = shares_axis(g, circle.axis());
        const bool across_spine =
            !coaxial && m_spine.distance_to_vec(g, circle.centre()) < g->resabs() &&
            circle.direction().perpendicular(g, direction(), KSV3_current_accuracy(), -1.0, nullptr);
        if (!coaxial && !across_spine)
            return KSV3_sur_3d::turning_point(g, h, other, k, h_out, k_out, info, flag, manager);
        // The torus point nearest the circle's help point, turned by half a
        // tube (coaxial) or half the axis (across the spine) when that keeps
        // closer to H.
        double ub = 0.0;
        double vb = 0.0;
        parameters_of_point(g, k->vector(), &ub, &vb);
        if (coaxial && angle_gap(std::fabs(u - ub)) > pi / 2.0)
            ub = opposite(ub);
        if (across_spine && angle_gap(std::fabs(v - vb)) > pi / 2.0)
            vb = opposite(vb);
        h_out->set_uv_values(ub, vb);
        k_out->set_value(circle.projected_vec(g, point_at(g, ub, vb)));
        return true;
    }
    case KSV3_GT_PLANE: {
        const KSV3_pla_3d& plane = *other.pla();
        if (!plane.dir()->parallel(g, direction(), KSV3_current_accuracy(), nullptr, 0.0))
            return KSV3_sur_3d::turning_point(g, h, other, k, h_out, k_out, info, flag, manager);
        // Across the axis: the top or bottom circle of the tube, whichever is
        // nearer H's u (the top on a tie).
        const double side = angle_gap(u - pi / 2.0) < angle_gap(u - 3.0 * pi / 2.0) ? pi / 2.0 : 3.0 * pi / 2.0;
        h_out->set_uv_values(side, v);
        k_out->set_value(plane.projected_vec(g, point_at(g, side, v)));
        return true;
    }
    case KSV3_GT_TORUS:
        return torus_turning_point(g, h, *other.tor(), k, h_out, k_out, info, flag, manager);
    case KSV3_GT_CONE: {
        const KSV3_con_3d& cone = *other.con();
        if (!shares_axis(g, cone.circle().axis()))
            return KSV3_sur_3d::turning_point(g, h, other, k, h_out, k_out, info, flag, manager);
        // The cone's generator in H's half-plane against the tube circle there.
        const KSV3_vec_3d rho = std::cos(v) * x_axis().vec_3d() + std::sin(v) * y_axis().vec_3d();
        const double a =
            std::atan2(dot(rho, cone.circle().y_axis().vec_3d()), dot(rho, cone.circle().x_axis().vec_3d()));
        if (on_lemon(u))
            v = opposite(v);
        const KSV3_cir_3d tube = v_parameter_circle(g, v);
        const KSV3_ray_3d generator = cone.parameter_line(g, a);
        KSV3_value_help_point on_tube(g, tube);
        on_tube.set_value(u);
        KSV3_value_help_point on_line(g, generator);
        on_line.set_value(generator.point());
        tube.turning_point(g, &on_tube, generator, &on_line, &on_tube, &on_line, nullptr, false, nullptr);
        const double along = on_tube.parameter();
        h_out->set_uv_values(along, v);
        const KSV3_vec_3d q = generator.projected_vec(g, point_at(g, along, v));
        double cu = 0.0;
        double cv = 0.0;
        if (!cone.parameters_of_point(g, q, &cu, &cv))
            return false;
        k_out->set_uv_values(cu, cv);
        return true;
    }
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
    case KSV3_GT_CYLINDER: {
        if (KSV3_sur_3d::turning_point(g, h, other, k, h_out, k_out, info, flag, manager))
            return true;
        // The closed-form extrema, the pair that continues H and K.
        KSV3_vec_3d on_torus[16];
        KSV3_vec_3d on_other[16];
        int torus_flags[16] = {};
        int other_flags[16] = {};
        const int n = other.type() == KSV3_GT_CYLINDER
                          ? other.cyl()->extrema_tor(g, on_other, on_torus, other_flags, torus_flags, *this)
                          : extrema_ray(g, on_torus, on_other, torus_flags, other_flags, *other.ray());
        h_out->set_value(*h);
        k_out->set_value(*k);
        return best_extrema(*this, g, other, on_torus, on_other, n, h_out, k_out, true);
    }
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_ISO_PARAMETER_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return KSV3_sur_3d::turning_point(g, h, other, k, h_out, k_out, info, flag, manager);
    default:
        return other.turning_point(g, k, *this, h, k_out, h_out, info, flag, manager);
    }
}

bool KSV3_tor_3d::torus_turning_point(KSV3_g3_globals* g, KSV3_help_point* h, const KSV3_tor_3d& other,
                                      KSV3_help_point* k, KSV3_help_point* h_out, KSV3_help_point* k_out,
                                      KSV3_nr_info* info, bool flag, KSV3_nr_data_manager* manager) const
{
    double u = 0.0;
    double v = 0.0;
    h->uv_parameters(&u, &v);
    if (shares_axis(g, other.m_spine.axis())) {
        // Coaxial: the tube circles in H's half-plane (the opposite one when
        // exactly one of the two ends lies on a lemon part).
        double uo = 0.0;
        double vo = 0.0;
        k->uv_parameters(&uo, &vo);
        KSV3_vec_3d rho = std::cos(v) * x_axis().vec_3d() + std::sin(v) * y_axis().vec_3d();
        if (on_lemon(u) != other.on_lemon(uo))
            rho = -rho;
        const double w = std::atan2(dot(rho, other.y_axis().vec_3d()), dot(rho, other.x_axis().vec_3d()));
        const KSV3_cir_3d tube = v_parameter_circle(g, v);
        const KSV3_cir_3d other_tube = other.v_parameter_circle(g, w);
        KSV3_value_help_point a(g, tube);
        a.set_value(u);
        KSV3_value_help_point b(g, other_tube);
        b.set_value(uo);
        tube.turning_point(g, &a, other_tube, &b, &a, &b, nullptr, false, nullptr);
        h_out->set_uv_values(a.parameter(), v);
        k_out->set_uv_values(b.parameter(), w);
        return true;
    }
    // Spines touching at a point with equal tubes: the tori touch along the
    // tube circle there, when both help points lie on its side.
    KSV3_vec_3d touch;
    if (m_spine.tangent(g, other.m_spine) && !m_spine.coincident(g, other.m_spine, KSV3_current_accuracy(), nullptr) &&
        std::fabs(m_minor_radius - other.m_minor_radius) < g->resabs() &&
        m_spine.intersect_cir(g, &touch, other.m_spine, KSV3_current_accuracy()) == 0) {
        const KSV3_dir_3d e = normal(g, touch - centre());
        const KSV3_cir_3d tube(g, touch, normal(g, cross(e.vec_3d(), direction().vec_3d())), m_minor_radius);
        if (help_point_same_side_as_circle(g, *h, tube) && other.help_point_same_side_as_circle(g, *k, tube)) {
            const KSV3_vec_3d p = tube.projected_vec(g, h->vector());
            h_out->set_value(p);
            k_out->set_value(p);
            return true;
        }
    }
    return KSV3_sur_3d::turning_point(g, h, other, k, h_out, k_out, info, flag, manager);
}

int KSV3_tor_3d::extrema_ray(KSV3_g3_globals* g, KSV3_vec_3d* on_torus, KSV3_vec_3d* on_line, int* torus_flags,
                             int* line_flags, const KSV3_ray_3d& line) const
{
    KSV3_vec_3d lp[4];
    KSV3_vec_3d cp[4];
    int lf[4] = {};
    int cf[4] = {};
    const int k = line.extrema_cir(g, lp, cp, lf, cf, m_spine);
    const double r = m_minor_radius;
    if (k == 1 && lf[0] == 0 && cf[0] == 1) {
        // The line is the axis: the inner and outer equator, every angle alike.
        const KSV3_vec_3d e = normal(g, cp[0] - lp[0]).vec_3d();
        on_torus[0] = cp[0] - r * e;
        on_torus[1] = cp[0] + r * e;
        on_line[0] = on_line[1] = lp[0];
        torus_flags[0] = torus_flags[1] = 1;
        line_flags[0] = line_flags[1] = 0;
        return 2;
    }
    int n = 0;
    for (int j = 0; j < k; ++j) {
        const KSV3_vec_3d& p = cp[j];
        const KSV3_vec_3d& q = lp[j];
        const KSV3_vec_3d w = p - q;
        const double t = length(w);
        KSV3_vec_3d e;
        if (t < g->resabs()) {
            // The line passes through the spine point: across it and the spine
            // tangent, or, along the tangent, touching the outer equator.
            const KSV3_vec_3d rho = (p - centre()) / major_radius();
            const KSV3_vec_3d c = cross(cross(rho, direction().vec_3d()), line.dir()->vec_3d());
            if (length(c) < g->resnor()) {
                on_torus[n] = p + r * rho;
                on_line[n] = q;
                torus_flags[n] = line_flags[n] = 1;
                ++n;
                continue;
            }
            e = c / length(c);
        } else {
            e = w / t;
        }
        for (const double side : {-1.0, 1.0}) {
            on_torus[n] = p + side * r * e;
            on_line[n] = q;
            torus_flags[n] = line_flags[n] = 0;
            ++n;
        }
    }
    order_by_distance(on_torus, on_line, torus_flags, line_flags, n);
    return n;
}

int KSV3_tor_3d::extrema_cyl(KSV3_g3_globals* g, KSV3_vec_3d* on_torus, KSV3_vec_3d* on_cylinder, int* torus_flags,
                             int* cylinder_flags, const KSV3_cyl_3d& cylinder) const
{
    return cylinder.extrema_tor(g, on_cylinder, on_torus, cylinder_flags, torus_flags, *this);
}
