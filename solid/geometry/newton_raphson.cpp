#include "solid/geometry/newton_raphson.h"

#include "solid/foundation/general_linear_solve.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/nr_small_derivs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double tiny = KSV3_float_limit;
// Probe width factor for a discontinuity at the start of a one-unknown solve.
constexpr double start_tolerance_factor = 1.1102230246251565e-14;
// A line search gives up when the predicted decrease is below this.
constexpr double slope_floor = KSV3_float_limit_squared;
// Sufficient decrease, on squared residuals (twice the usual 1e-4).
constexpr double decrease_factor = 2e-4;
constexpr int max_iterations = 40;
constexpr int max_halvings_one = 20;
constexpr int max_halvings = 10;

enum status_code : int {
    converged_status = 1,
    start_status = 2,
    acceptable_status = 3,
    lower_twice = 4,
    upper_twice = 5,
    clamped_search_failed = 6,
    no_success = 7,
    search_failed = 8,
    flat = 9,
    evaluation_failed = 12
};

int toggled(int side)
{
    return side == KSV3_DS_LOWER ? KSV3_DS_UPPER : side == KSV3_DS_UPPER ? KSV3_DS_LOWER : side;
}

// The status is one that a caller asking for bound reports keeps.
bool reported_bound_stop(const KSV3_nr_data_base& data)
{
    const KSV3_nr_info* info = data.info();
    return info && info->report_bound_stop && info->status >= lower_twice && info->status <= clamped_search_failed;
}

bool jiggled_transforms(const KSV3_nr_data_base& data)
{
    const KSV3_g3_globals* g = data.globals();
    return g && g->g3_partition_globals() && g->g3_partition_globals()->apply_transforms() == KSV3_AT_STATUS_3;
}

// The last points with a positive and a non-positive residual.
struct bracket {
    double positive = 0.0;
    double negative = 0.0;
    bool has_positive = false;
    bool has_negative = false;

    void take(double x, double f)
    {
        if (f > 0.0) {
            if (!has_positive || (has_negative && std::fabs(x - negative) < std::fabs(positive - negative))) {
                positive = x;
                has_positive = true;
            }
        } else if (!has_negative || (has_positive && std::fabs(x - positive) < std::fabs(positive - negative))) {
            negative = x;
            has_negative = true;
        }
    }
};

} // namespace

void KSV3_nr1_limit_step(const KSV3_nr1_data& data, double* dt, double t, bool* hits_lower, bool* hits_upper)
{
    const KSV3_nr_parameter& p = data.parameter;
    const double range = p.upper - p.lower;
    const double limit = p.bounded ? range * 0.25 : range / 12.0;
    if (std::fabs(*dt) > limit)
        *dt = std::copysign(limit, *dt);
    const double factor = data.step_factor(t, *dt);
    if (factor < 1.0)
        *dt *= factor;
    if (!p.bounded)
        return;
    if (t + *dt <= p.lower) {
        *dt = p.lower - t;
        if (hits_lower)
            *hits_lower = true;
    } else if (t + *dt >= p.upper) {
        *dt = p.upper - t;
        if (hits_upper)
            *hits_upper = true;
    }
}

bool KSV3_newton_raphson(double* out, KSV3_nr1_data* data, double start)
{
    KSV3_nr_parameter& p = data->parameter;
    double x = start;
    const double probe = std::max({std::fabs(p.upper), std::fabs(p.lower), p.upper - p.lower}) * start_tolerance_factor;
    if (data->step_factor(x - probe / 2.0, probe) < 1.0)
        p.side = KSV3_DS_UPPER;
    double f = 0.0, df = 0.0;
    if (!data->evaluate(&f, &df, x)) {
        data->set_status(evaluation_failed);
        return false;
    }
    bracket b;
    b.take(x, f);
    *out = x;
    const bool start_acceptable = data->acceptable(f) || data->acceptable_at(x);
    bool hit_lower = false, hit_upper = false, re_evaluated = false, small_seen = false;
    std::optional<KSV3_nr1_small_derivs_in_single_parameter> recovery; // made on first need

    int iteration = 0;
    for (; iteration < max_iterations; ++iteration) {
        if (data->converged(f) || data->converged_at(x)) {
            data->set_status(converged_status);
            *out = x;
            return true;
        }
        if (data->derivative_too_small(f, df)) {
            if (small_seen && std::fabs(df) < tiny) {
                data->set_status(flat);
                break;
            }
            if (!recovery)
                recovery.emplace(data);
            double t = x;
            int side = p.side;
            if (recovery->recover(x, &t, &side)) {
                x = t;
                *out = x;
                p.side = side;
                if (!data->evaluate(&f, &df, x)) {
                    data->set_status(evaluation_failed);
                    break;
                }
            } else if (std::fabs(df) > tiny) {
                small_seen = true;
            } else {
                data->set_status(flat);
                break;
            }
        }

        double step = -f / df;
        bool hits_lower = false, hits_upper = false, bisection = false;
        KSV3_nr1_limit_step(*data, &step, x, &hits_lower, &hits_upper);
        if (b.has_positive && b.has_negative) {
            if (b.positive == b.negative)
                break;
            // A step leaving the bracket goes to its middle instead.
            if ((x + step - b.negative) * (x + step - b.positive) >= 0.0) {
                const double middle = (b.negative + b.positive) / 2.0 - x;
                if (middle != 0.0 && middle != step) {
                    step = middle;
                    bisection = true;
                    hits_lower = hits_upper = false;
                }
            }
        }
        if (data->discontinuity_at(x + step)) {
            if (std::fabs(step) < tiny) {
                p.side = toggled(p.side);
                if (!re_evaluated) {
                    // Try the other side in place once.
                    re_evaluated = true;
                    data->evaluate(&f, &df, x);
                    continue;
                }
            } else {
                p.update_side(step);
            }
        }
        if (step > tiny)
            re_evaluated = false;
        if (hits_lower) {
            if (hit_lower) {
                data->set_status(lower_twice);
                break;
            }
            hit_lower = true;
        }
        if (hits_upper) {
            if (hit_upper) {
                data->set_status(upper_twice);
                break;
            }
            hit_upper = true;
        }

        // Line search on the squared residual.
        const double k = -f * df * decrease_factor;
        bool search_fails = false;
        for (int trial = 0;; ++trial) {
            if (trial >= max_halvings_one) {
                search_fails = true;
                break;
            }
            const double t = x + step;
            if (data->converged_at(t)) {
                x = t;
                *out = x;
                break;
            }
            double ft = 0.0;
            const bool evaluated = data->evaluate(&ft, &df, t);
            if (bisection) {
                x = t;
                f = ft;
                *out = x;
                break;
            }
            if (evaluated) {
                const double predicted = std::fabs(k * step);
                if (f * f > ft * ft + predicted) {
                    const double factor = data->step_factor(x, step);
                    if (factor < 1.0) {
                        p.update_side(step);
                        step *= factor;
                        data->evaluate(&ft, &df, x + step);
                    }
                    x += step;
                    f = ft;
                    *out = x;
                    break;
                }
                if (predicted < slope_floor) {
                    search_fails = true;
                    break;
                }
            }
            step /= 2.0;
            hit_lower = hit_upper = false;
            if (std::fabs(step) < tiny)
                break;
        }
        if (search_fails) {
            data->set_status(hit_lower || hit_upper ? clamped_search_failed : search_failed);
            break;
        }
        b.take(x, f);
    }

    if (reported_bound_stop(*data)) {
        const int status = data->status();
        if (status == lower_twice)
            *out = jiggled_transforms(*data) ? start : p.lower;
        else if (status == upper_twice)
            *out = jiggled_transforms(*data) ? start : p.upper;
        else
            *out = x;
    }
    if (data->acceptable(f) || data->acceptable_at(x)) {
        data->set_status(acceptable_status);
        return true;
    }
    if (start_acceptable) {
        *out = start;
        data->set_status(start_status);
        return true;
    }
    if (iteration >= max_iterations) {
        data->set_status(no_success);
        *out = x;
    }
    return false;
}

bool KSV3_newton_raphson(double* out1, double* out2, KSV3_nr1x2_data* data, double start1, double start2)
{
    double x1 = start1, x2 = start2;
    double f = 0.0, a = 0.0, b = 0.0;
    if (!data->evaluate(&f, &a, &b, x1, x2)) {
        data->set_status(evaluation_failed);
        return false;
    }
    const bool start_acceptable = data->acceptable(f);
    for (int iteration = 0; iteration < max_iterations; ++iteration) {
        if (data->converged(f)) {
            *out1 = x1;
            *out2 = x2;
            data->set_status(converged_status);
            return true;
        }
        const double g = a * a + b * b;
        if (std::fabs(g) < tiny)
            break;
        // The minimum-norm step of one equation in two unknowns.
        double d2 = -f * b / g;
        double d1 = a != 0.0 ? -(d2 * b + f) / a : 0.0;
        const double m1 = data->max_step_1();
        if (std::fabs(d1) > m1) {
            d2 *= std::fabs(m1 / d1);
            d1 = std::copysign(m1, d1);
        }
        const double m2 = data->max_step_2();
        if (std::fabs(d2) > m2) {
            d1 *= std::fabs(m2 / d2);
            d2 = std::copysign(m2, d2);
        }
        const KSV3_nr_parameter& p1 = data->parameter[0];
        const KSV3_nr_parameter& p2 = data->parameter[1];
        if (x1 + d1 < p1.lower)
            d1 = p1.lower - x1;
        if (x1 + d1 > p1.upper)
            d1 = p1.upper - x1;
        if (x2 + d2 < p2.lower)
            d2 = p2.lower - x2;
        if (x2 + d2 > p2.upper)
            d2 = p2.upper - x2;

        bool searched = false;
        for (int trial = 0; trial < max_halvings; ++trial) {
            double ft = 0.0, at = 0.0, bt = 0.0;
            if (data->evaluate(&ft, &at, &bt, x1 + d1, x2 + d2) && f * f > ft * ft) {
                if (data->step_factor(x1, x2, d1, d2) < 1.0) {
                    const double factor = data->step_factor(x1, x2, d1, d2);
                    data->parameter[0].update_side(d1);
                    data->parameter[1].update_side(d2);
                    d1 *= factor;
                    d2 *= factor;
                    data->evaluate(&ft, &at, &bt, x1 + d1, x2 + d2);
                }
                x1 += d1;
                x2 += d2;
                f = ft;
                a = at;
                b = bt;
                *out1 = x1;
                *out2 = x2;
                searched = true;
                break;
            }
            d1 /= 2.0;
            d2 /= 2.0;
            if (std::fabs(d1) < data->min_step_1() && std::fabs(d2) < data->min_step_2()) {
                searched = true; // no move: go on from the same point
                break;
            }
        }
        if (!searched) {
            data->set_status(search_failed);
            break;
        }
    }
    if (start_acceptable) {
        *out1 = start1;
        *out2 = start2;
        data->set_status(start_status);
        return true;
    }
    *out1 = x1;
    *out2 = x2;
    if (data->acceptable(f)) {
        data->set_status(acceptable_status);
        return true;
    }
    if (!reported_bound_stop(*data))
        data->set_status(no_success);
    return false;
}

bool KSV3_nr_single_parameter_step(double f1, double f2, double p1, double p2, double lower, double upper, double* step)
{
    const double range = std::fabs(upper - lower);
    const bool first = !(std::fabs(p1) < tiny || std::fabs(-f1 / p1) > range);
    const bool second = !(std::fabs(p2) < tiny || std::fabs(-f2 / p2) > range);
    if (first == second)
        return false;
    *step = first ? -f1 / p1 : -f2 / p2;
    return true;
}

bool KSV3_nr2_singular_step(KSV3_nr2_data* data, double x1, double x2, double f1, double f2, double a, double b,
                            double c, double d, double* d1, double* d2)
{
    auto unusable = [](double p, double f, const KSV3_nr_parameter& range) {
        return std::fabs(p) < tiny || std::fabs(-f / p) > std::fabs(range.upper - range.lower);
    };
    const KSV3_nr_parameter& p1 = data->parameter[0];
    const KSV3_nr_parameter& p2 = data->parameter[1];
    const bool first_unusable = unusable(a, f1, p1) && unusable(c, f2, p1);
    const bool second_unusable = unusable(b, f1, p2) && unusable(d, f2, p2);
    if (first_unusable == second_unusable)
        return false;
    // March the flat unknown; when it leads somewhere the Newton solve has
    // no step to take here.
    KSV3_nr2_small_derivs_in_single_parameter recovery(data, x1, x2);
    double t = 0.0;
    int side = 0;
    if (second_unusable) {
        recovery.adapter()->free_second();
        if (recovery.march(x2, false, &t, &side) || recovery.march(x2, true, &t, &side))
            return false;
        *d2 = 0.0;
        return KSV3_nr_single_parameter_step(f1, f2, a, c, p1.lower, p1.upper, d1);
    }
    recovery.adapter()->free_first();
    if (recovery.march(x1, false, &t, &side) || recovery.march(x1, true, &t, &side))
        return false;
    *d1 = 0.0;
    return KSV3_nr_single_parameter_step(f1, f2, b, d, p2.lower, p2.upper, d2);
}

bool KSV3_newton_raphson(double* out1, double* out2, KSV3_nr2_data* data, double start1, double start2,
                         KSV3_current_accuracy accuracy)
{
    double x1 = start1, x2 = start2;
    double f1 = 0.0, f2 = 0.0, a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    auto deliver = [&](int status) {
        *out1 = x1;
        *out2 = x2;
        data->set_status(status);
    };
    if (!data->evaluate(&f1, &f2, &a, &b, &c, &d, x1, x2)) {
        if (data->converged_at(x1, x2)) {
            deliver(converged_status);
            accuracy.limit_level_to_4();
            return true;
        }
        data->set_status(evaluation_failed);
        return false;
    }
    const bool start_acceptable = data->acceptable(f1, f2) || data->acceptable_at(x1, x2);
    const double resnor = data->globals()->resnor();
    bool clamped_before = false;
    for (int iteration = 0; iteration < max_iterations; ++iteration) {
        if (data->converged(f1, f2) || data->converged_at(x1, x2)) {
            deliver(converged_status);
            accuracy.limit_level_to_4();
            return true;
        }
        double d1 = 0.0, d2 = 0.0;
        const double det = a * d - b * c;
        if (std::fabs(det) < resnor * resnor) {
            if (!KSV3_nr2_singular_step(data, x1, x2, f1, f2, a, b, c, d, &d1, &d2))
                break;
        } else {
            d1 = (b * f2 - d * f1) / det;
            d2 = (c * f1 - a * f2) / det;
        }
        bool clamped = false;
        data->limit_step(&d1, &d2, x1, x2, &clamped);
        if (data->stop_on_repeated_clamp() && clamped && clamped_before) {
            data->set_status(clamped_search_failed);
            break;
        }
        clamped_before = clamped;
        if (x1 + d1 == x1 && x2 + d2 == x2)
            break;
        const double s1 = (a * f1 + b * f2) * -decrease_factor;
        const double s2 = (c * f1 + d * f2) * -decrease_factor;

        bool moved_on = false; // moved, or stayed with a step too small to halve
        for (int trial = 0; trial < max_halvings; ++trial) {
            if (data->converged_at(x1 + d1, x2 + d2)) {
                x1 += d1;
                x2 += d2;
                moved_on = true;
                break;
            }
            double g1 = 0.0, g2 = 0.0;
            const bool evaluated = data->evaluate(&g1, &g2, &a, &b, &c, &d, x1 + d1, x2 + d2);
            const double predicted = std::fabs(s1 * d1 + s2 * d2);
            if (evaluated && f1 * f1 + f2 * f2 > g1 * g1 + g2 * g2 + predicted) {
                const double factor = data->step_factor(x1, x2, d1, d2);
                if (factor < 1.0) {
                    data->update_sides(d1, d2);
                    d1 *= factor;
                    d2 *= factor;
                    data->evaluate(&g1, &g2, &a, &b, &c, &d, x1 + d1, x2 + d2);
                }
                x1 += d1;
                x2 += d2;
                f1 = g1;
                f2 = g2;
                *out1 = x1;
                *out2 = x2;
                moved_on = true;
                break;
            }
            if (evaluated && predicted < slope_floor)
                break;
            d1 /= 2.0;
            d2 /= 2.0;
            if (std::fabs(d1) < data->min_step_1() && std::fabs(d2) < data->min_step_2()) {
                moved_on = true;
                break;
            }
        }
        if (!moved_on) {
            data->set_status(clamped ? clamped_search_failed : search_failed);
            break;
        }
    }
    if (data->acceptable(f1, f2) || data->acceptable_at(x1, x2)) {
        deliver(acceptable_status);
        accuracy.limit_level();
        return true;
    }
    if (start_acceptable) {
        x1 = start1;
        x2 = start2;
        deliver(start_status);
        accuracy.limit_level();
        return true;
    }
    *out1 = x1;
    *out2 = x2;
    if (!reported_bound_stop(*data))
        data->set_status(no_success);
    return false;
}

namespace {

using dvector = Tarvo::ksv3::utility::v1::vector<double, 16>;
using dmatrix = Tarvo::ksv3::matrix::v1::matrix;

void min_steps(const KSV3_nr3_data& data, double* m)
{
    m[0] = data.min_step_1();
    m[1] = data.min_step_2();
    m[2] = data.min_step_3();
}
void min_steps(const KSV3_nr4_data& data, double* m)
{
    m[0] = data.min_step_1();
    m[1] = data.min_step_2();
    m[2] = data.min_step_3();
    m[3] = data.min_step_4();
}
// The three-unknown data has no maximum steps.
bool max_steps(const KSV3_nr3_data&, double*)
{
    return false;
}
bool max_steps(const KSV3_nr4_data& data, double* m)
{
    m[0] = data.max_step_1();
    m[1] = data.max_step_2();
    m[2] = data.max_step_3();
    m[3] = data.max_step_4();
    return true;
}
void update_sides(KSV3_nr3_data& data, const dvector& e)
{
    for (int k = 0; k < 3; ++k)
        data.parameter[k].update_side(e[k]);
}
void update_sides(KSV3_nr4_data& data, const dvector& e)
{
    data.update_sides(e);
}

double squared_norm(const dvector& v, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += v[i] * v[i];
    return sum;
}

// Three or four equations in as many unknowns.
template <class Data, int N> bool solve_square(dvector& out, Data* data, const dvector& start)
{
    double min_step[N];
    double max_step[N];
    min_steps(*data, min_step);
    const bool limited = max_steps(*data, max_step);
    bool hit_lower[N] = {};
    bool hit_upper[N] = {};

    dvector x(start);
    dvector r(N), rt(N), e(N), s(N), xt(N);
    dmatrix jacobian(N, N), jt(N, N);
    if (!data->evaluate(r, jacobian, x))
        return false;
    const bool start_acceptable = data->acceptable(r);
    bool stop = false;
    for (int iteration = 0; iteration < max_iterations && !stop; ++iteration) {
        if (data->converged(r)) {
            out = x;
            return true;
        }
        // J e = -r.
        if (!KSV3_solve_general_linear(N, N, jacobian, r, e))
            return false;
        if (limited) {
            for (int k = 0; k < N; ++k) {
                if (std::fabs(e[k]) > max_step[k]) {
                    const double scale = std::fabs(max_step[k] / e[k]);
                    for (int i = 0; i < N; ++i)
                        e[i] *= scale;
                }
            }
        }
        bool clamped = false;
        for (int k = 0; k < N && !stop; ++k) {
            const KSV3_nr_parameter& p = data->parameter[k];
            if (p.lower >= x[k] + e[k]) {
                if (hit_lower[k]) {
                    data->set_status(lower_twice);
                    stop = true;
                }
                hit_lower[k] = true;
                e[k] = p.lower - x[k];
                clamped = true;
            } else if (x[k] + e[k] >= p.upper) {
                if (hit_upper[k]) {
                    data->set_status(upper_twice);
                    stop = true;
                }
                hit_upper[k] = true;
                e[k] = p.upper - x[k];
                clamped = true;
            }
        }
        if (stop)
            break;
        for (int i = 0; i < N; ++i) {
            double sum = 0.0;
            for (int j = 0; j < N; ++j)
                sum += jacobian(i, j) * r[j];
            s[i] = sum * -decrease_factor;
        }

        bool next = false;
        for (int trial = 0; trial < max_halvings && !next && !stop; ++trial) {
            for (int i = 0; i < N; ++i)
                xt[i] = x[i] + e[i];
            if (data->evaluate(rt, jt, xt)) {
                double predicted = 0.0;
                for (int i = 0; i < N; ++i)
                    predicted += s[i] * e[i];
                predicted = std::fabs(predicted);
                if (squared_norm(r, N) > squared_norm(rt, N) + predicted) {
                    if (data->step_factor(x, e) < 1.0) {
                        const double factor = data->step_factor(x, e);
                        update_sides(*data, e);
                        for (int i = 0; i < N; ++i) {
                            e[i] *= factor;
                            xt[i] = x[i] + e[i];
                        }
                        data->evaluate(rt, jt, xt);
                    }
                    x = xt;
                    r = rt;
                    jacobian = jt;
                    out = x;
                    next = true;
                    break;
                }
                if (predicted < slope_floor) {
                    data->set_status(clamped ? clamped_search_failed : search_failed);
                    stop = true;
                    break;
                }
            }
            for (int i = 0; i < N; ++i)
                e[i] /= 2.0;
            for (int k = 0; k < N; ++k)
                if (std::fabs(e[k]) < min_step[k])
                    next = true;
        }
        if (!next && !stop) {
            data->set_status(clamped ? clamped_search_failed : search_failed);
            stop = true;
        }
    }
    if (data->acceptable(r)) {
        out = x;
        return true;
    }
    if (start_acceptable) {
        out = start;
        return true;
    }
    out = x;
    return false;
}

} // namespace

bool KSV3_newton_raphson(KSV3_g3_globals*, KSV3_nr3_data::vector& x, KSV3_nr3_data* data,
                         const KSV3_nr3_data::vector& start)
{
    return solve_square<KSV3_nr3_data, 3>(x, data, start);
}

bool KSV3_newton_raphson(KSV3_nr4_data::vector& x, KSV3_nr4_data* data, const KSV3_nr4_data::vector& start)
{
    return solve_square<KSV3_nr4_data, 4>(x, data, start);
}
