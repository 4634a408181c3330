// The parabola step: with u1, u2 the unit projected tangents (u2 reversed
// when they point apart), b their unit bisector and n the unit normal
// between them, each projected curve near its point is the parabola
// P + s u + (k s^2 / 2) n of its curvature k in n. Measuring both along b
// from the middle of the two points turns the meeting condition into one
// quadratic K s^2 + U s + W = 0 in the common abscissa s, from which the two
// parameter steps follow. Curvatures that cancel leave a linear equation.

#include "kernel/foundation/cu_cu_view_intersector.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/interval.h"
#include "kernel/foundation/polynomial_roots.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/curve.h"
#include "kernel/hidden_line/segment_crossing_search.h"
#include "kernel/topology/edge.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The closeness tolerance when none is given.
constexpr double default_closeness = 1e-12;
// Below this a length, a curvature term or a coefficient is taken as zero.
constexpr double tiny = 1e-20;
constexpr int max_iterations = 10;
constexpr int max_iterations_near_cusps = 20;
constexpr int max_cusp_depth = 5;
// A marched or B-spline curve accepts parameters this fraction of its
// length beyond either end.
constexpr double range_extension = 0.075;
// Two curvatures whose magnitudes differ by less than this ratio are too
// alike to tell the tangential sides.
constexpr double curvature_ratio_limit = 0.8;
// Side codes.
constexpr int side_unknown = 4;
constexpr int side_tangential_below = 0, side_tangential_above = 1;
constexpr int side_transversal_right = 2, side_transversal_left = 3;
constexpr int point_order = 2;

QV_vec3 without(const QV_vec3& x, const QV_vec3& axis)
{
    return x - axis * (x % axis);
}

} // namespace

QV_cu_cu_view_intersector::QV_cu_cu_view_intersector(const QV_view* view, double tolerance)
    : m_tolerance(tolerance == 0.0 ? default_closeness : tolerance), m_view(view)
{
}

bool QV_cu_cu_view_intersector::project_to_view(int order, QV_cvec& first, QV_cvec& second, QV_projected_point& p1,
                                                QV_projected_point& p2)
{
    QV_cvec* points[2] = {&first, &second};
    QV_projected_point* projected[2] = {&p1, &p2};
    if (!m_view->perspective) {
        const QV_vec3& V = m_view->direction;
        for (int i = 0; i < 2; ++i) {
            projected[i]->p = without(points[i]->pvec(), V);
            projected[i]->d1 = order >= 1 ? without(points[i]->deriv(1), V) : QV_vec3();
            projected[i]->d2 = order >= 2 ? without(points[i]->deriv(2), V) : QV_vec3();
        }
        m_plane_normal = V;
        return true;
    }
    // Central projection onto the plane n.X = 0, n the mean direction to the
    // eye of the two points, held fixed along the curves.
    QV_vec3 e1, e2;
    if (!m_view->direction_to_eye(first.pvec(), e1) || !m_view->direction_to_eye(second.pvec(), e2))
        return false;
    QV_vec3 n = e1 + e2;
    if (!n.normalise())
        return false;
    const QV_vec3& E = m_view->eye;
    const double resabs = m_view->resolution->resabs();
    for (int i = 0; i < 2; ++i) {
        const QV_vec3 P = points[i]->pvec();
        const QV_vec3 T = order >= 1 ? points[i]->deriv(1) : QV_vec3();
        const QV_vec3 A = order >= 2 ? points[i]->deriv(2) : QV_vec3();
        const QV_vec3 g = E - P;
        const double N = n % g;
        if (std::fabs(N) <= resabs)
            return false;
        // X = P + s (E - P) with s = -q, q = (n.P) / (n.(E - P)).
        const double a = n % P, a1 = n % T, a2 = n % A;
        const double N1 = -a1, N2 = -a2;
        const double q = a / N;
        const double q1 = (a1 * N - a * N1) / (N * N);
        const double q2 = (a2 * N - a * N2) / (N * N) - 2.0 * q1 * N1 / N;
        projected[i]->p = P - q * g;
        projected[i]->d1 = T - q1 * g + q * T;
        projected[i]->d2 = A - q2 * g + 2.0 * q1 * T + q * A;
    }
    m_plane_normal = n;
    return true;
}

bool QV_cu_cu_view_intersector::within_extended_range(const QV_curve* curve, double t) const
{
    if (!curve->am_i_a(QV_TRACK))
        return true;
    const double lo = curve->start_t(), hi = curve->end_t();
    const double margin = range_extension * (hi - lo);
    return t >= lo - margin && t <= hi + margin;
}

int QV_cu_cu_view_intersector::parabola_step(const QV_cvec& first, const QV_cvec& second,
                                             const QV_projected_point& p1, const QV_projected_point& p2, bool cusp1,
                                             bool cusp2, const step_output* out, bool bounded, const range& r1,
                                             const range& r2)
{
    if (cusp1 || cusp2)
        return degenerate;
    const double o = p1.d1.length(), v = p2.d1.length();
    if (o < tiny || v < tiny)
        return degenerate;
    const QV_vec3 u1 = p1.d1 * (1.0 / o);
    QV_vec3 u2 = p2.d1 * (1.0 / v);
    const bool flipped = u1 % u2 < 0.0;
    if (flipped)
        u2 = -u2;
    const double c = u1 % u2;
    const QV_vec3 b = (u1 + u2) * (1.0 / std::sqrt(2.0 * (1.0 + c)));
    const double beta = std::sqrt(2.0 * std::max(0.0, 1.0 - c));
    const QV_vec3 n = beta < tiny ? QV_unit_cross(b, m_plane_normal) : (u1 - u2) * (1.0 / beta);
    const double M = ((p2.p - p1.p) % b) / std::sqrt((1.0 + c) / 2.0);
    double k1 = 0.0, k2 = 0.0;
    if (o * o > tiny && v * v > tiny) {
        k1 = (n % p1.d2) / (o * o);
        k2 = (n % p2.d2) / (v * v);
    }
    const double K = k1 - k2;
    const double U = std::sqrt(32.0 * std::max(0.0, 1.0 - c)) + 2.0 * M * (k1 + k2);
    const double W = 8.0 * ((p1.p - p2.p) % n) + M * M * K;
    const QV_resolution& res = *m_view->resolution;
    const bool query = !out && !bounded;

    auto steps = [&](double s) {
        candidate x;
        x.d1 = (s + M) * 0.5 / o;
        x.d2 = (s - M) * 0.5 / v * (flipped ? -1.0 : 1.0);
        x.t1 = first.t() + x.d1;
        x.t2 = second.t() + x.d2;
        return x;
    };
    // One root: the step to it, checked against the widened ranges.
    auto take = [&](double s, int code) {
        if (query)
            return code;
        const candidate x = steps(s);
        if (bounded && (!r1.holds(x.t1, 0.5 * r1.length()) || !r2.holds(x.t2, 0.5 * r2.length())))
            return static_cast<int>(no_crossing);
        if (out) {
            out->first->set(first.curve(), x.t1, point_order);
            out->second->set(second.curve(), x.t2, point_order);
        }
        return code;
    };

    if (std::fabs(K) > tiny) {
        if (U * U - 4.0 * K * W < 0.0)
            return take(-U / (2.0 * K), tangential);
        const double tol = std::max(first.curve()->tolerance(first), second.curve()->tolerance(second));
        if ((p1.p - p2.p).length() < res.resabs() && QV_tangency_test(p1, p2, m_plane_normal, tol, res))
            return take(-U / (2.0 * K), tangential);
        double roots[2];
        switch (solve_quadratic(K, U, W, res.resabs(), roots)) {
        case 0:
            return no_crossing;
        case 1:
            return take(roots[0], tangential);
        case 2:
            if (query)
                return transversal;
            if (!out || !choose_pair(first, second, steps(roots[0]), steps(roots[1]), *out, bounded, r1, r2))
                return no_crossing;
            return transversal;
        default:
            return undecided;
        }
    }
    if ((u1 * u2).sq() < res.resnor() * res.resnor() || std::fabs(U) < tiny)
        return parallel;
    // A negative U takes the same root of U s + W = 0.
    return take(-W / U, transversal);
}

bool QV_cu_cu_view_intersector::choose_pair(const QV_cvec& first, const QV_cvec& second, candidate a, candidate b,
                                            const step_output& out, bool bounded, const range& r1, const range& r2)
{
    // A cusp at a range end holds a parameter that would pass it.
    for (candidate* x : {&a, &b}) {
        if ((m_cusp_start1 && x->t1 < r1.lo) || (m_cusp_end1 && x->t1 > r1.hi)) {
            x->t1 = first.t();
            x->d1 = 0.0;
            x->clamped1 = true;
        }
        if ((m_cusp_start2 && x->t2 < r2.lo) || (m_cusp_end2 && x->t2 > r2.hi)) {
            x->t2 = second.t();
            x->d2 = 0.0;
            x->clamped2 = true;
        }
    }
    auto usable = [&](const candidate& x) {
        if (!within_extended_range(first.curve(), x.t1) || !within_extended_range(second.curve(), x.t2))
            return false;
        return !bounded || r1.holds(x.t1, 0.5 * r1.length()) || r2.holds(x.t2, 0.5 * r2.length());
    };
    auto clamped_both = [](const candidate& x) { return x.clamped1 && x.clamped2; };
    const bool use_a = usable(a), use_b = usable(b);
    if (!use_a && !use_b)
        return false;
    candidate chosen = use_a ? a : b;
    if (use_a && use_b) {
        if (out.second_first) {
            QV_cvec a1(first.curve(), a.t1, point_order), a2(second.curve(), a.t2, point_order);
            QV_cvec b1(first.curve(), b.t1, point_order), b2(second.curve(), b.t2, point_order);
            QV_projected_point pa1, pa2, pb1, pb2;
            const double infinity = m_view->resolution->infinity();
            const double da = project_to_view(0, a1, a2, pa1, pa2) ? (pa1.p - pa2.p).length() : infinity;
            const double db = project_to_view(0, b1, b2, pb1, pb2) ? (pb1.p - pb2.p).length() : infinity;
            const bool take_a = da < db;
            chosen = take_a ? a : b;
            const candidate& other = take_a ? b : a;
            const double resabs = m_view->resolution->resabs();
            if (bounded && !clamped_both(chosen) && r1.holds(other.t1, resabs) && r2.holds(other.t2, resabs)) {
                out.second_first->set(first.curve(), other.t1, point_order);
                out.second_second->set(second.curve(), other.t2, point_order);
                m_second_found = true;
            }
        } else {
            const bool take_a = std::fabs(a.d1) + std::fabs(a.d2) < std::fabs(b.d1) + std::fabs(b.d2);
            chosen = take_a ? a : b;
            const candidate& other = take_a ? b : a;
            const double resnor = m_view->resolution->resnor();
            // Held on one curve and barely moving on the other: the other pair says more.
            if ((chosen.clamped1 && !chosen.clamped2 && std::fabs(chosen.d2) < resnor) ||
                (chosen.clamped2 && !chosen.clamped1 && std::fabs(chosen.d1) < resnor))
                chosen = other;
        }
    }
    if (clamped_both(chosen))
        return false;
    out.first->set(first.curve(), chosen.t1, point_order);
    out.second->set(second.curve(), chosen.t2, point_order);
    return true;
}

void QV_cu_cu_view_intersector::refine_at_cusps(QV_cvec& first, QV_cvec& second, range r1, range r2)
{
    QV_cvec* a = &first;
    QV_cvec* b = &second;
    if (m_cusp_depth == 0) {
        const TPX_edge* e1 = first.curve()->edge();
        const TPX_edge* e2 = second.curve()->edge();
        if (e1 && e2 && e1->get_tag() < e2->get_tag()) {
            std::swap(a, b);
            std::swap(r1, r2);
        }
    }
    ++m_cusp_depth;
    const double mid1 = 0.5 * (r1.lo + r1.hi), mid2 = 0.5 * (r2.lo + r2.hi);
    const QV_interval halves1[2] = {QV_interval(r1.lo, mid1), QV_interval(mid1, r1.hi)};
    const QV_interval halves2[2] = {QV_interval(r2.lo, mid2), QV_interval(mid2, r2.hi)};
    // Every pair of halves clashes: their boxes are taken as infinite.
    for (const QV_interval& h1 : halves1)
        for (const QV_interval& h2 : halves2) {
            QV_segment_crossing* crossing = QV_segment_crossing_search(a->curve(), h1, b->curve(), h2, *m_view);
            if (!crossing)
                continue;
            *a = crossing->first;
            *b = crossing->second;
            const range sub1{crossing->first_range.get_min(), crossing->first_range.get_max()};
            const range sub2{crossing->second_range.get_min(), crossing->second_range.get_max()};
            TPX_delete(crossing);
            if (m_cusp_depth < max_cusp_depth)
                refine_at_cusps(*a, *b, sub1, sub2);
            return;
        }
}

int QV_cu_cu_view_intersector::intersect(const QV_cvec& first_point, const QV_cvec& second_point,
                                         const QV_interval* first_range, const QV_interval* second_range)
{
    QV_cvec first = first_point, second = second_point;
    m_first_curve = first.curve();
    m_second_curve = second.curve();
    const range r1 = first_range ? range{first_range->get_min(), first_range->get_max()}
                                 : range{m_first_curve->start_t(), m_first_curve->end_t()};
    const range r2 = second_range ? range{second_range->get_min(), second_range->get_max()}
                                  : range{m_second_curve->start_t(), m_second_curve->end_t()};
    auto cusp_at = [&](QV_curve* curve, double t) {
        const QV_cvec end(curve, t, point_order);
        return end.prepared() && curve->is_cusp(end, *m_view);
    };
    m_cusp_start1 = cusp_at(m_first_curve, r1.lo);
    m_cusp_end1 = cusp_at(m_first_curve, r1.hi);
    m_cusp_start2 = cusp_at(m_second_curve, r2.lo);
    m_cusp_end2 = cusp_at(m_second_curve, r2.hi);
    const bool near_cusp = m_cusp_start1 || m_cusp_end1 || m_cusp_start2 || m_cusp_end2;
    if (near_cusp && first_range && second_range)
        refine_at_cusps(first, second, r1, r2);

    m_second_found = false;
    double best = m_view->resolution->infinity();
    const double resabs = m_view->resolution->resabs();
    int code = degenerate;
    QV_projected_point p1, p2;
    const bool ready = (first.t_is_set() || m_first_curve->parameterise_cvec(first)) &&
                       (second.t_is_set() || m_second_curve->parameterise_cvec(second)) &&
                       project_to_view(point_order, first, second, p1, p2);
    if (ready) {
        code = undecided;
        const int iterations = near_cusp ? max_iterations_near_cusps : max_iterations;
        int previous = -1;
        bool extra_taken = false;
        for (int i = 1; i <= iterations && code == undecided; ++i) {
            QV_cvec next1, next2;
            const step_output out{&next1, &next2, i == 1 ? &m_second_first : nullptr,
                                  i == 1 ? &m_second_second : nullptr};
            code = parabola_step(first, second, p1, p2, m_first_curve->is_cusp(first, *m_view),
                                 m_second_curve->is_cusp(second, *m_view), &out, true, r1, r2);
            const bool alternating = previous == transversal && code == tangential;
            previous = code;
            if (code != transversal && code != tangential)
                break;
            first = next1;
            second = next2;
            if (!project_to_view(point_order, first, second, p1, p2)) {
                code = degenerate;
                break;
            }
            const double r = (p1.p - p2.p).length();
            if (i == iterations) {
                if (!(r < resabs))
                    code = undecided;
            } else if (!(r < resabs && r < m_tolerance)) {
                if (r < best || alternating) {
                    code = undecided;
                    best = r;
                } else if ((m_extra_try && !extra_taken) || near_cusp) {
                    code = undecided;
                    extra_taken = extra_taken || m_extra_try;
                } else if (!(r < resabs)) {
                    code = no_crossing;
                }
            }
        }
        if (code == transversal)
            code = parabola_step(first, second, p1, p2, m_first_curve->is_cusp(first, *m_view),
                                 m_second_curve->is_cusp(second, *m_view), nullptr, false, r1, r2);
    }
    m_last_first = first;
    m_last_second = second;
    m_result = code;
    return code;
}

bool QV_cu_cu_view_intersector::line_of_sight(const QV_vec3& point, QV_vec3& sight) const
{
    if (!m_view->perspective) {
        sight = m_view->direction;
        return true;
    }
    return m_view->direction_to_eye(point, sight);
}

void QV_cu_cu_view_intersector::sides_transversal(const QV_projected_point& p1, const QV_projected_point& p2,
                                                  const QV_vec3& sight, int* first_side, int* second_side) const
{
    const QV_vec3 w2 = QV_unit_cross(sight, p2.d1);
    const QV_vec3 w1 = QV_unit_cross(sight, p1.d1);
    *first_side = p1.d1 % w2 > 0.0 ? side_transversal_left : side_transversal_right;
    *second_side = p2.d1 % w1 > 0.0 ? side_transversal_left : side_transversal_right;
}

int QV_cu_cu_view_intersector::sides_tangential(const QV_projected_point& p1, const QV_projected_point& p2,
                                                const QV_vec3& sight, int* first_side, int* second_side) const
{
    const QV_vec3 n = QV_unit_cross(sight, p1.d1);
    const double c1 = (n % p1.d2) / p1.d1.sq();
    const double c2 = (n % p2.d2) / p2.d1.sq();
    const double h = m_view->resolution->rescurvature();
    const double small = std::min(std::fabs(c1), std::fabs(c2)), large = std::max(std::fabs(c1), std::fabs(c2));
    if ((std::fabs(c1) < h && std::fabs(c2) < h) || small / large > curvature_ratio_limit)
        return parallel;
    const double difference = c1 - c2;
    *second_side = difference > 0.0 ? side_tangential_above : side_tangential_below;
    const double signed_difference = p1.d1 % p2.d1 < 0.0 ? -difference : difference;
    *first_side = signed_difference < 0.0 ? side_tangential_above : side_tangential_below;
    return tangential;
}

int QV_cu_cu_view_intersector::crossing_sides(const QV_cvec& first_point, const QV_cvec& second_point,
                                              int* first_side, int* second_side)
{
    *first_side = *second_side = side_unknown;
    QV_cvec first = first_point, second = second_point;
    QV_projected_point p1, p2;
    if (!project_to_view(point_order, first, second, p1, p2))
        return degenerate;
    const range none{0.0, 0.0};
    const int code = parabola_step(first, second, p1, p2, first.curve()->is_cusp(first, *m_view),
                                   second.curve()->is_cusp(second, *m_view), nullptr, false, none, none);
    QV_vec3 sight;
    if ((code != transversal && code != tangential) || !line_of_sight(first.pvec(), sight))
        return code;
    if (code == transversal) {
        sides_transversal(p1, p2, sight, first_side, second_side);
        return transversal;
    }
    return sides_tangential(p1, p2, sight, first_side, second_side);
}

int QV_cu_cu_view_intersector::transversal_sides(const QV_cvec& first_point, const QV_cvec& second_point,
                                                 int* first_side, int* second_side)
{
    QV_cvec first = first_point, second = second_point;
    QV_projected_point p1, p2;
    QV_vec3 sight;
    if (!project_to_view(1, first, second, p1, p2) || !line_of_sight(first.pvec(), sight))
        return degenerate;
    sides_transversal(p1, p2, sight, first_side, second_side);
    return transversal;
}

void QV_cu_cu_view_intersector::last_pair(QV_cvec* first, QV_cvec* second) const
{
    *first = m_last_first;
    *second = m_last_second;
}

bool QV_cu_cu_view_intersector::second_pair(QV_cvec* first, QV_cvec* second) const
{
    if (!m_second_found)
        return false;
    *first = m_second_first;
    *second = m_second_second;
    return true;
}
