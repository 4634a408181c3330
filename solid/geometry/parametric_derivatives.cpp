#include "solid/geometry/parametric_derivatives.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/parameters.h"

#include <algorithm>
#include <cmath>

namespace {

// A first derivative no longer than this has no direction.
constexpr double floating_point_limit = 2.220446049250313e-15;
// The numerical third derivative steps this many parametric accuracies.
constexpr double third_derivative_steps = 100.0;

// t shifted by whole periods into [low, high); a remainder within the
// floating-point limit below zero counts as zero, so t just under low by
// rounding stays at low.
double periodic_map(double t, double low, double high)
{
    const double d = std::fmod(t - low, high - low);
    return d <= -floating_point_limit ? low + (high - low) + d : low + d;
}

} // namespace

bool parametric_derivatives(const KSV3_geo_3d& value, KSV3_g3_globals* g, double t, KSV3_vec_3d* position,
                            KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_dir_3d* tangent, KSV3_vec_3d* tangent_first,
                            KSV3_vec_3d* tangent_second, KSV3_discontinuity_side side)
{
    if (tangent == nullptr && tangent_first == nullptr && tangent_second == nullptr) {
        value.curve_evaluator(g, t, position, first, second, nullptr, side);
        return true;
    }
    // A tangent alone is taken from below a discontinuity.
    const bool tangent_only =
        first == nullptr && second == nullptr && tangent_first == nullptr && tangent_second == nullptr;
    KSV3_vec_3d p;
    KSV3_vec_3d c1;
    KSV3_vec_3d c2;
    KSV3_vec_3d c3;
    value.curve_evaluator(g, t, &p, &c1, &c2, tangent_second != nullptr ? &c3 : nullptr,
                          tangent_only ? KSV3_DS_LOWER : side);
    KSV3_dir_3d n;
    const double length = normal(c1, &n);
    if (position != nullptr)
        *position = p;
    if (first != nullptr)
        *first = c1;
    if (second != nullptr)
        *second = c2;
    if (tangent != nullptr)
        *tangent = n;
    if (tangent_first != nullptr)
        *tangent_first = KSV3_unit_vector_derivative(n, length, c2);
    if (tangent_second != nullptr)
        *tangent_second = KSV3_unit_vector_second_derivative(n, length, c2, c3);
    return length > floating_point_limit;
}

KSV3_vec_3d numerical_3rd_derivative(const KSV3_geo_3d& value, KSV3_g3_globals* g, double t,
                                     KSV3_discontinuity_side side)
{
    KSV3_vec_3d here;
    value.curve_evaluator(g, t, nullptr, nullptr, &here, nullptr, side);
    const double h = third_derivative_steps * value.parametric_accuracy();
    const double step = value.parametric_step_factor(t, h, side, nullptr) < 1.0 ? -h : h;
    KSV3_vec_3d there;
    value.curve_evaluator(g, t + step, nullptr, nullptr, &there, nullptr, side);
    return (there - here) / step;
}

double parameter_map_into_range(const KSV3_geo_3d& value, double t)
{
    double low = 0.0;
    double high = 0.0;
    if (value.parametric_limits(&low, &high) == KSV3_PARAMETRIC_PERIODIC)
        return periodic_map(t, low, high);
    return std::clamp(t, low, high);
}

double parametric_step_factor(const KSV3_geo_3d& value, double t, double step, KSV3_discontinuity_side side, int* index,
                              const KSV3_discontinuity_data& data)
{
    double low = 0.0;
    double high = 0.0;
    value.parametric_limits(&low, &high);
    const double start = parameter_map_into_range(value, t);
    int found = -1;
    if (data.find_discontinuity(start, step, &found, side) == KSV3_DS_NO_DISCONTINUITY)
        return 2.0;
    if (index != nullptr)
        *index = found;
    double f = data.parameters()[found] - start;
    // A discontinuity behind the start is met a period later.
    if (f * step < 0.0)
        f += step > 0.0 ? high - low : low - high;
    return f / step;
}

void evaluator(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_parameters& parameters, KSV3_vec_3d* p,
               KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv)
{
    if (parameters.n_parameters() != 2)
        return;
    value.uv_evaluator(g, parameters.u_parameter(), parameters.v_parameter(), p, pu, pv, puu, puv, pvv,
                       parameters.u_side(), parameters.v_side());
}

bool surface_normal_par(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_parameters& parameters,
                        KSV3_dir_3d* normal)
{
    return value.surface_normal_uv(g, parameters.u_parameter(), parameters.v_parameter(), normal);
}
