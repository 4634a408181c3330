#include "kernel/foundation/fval.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/half_range.h"

#include <cmath>

namespace {

// A root is accepted when a fortieth of its value lies within the tolerance.
constexpr double root_value_fraction = 0.025;

} // namespace

double QV_fval::value_tolerance(double) const
{
    return world()->res->min_resabs();
}

double QV_fval::convergence_tolerance(std::int32_t) const
{
    return world()->res->resabs_confactor();
}

bool QV_fval::acceptable_root(const QV_fval*, const QV_fval*, bool on_derivative) const
{
    if (m_count < (on_derivative ? 1 : 0))
        return false;
    const double measured = on_derivative ? m_df : m_f;
    return std::fabs(root_value_fraction * measured) <= value_tolerance(measured);
}

void QV_fval::reset()
{
    m_count = -1;
    m_f = m_df = 0.0;
}

bool QV_fval::ensure(std::int32_t n)
{
    if (m_count >= n)
        return true;
    double value = 0.0, derivative = 0.0;
    if (!evaluate(n, &value, &derivative))
        return false;
    m_f = value;
    if (n >= 1)
        m_df = derivative;
    m_count = n;
    return true;
}

void QV_fval::ensure_down(std::int32_t n)
{
    for (std::int32_t order = n; order >= 0 && m_count < order; --order)
        if (ensure(order))
            return;
}

int QV_fval::sign(double x) const
{
    const double tol = value_tolerance(x);
    return x > tol ? 1 : (x < -tol ? -1 : 0);
}

int QV_fval::second_sign(double x) const
{
    const double tol = second_tolerance(x);
    return x > tol ? 1 : (x < -tol ? -1 : 0);
}

bool QV_fval::is_zero(double x) const
{
    const double tol = value_tolerance(x);
    return -tol <= x && x <= tol;
}

QV_cvec_fval::QV_cvec_fval(const QV_cvec& point, std::int32_t order) : m_point(point), m_order(order)
{
    if (!m_point.t_is_set() && !(m_point.curve() && m_point.curve()->parameterise_cvec(m_point))) {
        set_t(0.0);
        return;
    }
    set_t(m_point.t());
}

QV_fval* QV_cvec_fval::fval_at(double t, QV_fval* reuse)
{
    return fval_at_cvec(QV_cvec(m_point.curve(), t, m_order), reuse);
}

QV_fval* QV_cvec_fval::fval_at_near(double t, const QV_fval* reference, QV_fval* reuse)
{
    const QV_cvec point(m_point.curve(), t, m_order);
    if (!point.prepared())
        return nullptr;
    return fval_at_cvec_near(point, reference, reuse);
}

bool QV_cvec_fval::prepare_pair(QV_fval* other)
{
    double period = 0.0;
    if (!m_point.curve() || !m_point.curve()->periodic(&period))
        return true;
    double t = this->t();
    QV_pull_into_half_range(t, other->t(), period);
    if (t != this->t()) {
        m_point.set(m_point.curve(), t, m_order);
        set_t(t);
    }
    return true;
}
