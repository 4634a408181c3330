#include "solid/geometry/pcurve_searches.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/parametric_derivatives.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/swp_3d.h"

#include <algorithm>
#include <cmath>

namespace {

KSV3_vec_3d curve_point(KSV3_g3_globals* g, const KSV3_geo_3d& curve, double t)
{
    KSV3_vec_3d c;
    curve.curve_evaluator(g, t, &c, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    return c;
}

} // namespace

KSV3_pcurve_data::KSV3_pcurve_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve)
    : KSV3_nr1_data(g, info), m_curve(curve)
{
    double lower = 0.0;
    double upper = 0.0;
    const bool periodic = curve.parametric_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC;
    parameter.set_range(lower, upper, periodic);
}

bool KSV3_pcurve_data::converged(double f) const
{
    return std::fabs(f) < globals()->linear_accuracy();
}

bool KSV3_pcurve_data::acceptable(double f) const
{
    return std::fabs(f) < globals()->resabs();
}

double KSV3_pcurve_data::step_factor(double x, double dx) const
{
    return m_curve.parametric_step_factor(x, dx, static_cast<KSV3_discontinuity_side>(parameter.side), nullptr);
}

double KSV3_pcurve_point_data::step_factor(double x, double dx) const
{
    return m_curve.geometry() == nullptr ? 2.0 : KSV3_pcurve_data::step_factor(x, dx);
}

void KSV3_pcurve_data::tangent_at(double t, KSV3_vec_3d* c, KSV3_vec_3d* c1, KSV3_dir_3d* tangent,
                                  KSV3_vec_3d* tangent1) const
{
    parametric_derivatives(m_curve, globals(), t, c, c1, nullptr, tangent, tangent1, nullptr,
                           static_cast<KSV3_discontinuity_side>(parameter.side));
}

bool KSV3_pcurve_point_data::evaluate(double* f, double* df, double t)
{
    KSV3_vec_3d c;
    KSV3_vec_3d c1;
    KSV3_dir_3d tangent;
    KSV3_vec_3d tangent1;
    tangent_at(t, &c, &c1, &tangent, &tangent1);
    const KSV3_vec_3d offset = m_target - c;
    *f = dot(offset, tangent.vec_3d());
    *df = dot(offset, tangent1) - dot(c1, tangent.vec_3d());
    return true;
}

KSV3_pcurve_line_data::KSV3_pcurve_line_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve,
                                             const KSV3_ray_3d& line)
    : KSV3_pcurve_data(g, info, curve), m_point(line.point()), m_direction(*line.dir())
{
}

KSV3_vec_3d KSV3_pcurve_line_data::perpendicular(const KSV3_vec_3d& c) const
{
    const KSV3_vec_3d qc = m_point - c;
    return qc - dot(qc, m_direction.vec_3d()) * m_direction.vec_3d();
}

bool KSV3_pcurve_line_data::evaluate(double* f, double* df, double t)
{
    KSV3_vec_3d c;
    KSV3_vec_3d c1;
    KSV3_dir_3d tangent;
    KSV3_vec_3d tangent1;
    tangent_at(t, &c, &c1, &tangent, &tangent1);
    const KSV3_vec_3d& d = m_direction.vec_3d();
    const KSV3_vec_3d w = perpendicular(c);
    // The derivative of w along t.
    const KSV3_vec_3d dw = dot(d, c1) * d - c1;
    if (!m_tangency_mode) {
        *f = dot(w, tangent.vec_3d());
        *df = dot(dw, tangent.vec_3d()) + dot(w, tangent1);
        return true;
    }
    KSV3_dir_3d n;
    const double length = normal(w, &n);
    if (length < globals()->linear_accuracy()) {
        // On the line: nothing to turn.
        *f = 0.0;
        *df = 1.0;
        return true;
    }
    const KSV3_vec_3d dn = KSV3_unit_vector_derivative(n, length, dw);
    *f = dot(n.vec_3d(), tangent.vec_3d());
    *df = dot(n.vec_3d(), tangent1) + dot(dn, tangent.vec_3d());
    return true;
}

KSV3_pcurve_line_tangency_data::KSV3_pcurve_line_tangency_data(KSV3_g3_globals* g, KSV3_nr_info* info,
                                                               const KSV3_geo_3d& curve, const KSV3_ray_3d& line)
    : KSV3_pcurve_line_data(g, info, curve, line), m_normal(orthogonal(g, line.dir()->vec_3d()))
{
}

bool KSV3_pcurve_line_tangency_data::evaluate(double* f, double* df, double t)
{
    KSV3_dir_3d tangent;
    KSV3_vec_3d tangent1;
    tangent_at(t, nullptr, nullptr, &tangent, &tangent1);
    *f = dot(m_normal, tangent.vec_3d());
    *df = dot(m_normal, tangent1);
    return true;
}

bool KSV3_pcurve_line_tangency_data::accept(double t1, double t3) const
{
    // Each point is evaluated from the side facing the other.
    auto tangent_and_perpendicular = [&](double t, KSV3_discontinuity_side side, double* tw, double* w_length) {
        KSV3_vec_3d c;
        KSV3_dir_3d tangent;
        parametric_derivatives(m_curve, globals(), t, &c, nullptr, nullptr, &tangent, nullptr, nullptr, side);
        const KSV3_vec_3d w = perpendicular(c);
        *tw = dot(tangent.vec_3d(), w);
        *w_length = length(w);
    };
    double tw1 = 0.0;
    double w1 = 0.0;
    double tw3 = 0.0;
    double w3 = 0.0;
    tangent_and_perpendicular(t1, t3 >= t1 ? KSV3_DS_UPPER : KSV3_DS_LOWER, &tw1, &w1);
    tangent_and_perpendicular(t3, t3 <= t1 ? KSV3_DS_UPPER : KSV3_DS_LOWER, &tw3, &w3);
    return std::fabs(tw1) > std::fabs(tw3) && converged(tw3) && w1 > w3;
}

bool KSV3_pcurve_plane_data::evaluate(double* f, double* df, double t)
{
    KSV3_dir_3d tangent;
    KSV3_vec_3d tangent1;
    tangent_at(t, nullptr, nullptr, &tangent, &tangent1);
    *f = dot(tangent.vec_3d(), m_normal.vec_3d());
    *df = dot(tangent1, m_normal.vec_3d());
    return true;
}

bool KSV3_pcurve_plane_data::converged(double f) const
{
    return std::fabs(f) < KSV3_float_limit;
}

bool KSV3_pcurve_plane_data::acceptable(double f) const
{
    return std::fabs(f) < globals()->resnor();
}

bool KSV3_pc_ray_int_data::evaluate(double* f, double* df, double t)
{
    KSV3_vec_3d c;
    KSV3_vec_3d c1;
    KSV3_vec_3d c2;
    parametric_derivatives(m_curve, globals(), t, &c, &c1, &c2, nullptr, nullptr, nullptr,
                           static_cast<KSV3_discontinuity_side>(parameter.side));
    const KSV3_vec_3d e = m_line.projected_vec(globals(), c) - c;
    if (length(e) < globals()->linear_accuracy()) {
        *f = 0.0;
        *df = 0.0;
        return true;
    }
    const KSV3_vec_3d& d = m_line.dir()->vec_3d();
    const KSV3_vec_3d e1 = dot(d, c1) * d - c1;
    const KSV3_vec_3d e2 = dot(d, c2) * d - c2;
    *f = dot(e, e1);
    *df = dot(e, e2) + dot(e1, e1);
    return true;
}

bool KSV3_pc_ray_int_data::perpendicular_at(double t, double tolerance) const
{
    KSV3_vec_3d c;
    KSV3_dir_3d tangent;
    tangent_at(t, &c, nullptr, &tangent, nullptr);
    const KSV3_vec_3d e = m_line.projected_vec(globals(), c) - c;
    return std::fabs(dot(e, tangent.vec_3d())) < tolerance && std::fabs(dot(e, m_line.dir()->vec_3d())) < tolerance;
}

bool KSV3_pc_ray_int_data::converged_at(double t) const
{
    return perpendicular_at(t, globals()->linear_accuracy());
}

bool KSV3_pc_ray_int_data::acceptable_at(double t) const
{
    return perpendicular_at(t, globals()->resabs());
}

KSV3_pcurve_length_data::KSV3_pcurve_length_data(KSV3_g3_globals* g, KSV3_nr_info* info, double t0, double length,
                                                 const KSV3_par_3d& curve, bool reverse)
    : KSV3_pcurve_data(g, info, curve), m_t0(t0), m_length(length), m_par(curve), m_reverse(reverse)
{
}

bool KSV3_pcurve_length_data::evaluate(double* f, double* df, double t)
{
    double length = 0.0;
    if (!(m_reverse ? m_par.curve_length(t, m_t0, &length) : m_par.curve_length(m_t0, t, &length)))
        return false;
    KSV3_vec_3d c1;
    m_curve.curve_evaluator(globals(), t, nullptr, &c1, nullptr, nullptr,
                            static_cast<KSV3_discontinuity_side>(parameter.side));
    *f = length - m_length;
    *df = m_reverse ? -::length(c1) : ::length(c1);
    return true;
}

bool KSV3_pc_ci_int_data::evaluate(double* f, double* df, double t)
{
    KSV3_vec_3d c;
    KSV3_vec_3d c1;
    KSV3_vec_3d c2;
    parametric_derivatives(m_curve, globals(), t, &c, &c1, &c2, nullptr, nullptr, nullptr,
                           static_cast<KSV3_discontinuity_side>(parameter.side));
    KSV3_vec_3d nearest;
    if (!m_circle.projected_vec(globals(), &nearest, c))
        return false;
    const KSV3_vec_3d& centre = m_circle.centre();
    const KSV3_vec_3d& axis = m_circle.direction().vec_3d();
    const double radius = m_circle.radius();
    // q: the curve point in the circle's plane, from the centre, with its
    // derivatives; n = q / |q| and its derivatives.
    const KSV3_vec_3d q = (c - centre) - dot(c - centre, axis) * axis;
    const KSV3_vec_3d q1 = c1 - dot(c1, axis) * axis;
    const KSV3_vec_3d q2 = c2 - dot(c2, axis) * axis;
    const double r = length(q);
    const KSV3_vec_3d n = q / r;
    const double r1 = dot(n, q1);
    const KSV3_vec_3d n1 = (q1 - r1 * n) / r;
    const double r2 = dot(n1, q1) + dot(n, q2);
    const KSV3_vec_3d n2 = (q2 - 2.0 * r1 * n1 - r2 * n) / r;
    const KSV3_vec_3d e = c - (centre + radius * n);
    if (length(e) < globals()->linear_accuracy()) {
        *f = 0.0;
        *df = 0.0;
        return true;
    }
    const KSV3_vec_3d e1 = c1 - radius * n1;
    const KSV3_vec_3d e2 = c2 - radius * n2;
    *f = dot(e, e1);
    *df = dot(e, e2) + dot(e1, e1);
    return true;
}

bool KSV3_pc_ci_int_data::perpendicular_at(double t, double tolerance) const
{
    KSV3_vec_3d c;
    KSV3_dir_3d tangent;
    tangent_at(t, &c, nullptr, &tangent, nullptr);
    KSV3_vec_3d p;
    m_circle.projected_vec(globals(), &p, c);
    KSV3_vec_3d circle_tangent;
    m_circle.curve_evaluator(globals(), m_circle.parameter_point(globals(), p), nullptr, &circle_tangent, nullptr,
                             nullptr, KSV3_DS_NO_DISCONTINUITY);
    const double speed = length(circle_tangent);
    const KSV3_vec_3d gap = p - c;
    return std::fabs(dot(gap, tangent.vec_3d())) < tolerance && speed > 0.0 &&
           std::fabs(dot(gap, circle_tangent)) / speed < tolerance;
}

bool KSV3_pc_ci_int_data::converged_at(double t) const
{
    return perpendicular_at(t, globals()->linear_accuracy());
}

bool KSV3_pc_ci_int_data::acceptable_at(double t) const
{
    return perpendicular_at(t, globals()->resabs());
}

KSV3_pc_pair_data::KSV3_pc_pair_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& a, const KSV3_geo_3d& b)
    : KSV3_nr2_data(g, info), m_a(a), m_b(b)
{
    const KSV3_geo_3d* curves[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        double lower = 0.0;
        double upper = 0.0;
        const bool periodic = curves[i]->parametric_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC;
        parameter[i].set_range(lower, upper, periodic);
    }
}

void KSV3_pc_pair_data::derivatives(int which, double t, KSV3_vec_3d* c, KSV3_vec_3d* c1, KSV3_vec_3d* c2,
                                    KSV3_dir_3d* tangent, KSV3_vec_3d* tangent1) const
{
    parametric_derivatives(which == 0 ? m_a : m_b, globals(), t, c, c1, c2, tangent, tangent1, nullptr,
                           static_cast<KSV3_discontinuity_side>(parameter[which].side));
}

bool KSV3_pc_pc_int_data::evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u,
                                   double v)
{
    KSV3_vec_3d pa;
    KSV3_vec_3d pa1;
    KSV3_vec_3d pa2;
    KSV3_vec_3d pb;
    KSV3_vec_3d pb1;
    KSV3_vec_3d pb2;
    derivatives(0, u, &pa, &pa1, &pa2, nullptr, nullptr);
    derivatives(1, v, &pb, &pb1, &pb2, nullptr, nullptr);
    const KSV3_vec_3d e = pb - pa;
    if (length(e) < globals()->linear_accuracy())
        return false;
    *f1 = -dot(pa1, e);
    *f2 = dot(pb1, e);
    *a = dot(pa1, pa1) - dot(e, pa2);
    *b = -dot(pa1, pb1);
    *c = *b;
    *d = dot(e, pb2) + dot(pb1, pb1);
    return true;
}

bool KSV3_pc_pc_int_data::perpendicular_at(double u, double v, double tolerance) const
{
    KSV3_vec_3d pa;
    KSV3_vec_3d pb;
    KSV3_dir_3d ta;
    KSV3_dir_3d tb;
    derivatives(0, u, &pa, nullptr, nullptr, &ta, nullptr);
    derivatives(1, v, &pb, nullptr, nullptr, &tb, nullptr);
    const KSV3_vec_3d e = pb - pa;
    return std::fabs(dot(e, ta.vec_3d())) < tolerance && std::fabs(dot(e, tb.vec_3d())) < tolerance;
}

bool KSV3_pc_pc_int_data::converged_at(double u, double v) const
{
    return perpendicular_at(u, v, globals()->linear_accuracy());
}

bool KSV3_pc_pc_int_data::acceptable_at(double u, double v) const
{
    return perpendicular_at(u, v, globals()->resabs());
}

bool KSV3_pc_pc_tp_data::evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u,
                                  double v)
{
    KSV3_vec_3d pa;
    KSV3_vec_3d pa1;
    KSV3_dir_3d ta;
    KSV3_vec_3d ta1;
    KSV3_vec_3d pb;
    KSV3_vec_3d pb1;
    KSV3_dir_3d tb;
    KSV3_vec_3d tb1;
    derivatives(0, u, &pa, &pa1, nullptr, &ta, &ta1);
    derivatives(1, v, &pb, &pb1, nullptr, &tb, &tb1);
    const KSV3_vec_3d gap = pa - pb;
    *f1 = dot(gap, ta.vec_3d());
    *f2 = dot(gap, tb.vec_3d());
    *a = dot(pa1, ta.vec_3d()) + dot(gap, ta1);
    *b = -dot(pb1, ta.vec_3d());
    *c = dot(pa1, tb.vec_3d());
    *d = dot(gap, tb1) - dot(pb1, tb.vec_3d());
    return true;
}

bool KSV3_pc_pc_tp_data::converged(double f1, double f2) const
{
    const double tolerance = globals()->linear_accuracy();
    return std::fabs(f1) < tolerance && std::fabs(f2) < tolerance;
}

bool KSV3_pc_pc_tp_data::converged_at(double u, double v) const
{
    KSV3_vec_3d pa;
    KSV3_vec_3d pb;
    KSV3_dir_3d ta;
    KSV3_dir_3d tb;
    derivatives(0, u, &pa, nullptr, nullptr, &ta, nullptr);
    derivatives(1, v, &pb, nullptr, nullptr, &tb, nullptr);
    return length(pa - pb) < globals()->linear_accuracy() &&
           ta.parallel(globals(), tb, KSV3_current_accuracy(), nullptr, 0.0);
}

bool KSV3_pc_pc_tp_data::acceptable(double f1, double f2) const
{
    const double tolerance = globals()->resnor();
    return std::fabs(f1) < tolerance && std::fabs(f2) < tolerance;
}

namespace {
// Turning-point steps: a fortieth of a bounded range, a sixtieth of a
// periodic search range.
double turning_step(const KSV3_nr_parameter& p)
{
    return (p.upper - p.lower) / (p.bounded ? 40.0 : 60.0);
}
} // namespace

double KSV3_pc_pc_tp_data::max_step_1() const
{
    return turning_step(parameter[0]);
}

double KSV3_pc_pc_tp_data::max_step_2() const
{
    return turning_step(parameter[1]);
}

double KSV3_pc_pc_tp_data::step_factor(double u, double v, double du, double dv) const
{
    const double fa =
        m_a.parametric_step_factor(u, du, static_cast<KSV3_discontinuity_side>(parameter[0].side), nullptr);
    const double fb =
        m_b.parametric_step_factor(v, dv, static_cast<KSV3_discontinuity_side>(parameter[1].side), nullptr);
    return std::min(fa, fb);
}

KSV3_pc_sw_tp_data::KSV3_pc_sw_tp_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve,
                                       const KSV3_swp_3d& sweep)
    : KSV3_pc_pair_data(g, info, curve, sweep), m_sweep(sweep), m_size(0.0)
{
    KSV3_geometry_box box(&g->resolutions(), false);
    if (const KSV3_geometry* geometry = curve.geometry())
        geometry->add_to_box(box);
    if (const KSV3_geometry* geometry = sweep.geometry())
        geometry->add_to_box(box);
    if (box.valid())
        m_size = box.max_side();
}

bool KSV3_pc_sw_tp_data::evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u,
                                  double v)
{
    KSV3_vec_3d pc;
    KSV3_vec_3d pc1;
    KSV3_dir_3d tc;
    KSV3_vec_3d tc1;
    KSV3_vec_3d ps;
    KSV3_vec_3d ps1;
    KSV3_dir_3d ts;
    KSV3_vec_3d ts1;
    derivatives(0, u, &pc, &pc1, nullptr, &tc, &tc1);
    derivatives(1, v, &ps, &ps1, nullptr, &ts, &ts1);
    const KSV3_vec_3d& direction = m_sweep.dir()->vec_3d();
    const KSV3_vec_3d across = cross(ts.vec_3d(), direction);
    const double m = length(across);
    if (m < KSV3_float_limit || !(m_size > 0.0))
        return false;
    const KSV3_vec_3d n = across / m;
    const KSV3_vec_3d across1 = cross(ts1, direction);
    const KSV3_vec_3d n1 = (across1 - dot(n, across1) * n) / m;
    const KSV3_vec_3d side = cross(direction, n);
    const KSV3_vec_3d side1 = cross(direction, n1);
    const KSV3_vec_3d chord = ps - pc;
    *f1 = dot(tc.vec_3d(), n);
    *a = dot(tc1, n);
    *b = dot(tc.vec_3d(), n1);
    *f2 = dot(chord, side) / m_size;
    *c = -dot(pc1, side) / m_size;
    *d = (dot(chord, side1) + dot(ps1, side)) / m_size;
    return true;
}

bool KSV3_pc_sw_tp_data::converged(double f1, double f2) const
{
    return std::fabs(f1) < KSV3_float_limit && std::fabs(f2) < KSV3_float_limit;
}

bool KSV3_pc_sw_tp_data::acceptable(double f1, double f2) const
{
    return std::fabs(f1) < globals()->resnor() && std::fabs(f2) < globals()->resnor();
}

double KSV3_pc_sw_tp_data::step_factor(double u, double v, double du, double dv) const
{
    const double fa =
        m_a.parametric_step_factor(u, du, static_cast<KSV3_discontinuity_side>(parameter[0].side), nullptr);
    const double fb =
        m_b.parametric_step_factor(v, dv, static_cast<KSV3_discontinuity_side>(parameter[1].side), nullptr);
    return std::min(fa, fb);
}

bool pcurve_point_turning_point(KSV3_g3_globals* g, const KSV3_vec_3d& point, double t0, const KSV3_geo_3d& curve,
                                KSV3_vec_3d* position, KSV3_nr_info* info, double* t)
{
    KSV3_pcurve_point_data data(g, info, point, curve);
    double found = t0;
    if (!KSV3_newton_raphson(&found, &data, t0) && !data.stopped_at_bound()) {
        *position = point;
        if (t != nullptr)
            *t = t0;
        return false;
    }
    *position = curve_point(g, curve, found);
    if (t != nullptr)
        *t = found;
    return true;
}

bool pcurve_line_turning_point(KSV3_g3_globals* g, const KSV3_ray_3d& line, double t0, const KSV3_geo_3d& curve,
                               KSV3_vec_3d* position, KSV3_nr_info* info, double* t)
{
    KSV3_pcurve_line_data data(g, info, curve, line);
    double t1 = t0;
    const bool by_perpendicular = KSV3_newton_raphson(&t1, &data, t0);
    bool at_bound = data.stopped_at_bound();
    data.set_tangency_mode(true);
    double t2 = t0;
    const bool by_unit = KSV3_newton_raphson(&t2, &data, t0);
    if (by_unit) {
        if (!by_perpendicular || std::fabs(t2 - t0) < std::fabs(t1 - t0))
            t1 = t2;
        at_bound = data.stopped_at_bound();
    }
    double result = t1;
    if (by_perpendicular || by_unit) {
        KSV3_pcurve_line_tangency_data tangency(g, info, curve, line);
        double t3 = t1;
        if (KSV3_newton_raphson(&t3, &tangency, t1) && tangency.accept(t1, t3))
            result = t3;
    } else if (!at_bound) {
        *position = curve_point(g, curve, t0);
        if (t != nullptr)
            *t = t0;
        return false;
    }
    *position = curve_point(g, curve, result);
    if (t != nullptr)
        *t = result;
    return true;
}
