#include "solid/geometry/extremum_pairs.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/geo_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geo_3d_dispatch.h"
#include "solid/geometry/sur_3d.h"
#include "solid/graph/help_point.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Pairs whose distances differ by no more than this lie at one distance:
// only the last bits may differ.
constexpr double same_distance = 2.220446049250313e-15;

// A copy of a help point to move about freely: a handle copies its kind, a
// kind object clones itself.
std::unique_ptr<KSV3_help_point> working_copy(const KSV3_help_point& h)
{
    if (h.help() != nullptr)
        return std::make_unique<KSV3_help_point>(h);
    return std::unique_ptr<KSV3_help_point>(h.clone());
}

// The tangents of both values at the working copies, when both are curves
// and both tangents can be had.
bool both_tangents(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other, KSV3_help_point* w1,
                   KSV3_help_point* w2, KSV3_dir_3d* t1, KSV3_dir_3d* t2)
{
    return value.curve_tangent_dir(g, t1, w1) && other.curve_tangent_dir(g, t2, w2);
}

void move_to(KSV3_help_point* h1, KSV3_help_point* h2, const KSV3_vec_3d& p1, const KSV3_vec_3d& p2)
{
    h1->set_value(p1);
    h2->set_value(p2);
}

// A parameter difference brought into [-P/2, P/2) on a periodic range of
// period P; unchanged on a bounded one.
double wrapped(double difference, KSV3_parametric_type type, double lower, double upper)
{
    const double period = upper - lower;
    if (type != KSV3_PARAMETRIC_PERIODIC || !(period > 0.0))
        return difference;
    return KSV3_map_into_range(difference, -0.5 * period, 0.5 * period);
}

// How far the working copy w lies from the help point h on the value: in
// its surface or curve parameters when h has them, else in space.
double parameter_distance(const KSV3_geo_3d& value, const KSV3_help_point& h, const KSV3_help_point& w)
{
    if (h.has_uv_parameters()) {
        double hu = 0.0, hv = 0.0, wu = 0.0, wv = 0.0;
        h.uv_parameters(&hu, &hv);
        w.uv_parameters(&wu, &wv);
        double du = hu - wu;
        double dv = hv - wv;
        if (const KSV3_sur_3d* surface = value.sur()) {
            KSV3_parametric_type u_type = KSV3_PARAMETRIC_BOUNDED, v_type = KSV3_PARAMETRIC_BOUNDED;
            double u_lower = 0.0, u_upper = 0.0, v_lower = 0.0, v_upper = 0.0;
            surface->uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
            du = wrapped(du, u_type, u_lower, u_upper);
            dv = wrapped(dv, v_type, v_lower, v_upper);
        }
        return du * du + dv * dv;
    }
    if (h.has_parameter()) {
        double lower = 0.0, upper = 0.0;
        const KSV3_parametric_type type = value.parametric_limits(&lower, &upper);
        const double dt = wrapped(h.parameter() - w.parameter(), type, lower, upper);
        return dt * dt;
    }
    return length(h.vector() - w.vector());
}

double tangent_angle(const KSV3_dir_3d& t1, const KSV3_dir_3d& t2)
{
    return std::asin(std::clamp(length(cross(t1.vec_3d(), t2.vec_3d())), -1.0, 1.0));
}

} // namespace

void order_by_distance(KSV3_vec_3d* first, KSV3_vec_3d* last, int* a, int* b, int n)
{
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && length_squared(first[j] - last[j]) < length_squared(first[j - 1] - last[j - 1]); --j) {
            std::swap(first[j], first[j - 1]);
            std::swap(last[j], last[j - 1]);
            if (a != nullptr)
                std::swap(a[j], a[j - 1]);
            if (b != nullptr)
                std::swap(b[j], b[j - 1]);
        }
    }
}

int two_radial_extrema(KSV3_vec_3d* first, KSV3_vec_3d* last, const KSV3_vec_3d& c1, const KSV3_vec_3d& c2, double r1,
                       double r2, const KSV3_dir_3d& u)
{
    const KSV3_vec_3d p_minus = c1 - r1 * u.vec_3d();
    const KSV3_vec_3d p_plus = c1 + r1 * u.vec_3d();
    const KSV3_vec_3d q_minus = c2 - r2 * u.vec_3d();
    const KSV3_vec_3d q_plus = c2 + r2 * u.vec_3d();
    first[0] = p_minus;
    last[0] = q_plus;
    first[1] = p_minus;
    last[1] = q_minus;
    first[2] = p_plus;
    last[2] = q_plus;
    first[3] = p_plus;
    last[3] = q_minus;
    return 4;
}

bool best_parallel_extrema(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other,
                           const KSV3_vec_3d* first, const KSV3_vec_3d* last, int n, KSV3_help_point* h1,
                           KSV3_help_point* h2)
{
    const bool curves = a_curve(value) && a_curve(other);
    const std::unique_ptr<KSV3_help_point> w1 = working_copy(*h1);
    const std::unique_ptr<KSV3_help_point> w2 = working_copy(*h2);
    for (int i = 0; i < n; ++i) {
        w1->set_value(first[i]);
        w2->set_value(last[i]);
        KSV3_dir_3d t1;
        KSV3_dir_3d t2;
        if (curves && both_tangents(value, g, other, w1.get(), w2.get(), &t1, &t2) &&
            !t1.parallel(g, t2, KSV3_current_accuracy(), nullptr, 0.0))
            continue;
        move_to(h1, h2, first[i], last[i]);
        return true;
    }
    return false;
}

bool closest_extrema_dir_corrected(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other,
                                   const KSV3_vec_3d* first, const KSV3_vec_3d* last, int n, KSV3_help_point* h1,
                                   KSV3_help_point* h2)
{
    if (n < 1)
        return false;
    if (!a_curve(value) || !a_curve(other)) {
        move_to(h1, h2, first[0], last[0]);
        return true;
    }
    const std::unique_ptr<KSV3_help_point> w1 = working_copy(*h1);
    const std::unique_ptr<KSV3_help_point> w2 = working_copy(*h2);
    w1->set_value(first[0]);
    w2->set_value(last[0]);
    KSV3_dir_3d t1;
    KSV3_dir_3d t2;
    if (!both_tangents(value, g, other, w1.get(), w2.get(), &t1, &t2))
        return false;
    double best_angle = tangent_angle(t1, t2);
    int best = 0;
    const double d0 = length(first[0] - last[0]);
    for (int i = 1; i < n; ++i) {
        if (std::fabs(length(first[i] - last[i]) - d0) > same_distance)
            break;
        w1->set_value(first[i]);
        w2->set_value(last[i]);
        // A tangent that cannot be had keeps the previous one.
        value.curve_tangent_dir(g, &t1, w1.get());
        other.curve_tangent_dir(g, &t2, w2.get());
        const double angle = tangent_angle(t1, t2);
        if (angle < best_angle) {
            best_angle = angle;
            best = i;
        }
    }
    move_to(h1, h2, first[best], last[best]);
    return true;
}

bool best_extrema(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other, const KSV3_vec_3d* first,
                  const KSV3_vec_3d* last, int n, KSV3_help_point* h1, KSV3_help_point* h2, bool flag)
{
    if (n < 1)
        return false;
    const bool curves = a_curve(value) && a_curve(other);
    const std::unique_ptr<KSV3_help_point> w1 = working_copy(*h1);
    const std::unique_ptr<KSV3_help_point> w2 = working_copy(*h2);
    const double current = length(h1->vector() - h2->vector());
    double best = std::numeric_limits<double>::max();
    int chosen = -1;
    for (int i = 0; i < n; ++i) {
        w1->set_value(first[i]);
        w2->set_value(last[i]);
        KSV3_dir_3d t1;
        KSV3_dir_3d t2;
        if (flag && curves && both_tangents(value, g, other, w1.get(), w2.get(), &t1, &t2) &&
            !t1.parallel(g, t2, KSV3_current_accuracy(), nullptr, 0.0))
            continue;
        const double score = parameter_distance(value, *h1, *w1) + parameter_distance(other, *h2, *w2);
        // A tie goes to the later pair only when it is no wider than the
        // help points are now.
        const bool take = std::fabs(score - best) < g->resabs() ? length(first[i] - last[i]) <= current : score <= best;
        if (take) {
            chosen = i;
            best = score;
        }
    }
    if (chosen < 0)
        return false;
    move_to(h1, h2, first[chosen], last[chosen]);
    return true;
}
