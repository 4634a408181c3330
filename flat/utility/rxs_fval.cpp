#include "flat/utility/rxs_fval.h"

#include "flat/utility/rxs_fspan.h"

#include <cmath>

double RXS_fval_discontinuity::t() const
{
    return m_parent->t();
}

int RXS_fval_discontinuity::nderiv() const
{
    return m_parent->nderiv();
}

bool RXS_fval_discontinuity::prepare_side(double offset, int n, int& count, double& value, double& deriv)
{
    RXS_fval* g = m_parent->new_at(m_parent->t() + offset, nullptr);
    if (!g)
        return false;
    double v = 0.0, d = 0.0;
    const bool ok = n != 0 ? g->evaluate(1, &v, &d) : g->evaluate(0, &v, nullptr);
    delete g;
    if (!ok)
        return false;
    value = v;
    if (n != 0)
        deriv = d;
    count = n != 0 ? 1 : 0;
    return true;
}

bool RXS_fval_discontinuity::prepare_derivs(int nl, int nr)
{
    bool ok = true;
    if (m_nleft < nl)
        ok = prepare_side(-side_offset, nl, m_nleft, m_lvalue, m_lderiv) && ok;
    if (m_nright < nr)
        ok = prepare_side(side_offset, nr, m_nright, m_rvalue, m_rderiv) && ok;
    return ok;
}

void RXS_fval_discontinuity::try_prepare_derivs(int n)
{
    for (int order = n; order >= 0; --order) {
        prepare_derivs(order, order);
        if (m_nleft >= order && m_nright >= order)
            return;
    }
}

bool RXS_fval_discontinuity::l_value(double* v)
{
    prepare_derivs(0, 0);
    if (m_nleft < 0)
        return false;
    *v = m_lvalue;
    return true;
}

bool RXS_fval_discontinuity::r_value(double* v)
{
    prepare_derivs(0, 0);
    if (m_nright < 0)
        return false;
    *v = m_rvalue;
    return true;
}

bool RXS_fval_discontinuity::l_deriv(double* d)
{
    if (!prepare_derivs(1, 1))
        prepare_derivs(0, 0);
    if (m_nleft < 1)
        return false;
    *d = m_lderiv;
    return true;
}

bool RXS_fval_discontinuity::r_deriv(double* d)
{
    if (!prepare_derivs(1, 1))
        prepare_derivs(0, 0);
    if (m_nright < 1)
        return false;
    *d = m_rderiv;
    return true;
}

RXS_fval::RXS_fval(const RXS_fval& other)
    : m_t(other.m_t), m_nderiv(other.m_nderiv), m_value(other.m_value), m_deriv(other.m_deriv),
      m_resolution(other.m_resolution)
{
    copy_discontinuity(other);
}

RXS_fval& RXS_fval::operator=(const RXS_fval& other)
{
    if (&other == this)
        return *this;
    m_t = other.m_t;
    m_nderiv = other.m_nderiv;
    m_value = other.m_value;
    m_deriv = other.m_deriv;
    delete m_discontinuity;
    m_discontinuity = nullptr;
    copy_discontinuity(other);
    return *this;
}

// The copy's record belongs to the copy.
void RXS_fval::copy_discontinuity(const RXS_fval& other)
{
    if (!other.m_discontinuity)
        return;
    m_discontinuity = new RXS_fval_discontinuity(*other.m_discontinuity);
    m_discontinuity->m_parent = this;
}

void RXS_fval::set_t(double t)
{
    m_t = t;
}

bool RXS_fval::refine_segmentation(RXS_fspan_list* list, double x, int* count)
{
    int clashes = 0;
    int inactive = 0;
    for (RXS_fspan_list_iter it(list); it.cur(); ++it) {
        RXS_fspan* span = it.cur();
        if (!span->is_active()) {
            ++inactive;
        } else if (span->start_fval()->check_clash(span->end_fval(), x) != 0) {
            ++clashes;
        } else {
            span->set_active(false);
            ++inactive;
        }
    }
    if (inactive > 1) {
        // Runs of inactive spans become one span each.
        for (RXS_fspan* span = list->head(); span;) {
            if (!span->is_active())
                while (span != list->tail() && !span->next()->is_active() && span->unite_next()) {
                }
            span = span == list->tail() ? nullptr : span->next();
        }
    }
    *count = clashes;
    return true;
}

RXS_fval::clash_type RXS_fval::check_clash(RXS_fval*, double)
{
    return 1;
}

bool RXS_fval::is_equal(RXS_fval* other)
{
    return std::abs(m_t - other->m_t) < parameter_tolerance();
}

void RXS_fval::reset()
{
    m_nderiv = -1;
    m_value = 0.0;
    m_deriv = 0.0;
    delete m_discontinuity;
    m_discontinuity = nullptr;
}

void RXS_fval::store(int n, double value, double deriv)
{
    m_value = value;
    if (n >= 1)
        m_deriv = deriv;
    m_nderiv = n;
}

bool RXS_fval::prepare_derivs(int n)
{
    if (m_nderiv >= n)
        return true;
    double v = 0.0, d = 0.0;
    if (!evaluate(n, &v, n >= 1 ? &d : nullptr))
        return false;
    store(n, v, d);
    return true;
}

void RXS_fval::try_prepare_derivs(int n)
{
    for (int order = n; order > m_nderiv; --order) {
        double v = 0.0, d = 0.0;
        if (evaluate(order, &v, order >= 1 ? &d : nullptr)) {
            store(order, v, d);
            return;
        }
    }
}

int RXS_fval::sign(double x)
{
    const double tau = value_tolerance();
    if (x > tau)
        return 1;
    return x < -tau ? -1 : 0;
}

void RXS_fval::add_discontinuity()
{
    if (!m_discontinuity)
        m_discontinuity = new RXS_fval_discontinuity(this);
    if (!m_discontinuity->prepare_derivs(1, 1))
        m_discontinuity->prepare_derivs(0, 0);
}
