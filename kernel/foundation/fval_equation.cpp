#include "kernel/foundation/fval_equation.h"

#include "kernel/foundation/fspan.h"
#include "kernel/foundation/fval.h"

QV_fval_equation::~QV_fval_equation()
{
    QV_delete_fval(m_cached);
}

QV_fval* QV_fval_equation::sample_at(double t, int n)
{
    QV_fval* made = m_span.lower->fval_at_near(t, m_span.upper, m_cached);
    if (made != m_cached) {
        QV_delete_fval(m_cached);
        m_cached = made;
    }
    if (!m_cached || !m_cached->ensure(n))
        return nullptr;
    return m_cached;
}

bool QV_fval_equation::evaluate(double t, int n, double* out)
{
    const QV_fval* sample = sample_at(t, n);
    if (!sample)
        return false;
    out[0] = sample->f();
    if (n >= 1)
        out[1] = sample->df();
    return true;
}

bool QV_fval_derivative_equation::evaluate(double t, int n, double* out)
{
    if (n != 0)
        return false;
    const QV_fval* sample = sample_at(t, 1);
    if (!sample)
        return false;
    out[0] = sample->df();
    return true;
}
