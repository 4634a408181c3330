#include "solid/geometry/nr_small_derivs.h"

#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/nr_data.h"

#include <cmath>

namespace {

constexpr double tiny = KSV3_float_limit;
// A march walks a hundredth of the natural range per step, at most a
// hundred steps.
constexpr double march_fraction = 100.0;
constexpr int march_steps = 100;
// A flat residual has moved when a thousandth of its change is not converged.
constexpr double moved_fraction = 1000.0;

int toggled(int side)
{
    return side == KSV3_DS_LOWER ? KSV3_DS_UPPER : side == KSV3_DS_UPPER ? KSV3_DS_LOWER : side;
}

// The Newton step -f/f' points towards upper (or lower); zero answers no.
bool newton_points(bool towards_upper, double f, double df)
{
    if (towards_upper)
        return (f > 0 && df < 0) || (f < 0 && df > 0);
    return (f > 0 && df > 0) || (f < 0 && df < 0);
}

} // namespace

// One-unknown adapter.

bool KSV3_nr1_data_adapter::evaluate(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative, double t)
{
    return m_data->evaluate(&residual->as_nr1()->f, &derivative->as_nr1()->df, t);
}
int KSV3_nr1_data_adapter::side() const
{
    return m_data->parameter.side;
}
void KSV3_nr1_data_adapter::set_side(int side)
{
    m_data->parameter.side = side;
}
void KSV3_nr1_data_adapter::update_side(double dt)
{
    m_data->parameter.update_side(dt);
}
void KSV3_nr1_data_adapter::save_side()
{
    m_data->save_side();
}
void KSV3_nr1_data_adapter::restore_side()
{
    m_data->restore_side();
}
double KSV3_nr1_data_adapter::lower() const
{
    return m_data->parameter.lower;
}
double KSV3_nr1_data_adapter::upper() const
{
    return m_data->parameter.upper;
}
bool KSV3_nr1_data_adapter::bounded() const
{
    return m_data->parameter.bounded;
}
void KSV3_nr1_data_adapter::limit_step(double* dt, double t) const
{
    KSV3_nr1_limit_step(*m_data, dt, t, nullptr, nullptr);
}
bool KSV3_nr1_data_adapter::derivative_too_small(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative) const
{
    return m_data->derivative_too_small(residual->as_nr1()->f, derivative->as_nr1()->df);
}
bool KSV3_nr1_data_adapter::derivative_small(KSV3_nr_derivative* derivative) const
{
    return std::fabs(derivative->as_nr1()->df) < tiny;
}
bool KSV3_nr1_data_adapter::step_points_towards(bool towards_upper, KSV3_nr_residual* residual,
                                                KSV3_nr_derivative* derivative) const
{
    return newton_points(towards_upper, residual->as_nr1()->f, derivative->as_nr1()->df);
}
bool KSV3_nr1_data_adapter::converged(KSV3_nr_residual* residual) const
{
    return m_data->converged(residual->as_nr1()->f);
}
double KSV3_nr1_data_adapter::step_factor(double t, double dt) const
{
    return m_data->step_factor(t, dt);
}

// Two-equation adapter with one parameter free.

bool KSV3_nr2_data_single_parameter_adapter::evaluate(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative,
                                                      double t)
{
    KSV3_nr2_residual* r = residual->as_nr2();
    KSV3_nr2_derivative* d = derivative->as_nr2();
    const double x1 = m_free == 1 ? t : m_x0;
    const double x2 = m_free == 2 ? t : m_y0;
    return m_data->evaluate(&r->f1, &r->f2, &d->df1_dx1, &d->df1_dx2, &d->df2_dx1, &d->df2_dx2, x1, x2);
}
int KSV3_nr2_data_single_parameter_adapter::side() const
{
    return m_free == 0 ? KSV3_DS_NO_DISCONTINUITY : m_data->parameter[m_free - 1].side;
}
void KSV3_nr2_data_single_parameter_adapter::set_side(int side)
{
    if (m_free != 0)
        m_data->parameter[m_free - 1].side = side;
}
void KSV3_nr2_data_single_parameter_adapter::update_side(double dt)
{
    m_data->update_sides(m_free == 1 ? dt : 0.0, m_free == 2 ? dt : 0.0);
}
void KSV3_nr2_data_single_parameter_adapter::save_side()
{
    m_data->save_side();
}
void KSV3_nr2_data_single_parameter_adapter::restore_side()
{
    m_data->restore_side();
}
double KSV3_nr2_data_single_parameter_adapter::lower() const
{
    return m_free == 0 ? 0.0 : m_data->parameter[m_free - 1].lower;
}
double KSV3_nr2_data_single_parameter_adapter::upper() const
{
    return m_free == 0 ? 0.0 : m_data->parameter[m_free - 1].upper;
}
bool KSV3_nr2_data_single_parameter_adapter::bounded() const
{
    return m_free != 0 && m_data->parameter[m_free - 1].bounded;
}
void KSV3_nr2_data_single_parameter_adapter::limit_step(double* dt, double t) const
{
    bool clamped = false;
    double other = 0.0;
    if (m_free == 1)
        m_data->limit_step(dt, &other, t, m_y0, &clamped);
    else if (m_free == 2)
        m_data->limit_step(&other, dt, m_x0, t, &clamped);
}
void KSV3_nr2_data_single_parameter_adapter::free_derivatives(KSV3_nr_derivative* derivative, double* p1,
                                                              double* p2) const
{
    const KSV3_nr2_derivative* d = derivative->as_nr2();
    *p1 = m_free == 2 ? d->df1_dx2 : d->df1_dx1;
    *p2 = m_free == 2 ? d->df2_dx2 : d->df2_dx1;
}
bool KSV3_nr2_data_single_parameter_adapter::single_step(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative,
                                                         double* step) const
{
    double p1 = 0.0, p2 = 0.0;
    free_derivatives(derivative, &p1, &p2);
    const KSV3_nr2_residual* r = residual->as_nr2();
    return KSV3_nr_single_parameter_step(r->f1, r->f2, p1, p2, lower(), upper(), step);
}
bool KSV3_nr2_data_single_parameter_adapter::derivative_too_small(KSV3_nr_residual* residual,
                                                                  KSV3_nr_derivative* derivative) const
{
    if (derivative_small(derivative))
        return true;
    double s = 0.0;
    return single_step(residual, derivative, &s) && std::fabs(s) > std::fabs(upper() - lower());
}
bool KSV3_nr2_data_single_parameter_adapter::derivative_small(KSV3_nr_derivative* derivative) const
{
    double p1 = 0.0, p2 = 0.0;
    free_derivatives(derivative, &p1, &p2);
    return std::fabs(p1) < tiny && std::fabs(p2) < tiny;
}
bool KSV3_nr2_data_single_parameter_adapter::step_points_towards(bool towards_upper, KSV3_nr_residual* residual,
                                                                 KSV3_nr_derivative* derivative) const
{
    double s = 0.0;
    if (!single_step(residual, derivative, &s))
        return false;
    return towards_upper ? s > 0.0 : s < 0.0;
}
bool KSV3_nr2_data_single_parameter_adapter::converged(KSV3_nr_residual* residual) const
{
    const KSV3_nr2_residual* r = residual->as_nr2();
    return m_data->converged(r->f1, r->f2);
}
double KSV3_nr2_data_single_parameter_adapter::step_factor(double t, double dt) const
{
    if (m_free == 1)
        return m_data->step_factor(t, m_y0, dt, 0.0);
    if (m_free == 2)
        return m_data->step_factor(m_x0, t, 0.0, dt);
    return -1.0;
}

// The recovery.

KSV3_nr_base_small_derivs_in_single_parameter::~KSV3_nr_base_small_derivs_in_single_parameter()
{
    KSV3_nr_residual* residual = nullptr;
    while (m_residuals.pop(&residual))
        delete residual;
    KSV3_nr_derivative* derivative = nullptr;
    while (m_derivatives.pop(&derivative))
        delete derivative;
}

KSV3_nr_residual* KSV3_nr_base_small_derivs_in_single_parameter::keep(KSV3_nr_residual* residual)
{
    m_residuals.push(residual);
    return residual;
}

KSV3_nr_derivative* KSV3_nr_base_small_derivs_in_single_parameter::keep(KSV3_nr_derivative* derivative)
{
    m_derivatives.push(derivative);
    return derivative;
}

bool KSV3_nr_base_small_derivs_in_single_parameter::march(double t0, bool towards_upper, double* t, int* side)
{
    m_adapter->save_side();
    const bool found = march_from(t0, towards_upper, t, side);
    m_adapter->restore_side();
    return found;
}

bool KSV3_nr_base_small_derivs_in_single_parameter::march_from(double t0, bool towards_upper, double* t_out,
                                                               int* side_out)
{
    KSV3_nr_data_base_adapter& a = *m_adapter;
    KSV3_nr_derivative* derivative = new_derivative();
    KSV3_nr_residual* residual = new_residual();
    KSV3_nr_residual* start = new_residual();
    if (!a.evaluate(start, derivative, t0))
        return false;
    const double lower = a.lower();
    const double upper = a.upper();
    auto at_end = [&](double t) { return towards_upper ? t - upper > -tiny : t - lower < tiny; };
    if (at_end(t0))
        return false;

    double h = std::fabs(upper - lower) / march_fraction;
    if (!towards_upper)
        h = -h;
    if (!a.bounded())
        h /= 3.0; // the periodic search range is three periods
    if (std::fabs(h) >= tiny) {
        // A derivative that also barely changes over the first step is flat
        // all the way unless a discontinuity lies ahead.
        KSV3_nr_derivative* ahead = new_derivative();
        a.evaluate(new_residual(), ahead, t0 + h);
        KSV3_nr_derivative* change = difference_quotient(derivative, ahead, h);
        if (a.derivative_small(change) && a.bounded()) {
            const double end = towards_upper ? upper : lower;
            if (!(a.step_factor(t0, end - t0) < 1.0))
                return false;
        }
    }

    double t = t0;
    for (int step = 0; step < march_steps; ++step) {
        const double factor = a.step_factor(t, h);
        a.limit_step(&h, t);
        if (factor < 1.0) {
            if (std::fabs(h) < tiny)
                a.set_side(toggled(a.side()));
            else
                a.update_side(h);
        }
        t += h;
        if (at_end(t))
            return false;
        if (!a.evaluate(residual, derivative, t))
            continue;
        if (!a.derivative_too_small(residual, derivative)) {
            if (!a.step_points_towards(towards_upper, start, derivative))
                return false;
            *t_out = t;
            *side_out = a.side();
            return true;
        }
        if (moved_while_flat(derivative, residual, start))
            return false;
    }
    return false;
}

bool KSV3_nr_base_small_derivs_in_single_parameter::recover(double t0, double* t, int* side)
{
    KSV3_nr_data_base_adapter& a = *m_adapter;
    double t_low = t0, t_high = t0;
    int side_low = a.side(), side_high = a.side();
    const bool low = march(t0, false, &t_low, &side_low);
    const bool high = march(t0, true, &t_high, &side_high);
    if (!low && !high)
        return false;
    bool take_low = low;
    if (low && high) {
        KSV3_nr_residual* residual = new_residual();
        KSV3_nr_derivative* derivative = new_derivative();
        if (!a.evaluate(residual, derivative, t0))
            return false;
        if (a.derivative_small(derivative)) {
            KSV3_nr_residual* at_low = new_residual();
            KSV3_nr_residual* at_high = new_residual();
            KSV3_nr_derivative* scratch = new_derivative();
            a.evaluate(at_low, scratch, t_low);
            a.evaluate(at_high, scratch, t_high);
            take_low = larger_residual(at_low, at_high);
        } else {
            take_low = a.step_points_towards(false, residual, derivative);
        }
    }
    *t = take_low ? t_low : t_high;
    *side = take_low ? side_low : side_high;
    return true;
}

// One-value holders.

KSV3_nr1_small_derivs_in_single_parameter::KSV3_nr1_small_derivs_in_single_parameter(KSV3_nr1_data* data)
    : KSV3_nr_base_small_derivs_in_single_parameter(new KSV3_nr1_data_adapter(data))
{
}
KSV3_nr_derivative* KSV3_nr1_small_derivs_in_single_parameter::new_derivative()
{
    return keep(new KSV3_nr1_derivative);
}
KSV3_nr_residual* KSV3_nr1_small_derivs_in_single_parameter::new_residual()
{
    return keep(new KSV3_nr1_residual);
}
bool KSV3_nr1_small_derivs_in_single_parameter::larger_residual(KSV3_nr_residual* a, KSV3_nr_residual* b) const
{
    return std::fabs(b->as_nr1()->f) > std::fabs(a->as_nr1()->f);
}
bool KSV3_nr1_small_derivs_in_single_parameter::moved_while_flat(KSV3_nr_derivative* derivative, KSV3_nr_residual* now,
                                                                 KSV3_nr_residual* start) const
{
    if (!adapter()->derivative_small(derivative))
        return false;
    KSV3_nr1_residual moved;
    moved.f = std::fabs(now->as_nr1()->f - start->as_nr1()->f) / moved_fraction;
    return !adapter()->converged(&moved);
}
KSV3_nr_derivative* KSV3_nr1_small_derivs_in_single_parameter::difference_quotient(KSV3_nr_derivative* d0,
                                                                                   KSV3_nr_derivative* d1, double h)
{
    KSV3_nr1_derivative* q = new KSV3_nr1_derivative;
    q->df = (d0->as_nr1()->df - d1->as_nr1()->df) / h;
    return keep(q);
}

// Two-value residuals and four-value derivatives.

KSV3_nr2_small_derivs_in_single_parameter::KSV3_nr2_small_derivs_in_single_parameter(KSV3_nr2_data* data, double x0,
                                                                                     double y0)
    : KSV3_nr_base_small_derivs_in_single_parameter(new KSV3_nr2_data_single_parameter_adapter(data, x0, y0))
{
}
KSV3_nr_derivative* KSV3_nr2_small_derivs_in_single_parameter::new_derivative()
{
    return keep(new KSV3_nr2_derivative);
}
KSV3_nr_residual* KSV3_nr2_small_derivs_in_single_parameter::new_residual()
{
    return keep(new KSV3_nr2_residual);
}
bool KSV3_nr2_small_derivs_in_single_parameter::larger_residual(KSV3_nr_residual* a, KSV3_nr_residual* b) const
{
    const KSV3_nr2_residual* ra = a->as_nr2();
    const KSV3_nr2_residual* rb = b->as_nr2();
    return rb->f1 * rb->f1 + rb->f2 * rb->f2 > ra->f1 * ra->f1 + ra->f2 * ra->f2;
}
bool KSV3_nr2_small_derivs_in_single_parameter::moved_while_flat(KSV3_nr_derivative* derivative, KSV3_nr_residual* now,
                                                                 KSV3_nr_residual* start) const
{
    if (!adapter()->derivative_small(derivative))
        return false;
    KSV3_nr2_residual moved;
    moved.f1 = std::fabs(now->as_nr2()->f1 - start->as_nr2()->f1) / moved_fraction;
    moved.f2 = std::fabs(now->as_nr2()->f2 - start->as_nr2()->f2) / moved_fraction;
    return !adapter()->converged(&moved);
}
KSV3_nr_derivative* KSV3_nr2_small_derivs_in_single_parameter::difference_quotient(KSV3_nr_derivative* d0,
                                                                                   KSV3_nr_derivative* d1, double h)
{
    const KSV3_nr2_derivative* a = d0->as_nr2();
    const KSV3_nr2_derivative* b = d1->as_nr2();
    KSV3_nr2_derivative* q = new KSV3_nr2_derivative;
    q->df1_dx1 = (a->df1_dx1 - b->df1_dx1) / h;
    q->df1_dx2 = (a->df1_dx2 - b->df1_dx2) / h;
    q->df2_dx1 = (a->df2_dx1 - b->df2_dx1) / h;
    q->df2_dx2 = (a->df2_dx2 - b->df2_dx2) / h;
    return keep(q);
}
