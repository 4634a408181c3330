#include "flat/utility/rxs_fspan.h"

#include "flat/utility/rxs_fval.h"
#include "flat/utility/rxs_polynomial.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace {

constexpr double negligible = 1e-20;
// A root whose value exceeds this many value tolerances is no zero (0.025 = 1/40).
constexpr double zero_check_factor = 0.025;
// Fractions of the span tried for a safe sample near its start.
constexpr double safe_fractions[] = {0.001, 0.01, 0.1};

// The root finder's status of a sample's boundary kind.
int point_status(RXS_fval* f)
{
    switch (f->bounds()) {
    case 0:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 3;
    }
}

} // namespace

RXS_fspan* RXS_fspan_list::head() const
{
    return static_cast<RXS_fspan*>(RXS_list::head());
}

RXS_fspan* RXS_fspan_list::tail() const
{
    return static_cast<RXS_fspan*>(RXS_list::tail());
}

RXS_fspan* RXS_fspan_list_iter::cur() const
{
    return static_cast<RXS_fspan*>(m_iter.cur());
}

RXS_fspan::RXS_fspan(RXS_fval* start, RXS_fval* end, RXS_fspan_list* list, RXS_fspan* before, const RXS_resolution* r)
    : RXS_listnode(list, before), m_start(start), m_end(end), m_resolution(r)
{
}

RXS_fspan* RXS_get_fspan(RXS_fval* start, RXS_fval* end, RXS_fspan_list* list, const RXS_resolution* r,
                         RXS_fspan* before)
{
    return new (std::nothrow) RXS_fspan(start, end, list, before, r);
}

void RXS_fspan::erase()
{
    const bool last = this == owner()->tail();
    delete m_start;
    if (last)
        delete m_end;
    RXS_listnode::erase();
}

void RXS_fspan::split_at_fval(RXS_fval* f)
{
    new RXS_fspan(f, m_end, owner(), next(), m_resolution);
    m_end = f;
}

bool RXS_fspan::unite_next()
{
    if (this == owner()->tail())
        return false;
    RXS_fspan* following = next();
    m_end = following->m_end;
    following->m_end = nullptr;
    following->erase(); // deletes the shared sample
    return true;
}

bool RXS_fspan::march(RXS_fspan_list* list, double* out)
{
    return m_start->march_to(m_end, list, out);
}

bool RXS_fspan::refine_segmentation(RXS_fspan_list* list, double x, int* count)
{
    return m_start->refine_segmentation(list, x, count);
}

int RXS_fspan::approx_extremes(double* values, double* params)
{
    m_start->align_to(m_end);
    if (!m_start->prepare_derivs(1) || !m_end->prepare_derivs(1))
        return 0;
    const double t0 = m_start->t(), t1 = m_end->t();
    const double f0 = m_start->value(), f1 = m_end->value();
    RXS_hermite_cubic model;
    model.fit(t0, f0, m_start->deriv(), t1, f1, m_end->deriv());
    const int n = model.stationary_points(t0, t1, m_start->value_tolerance(), params);
    for (int i = 0; i < n; ++i)
        values[i] = model.value_at(params[i], 0, nullptr);
    if (n > 0 && m_start->sign(f0 - f1) == 0) {
        // Equal end values: the span is flat when every extreme is at their level too.
        bool flat = true;
        for (int i = 0; i < n; ++i)
            flat = flat && m_start->sign(values[i] - (f0 + f1) / 2.0) == 0;
        if (flat)
            return 0;
    }
    return n;
}

int RXS_fspan::exact_extremes(RXS_fval** out)
{
    *out = nullptr;
    m_start->align_to(m_end);
    if (!m_start->prepare_derivs(1) || !m_end->prepare_derivs(1))
        return 0;
    if (m_start->sign(m_start->deriv()) * m_end->sign(m_end->deriv()) == -1 && find_root(out, true) && *out)
        return 1;
    return 0;
}

bool RXS_fspan::find_root(RXS_fval** out, bool of_derivative)
{
    *out = nullptr;
    m_start->align_to(m_end);
    const double tolerance = m_start->parameter_tolerance();
    const double t0 = m_start->t(), t1 = m_end->t();
    int code;
    double x = 0.0;
    if (of_derivative) {
        RXS_fval_derivative_equation equation(this, 1);
        RXS_root_problem problem(&equation, t0, t1, tolerance, m_start->deriv(), m_end->deriv());
        code = RXS_find_root(problem, x);
    } else if (m_start->nderiv() < 1 || m_end->nderiv() < 1) {
        RXS_fval_equation equation(this, 0);
        RXS_root_problem problem(&equation, t0, t1, tolerance, m_start->value(), m_end->value());
        code = RXS_find_root(problem, x);
    } else {
        RXS_fval_equation equation(this, 1);
        RXS_root_problem problem(&equation, t0, t1, tolerance, m_start->value(), m_end->value(), m_start->deriv(),
                                 m_end->deriv());
        code = RXS_find_root(problem, x);
    }
    if (code == RXS_ROOT_GAVE_UP || code == RXS_ROOT_FAILED)
        return false;
    RXS_fval* s = m_start->new_between(x, m_end, nullptr);
    if (!s)
        return false;
    if (code == RXS_ROOT_FOUND) {
        s->try_prepare_derivs(1);
        if (s->nderiv() >= 0) {
            const double q = of_derivative ? s->deriv() : s->value();
            if (!s->is_zero(zero_check_factor * q)) {
                delete s; // the bracket closed on a value far from zero
                return true;
            }
        }
        *out = s; // an unevaluable sample goes back unchecked
        return true;
    }
    s->add_discontinuity(); // a sign change without a zero
    *out = s;
    return true;
}

bool RXS_fspan::find_opposite(RXS_fval** out)
{
    *out = nullptr;
    const int a = m_start->sign(m_start->value());
    const int b = m_end->sign(m_end->value());
    double values[2], params[2];
    const int n = approx_extremes(values, params);
    const int d = a != 0 ? a : b; // the reference sign
    const double e = std::min(a * m_start->value(), b * m_end->value());
    double best = 0.0;
    bool poor = false;
    const auto opposite = [d](int sigma) { return sigma != 0 && sigma != d; };
    for (int i = 0; i < n; ++i) {
        const bool candidate = d == 0 || (d == 1 && values[i] < e) || (d == -1 && values[i] > -e);
        if (!candidate)
            continue;
        RXS_fval* g = m_start->new_between(params[i], m_end, nullptr);
        if (!g)
            continue;
        g->try_prepare_derivs(1);
        if (g->nderiv() < 0) {
            delete g;
            continue;
        }
        const int sigma = g->sign(g->value());
        const double m = sigma * g->value();
        if (opposite(sigma) && m > best) {
            delete *out;
            *out = g;
            best = m;
            continue;
        }
        if (!opposite(sigma) && m < 0.5 * std::abs(values[i]))
            poor = true; // the model promised more than the function gave
        delete g;
    }
    if (*out || !poor)
        return true;
    // The model missed: look for the true extreme as a zero of the derivative.
    m_start->align_to(m_end);
    if (!m_start->prepare_derivs(1) || !m_end->prepare_derivs(1))
        return true;
    RXS_fval* r = nullptr;
    if (m_start->sign(m_start->deriv()) * m_end->sign(m_end->deriv()) == -1 && find_root(&r, true) && r) {
        const int sigma = r->sign(r->value());
        if (opposite(sigma) && sigma * r->value() > best) {
            *out = r;
            return true;
        }
    }
    delete r;
    return true;
}

bool RXS_fspan::find_safe(RXS_fval** out)
{
    *out = nullptr;
    const double tau = m_start->parameter_tolerance();
    const double lo = m_start->t() + tau;
    const double w = (m_end->t() - tau) - lo;
    if (std::abs(w) < tau)
        return true;
    for (double fraction : safe_fractions) {
        *out = m_end->new_at(lo + fraction * w, nullptr);
        if (*out)
            break;
    }
    return true;
}

RXS_fval* RXS_fval_equation::sample_at(double x)
{
    m_cached = m_span->start_fval()->new_between(x, m_span->end_fval(), m_cached);
    return m_cached;
}

bool RXS_fval_equation::evaluate(double x, int order, double* values, int* status)
{
    RXS_fval* f = sample_at(x);
    if (!f || !f->prepare_derivs(order))
        return false;
    values[0] = f->value();
    if (order > 0)
        values[1] = f->deriv();
    if (status)
        *status = point_status(f);
    return true;
}

int RXS_fval_equation::status_at(double x)
{
    RXS_fval* f = sample_at(x);
    return f ? point_status(f) : 3;
}

int RXS_fval_equation::start_status()
{
    return point_status(m_span->start_fval());
}

int RXS_fval_equation::end_status()
{
    return point_status(m_span->end_fval());
}

RXS_fval_equation::~RXS_fval_equation()
{
    delete m_cached;
}

bool RXS_fval_derivative_equation::evaluate(double x, int order, double* values, int* status)
{
    if (order != 0)
        return false;
    RXS_fval* f = sample_at(x);
    if (!f || !f->prepare_derivs(1))
        return false;
    values[0] = f->deriv();
    if (status)
        *status = point_status(f);
    return true;
}

void RXS_hermite_cubic::fit(double t0, double f0, double d0, double t1, double f1, double d1)
{
    double h = t1 - t0;
    if (std::abs(h) < negligible)
        h = 1.0;
    const double h2 = h * h, h3 = h2 * h;
    m_t0 = t0;
    m_t1 = t1;
    m_a0 = f0 / h3;
    m_a1 = d0 / h2 + 3.0 * f0 / h3;
    m_a2 = 3.0 * f1 / h3 - d1 / h2;
    m_a3 = f1 / h3;
}

double RXS_hermite_cubic::value_at(double x, int n, double* out) const
{
    const double u = x - m_t0, v = x - m_t1;
    const double p = m_a1 * v * v * u - m_a0 * v * v * v - m_a2 * v * u * u + m_a3 * u * u * u;
    if (out) {
        const double d = 3.0 * m_a3 - m_a2;
        const double e = m_a1 - 3.0 * m_a0;
        out[0] = p;
        if (n >= 1)
            out[1] = e * v * v + d * u * u + 2.0 * (m_a1 - m_a2) * u * v;
        if (n >= 2)
            out[2] = 2.0 * u * d + 2.0 * v * e + 2.0 * (m_a1 - m_a2) * (u + v);
    }
    return p;
}

int RXS_hermite_cubic::stationary_points(double t0, double t1, double tol, double* out) const
{
    const double a0 = m_a0, a1 = m_a1, a2 = m_a2, a3 = m_a3;
    // p'(x) = α·x² + β·x + γ.
    const double alpha = 3.0 * (a1 - a0 + a3 - a2);
    const double beta = 6.0 * a0 * t1 - 4.0 * a1 * t1 - 2.0 * a1 * t0 + 4.0 * a2 * t0 + 2.0 * a2 * t1 - 6.0 * a3 * t0;
    const double gamma =
        2.0 * a1 * t0 * t1 - 3.0 * a0 * t1 * t1 + a1 * t1 * t1 - a2 * t0 * t0 - 2.0 * a2 * t0 * t1 + 3.0 * a3 * t0 * t0;
    const auto inside = [&](double x) { return (t0 - x) * (t1 - x) < 0.0; };
    if (std::abs(alpha) <= negligible) {
        if (std::abs(beta) <= tol)
            return 0;
        const double x = -gamma / beta;
        if (!inside(x))
            return 0;
        out[0] = x;
        return 1;
    }
    double roots[2];
    const double coefficients[3] = {alpha, beta, gamma};
    const int n = RXS_polynomial::solve_quadratic(roots, coefficients, tol);
    if (n == 2 && roots[1] < roots[0])
        std::swap(roots[0], roots[1]);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (inside(roots[i]))
            out[count++] = roots[i];
    return count;
}
