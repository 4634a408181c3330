#include "solid/geometry/pcurve_searches.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/parametric_derivatives.h"
#include "solid/geometry/ray_3d.h"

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
    if (m_curve.geometry() == nullptr)
        return 2.0;
    return m_curve.parametric_step_factor(x, dx, static_cast<KSV3_discontinuity_side>(parameter.side), nullptr);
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
