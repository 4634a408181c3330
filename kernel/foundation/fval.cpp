#include "kernel/foundation/fval.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/fspan.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/half_range.h"
#include "kernel/hidden_line/gensil.h"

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

bool QV_cvec_fval::initial_spans(QV_fval* other, QV_fspan_list& list, double* tolerance)
{
    auto* upper = static_cast<QV_cvec_fval*>(other);
    int count = 0;
    QV_cvec* points = nullptr;
    bool reparameterised = false;
    if (!m_point.curve() ||
        !m_point.curve()->march_default(m_point, upper->m_point, count, points, *tolerance, reparameterised))
        return false;
    if (reparameterised) {
        m_point.reparameterise();
        upper->m_point.reparameterise();
        set_t(m_point.t());
        upper->set_t(upper->m_point.t());
    }
    QV_fspan* first = TPX_new<QV_fspan>(&list, nullptr, copy(nullptr), upper->copy(nullptr));
    for (int i = count - 2; i >= 1; --i) {
        auto* current = static_cast<QV_cvec_fval*>(first->upper);
        first->split(current->fval_at_cvec(points[i], nullptr));
    }
    QV_free_march_points(points, count);
    return true;
}

namespace {

// Splits the active spans at the points their lower samples name: the part
// before a first point and after a second one become inactive; a span with
// no point, or that no longer may hold a root, becomes inactive.
void split_at_split_points(QV_fspan_list& list, double tau)
{
    QV_fspan* s = list.first();
    do {
        QV_fspan* following = s->next_span();
        if (s->active) {
            double first = QV_cvec::unset_parameter, second = QV_cvec::unset_parameter;
            if (!s->lower->split_points(&first, &second, s->upper)) {
                const bool given_first = first != QV_cvec::unset_parameter;
                const bool given_second = second != QV_cvec::unset_parameter;
                QV_fspan* middle = s;
                if (given_first) {
                    if (QV_fval* m = s->lower->fval_at_near(first, s->upper, nullptr)) {
                        middle = s->split(m);
                        s->active = false;
                    }
                }
                if (given_second) {
                    if (QV_fval* m = middle->lower->fval_at_near(second, middle->upper, nullptr))
                        middle->split(m)->active = false;
                }
                if ((!given_first && !given_second) || !middle->lower->may_hold_root(middle->upper, tau))
                    middle->active = false;
            }
        }
        s = following;
    } while (s != list.first());
}

// Marks the spans at a singular end of the list inactive and steps off it.
void step_off_singular_ends(QV_fspan_list& list)
{
    QV_fspan* first = list.first();
    if (first->active && first->lower->singular()) {
        if (first->is_last() && first->upper->singular()) {
            QV_fval* middle =
                first->lower->fval_at_near(0.5 * (first->lower->t() + first->upper->t()), first->upper, nullptr);
            if (!middle || middle->singular()) {
                QV_delete_fval(middle);
                first->active = false;
                return;
            }
            first->split(middle);
        }
        QV_fspan* s = first;
        while (s->upper->singular() && !s->is_last()) {
            s->active = false;
            s = s->next_span();
        }
        s->active = false;
        QV_fval* off = nullptr;
        s->step_off_singular_end(&off);
        if (off)
            s->split(off)->active = true;
    }
    QV_fspan* last = list.last();
    if (last->active && last->upper->singular()) {
        QV_fspan* s = last;
        while (s->lower->singular() && s != list.first()) {
            s->active = false;
            s = static_cast<QV_fspan*>(s->previous());
        }
        s->active = false;
        QV_fval* off = nullptr;
        s->step_off_singular_end(&off);
        if (off) {
            s->split(off)->active = false;
            s->active = true;
        }
    }
}

} // namespace

bool QV_cvec_fval::classify_spans(QV_fval*, QV_fspan_list& list, double tolerance, std::int32_t* state)
{
    // On a silhouette curve whose march is known to keep close to the exact
    // curve, each span is judged by its own chordal error.
    const QV_curve* curve = m_point.curve();
    const bool chordal =
        curve && curve->am_i_a(QV_GENSIL) && static_cast<const QV_gensil*>(curve)->deviation_below_chordal_error();
    int active = 0, inactive = 0;
    QV_fspan* s = list.first();
    do {
        double span_tolerance = tolerance;
        if (chordal) {
            QV_cvec from = static_cast<const QV_cvec_fval*>(s->lower)->cvec();
            span_tolerance = from.compute_cerror(static_cast<const QV_cvec_fval*>(s->upper)->cvec());
        }
        s->active = s->lower->may_hold_root(s->upper, span_tolerance);
        ++(s->active ? active : inactive);
        s = s->next_span();
    } while (s != list.first());
    if (active == 0) {
        *state = 0;
        return true;
    }
    *state = -1;
    if (inactive > 1) {
        // Each run of inactive spans becomes one span.
        s = list.first();
        while (!s->is_last()) {
            if (!s->active && !s->next_span()->active)
                s->merge_next();
            else
                s = s->next_span();
        }
    }
    split_at_split_points(list, tolerance);
    s = list.first();
    do {
        QV_fspan* following = s->next_span();
        if (s->active && !s->lower->span_resolved(s->upper)) {
            if (QV_fval* m = s->lower->fval_at_near(0.5 * (s->lower->t() + s->upper->t()), s->upper, nullptr)) {
                QV_fspan* second = s->split(m);
                s->subdivide(1);
                second->subdivide(1);
            }
        }
        s = following;
    } while (s != list.first());
    split_at_split_points(list, tolerance);
    s = list.first();
    do {
        if (s->active)
            s->lower->refine_span(s->upper, s);
        s = s->next_span();
    } while (s != list.first());
    step_off_singular_ends(list);
    return true;
}
