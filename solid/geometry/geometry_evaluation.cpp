// KSV3_geometry evaluated as a curve or surface, and its measures: limits,
// accuracies, mapping into range, step factors, curvature and curve length.
#include "solid/geometry/geometry.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/gl_integral.h"
#include "solid/geometry/set_in_instance_position.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace {

// Ten machine epsilons: the relative accuracy of parameter values.
constexpr double parameter_resolution = 2.220446049250313e-15;
constexpr double two_pi = 2.0 * std::numbers::pi;
// Answered by step factors when the step meets no discontinuity.
constexpr double no_discontinuity = 2.0;

bool circle_like(std::int32_t type) noexcept
{
    return type == KSV3_GT_CIRCLE || type == KSV3_GT_TORUS;
}

// Kinds evaluated through the geometry data's curve evaluator.
bool curve_path(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return true;
    default:
        return false;
    }
}

// t brought into the period [lower, upper): a remainder just below zero by
// rounding stays where it is.
double wrap(double t, double lower, double upper)
{
    const double period = upper - lower;
    double r = std::fmod(t - lower, period);
    if (r <= -parameter_resolution)
        r += period;
    return lower + r;
}

double accuracy_of(double lower, double upper)
{
    return std::max({std::fabs(lower), std::fabs(upper), std::fabs(upper - lower)}) * parameter_resolution;
}

// One surface parameter into its range by its type.
double map_uv(double x, KSV3_parametric_type type, double lower, double upper)
{
    if (type == KSV3_PARAMETRIC_BOUNDED)
        return std::clamp(x, lower, upper);
    if (type != KSV3_PARAMETRIC_PERIODIC)
        return x;
    const double r = std::fmod(x - lower, upper - lower);
    x = (r < 0.0 ? upper : lower) + r;
    return x < lower || x >= upper ? lower : x;
}

// The fraction of step from t to the discontinuity found, met across the
// seam when it lies behind; 2.0 when none is found.
double step_to_discontinuity(const KSV3_discontinuity_data* data, double t, double step, KSV3_discontinuity_side side,
                             double period, int* index)
{
    if (data == nullptr || data->count() == 0)
        return no_discontinuity;
    int found = -1;
    if (data->find_discontinuity(t, step, &found, side) == KSV3_DS_NO_DISCONTINUITY)
        return no_discontinuity;
    if (index != nullptr)
        *index = found;
    double gap = data->parameters()[found] - t;
    if (gap * step < 0.0)
        gap += gap < 0.0 ? period : -period;
    return gap / step;
}

} // namespace

void KSV3_geometry::curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, const KSV3_dir_3d* x_axis, const KSV3_dir_3d* y_axis,
                                    KSV3_discontinuity_side side) const
{
    if (circle_like(m_type)) {
        const KSV3_dir_3d x = x_axis != nullptr ? *x_axis : this->x_axis();
        const KSV3_dir_3d y = x_axis != nullptr && y_axis != nullptr ? *y_axis : this->y_axis();
        const KSV3_cir_3d circle(this, x, y);
        circle.curve_evaluator(m_globals, t, p, first, second, third, KSV3_DS_NO_DISCONTINUITY);
    } else if (curve_path(m_type)) {
        parametric_curve_evaluator(t, p, first, second, third, side, true, true);
    } else if (m_type == KSV3_GT_SWEEP_SURFACE) {
        sweep_evaluator(t, p, first, second, third, side, true, true);
    } else if (m_type == KSV3_GT_SPIN_SURFACE) {
        spin_evaluator(t, p, first, second, third, side, true);
    }
}

void KSV3_geometry::sweep_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool flag, bool apply) const
{
    const bool instance_scope = KSV3_transform_optimisations_off(m_globals) && m_type == KSV3_GT_SWEEP_SPLINE_SURFACE;
    const KSV3_set_in_instance_position scope(m_globals, false, instance_scope, true);
    m_cache->sweep_evaluator(t, p, first, second, third, side, flag, flag);
    if (!apply)
        return;
    if (p != nullptr)
        apply_transform_to(*p);
    for (KSV3_vec_3d* v : {first, second})
        if (v != nullptr)
            apply_transform_rotation_to(*v);
}

void KSV3_geometry::spin_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                   KSV3_vec_3d* third, KSV3_discontinuity_side side, bool apply) const
{
    m_cache->spin_evaluator(t, p, first, second, third, side, true);
    if (!apply)
        return;
    if (p != nullptr)
        apply_transform_to(*p);
    for (KSV3_vec_3d* v : {first, second})
        if (v != nullptr)
            apply_transform_rotation_to(*v);
}

KSV3_parametric_type KSV3_geometry::parametric_limits(double* lower, double* upper) const
{
    if (circle_like(m_type)) {
        *lower = 0.0;
        *upper = two_pi;
        return KSV3_PARAMETRIC_PERIODIC;
    }
    if (curve_path(m_type))
        return m_cache->parametric_curve_limits(lower, upper);
    if (m_type == KSV3_GT_SWEEP_SURFACE)
        return m_cache->sweep_limits(lower, upper);
    if (m_type == KSV3_GT_SPIN_SURFACE)
        return m_cache->spin_limits(lower, upper);
    *lower = 0.0;
    *upper = 0.0;
    return KSV3_PARAMETRIC_PERIODIC;
}

double KSV3_geometry::parametric_accuracy() const
{
    double lower = 0.0;
    double upper = 0.0;
    parametric_limits(&lower, &upper);
    return accuracy_of(lower, upper);
}

void KSV3_geometry::uv_accuracies(double* u_accuracy, double* v_accuracy) const
{
    parametric_accuracies(u_accuracy, v_accuracy);
}

double KSV3_geometry::parameter_map_into_range(double t) const
{
    double lower = 0.0;
    double upper = 0.0;
    const KSV3_parametric_type type = m_cache->parametric_curve_limits(&lower, &upper);
    // Kinds without curve limits have no range to map into.
    if (upper <= lower)
        return t;
    return type == KSV3_PARAMETRIC_PERIODIC ? wrap(t, lower, upper) : std::clamp(t, lower, upper);
}

void KSV3_geometry::uv_map_into_range(double* u, double* v) const
{
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    m_cache->uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    *u = map_uv(*u, u_type, u_lower, u_upper);
    *v = map_uv(*v, v_type, v_lower, v_upper);
}

bool KSV3_geometry::straddles_join(double t1, double t2) const
{
    double lower = 0.0;
    double upper = 0.0;
    if (m_cache->parametric_curve_limits(&lower, &upper) != KSV3_PARAMETRIC_PERIODIC)
        return false;
    return std::fabs(t1 - t2) > (upper - lower) * 0.5;
}

double KSV3_geometry::parametric_step_factor(double t, double step, KSV3_discontinuity_side side, int* index) const
{
    // Circles, tori and ellipses have no discontinuities; sweep splines keep
    // theirs on the profile's geometry.
    if (!can_have_discontinuity() || m_type == KSV3_GT_SPIN_SURFACE || m_cache == nullptr)
        return no_discontinuity;
    double lower = 0.0;
    double upper = 0.0;
    const KSV3_parametric_type type = parametric_limits(&lower, &upper);
    const double start =
        type == KSV3_PARAMETRIC_PERIODIC ? KSV3_map_into_range(t, lower, upper) : std::clamp(t, lower, upper);
    return step_to_discontinuity(m_cache->discons(), start, step, side, upper - lower, index);
}

double KSV3_geometry::parasurface_step_factor(double u, double v, double du, double dv, KSV3_discontinuity_side u_side,
                                              KSV3_discontinuity_side v_side) const
{
    if (m_type != KSV3_GT_PARAMETRIC_SURFACE && m_type != KSV3_GT_SPLINE_SURFACE)
        return no_discontinuity;
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    m_cache->uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    const double fu = step_to_discontinuity(m_cache->my_u_discons(), KSV3_map_into_range(u, u_lower, u_upper), du,
                                            u_side, u_upper - u_lower, nullptr);
    const double fv = step_to_discontinuity(m_cache->my_v_discons(), KSV3_map_into_range(v, v_lower, v_upper), dv,
                                            v_side, v_upper - v_lower, nullptr);
    return std::min(fu, fv);
}

double KSV3_geometry::curvature(double t, KSV3_discontinuity_side side) const
{
    if (m_type == KSV3_GT_CIRCLE) {
        const double r = radius();
        return r > 0.0 ? 1.0 / r : 0.0;
    }
    if (m_type == KSV3_GT_ELLIPSE) {
        const double a = major_radius();
        const double b = minor_radius();
        const double h = std::pow(std::sqrt(b * b * std::cos(t) * std::cos(t) + a * a * std::sin(t) * std::sin(t)), 3);
        return h > 0.0 ? a * b / h : 0.0;
    }
    if (m_type != KSV3_GT_PARAMETRIC_CURVE && m_type != KSV3_GT_SPLINE_CURVE)
        return 0.0;
    KSV3_vec_3d d1;
    KSV3_vec_3d d2;
    parametric_curve_evaluator(t, nullptr, &d1, &d2, nullptr, side, true, true);
    const double f = dot(d1, d1);
    // A NaN speed counts as non-zero, so that it shows in the answer.
    if (f == 0.0)
        return 0.0;
    return length(cross(d1, d2)) / (std::sqrt(f) * f);
}

double KSV3_geometry::radius_of_curvature(double t, KSV3_discontinuity_side side) const
{
    switch (m_type) {
    case KSV3_GT_LINE: {
        // The circle whose sagitta over a chord of the model size is the
        // linear accuracy: large but finite.
        const double size = m_globals->resabs() / m_globals->resnor();
        const double accuracy = m_globals->linear_accuracy();
        return size * size / (8.0 * accuracy) + 0.5 * accuracy;
    }
    case KSV3_GT_CIRCLE:
        return radius();
    case KSV3_GT_ELLIPSE: {
        const double a = major_radius();
        const double b = minor_radius();
        const double m = a * b;
        if (!(m > 0.0))
            return 0.0;
        return std::pow(std::sqrt(b * b * std::cos(t) * std::cos(t) + a * a * std::sin(t) * std::sin(t)), 3) / m;
    }
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE: {
        KSV3_vec_3d d1;
        KSV3_vec_3d d2;
        parametric_curve_evaluator(t, nullptr, &d1, &d2, nullptr, side, true, true);
        const double c = length(cross(d2, d1));
        if (!(c > 0.0))
            return 0.0;
        const double speed = length(d1);
        return speed * speed * speed / c;
    }
    default:
        return 0.0;
    }
}

bool KSV3_geometry::curvature_derivative(double* derivative, double t, KSV3_discontinuity_side side) const
{
    return curvature_derivatives(derivative, nullptr, t, side);
}

bool KSV3_geometry::curvature_derivatives(double* first, double* second, double t, KSV3_discontinuity_side side) const
{
    if (second != nullptr)
        *second = 0.0;
    if (first == nullptr)
        return second != nullptr;
    *first = 0.0;
    const double accuracy = m_globals->linear_accuracy();
    if (m_type == KSV3_GT_ELLIPSE) {
        double lower = 0.0;
        double upper = 0.0;
        parametric_limits(&lower, &upper);
        const double theta = wrap(t, lower, upper);
        const double a = ellipse_major_radius();
        const double b = ellipse_minor_radius();
        const double e = parametric_accuracy();
        const double pi = std::numbers::pi;
        auto near = [&](double at) { return std::fabs(theta - at) <= e; };
        if (a <= accuracy && b <= accuracy)
            return true;
        if (a < accuracy) {
            // Collapsed onto the minor axis: the ends turn sharply.
            if (near(0.5 * pi) || near(1.5 * pi))
                *first = 1.0 / (accuracy * accuracy);
            return true;
        }
        if (b < accuracy) {
            // Collapsed onto the major axis.
            if (near(0.0) || near(pi) || near(two_pi))
                *first = 1.0 / (accuracy * accuracy);
            return true;
        }
        const double m = b * b * std::cos(theta) * std::cos(theta) + a * a * std::sin(theta) * std::sin(theta);
        if (std::sqrt(m) > accuracy)
            *first = std::sin(2.0 * theta) * (a * b * b * b - a * b * a * a) * 1.5 / (m * m * m);
        return true;
    }
    if (m_type != KSV3_GT_PARAMETRIC_CURVE && m_type != KSV3_GT_SPLINE_CURVE)
        return true;
    KSV3_vec_3d d1;
    KSV3_vec_3d d2;
    KSV3_vec_3d d3;
    parametric_curve_evaluator(t, nullptr, &d1, &d2, &d3, side, true, true);
    const double speed = length(d1);
    if (!(speed > accuracy))
        return true;
    const KSV3_vec_3d tangent = d1 / speed;
    const double g = length(cross(tangent, d2));
    if (!(g > accuracy))
        return true;
    const double h = dot(tangent, d2);
    const double l = speed * speed;
    *first = (dot(d3, d2) - dot(tangent, d3) * h) / (l * speed * g) - 3.0 * g * h / (l * l);
    return true;
}

void KSV3_geometry::second_derivative(double t, KSV3_discontinuity_side side, KSV3_vec_3d* second) const
{
    curve_evaluator(t, nullptr, nullptr, second, nullptr, nullptr, nullptr, side);
}

KSV3_vec_3d KSV3_geometry::numerical_3rd_derivative(double t, KSV3_discontinuity_side side) const
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    KSV3_vec_3d here(nan, nan, nan);
    second_derivative(t, side, &here);
    double h = 100.0 * parametric_accuracy();
    // Backwards when the forward step would cross a discontinuity.
    if (parametric_step_factor(t, h, side, nullptr) < 1.0)
        h = -h;
    KSV3_vec_3d there(nan, nan, nan);
    second_derivative(t + h, side, &there);
    return (there - here) / h;
}

bool KSV3_geometry::curve_length_calc(double t1, double t2, double* length, KSV3_curve_length_info* info) const
{
    return m_cache->curve_length_calc(parametric_accuracy(), t1, t2, length, info);
}

bool KSV3_geometry::curve_length(double t1, double t2, double* length, KSV3_curve_length_info* info) const
{
    if (std::fabs(t2 - t1) < parametric_accuracy()) {
        *length = 0.0;
        return true;
    }
    if (!curve_path(m_type) && m_type != KSV3_GT_SWEEP_SURFACE && m_type != KSV3_GT_SPIN_SURFACE)
        return periodic_curve_length(t1, t2, length);
    double lower = 0.0;
    double upper = 0.0;
    if (parametric_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC)
        return periodic_curve_length(t1, t2, length);
    double integral = 0.0;
    if (!curve_length_calc(std::min(t1, t2), std::max(t1, t2), &integral, info))
        return false;
    if (info != nullptr)
        info->set_reversed(t1 > t2);
    *length = t1 > t2 ? -integral : integral;
    return true;
}

bool KSV3_geometry::periodic_curve_length(double t1, double t2, double* length) const
{
    double lower = 0.0;
    double upper = 0.0;
    m_cache->parametric_curve_limits(&lower, &upper);
    const double period = upper - lower;
    // Kinds without curve limits have no period to measure over.
    if (!(period > 0.0))
        return false;
    const double low = std::min(t1, t2);
    const double high = std::max(t1, t2);
    const double whole = std::trunc((high - low) / period);
    double total = 0.0;
    if (whole >= 1.0) {
        double once = 0.0;
        if (!curve_length_calc(lower, upper, &once, nullptr))
            return false;
        total = whole * once;
    }
    const double g = wrap(high, lower, upper);
    const double h = wrap(low, lower, upper);
    const double accuracy = parametric_accuracy();
    double part = 0.0;
    if (g >= h + accuracy) {
        if (!curve_length_calc(h, g, &part, nullptr))
            return false;
        total += part;
    } else if (g <= h - accuracy) {
        // The remainder crosses the seam.
        if (!curve_length_calc(h, upper, &part, nullptr))
            return false;
        total += part;
        if (!curve_length(lower, g, &part, nullptr))
            return false;
        total += part;
    }
    *length = t2 - t1 >= 0.0 ? total : -total;
    return true;
}
