// The searches of a parametric curve: turning points of the distance to
// other geometry, closest approaches, and the parameter at an arc length.
#include "solid/geometry/par_3d.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/pcurve_searches.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/swp_3d.h"
#include "solid/geometry/value_help_point.h"
#include "solid/graph/help_point.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// How far a circle result may move while solving for the assembly manager.
constexpr double quarter_turn = 0.5 * pi;

KSV3_vec_3d point_at(KSV3_g3_globals* g, const KSV3_geo_3d& curve, double t)
{
    KSV3_vec_3d p;
    curve.curve_evaluator(g, t, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    return p;
}

// The kinds a parametric curve searches against as another curve.
bool curve_kind(KSV3_geometry_type type) noexcept
{
    return type == KSV3_GT_ELLIPSE || type == KSV3_GT_PARAMETRIC_CURVE || type == KSV3_GT_SPLINE_CURVE ||
           type == KSV3_GT_ISO_PARAMETER_CURVE;
}

} // namespace

bool KSV3_par_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool,
                                KSV3_nr_data_manager*) const
{
    const double t0 = h1->parameter();
    const KSV3_geometry_type type = other.type();
    double t = t0;
    KSV3_vec_3d position;
    // Codes 24, 25, 28 and 29 have no enumerator.
    switch (static_cast<int>(type)) {
    case KSV3_GT_POINT: {
        const KSV3_vec_3d point = *other.vec();
        h4->set_value(point);
        if (!pcurve_point_turning_point(g, point, t0, *this, &position, info, &t))
            return false;
        h3->set_value(t);
        return true;
    }
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN: {
        const KSV3_ray_3d* line = other.ray();
        if (line == nullptr || !pcurve_line_turning_point(g, *line, t0, *this, &position, info, &t))
            return false;
        h3->set_value(t);
        h4->set_value(line->projected_vec(g, position));
        return true;
    }
    case KSV3_GT_PLANE: {
        const KSV3_pla_3d* plane = other.pla();
        KSV3_pcurve_plane_data data(g, info, plane->point(), *plane->dir(), *this);
        if (!KSV3_newton_raphson(&t, &data, t0) && !data.stopped_at_bound())
            return false;
        position = point_at(g, *this, t);
        h3->set_value(t);
        h4->set_value(plane->projected_vec(g, position));
        return true;
    }
    case KSV3_GT_CIRCLE:
        return circle_turning_point(g, t0, *other.cir(), h2, h3, h4, info);
    case KSV3_GT_CYLINDER: {
        const KSV3_cyl_3d& cylinder = *other.cyl();
        const KSV3_ray_3d* axis = cylinder.ray();
        if (axis == nullptr || !pcurve_line_turning_point(g, *axis, t0, *this, &position, info, &t))
            return false;
        h3->set_value(t);
        const KSV3_pos_3d at(position);
        KSV3_value_help_point on_position(g, at);
        on_position.set_value(position);
        cylinder.turning_point(g, h2, at, &on_position, h4, &on_position, nullptr, false, nullptr);
        return true;
    }
    case KSV3_GT_SPHERE: {
        const KSV3_sph_3d& sphere = *other.sph();
        if (!pcurve_point_turning_point(g, *sphere.vec(), t0, *this, &position, info, &t))
            return false;
        h3->set_value(t);
        const KSV3_pos_3d at(position);
        KSV3_value_help_point on_position(g, at);
        on_position.set_value(position);
        at.turning_point(g, &on_position, sphere, h2, &on_position, h4, nullptr, false, nullptr);
        return true;
    }
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE: {
        const KSV3_swp_3d& sweep = *other.swp();
        const double s0 = h2->parameter();
        double s = s0;
        KSV3_pc_sw_tp_data data(g, info, *this, sweep);
        if (!KSV3_newton_raphson(&t, &s, &data, t0, s0, KSV3_current_accuracy()))
            return false;
        h3->set_value(t);
        h4->set_value(s);
        // On the ruling through the profile point, nearest the curve point.
        KSV3_vec_3d profile;
        sweep.curve_evaluator(g, s, &profile, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
        h4->set_value(KSV3_ray_3d(profile, *sweep.dir()).projected_vec(g, point_at(g, *this, t)));
        return true;
    }
    case KSV3_GT_SET:
    case 24:
    case 25:
    case 28:
    case 29:
        return false;
    default:
        break;
    }
    if (curve_kind(type)) {
        const double s0 = h2->parameter();
        double s = s0;
        KSV3_pc_pc_tp_data data(g, info, *this, other, t0, s0);
        if (!KSV3_newton_raphson(&t, &s, &data, t0, s0, KSV3_current_accuracy()))
            return false;
        h3->set_value(t);
        h4->set_value(s);
        return true;
    }
    return other.turning_point(g, h2, *this, h1, h4, h3, info, false, nullptr);
}

bool KSV3_par_3d::circle_turning_point(KSV3_g3_globals* g, double t0, const KSV3_cir_3d& circle, KSV3_help_point* h2,
                                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info) const
{
    const double s0 = h2->parameter();
    h3->set_value(t0);
    h4->set_value(s0);
    double t = t0;
    double s = s0;
    KSV3_pc_pc_tp_data data(g, info, *this, circle, t0, s0);
    if (!KSV3_newton_raphson(&t, &s, &data, t0, s0, KSV3_current_accuracy()))
        return false;
    if (g->solving_for_lnk() && (std::fabs(t - t0) >= quarter_turn || std::fabs(s - s0) >= quarter_turn))
        return false;
    h3->set_value(t);
    h4->set_value(s);
    // Where the antipode of the found point lies nearer the start on the
    // circle and also turns, the result moves there.
    const KSV3_vec_3d found = point_at(g, circle, s);
    const KSV3_vec_3d antipode = 2.0 * KSV3_vec_3d(circle.centre()) - found;
    const KSV3_vec_3d start = point_at(g, circle, s0);
    if (!(length(found - start) > length(antipode - start)))
        return true;
    const double accuracy = g->linear_accuracy();
    const double opposite = s + pi;
    KSV3_vec_3d on_curve;
    KSV3_vec_3d curve_tangent;
    curve_evaluator(g, t, &on_curve, &curve_tangent, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    KSV3_vec_3d on_circle;
    KSV3_vec_3d circle_tangent;
    circle.curve_evaluator(g, opposite, &on_circle, &circle_tangent, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    KSV3_dir_3d ta;
    KSV3_dir_3d tb;
    const bool touching = length(on_curve - on_circle) < accuracy && normal(curve_tangent, &ta) > 0.0 &&
                          normal(circle_tangent, &tb) > 0.0 &&
                          ta.parallel(g, tb, KSV3_current_accuracy(), nullptr, 0.0);
    bool turns = touching;
    if (!turns) {
        KSV3_pc_pc_tp_data check(g, nullptr, *this, circle, t, opposite);
        double f1 = 0.0;
        double f2 = 0.0;
        double a = 0.0;
        double b = 0.0;
        double c = 0.0;
        double d = 0.0;
        turns = check.evaluate(&f1, &f2, &a, &b, &c, &d, t, opposite) && std::fabs(f1) < accuracy &&
                std::fabs(f2) < accuracy;
    }
    if (turns)
        h4->set_value(antipode);
    return true;
}

bool KSV3_par_3d::intersect_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_help_point* help) const
{
    KSV3_nr_info own;
    KSV3_pc_ray_int_data data(g, &own, *this, line);
    const double t0 = help->parameter();
    double t = t0;
    const bool found = KSV3_newton_raphson(&t, &data, t0);
    help->set_value(t);
    return found;
}

bool KSV3_par_3d::intersect_cir(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_help_point* help) const
{
    KSV3_nr_info own;
    KSV3_pc_ci_int_data data(g, &own, *this, circle);
    const double t0 = help->parameter();
    double t = t0;
    const bool found = KSV3_newton_raphson(&t, &data, t0);
    help->set_value(t);
    return found;
}

bool KSV3_par_3d::intersect_par(KSV3_g3_globals* g, const KSV3_geo_3d& other, KSV3_help_point* h_this,
                                KSV3_help_point* h_other) const
{
    KSV3_nr_info own;
    KSV3_pc_pc_int_data data(g, &own, *this, other);
    const double u0 = h_this->parameter();
    const double v0 = h_other->parameter();
    double u = u0;
    double v = v0;
    const bool found = KSV3_newton_raphson(&u, &v, &data, u0, v0, KSV3_current_accuracy());
    h_this->set_value(u);
    h_other->set_value(v);
    return found;
}

bool KSV3_par_3d::minimum_approach(KSV3_g3_globals* g, KSV3_help_point* h_this, KSV3_help_point* h_other,
                                   const KSV3_geo_3d& other, bool, bool) const
{
    switch (other.type()) {
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN: {
        const KSV3_ray_3d* line = other.ray();
        if (line == nullptr)
            return false;
        intersect_ray(g, *line, h_this);
        h_other->set_value(line->projected_vec(g, point_at(g, *this, h_this->parameter())));
        return true;
    }
    case KSV3_GT_CIRCLE: {
        const KSV3_cir_3d& circle = *other.cir();
        intersect_cir(g, circle, h_this);
        h_other->set_value(circle.projected_vec(g, point_at(g, *this, h_this->parameter())));
        return true;
    }
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        intersect_par(g, other, h_this, h_other);
        return true;
    default:
        return false;
    }
}

bool KSV3_par_3d::curve_length(double t1, double t2, double* length) const
{
    return m_geometry->curve_length(t1, t2, length, nullptr);
}

bool KSV3_par_3d::curve_length_point(KSV3_g3_globals* g, double t0, double length, bool reverse, KSV3_nr_info* info,
                                     double* t) const
{
    double lower = 0.0;
    double upper = 0.0;
    double offset = 0.0;
    if (m_geometry->cache()->parametric_curve_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC) {
        double period_length = 0.0;
        if (!curve_length(lower, upper, &period_length) || !(period_length > 0.0)) {
            if (t != nullptr)
                *t = t0;
            return false;
        }
        // Whole periods are taken off the length and added back to the
        // parameter found.
        const double whole = std::trunc(std::fabs(length) / period_length);
        if (length >= 0.0) {
            length -= whole * period_length;
            offset = whole * (upper - lower);
        } else {
            length += whole * period_length;
            offset = whole * (lower - upper);
        }
        if (reverse)
            offset = -offset;
    }
    KSV3_pcurve_length_data data(g, info, t0, length, *this, reverse);
    double found = t0;
    const bool solved = KSV3_newton_raphson(&found, &data, t0);
    if (t != nullptr)
        *t = solved ? found + offset : t0;
    return solved;
}

bool KSV3_iso_par_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other,
                                    KSV3_help_point* h2, KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info,
                                    bool flag, KSV3_nr_data_manager* data) const
{
    if (!h1->has_uv_parameters())
        return KSV3_par_3d::turning_point(g, h1, other, h2, h3, h4, info, false, data);
    KSV3_value_help_point start(g, *this);
    KSV3_value_help_point result(g, *this);
    double u = 0.0;
    double v = 0.0;
    h1->uv_parameters(&u, &v);
    start.set_value(along_u() ? u : v);
    if (!KSV3_par_3d::turning_point(g, &start, other, h2, &result, h4, info, flag, data))
        return false;
    const double t = result.parameter();
    const double fixed = fixed_parameter().parameter();
    if (along_u())
        h3->set_uv_values(t, fixed);
    else
        h3->set_uv_values(fixed, t);
    return true;
}
