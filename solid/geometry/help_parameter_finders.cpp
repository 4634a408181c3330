#include "solid/geometry/help_parameter_finders.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/graph/help_point.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Squared floating-point limit: the convergence of squared unit distances.
constexpr double float_limit_squared = 4.930380657631324e-30;

bool a_pcurve_or_ellipse(const KSV3_geometry& g) noexcept
{
    const std::int32_t t = g.type();
    return t == KSV3_GT_ELLIPSE || t == KSV3_GT_PARAMETRIC_CURVE || t == KSV3_GT_SPLINE_CURVE;
}

void set_range(KSV3_nr_parameter& parameter, const KSV3_geometry& geometry)
{
    double lower = 0.0;
    double upper = 0.0;
    const bool periodic = geometry.parametric_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC;
    parameter.set_range(lower, upper, periodic);
}

double step_factor_of(const KSV3_geometry& geometry, double t, double dt, int side)
{
    return a_pcurve_or_ellipse(geometry)
               ? geometry.parametric_step_factor(t, dt, static_cast<KSV3_discontinuity_side>(side), nullptr)
               : 2.0;
}

// P', P'' on the side and P''' by a difference of second derivatives.
struct curve_derivatives {
    KSV3_vec_3d d1;
    KSV3_vec_3d d2;
    KSV3_vec_3d d3;
};

KSV3_vec_3d third_derivative_estimate(const KSV3_geometry& geometry, double t, KSV3_discontinuity_side side)
{
    double h = 100.0 * geometry.parametric_accuracy();
    if (geometry.parametric_step_factor(t, h, side, nullptr) < 1.0)
        h = -h;
    KSV3_vec_3d here;
    KSV3_vec_3d there;
    geometry.parametric_curve_evaluator(t, nullptr, nullptr, &here, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
    geometry.parametric_curve_evaluator(t + h, nullptr, nullptr, &there, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
    return (there - here) / h;
}

curve_derivatives derivatives_at(const KSV3_geometry& geometry, double t, KSV3_discontinuity_side side)
{
    curve_derivatives d;
    geometry.parametric_curve_evaluator(t, nullptr, &d.d1, &d.d2, nullptr, side, true, true);
    d.d3 = third_derivative_estimate(geometry, t, side);
    return d;
}

// The principal normal n, the unit of v = (P' x P'') x P', and its
// derivative; zero derivative where v vanishes.
void principal_normal(const curve_derivatives& d, KSV3_dir_3d* n, KSV3_vec_3d* n1)
{
    const KSV3_vec_3d w = cross(d.d1, d.d2);
    const KSV3_vec_3d v = cross(w, d.d1);
    const KSV3_vec_3d v1 = cross(cross(d.d1, d.d3), d.d1) + cross(w, d.d2);
    const double size = normal(v, n);
    *n1 = size > 0.0 ? KSV3_unit_vector_derivative(*n, size, v1) : KSV3_vec_3d(0, 0, 0);
}

// The curvature vector K = ((P' x P'') x P') / |P'|^4 and its derivative.
void curvature_vector(const curve_derivatives& d, KSV3_vec_3d* k, KSV3_vec_3d* k1)
{
    const KSV3_vec_3d w = cross(d.d1, d.d2);
    const KSV3_vec_3d v = cross(w, d.d1);
    const double g = dot(d.d1, d.d1);
    *k = v / (g * g);
    *k1 = (cross(cross(d.d1, d.d3), d.d1) + cross(w, d.d2)) / (g * g) - 4.0 * dot(d.d1, d.d2) / (g * g * g) * v;
}

// The caller's record is copied in and back so the solve never writes a
// half-finished status into it.
struct local_info {
    explicit local_info(KSV3_nr_info* caller) : caller(caller)
    {
        if (caller != nullptr)
            record = *caller;
    }
    ~local_info()
    {
        if (caller != nullptr)
            *caller = record;
    }
    local_info(const local_info&) = delete;
    local_info& operator=(const local_info&) = delete;

    KSV3_nr_info* caller;
    KSV3_nr_info record;
};

// One equation in t on the first geometry.
class deriv_point_data : public KSV3_nr1_data {
public:
    deriv_point_data(KSV3_nr_info* info, const KSV3_geometry& p) : KSV3_nr1_data(p.globals(), info), m_p(p)
    {
        set_range(parameter, p);
    }
    bool converged(double f) const override { return std::fabs(f) <= globals()->linear_accuracy(); }
    bool acceptable(double f) const override { return std::fabs(f) <= globals()->resabs(); }
    double step_factor(double t, double dt) const override { return step_factor_of(m_p, t, dt, parameter.side); }
    bool discontinuity_at(double t) const override
    {
        if (!a_pcurve_or_ellipse(m_p) || !m_p.can_have_discontinuity() || m_p.cache()->discons() == nullptr)
            return false;
        int index = 0;
        return m_p.cache()->discons()->discontinuity_at_parameter(t, &index);
    }

protected:
    KSV3_discontinuity_side side() const { return static_cast<KSV3_discontinuity_side>(parameter.side); }

    const KSV3_geometry& m_p;
};

class tangent_point_data : public deriv_point_data {
public:
    tangent_point_data(KSV3_nr_info* info, const KSV3_geometry& p, const KSV3_vec_3d& target)
        : deriv_point_data(info, p), m_target(target)
    {
    }
    bool evaluate(double* f, double* df, double t) override
    {
        KSV3_dir_3d tangent;
        KSV3_vec_3d turn;
        if (!m_p.parametric_derivatives(t, nullptr, nullptr, nullptr, &tangent, &turn, nullptr, nullptr, nullptr,
                                        side()))
            return false;
        // Towards whichever of +T and -T is nearer the target.
        const KSV3_vec_3d& unit = tangent.vec_3d();
        if (dot(m_target, unit) > 0.0) {
            const KSV3_vec_3d gap = m_target - unit;
            *f = dot(gap, gap);
            *df = -2.0 * dot(gap, turn);
        } else {
            const KSV3_vec_3d gap = m_target + unit;
            *f = dot(gap, gap);
            *df = 2.0 * dot(gap, turn);
        }
        return true;
    }
    bool converged(double f) const override { return f < float_limit_squared; }
    bool acceptable(double f) const override { return f < globals()->resnor() * globals()->resnor(); }

private:
    KSV3_vec_3d m_target;
};

class curv_point_data : public deriv_point_data {
public:
    curv_point_data(KSV3_nr_info* info, const KSV3_geometry& p, double target)
        : deriv_point_data(info, p), m_target(target)
    {
    }
    bool evaluate(double* f, double* df, double t) override
    {
        *f = m_p.curvature(t, KSV3_DS_NO_DISCONTINUITY) - m_target;
        *df = KSV3_curvature_derivative(globals(), m_p, t, side());
        return true;
    }

private:
    double m_target;
};

// |target - P^(order)(t)|, the distance of the first or second derivative.
class derivative_point_data : public deriv_point_data {
public:
    derivative_point_data(KSV3_nr_info* info, const KSV3_geometry& p, const KSV3_vec_3d& target, int order)
        : deriv_point_data(info, p), m_target(target), m_order(order)
    {
    }
    bool evaluate(double* f, double* df, double t) override
    {
        const curve_derivatives d = derivatives_at(m_p, t, side());
        const KSV3_vec_3d& value = m_order == 1 ? d.d1 : d.d2;
        const KSV3_vec_3d& next = m_order == 1 ? d.d2 : d.d3;
        const KSV3_vec_3d gap = m_target - value;
        *f = length(gap);
        *df = *f > globals()->linear_accuracy() ? -dot(gap, next) / *f : 1.0;
        return true;
    }

private:
    KSV3_vec_3d m_target;
    int m_order;
};

class curvature_direction_point_data : public deriv_point_data {
public:
    curvature_direction_point_data(KSV3_nr_info* info, const KSV3_geometry& p, const KSV3_vec_3d& target)
        : deriv_point_data(info, p), m_target(target)
    {
    }
    bool evaluate(double* f, double* df, double t) override
    {
        KSV3_dir_3d n;
        KSV3_vec_3d n1;
        principal_normal(derivatives_at(m_p, t, side()), &n, &n1);
        *f = dot(n.vec_3d(), m_target) - 1.0;
        *df = dot(n1, m_target);
        return true;
    }

private:
    KSV3_vec_3d m_target;
};

// Compared with the target: T x P'' against a line (zero where P is
// straight), the binormal curvature (P' x P'') / |P'|^3 against a circle,
// the curvature vector otherwise.
class curvature_vector_point_data : public deriv_point_data {
public:
    curvature_vector_point_data(KSV3_nr_info* info, const KSV3_geometry& p, const KSV3_vec_3d& target,
                                std::int32_t q_type)
        : deriv_point_data(info, p), m_target(target), m_q_type(q_type)
    {
    }
    bool evaluate(double* f, double* df, double t) override
    {
        const curve_derivatives d = derivatives_at(m_p, t, side());
        KSV3_vec_3d v;
        KSV3_vec_3d v1;
        if (m_q_type == KSV3_GT_LINE) {
            KSV3_dir_3d tangent;
            KSV3_vec_3d turn;
            if (!m_p.parametric_derivatives(t, nullptr, nullptr, nullptr, &tangent, &turn, nullptr, nullptr, nullptr,
                                            side()))
                return false;
            v = cross(tangent.vec_3d(), d.d2);
            v1 = cross(tangent.vec_3d(), d.d3) + cross(turn, d.d2);
        } else if (m_q_type == KSV3_GT_CIRCLE) {
            const double speed = length(d.d1);
            const double cube = speed * speed * speed;
            const KSV3_vec_3d w = cross(d.d1, d.d2);
            v = w / cube;
            v1 = cross(d.d1, d.d3) / cube - 3.0 * dot(d.d1, d.d2) / (cube * speed * speed) * w;
        } else {
            curvature_vector(d, &v, &v1);
        }
        const KSV3_vec_3d gap = m_target - v;
        *f = dot(gap, gap);
        *df = -2.0 * dot(gap, v1);
        return true;
    }

private:
    KSV3_vec_3d m_target;
    std::int32_t m_q_type;
};

enum class property { tangent, curvature, first, second, curvature_direction, curvature_vector };

class deriv_points_data : public KSV3_nr1x2_data {
public:
    deriv_points_data(KSV3_nr_info* info, bool aligned, const KSV3_geometry& p, const KSV3_geometry& q, property kind)
        : KSV3_nr1x2_data(p.globals(), info), m_sigma(aligned ? -1.0 : 1.0), m_p(p), m_q(q), m_kind(kind)
    {
        set_range(parameter[0], p);
        set_range(parameter[1], q);
    }
    bool converged(double f) const override { return std::fabs(f) <= globals()->linear_accuracy(); }
    bool acceptable(double f) const override { return std::fabs(f) <= globals()->resabs(); }
    double step_factor(double t, double s, double dt, double ds) const override
    {
        return std::min(step_factor_of(m_p, t, dt, parameter[0].side), step_factor_of(m_q, s, ds, parameter[1].side));
    }
    bool evaluate(double* f, double* df1, double* df2, double t, double s) override
    {
        const auto p_side = static_cast<KSV3_discontinuity_side>(parameter[0].side);
        const auto q_side = static_cast<KSV3_discontinuity_side>(parameter[1].side);
        switch (m_kind) {
        case property::tangent: {
            KSV3_dir_3d tp;
            KSV3_vec_3d tp1;
            KSV3_dir_3d tq;
            KSV3_vec_3d tq1;
            if (!m_p.parametric_derivatives(t, nullptr, nullptr, nullptr, &tp, &tp1, nullptr, nullptr, nullptr,
                                            p_side) ||
                !m_q.parametric_derivatives(s, nullptr, nullptr, nullptr, &tq, &tq1, nullptr, nullptr, nullptr, q_side))
                return false;
            *f = dot(tp.vec_3d(), tq.vec_3d()) + m_sigma;
            *df1 = dot(tp1, tq.vec_3d());
            *df2 = dot(tp.vec_3d(), tq1);
            return true;
        }
        case property::curvature:
            *f = m_p.curvature(t, KSV3_DS_NO_DISCONTINUITY) - m_q.curvature(s, KSV3_DS_NO_DISCONTINUITY);
            *df1 = KSV3_curvature_derivative(globals(), m_p, t, p_side);
            *df2 = -KSV3_curvature_derivative(globals(), m_q, s, q_side);
            return true;
        case property::first: {
            const curve_derivatives dp = derivatives_at(m_p, t, p_side);
            const curve_derivatives dq = derivatives_at(m_q, s, q_side);
            const KSV3_vec_3d r = dp.d1 + m_sigma * dq.d1;
            *f = dot(r, r);
            *df1 = 2.0 * dot(r, dp.d2);
            *df2 = 2.0 * m_sigma * dot(r, dq.d2);
            return true;
        }
        case property::second: {
            const curve_derivatives dp = derivatives_at(m_p, t, p_side);
            const curve_derivatives dq = derivatives_at(m_q, s, q_side);
            const KSV3_vec_3d r = dp.d2 + m_sigma * dq.d2;
            *f = length(r);
            if (*f > globals()->linear_accuracy()) {
                *df1 = dot(r, dp.d3) / *f;
                *df2 = m_sigma * dot(r, dq.d3) / *f;
            } else {
                *df1 = 1.0;
                *df2 = 1.0;
            }
            return true;
        }
        case property::curvature_direction: {
            KSV3_dir_3d np;
            KSV3_vec_3d np1;
            KSV3_dir_3d nq;
            KSV3_vec_3d nq1;
            principal_normal(derivatives_at(m_p, t, p_side), &np, &np1);
            principal_normal(derivatives_at(m_q, s, q_side), &nq, &nq1);
            *f = dot(np.vec_3d(), nq.vec_3d()) + m_sigma;
            *df1 = dot(np1, nq.vec_3d());
            *df2 = dot(np.vec_3d(), nq1);
            return true;
        }
        case property::curvature_vector: {
            KSV3_vec_3d kp;
            KSV3_vec_3d kp1;
            KSV3_vec_3d kq;
            KSV3_vec_3d kq1;
            curvature_vector(derivatives_at(m_p, t, p_side), &kp, &kp1);
            curvature_vector(derivatives_at(m_q, s, q_side), &kq, &kq1);
            const KSV3_vec_3d r = kp + m_sigma * kq;
            *f = dot(r, r);
            *df1 = 2.0 * dot(r, kp1);
            *df2 = 2.0 * m_sigma * dot(r, kq1);
            return true;
        }
        }
        return false;
    }

private:
    double m_sigma;
    const KSV3_geometry& m_p;
    const KSV3_geometry& m_q;
    property m_kind;
};

// Solves from t0 and writes t (t0 on failure).
bool solve_one(deriv_point_data& data, double t0, KSV3_help_point* result_p)
{
    double t = t0;
    const bool found = KSV3_newton_raphson(&t, &data, t0);
    result_p->set_value(found ? t : t0);
    return found;
}

bool solve_two(property kind, bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
               KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q, KSV3_nr_info* info)
{
    local_info local(info);
    deriv_points_data data(&local.record, aligned, *p, *q, kind);
    const double t0 = start_p->parameter();
    const double s0 = start_q->parameter();
    double t = t0;
    double s = s0;
    const bool found = KSV3_newton_raphson(&t, &s, &data, t0, s0);
    result_p->set_value(found ? t : t0);
    result_q->set_value(found ? s : s0);
    return found;
}

} // namespace

double KSV3_curvature_derivative(KSV3_g3_globals* g, const KSV3_geometry& geometry, double t,
                                 KSV3_discontinuity_side side)
{
    if (!a_pcurve_or_ellipse(geometry))
        return 0.0;
    const double accuracy = g->linear_accuracy();
    KSV3_vec_3d d1;
    KSV3_vec_3d d2;
    geometry.parametric_curve_evaluator(t, nullptr, &d1, &d2, nullptr, side, true, true);
    const KSV3_vec_3d d3 = third_derivative_estimate(geometry, t, side);
    const KSV3_vec_3d w = cross(d1, d2);
    const double e = length(w);
    const double g2 = dot(d1, d1);
    const double speed = std::sqrt(g2);
    const double a = g2 * speed;
    const double b = e > accuracy ? dot(cross(d1, d3), w) / e : 0.0;
    const double c = g2 > accuracy ? 3.0 * speed * dot(d1, d2) : 0.0;
    return std::fabs(a) > accuracy ? (b * a - c * e) / (a * a) : 0.0;
}

bool KSV3_tangent_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                        KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point*, KSV3_nr_info* info)
{
    KSV3_vec_3d target;
    if (a_pcurve_or_ellipse(*q)) {
        KSV3_dir_3d tangent;
        q->parametric_derivatives(start_q->parameter(), nullptr, nullptr, nullptr, &tangent, nullptr, nullptr, nullptr,
                                  nullptr, KSV3_DS_NO_DISCONTINUITY);
        target = tangent.vec_3d();
    } else {
        target = q->direction().vec_3d();
    }
    if (!aligned)
        target = -1.0 * target;
    local_info local(info);
    tangent_point_data data(&local.record, *p, target);
    return solve_one(data, start_p->parameter(), result_p);
}

bool KSV3_curv_point(bool, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q, KSV3_help_point* start_q,
                     KSV3_help_point* result_p, KSV3_help_point* result_q, KSV3_nr_info* info)
{
    const double s0 = start_q->parameter();
    double target = 0.0;
    if (a_pcurve_or_ellipse(*q)) {
        target = q->curvature(s0, KSV3_DS_NO_DISCONTINUITY);
        result_q->set_value(s0);
    } else if (q->type() == KSV3_GT_CIRCLE) {
        target = q->curvature(0.0, KSV3_DS_NO_DISCONTINUITY);
    } else {
        // No curvature to match: the results keep the starting positions.
        result_p->set_value(start_p->vector());
        result_q->set_value(start_q->vector());
        return false;
    }
    local_info local(info);
    curv_point_data data(&local.record, *p, target);
    return solve_one(data, start_p->parameter(), result_p);
}

namespace {
bool derivative_point(int order, bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                      KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                      KSV3_nr_info* info)
{
    const double s0 = start_q->parameter();
    KSV3_vec_3d d1;
    KSV3_vec_3d d2;
    q->parametric_curve_evaluator(s0, nullptr, &d1, &d2, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
    KSV3_vec_3d target = order == 1 ? d1 : d2;
    if (!aligned)
        target = -1.0 * target;
    local_info local(info);
    derivative_point_data data(&local.record, *p, target, order);
    const bool found = solve_one(data, start_p->parameter(), result_p);
    result_q->set_value(s0);
    return found;
}
} // namespace

bool KSV3_deriv1_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                       KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                       KSV3_nr_info* info)
{
    return derivative_point(1, aligned, p, start_p, q, start_q, result_p, result_q, info);
}

bool KSV3_deriv2_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                       KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                       KSV3_nr_info* info)
{
    return derivative_point(2, aligned, p, start_p, q, start_q, result_p, result_q, info);
}

bool KSV3_tangent_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                         KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                         KSV3_nr_info* info)
{
    return solve_two(property::tangent, aligned, p, start_p, q, start_q, result_p, result_q, info);
}

bool KSV3_curv_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                      KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                      KSV3_nr_info* info)
{
    return solve_two(property::curvature, aligned, p, start_p, q, start_q, result_p, result_q, info);
}

bool KSV3_deriv1_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                        KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                        KSV3_nr_info* info)
{
    return solve_two(property::first, aligned, p, start_p, q, start_q, result_p, result_q, info);
}

bool KSV3_deriv2_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                        KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                        KSV3_nr_info* info)
{
    return solve_two(property::second, aligned, p, start_p, q, start_q, result_p, result_q, info);
}

bool KSV3_curvature_direction_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                                    KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point*,
                                    KSV3_nr_info* info)
{
    KSV3_vec_3d target;
    if (a_pcurve_or_ellipse(*q)) {
        KSV3_dir_3d n;
        KSV3_vec_3d n1;
        principal_normal(derivatives_at(*q, start_q->parameter(), KSV3_DS_NO_DISCONTINUITY), &n, &n1);
        target = n.vec_3d();
    } else {
        target = q->direction().vec_3d();
    }
    if (!aligned)
        target = -1.0 * target;
    local_info local(info);
    curvature_direction_point_data data(&local.record, *p, target);
    return solve_one(data, start_p->parameter(), result_p);
}

bool KSV3_curvature_vector_point(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                                 KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point*,
                                 KSV3_nr_info* info)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    KSV3_vec_3d target(nan, nan, nan);
    if (q->type() == KSV3_GT_LINE)
        target = KSV3_vec_3d(0, 0, 0);
    else if (q->type() == KSV3_GT_CIRCLE)
        target = q->curvature(0.0, KSV3_DS_NO_DISCONTINUITY) * q->direction().vec_3d();
    if (a_pcurve_or_ellipse(*q)) {
        KSV3_vec_3d k1;
        curvature_vector(derivatives_at(*q, start_q->parameter(), KSV3_DS_NO_DISCONTINUITY), &target, &k1);
    }
    if (!aligned)
        target = -1.0 * target;
    local_info local(info);
    curvature_vector_point_data data(&local.record, *p, target, q->type());
    return solve_one(data, start_p->parameter(), result_p);
}

bool KSV3_curvature_direction_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                                     KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                                     KSV3_nr_info* info)
{
    return solve_two(property::curvature_direction, aligned, p, start_p, q, start_q, result_p, result_q, info);
}

bool KSV3_curvature_vector_points(bool aligned, KSV3_geometry* p, KSV3_help_point* start_p, KSV3_geometry* q,
                                  KSV3_help_point* start_q, KSV3_help_point* result_p, KSV3_help_point* result_q,
                                  KSV3_nr_info* info)
{
    return solve_two(property::curvature_vector, aligned, p, start_p, q, start_q, result_p, result_q, info);
}
