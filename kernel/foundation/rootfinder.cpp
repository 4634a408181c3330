#include "kernel/foundation/rootfinder.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/fval.h"
#include "kernel/foundation/resolution.h"

#include <cmath>

namespace {

// Fewer spans than this may still be probed at an unevaluable tail.
constexpr std::int32_t max_probed_spans = 100;
// Where probes go into a span, from its lower end.
constexpr double probe_fractions[] = {0.5, 0.1, 0.01};

// 1 for a negative or zero sign, 0 for a positive one.
std::int32_t side(int sign)
{
    return sign < 1 ? QV_SIDE_NEGATIVE : QV_SIDE_POSITIVE;
}

int sign_of(const QV_fval* f)
{
    return f->sign(f->f());
}

bool zero(const QV_fval* f)
{
    return f->is_zero(f->f());
}

} // namespace

QV_basic_rootfinder::~QV_basic_rootfinder()
{
    delete_records(roots);
}

void QV_basic_rootfinder::delete_records(QV_stack& stack)
{
    void* record = nullptr;
    while (stack.pop(&record)) {
        auto* r = static_cast<QV_root_record*>(record);
        QV_delete_fval(r->root);
        TPX_delete(r);
    }
}

void QV_basic_rootfinder::delete_spans(QV_fspan_list& list)
{
    while (list.head())
        static_cast<QV_fspan*>(list.head())->erase();
}

void QV_basic_rootfinder::record(QV_fval* root, std::int32_t before, std::int32_t after)
{
    QV_root_record* r = TPX_new<QV_root_record>(QV_root_record{root, before, after});
    if (!r) {
        QV_delete_fval(root);
        return;
    }
    push_root(r);
}

bool QV_basic_rootfinder::root_in_span(QV_fspan* span)
{
    QV_fval* root = nullptr;
    span->solve_root(&root, false, false);
    if (!root)
        return false;
    if (root->rejected(0)) {
        QV_delete_fval(root);
        return false;
    }
    record(root, side(sign_of(span->lower)), side(sign_of(span->upper)));
    return true;
}

bool QV_basic_rootfinder::zero_run_root(QV_fspan* span)
{
    QV_fval* start = nullptr;
    span->zero_boundary(&start, false);
    if (!start)
        return false;
    if (start->rejected(0)) {
        QV_delete_fval(start);
        return false;
    }
    record(start, side(sign_of(span->lower)), QV_SIDE_ZERO_RUN);
    return true;
}

bool QV_basic_rootfinder::touching_root(QV_fspan* span)
{
    const int s = sign_of(span->upper);
    span->merged = true;
    QV_fval* touch = nullptr;
    span->zero_boundary(&touch, true);
    if (!touch)
        return false;
    if (touch->rejected(1) || touch->sign(touch->f()) != 0 || touch->count() < 1 || touch->sign(touch->df()) != 0) {
        QV_delete_fval(touch);
        return false;
    }
    record(touch, side(s), side(s));
    return true;
}

void QV_basic_rootfinder::repair_unevaluable_tail(QV_fspan* span, double tau)
{
    if (span->is_last())
        return;
    QV_fspan* next = span->next_span();
    if (next->active || !next->is_last() || !next->lower->ensure(1) || next->upper->ensure(0))
        return;
    const int d = sign_of(next->lower);
    const double t0 = next->lower->t(), length = next->upper->t() - t0;
    for (double fraction : probe_fractions) {
        QV_fval* m = next->lower->fval_at_near(t0 + fraction * length, next->upper, nullptr);
        if (!m)
            continue;
        if (!m->ensure(1)) {
            QV_delete_fval(m);
            continue;
        }
        const int sm = sign_of(m);
        if (d * sm < 0 || sm * m->sign(m->df()) < 0)
            next->split_and_mark(m, tau);
        else
            QV_delete_fval(m);
        return;
    }
}

void QV_basic_rootfinder::extrapolate_into_tail(QV_fspan* span, double tau)
{
    if (span->is_last())
        return;
    QV_fspan* next = span->next_span();
    QV_fval* l = span->lower;
    QV_fval* u = span->upper;
    if (next->active || !l->ensure(1) || !u->ensure(1) || next->upper->ensure(1))
        return;
    const int du = u->sign(u->df());
    if (du == 0 || du != l->sign(l->df()) || !(std::fabs(u->f()) < std::fabs(l->f())))
        return;
    const int ls = sign_of(l);
    const double r = u->world()->res->resabs();
    const double h = -(ls * r + u->f()) / u->df();
    const double at = u->t() + h;
    if (!(at > u->t() + r && at <= next->upper->t() - r))
        return;
    QV_fval* w = next->lower->fval_at_near(at, next->upper, nullptr);
    if (!w)
        return;
    if (!w->ensure(1)) {
        QV_delete_fval(w);
        return;
    }
    const int sw = sign_of(w);
    QV_fval* chosen = nullptr;
    if (ls * sw < 0 || sw * w->sign(w->df()) < 0)
        chosen = w;
    if (sw == 0 && w->sign(w->df()) != 0) {
        // On the zero itself: a second step, used when it leaves zero.
        QV_fval* beyond = next->lower->fval_at_near(at + h, next->upper, nullptr);
        if (beyond && beyond->ensure(1) && sign_of(beyond) != 0) {
            chosen = beyond;
        } else {
            QV_delete_fval(beyond);
        }
    }
    if (chosen)
        next->split_and_mark(chosen, tau);
    if (chosen != w)
        QV_delete_fval(w);
}

bool QV_basic_rootfinder::stopped_in_evaluation(double tau)
{
    QV_fspan_list& list = span_list();
    std::int32_t succeeded = 0, failed = 0;
    QV_fspan* s = list.first();
    do {
        QV_fspan* following = s->next_span();
        if (!s->active) {
            s = following;
            continue;
        }
        bool ok = s->lower->prepare_pair(s->upper);
        if (!ok) {
            QV_fspan* previous = static_cast<QV_fspan*>(s->previous());
            if (previous != s && !previous->active && s->lower->ensure(1)) {
                const double t0 = s->lower->t(), length = s->upper->t() - t0;
                for (double fraction : probe_fractions) {
                    QV_fval* m = s->lower->fval_at_near(t0 + fraction * length, s->upper, nullptr);
                    if (m && m->ensure(1)) {
                        s->split_and_mark(m, tau);
                        ok = s->active;
                        break;
                    }
                    QV_delete_fval(m);
                }
            }
        }
        if (ok) {
            s->lower->ensure_down(1);
            s->upper->ensure_down(1);
            ok = s->lower->count() >= 0 && s->upper->count() >= 0;
        }
        if (ok && stop_at_nonzero && (sign_of(s->lower) != 0 || sign_of(s->upper) != 0))
            return true;
        if (ok) {
            ++succeeded;
        } else {
            ++failed;
            s->active = false;
        }
        s = s->next_span(); // a span split off above is inactive and passed over
    } while (s != list.first());
    if (succeeded == 0 && failed > 0)
        evaluation_failed = true;
    return false;
}

bool QV_basic_rootfinder::find_roots()
{
    QV_fspan* range = range_span();
    QV_fval* l0 = range->lower;
    QV_fval* u0 = range->upper;
    if (stop_at_nonzero) {
        for (QV_fval* end : {l0, u0})
            if (!end->singular() && end->ensure(0) && sign_of(end) != 0)
                return true;
    }
    if (end_test == 1 && l0->ensure(0) && u0->ensure(0)) {
        const int a = sign_of(l0), b = sign_of(u0);
        if (a * b == 1)
            return true;
        if (a == 0 && b != 0) {
            record(l0->copy(nullptr), QV_SIDE_OUTSIDE, side(b));
            return true;
        }
        if (a != 0 && b == 0) {
            record(u0->copy(nullptr), side(a), QV_SIDE_OUTSIDE);
            return true;
        }
        if (a * b == -1) {
            QV_fval* root = nullptr;
            range->solve_root(&root, false, false);
            if (root && !root->rejected(0)) {
                record(root, side(a), side(b));
                return true;
            }
            QV_delete_fval(root);
        }
    }
    QV_fspan_list& list = span_list();
    double tau = 0.0;
    std::int32_t state = -1;
    if (!list.head()) {
        if (!l0->initial_spans(u0, list, &tau) || !l0->classify_spans(u0, list, tau, &state))
            return false;
    } else {
        delete_records(roots);
    }
    if (state == 0 || !list.head())
        return true;

    const std::int32_t n = list.count();
    if (stopped_in_evaluation(tau))
        return true; // a nonzero value with stop_at_nonzero: no roots

    // Refinement of spans without a sign change; probes at unevaluable tails.
    for (QV_fspan* s = list.first();;) {
        QV_fspan* following = s->next_span();
        if (s->active) {
            if (sign_of(s->lower) * sign_of(s->upper) < 0) {
                if (n < max_probed_spans)
                    repair_unevaluable_tail(s, tau);
            } else {
                QV_fval* p = nullptr;
                if (!s->find_opposite_point(&p))
                    return false;
                if (!p) {
                    if (n < max_probed_spans)
                        extrapolate_into_tail(s, tau);
                } else {
                    p->ensure_down(1);
                    if (p->count() < 0) {
                        QV_delete_fval(p);
                        s->active = false;
                    } else {
                        QV_fspan* second = s->split(p);
                        s->active = s->lower->may_hold_root(p, tau);
                        second->active = p->may_hold_root(second->upper, tau);
                        following = second->next_span();
                    }
                }
            }
        }
        if (following == list.first())
            break;
        s = following;
    }

    // Sign classes over the active spans' end values.
    bool any = false, all_positive = true, all_negative = true, all_zero = true;
    QV_fspan* s = list.first();
    do {
        if (s->active) {
            any = true;
            for (const QV_fval* end : {s->lower, s->upper}) {
                const int sg = sign_of(end);
                all_positive = all_positive && sg > 0;
                all_negative = all_negative && sg < 0;
                all_zero = all_zero && sg == 0;
            }
        }
        s = s->next_span();
    } while (s != list.first());
    if (any && check_near_zero && (all_positive || all_negative)) {
        bool within = true;
        s = list.first();
        do {
            if (s->active)
                within =
                    within && s->lower->second_sign(s->lower->f()) == 0 && s->upper->second_sign(s->upper->f()) == 0;
            s = s->next_span();
        } while (s != list.first());
        near_zero_result = within ? 0 : 1;
    }
    if (any && (all_positive || all_negative))
        return true;
    if (any && all_zero) {
        record(list.first()->lower->copy(nullptr), QV_SIDE_OUTSIDE, QV_SIDE_ZERO_RUN);
        record(list.last()->upper->copy(nullptr), QV_SIDE_ZERO_RUN, QV_SIDE_OUTSIDE);
        return true;
    }
    return walk();
}

bool QV_basic_rootfinder::walk()
{
    QV_fspan_list& list = span_list();
    QV_fspan* p = list.first();
    while (!p->active) {
        p = p->next_span();
        if (p == list.first())
            return true;
    }
    const bool at_start = p == list.first();
    bool runs = zero_runs; // switched off for the rest of this run when a zero run cannot start
    bool previous_zero = false, in_run = false;
    QV_root_record* start_record = nullptr;
    auto finish = [&]() {
        if (start_record)
            start_record->side_after = side(sign_of(list.first()->upper));
        return true;
    };

    if (!zero(p->lower)) {
        if (!zero(p->upper)) {
            bool found = false;
            if (sign_of(p->lower) * sign_of(p->upper) < 0)
                found = root_in_span(p);
            p->active = false;
            if (first_root_only && found)
                return finish();
        } else {
            previous_zero = true;
        }
    } else {
        if (at_start) {
            if (runs && zero(p->upper)) {
                record(p->lower->copy(nullptr), QV_SIDE_OUTSIDE, QV_SIDE_ZERO_RUN);
                in_run = true;
            } else {
                start_record =
                    TPX_new<QV_root_record>(QV_root_record{p->lower->copy(nullptr), QV_SIDE_OUTSIDE, QV_SIDE_UNKNOWN});
                if (start_record)
                    push_root(start_record);
            }
        } else if (!runs) {
            if (!zero(p->upper) && p->lower->rejected(0))
                touching_root(p);
        } else {
            runs = false;
        }
        p->active = false;
        previous_zero = zero(p->upper);
    }

    for (;;) {
        if (p->is_last()) {
            if (p->active && in_run) {
                if (!zero(p->upper))
                    return false;
                record(p->upper->copy(nullptr), QV_SIDE_ZERO_RUN, QV_SIDE_OUTSIDE);
            } else if (p->active && zero(p->upper)) {
                record(p->upper->copy(nullptr), side(sign_of(p->lower)), QV_SIDE_OUTSIDE);
                p->active = false;
            }
            return finish();
        }
        QV_fspan* n = p->next_span();
        if (!n->active) {
            p = n;
            previous_zero = false;
            continue;
        }
        if (!zero(n->upper) && !in_run) {
            if (previous_zero) {
                p->merge_next();
                p->merged = true;
                n = p;
            }
            const int sl = sign_of(n->lower), su = sign_of(n->upper);
            bool found = false;
            if (sl * su < 0 || (n->merged && sl == su && touching_roots))
                found = root_in_span(n);
            n->active = false;
            p = n;
            previous_zero = false;
            if (first_root_only && found)
                return finish();
        } else if (!zero(n->upper)) {
            QV_fval* boundary = nullptr;
            n->zero_boundary(&boundary, false);
            bool found = false;
            if (boundary && !boundary->rejected(0)) {
                record(boundary, QV_SIDE_ZERO_RUN, side(sign_of(n->upper)));
                found = true;
            } else {
                QV_delete_fval(boundary);
            }
            in_run = false;
            n->active = false;
            p = n;
            previous_zero = false;
            if (first_root_only && found)
                return finish();
        } else if (!runs) {
            if (previous_zero) {
                p->merge_next();
                continue;
            }
            if (n->upper->rejected(0)) {
                const int s = sign_of(n->lower);
                n->merged = true;
                QV_fval* touch = nullptr;
                n->zero_boundary(&touch, true);
                if (touch && !touch->rejected(0) && touch->sign(touch->f()) == 0 && touch->count() >= 1 &&
                    touch->sign(touch->df()) == 0)
                    record(touch, side(s), side(s));
                else
                    QV_delete_fval(touch);
            }
            p = n;
            previous_zero = true;
        } else {
            if (previous_zero && !in_run) {
                zero_run_root(p);
                in_run = true;
            }
            if (previous_zero)
                p->active = false;
            p = n;
            previous_zero = true;
        }
    }
}

QV_global_rootfinder::QV_global_rootfinder(QV_fval* lower, QV_fval* upper)
{
    TPX_new<QV_fspan>(&m_initial, nullptr, lower, upper);
}

QV_global_rootfinder::~QV_global_rootfinder()
{
    delete_spans(m_working);
    delete_spans(m_initial);
}

QV_piecewise_rootfinder::QV_piecewise_rootfinder(QV_fval* lower, QV_fval* upper, std::int32_t n, QV_fval** samples)
{
    QV_fspan* last = TPX_new<QV_fspan>(&m_stretches, nullptr, lower, upper);
    for (std::int32_t i = 0; i < n; ++i)
        last = last->split(samples[i]);
}

QV_piecewise_rootfinder::~QV_piecewise_rootfinder()
{
    delete_records(m_stretch_roots);
    delete_spans(m_working);
    delete_spans(m_stretches);
}

void QV_piecewise_rootfinder::push_root(QV_root_record* record)
{
    if (m_stretches.count() == 1)
        roots.push(record);
    else
        m_stretch_roots.push(record);
}

void QV_piecewise_rootfinder::merge_stretch_roots()
{
    if (m_stretches.count() == 1)
        return;
    QV_stack found; // the first-found record on top
    void* r = nullptr;
    while (m_stretch_roots.pop(&r))
        found.push(r);
    void* top = nullptr;
    if (roots.examine(&top, 0) && found.examine(&r, 0)) {
        auto* main = static_cast<QV_root_record*>(top);
        auto* found_here = static_cast<QV_root_record*>(r);
        if (main->root->t() == found_here->root->t()) {
            main->side_after = found_here->side_after;
            found.pop(nullptr);
            QV_delete_fval(found_here->root);
            TPX_delete(found_here);
        }
    }
    while (found.pop(&r))
        roots.push(r);
    delete_spans(m_working);
}

bool QV_piecewise_rootfinder::find_piecewise_roots()
{
    m_current = m_stretches.first();
    for (;;) {
        if (!find_roots())
            return false;
        merge_stretch_roots();
        if (first_root_only && !roots.empty())
            return true;
        if (m_current->is_last())
            return true;
        m_current = m_current->next_span();
    }
}
