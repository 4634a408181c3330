#include "kernel/foundation/fspan.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/fval.h"
#include "kernel/foundation/fval_equation.h"
#include "kernel/geometry/cubic_span.h"
#include "kernel/hidden_line/one_d_solver.h"
#include "kernel/proximity/zero_run_solver.h"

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
    bool doubted = false;
    for (int i = 0; i < n; ++i) {
        const bool kept = s == 1 ? values[i] < m : (s == -1 ? values[i] > -m : true);
        if (!kept)
            continue;
        QV_fval* probe = lower->fval_at_near(candidates[i], upper, nullptr);
        if (!probe)
            continue;
        probe->ensure_down(1);
        if (probe->count() < 0) {
            QV_delete_fval(probe);
            continue;
        }
        const int c = lower->sign(probe->f());
        const double v = c * probe->f();
        if (c == 0 || c == s) {
            const int model_sign = lower->sign(values[i]);
            doubted =
                doubted || v < 0.5 * std::fabs(values[i]) || v > m || (n == 1 && model_sign != 0 && model_sign != c);
        }
        if (s != 0 && c == -s && v > best) {
            best = v;
            QV_delete_fval(*out);
            *out = probe;
            continue;
        }
        QV_delete_fval(probe);
    }
    // The model was wrong: look for the stationary point of f itself.
    if (!*out && doubted && lower->sign(lower->df()) * lower->sign(upper->df()) < 0) {
        QV_fval* stationary = nullptr;
        solve_root(&stationary, true, false);
        if (stationary) {
            const int d = lower->sign(stationary->f());
            if ((d == 0 && a != 0 && b != 0) || (d == -s && std::fabs(stationary->f()) > best))
                *out = stationary;
            else
                QV_delete_fval(stationary);
        }
    }
    return true;
}

namespace {

// The sample at t when it is an acceptable root; deleted otherwise.
QV_fval* accepted_root(QV_fspan& span, double t, bool on_derivative)
{
    QV_fval* root = span.lower->fval_at_near(t, span.upper, nullptr);
    if (!root)
        return nullptr;
    root->ensure_down(1);
    bool acceptable = root->acceptable_root(span.lower, span.upper, on_derivative);
    if (acceptable && on_derivative)
        acceptable = root->acceptable_root(span.lower, span.upper, false);
    if (acceptable)
        return root;
    QV_delete_fval(root);
    return nullptr;
}

} // namespace

bool QV_fspan::solve_root(QV_fval** out, bool on_derivative, bool second_try)
{
    *out = nullptr;
    lower->prepare_pair(upper);
    if (second_try && !lower->retry_possible(upper))
        return false;
    lower->ensure_down(1);
    upper->ensure_down(1);
    const QV_resolution& resolution = *lower->world()->res;
    const bool with_derivatives = lower->count() >= 1 && upper->count() >= 1;
    QV_1d_solver::status status = QV_1d_solver::failed;
    double t = 0.0;
    if (on_derivative) {
        if (with_derivatives) {
            QV_fval_derivative_equation equation(*this, 1);
            QV_1d_solver solver(equation, lower->t(), upper->t(), lower->convergence_tolerance(1), lower->df(),
                                upper->df());
            status = solver.solve(resolution);
            t = solver.parameter();
        }
    } else if (!with_derivatives) {
        QV_fval_equation equation(*this, 0);
        QV_1d_solver solver(equation, lower->t(), upper->t(), lower->convergence_tolerance(0), lower->f(), upper->f());
        status = solver.solve(resolution);
        t = solver.parameter();
    } else {
        QV_fval_equation equation(*this, 1);
        const double eps = std::fmin(lower->convergence_tolerance(1), upper->convergence_tolerance(1));
        QV_1d_solver solver(equation, lower->t(), upper->t(), eps, lower->f(), lower->df(), upper->f(), upper->df());
        status = solver.solve(resolution);
        t = solver.parameter();
    }
    if (status == QV_1d_solver::converged)
        *out = accepted_root(*this, t, on_derivative);
    if (!*out && !second_try)
        solve_root(out, on_derivative, true); // the first try answers true whatever the second finds
    return true;
}

bool QV_fspan::zero_boundary(QV_fval** out, bool on_derivative)
{
    *out = nullptr;
    lower->prepare_pair(upper);
    lower->ensure_down(1);
    upper->ensure_down(1);
    const bool with_derivatives = lower->count() >= 1 && upper->count() >= 1;
    auto measured = [on_derivative](const QV_fval* f) { return on_derivative ? f->df() : f->f(); };
    QV_fval* zero = lower->is_zero(measured(lower)) ? lower : upper;
    QV_fval* other = zero == lower ? upper : lower;
    const double conv = with_derivatives ? std::fmin(lower->convergence_tolerance(1), upper->convergence_tolerance(1))
                                         : other->convergence_tolerance(0);
    const double value_tol = other->value_tolerance(measured(other));
    QV_zero_run_solver::status status = QV_zero_run_solver::failed;
    double t = 0.0;
    if (on_derivative) {
        QV_fval_derivative_equation equation(*this, 1);
        QV_zero_run_solver solver(equation, zero->t(), other->t(), conv, value_tol, other->df());
        status = solver.solve();
        t = solver.parameter();
    } else if (with_derivatives) {
        QV_fval_equation equation(*this, 1);
        QV_zero_run_solver solver(equation, zero->t(), other->t(), conv, value_tol, other->f(), other->df());
        status = solver.solve();
        t = solver.parameter();
    } else {
        QV_fval_equation equation(*this, 0);
        QV_zero_run_solver solver(equation, zero->t(), other->t(), conv, value_tol, other->f());
        status = solver.solve();
        t = solver.parameter();
    }
    if (status == QV_zero_run_solver::converged) {
        QV_fval* root = lower->fval_at_near(t, upper, nullptr);
        if (root) {
            root->ensure_down(1);
            if (root->acceptable_root(lower, upper, on_derivative))
                *out = root;
            else
                QV_delete_fval(root);
        }
    }
    return true;
}

namespace {

// Spans are halved at most this many times below the initial list.
constexpr int max_depth = 3;

// The chordal error between the two curve points of a span of curve samples.
double chordal_error(QV_fval* lower, QV_fval* upper)
{
    auto* l = dynamic_cast<QV_cvec_fval*>(lower);
    auto* u = dynamic_cast<QV_cvec_fval*>(upper);
    if (!l || !u)
        return 0.0;
    QV_cvec from = l->cvec();
    return from.compute_cerror(u->cvec());
}

} // namespace

void QV_fspan::subdivide(int depth)
{
    QV_fspan* s = this;
    while (s->active) {
        if (depth > 0 && !s->lower->may_hold_root(s->upper, chordal_error(s->lower, s->upper))) {
            s->active = false;
            return;
        }
        if (s->lower->span_resolved(s->upper))
            return;
        if (depth > max_depth) {
            s->depth_exhausted = true;
            return;
        }
        QV_fval* middle = s->lower->fval_at_near(0.5 * (s->lower->t() + s->upper->t()), s->upper, nullptr);
        if (!middle)
            return;
        QV_fspan* second = s->split(middle);
        s->subdivide(depth + 1);
        s = second;
        ++depth;
    }
}
