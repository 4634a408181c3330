#include "kernel/foundation/fspan.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/fval.h"
#include "kernel/geometry/cubic_span.h"

#include <cmath>

void QV_delete_fval(QV_fval* sample)
{
    TPX_delete(sample);
}

QV_fspan* QV_fspan_list::first() const
{
    return static_cast<QV_fspan*>(head());
}

QV_fspan* QV_fspan_list::last() const
{
    return head() ? static_cast<QV_fspan*>(head()->previous()) : nullptr;
}

QV_fspan::QV_fspan(QV_fspan_list* list, QV_listnode* before, QV_fval* lower_, QV_fval* upper_)
    : QV_listnode(list, before ? before : list->head()), lower(lower_), upper(upper_)
{
}

QV_fspan* QV_fspan::next_span() const
{
    return static_cast<QV_fspan*>(next());
}

bool QV_fspan::is_last() const
{
    return next() == list()->head();
}

void QV_fspan::erase()
{
    QV_delete_fval(lower);
    if (is_last())
        QV_delete_fval(upper);
    QV_listnode::erase();
}

QV_fspan* QV_fspan::split(QV_fval* middle)
{
    QV_fspan* second = TPX_new<QV_fspan>(static_cast<QV_fspan_list*>(list()), next(), middle, upper);
    upper = middle;
    return second;
}

bool QV_fspan::merge_next()
{
    if (is_last())
        return false;
    QV_fspan* following = next_span();
    upper = following->upper;
    following->upper = nullptr;
    following->erase();
    return true;
}

QV_fspan* QV_fspan::split_and_mark(QV_fval* middle, double tolerance)
{
    QV_fspan* second = split(middle);
    second->active = false;
    if (!lower->prepare_pair(middle)) {
        active = false;
        return second;
    }
    lower->ensure_down(0);
    middle->ensure_down(0);
    const bool opposite =
        lower->count() >= 0 && middle->count() >= 0 && lower->sign(lower->f()) * middle->sign(middle->f()) < 0;
    active = opposite || lower->may_hold_root(middle, tolerance);
    return second;
}

bool QV_fspan::step_off_singular_end(QV_fval** out)
{
    *out = nullptr;
    QV_fval* singular_end = upper->singular() ? upper : lower;
    QV_fval* other = singular_end == upper ? lower : upper;
    const double eps = singular_end->convergence_tolerance(0);
    const double a = singular_end->t() + eps;
    const double d = other->t() - eps - a;
    if (std::fabs(d) < eps)
        return true;
    for (double fraction : {0.001, 0.01, 0.1}) {
        QV_fval* probe = other->fval_at(a + fraction * d, nullptr);
        if (!probe)
            continue;
        if (!probe->singular()) {
            *out = probe;
            return true;
        }
        QV_delete_fval(probe);
    }
    return true;
}

bool QV_fspan::find_opposite_point(QV_fval** out)
{
    *out = nullptr;
    lower->prepare_pair(upper);
    if (!lower->ensure(1) || !upper->ensure(1))
        return true;
    const double fl = lower->f(), fu = upper->f();
    const int a = lower->sign(fl), b = lower->sign(fu);
    const int s = a != 0 ? a : b;
    const QV_cubic_span model(lower->t(), fl, lower->df(), upper->t(), fu, upper->df(), *lower->world()->res);
    double candidates[2];
    double values[2];
    const int n = model.stationary_points(candidates);
    bool all_agree = lower->sign(fl - fu) == 0;
    for (int i = 0; i < n; ++i) {
        model.evaluate(candidates[i], 0, &values[i]);
        all_agree = all_agree && lower->sign(values[i] - 0.5 * (fl + fu)) == 0;
    }
    if (all_agree)
        return true;
    const double m = std::fmin(a * fl, b * fu);
    double best = 0.0;
    for (int i = 0; i < n; ++i) {
        const bool kept = s == 1 ? values[i] < m : (s == -1 ? values[i] > -m : true);
        if (!kept)
            continue;
        QV_fval* probe = lower->fval_at_near(candidates[i], upper, nullptr);
        if (!probe)
            continue;
        probe->ensure_down(1);
        const int c = probe->count() >= 0 ? lower->sign(probe->f()) : 0;
        const double v = c * probe->f();
        if (probe->count() >= 0 && c == -s && s != 0 && v > best) {
            best = v;
            QV_delete_fval(*out);
            *out = probe;
            continue;
        }
        QV_delete_fval(probe);
    }
    return true;
}
