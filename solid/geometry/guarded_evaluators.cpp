#include "solid/geometry/guarded_evaluators.h"

#include "solid/foundation/application_data_checking.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/internal_parametric.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/journaller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// The square root of the machine epsilon: the step that balances truncation
// against rounding in a one-sided difference.
constexpr double base_step = 1.4901161193847656e-8;
// Lengths below this are too short to judge a direction by.
constexpr double tiny_length = 100 * base_step;
// Between tiny lengths, only a difference beyond this is reported.
constexpr double large_difference = 100000 * base_step;
// A supplied length may differ from the estimate by a fifth; a direction by
// an angle whose sine is a fifth.
constexpr double length_tolerance = 0.2;
constexpr double direction_tolerance = 0.2;
constexpr double degrees_per_radian = 57.29577951308232;
// Parametric and spline curves, planar or not.
constexpr KSV3_geometry_type_bp curve_family = 0x30280;

const KSV3_vec_3d& unset()
{
    static const KSV3_vec_3d nan(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::quiet_NaN());
    return nan;
}

bool checking(const KSV3_g3_globals* globals)
{
    return globals->journalling_and_application_data_checking_is_checking(KSV3_DATA_CHECKING_EXTRA) ||
           globals->doing_debug_xmit();
}

int call_number(const KSV3_g3_globals* globals)
{
    return globals->ksv_globals()->my_journaller()->last_line();
}

bool curve_kind(const KSV3_geometry& g)
{
    return (g.type_bp() & curve_family) != 0;
}

// The host's profile point and first derivative at t.
void host_profile(const KSV3_geometry& g, double t, KSV3_vec_3d* point, KSV3_vec_3d* first)
{
    void* host = g.cache()->external();
    if (curve_kind(g))
        g.frustum()->parametric_curve_evaluator(point, first, nullptr, host, t);
    else
        g.frustum()->sweep_evaluator(point, first, nullptr, host, t);
}

// Estimates of the first and second derivative from the point and first
// derivative at t and t + h; false when no estimate can be made.
bool difference_curve_derivatives(const KSV3_geometry& g, double t, const KSV3_vec_3d* point, const KSV3_vec_3d* first,
                                  KSV3_vec_3d* first_estimate, KSV3_vec_3d* second_estimate,
                                  KSV3_discontinuity_side side)
{
    KSV3_i_geom_data* cache = g.cache();
    double lower = 0.0;
    double upper = 0.0;
    if (curve_kind(g))
        cache->parametric_curve_limits(&lower, &upper);
    else
        cache->sweep_limits(&lower, &upper);
    if (t < lower || t > upper)
        return false;
    const KSV3_discontinuity_data* discons = cache->discons();
    if (discons == nullptr)
        return false;
    int index = 0;
    const bool at = discons->discontinuity_at_parameter(t, &index);
    const double accuracy = std::max({std::fabs(lower), std::fabs(upper), std::fabs(upper - lower)}) * KSV3_float_limit;
    double h = 0.0;
    if (!finite_difference_step(t, lower, upper, accuracy, at ? side : KSV3_DS_NO_DISCONTINUITY, &h))
        return false;
    if (!at &&
        discons->find_discontinuity(t, h, &index, h < 0 ? KSV3_DS_LOWER : KSV3_DS_UPPER) != KSV3_DS_NO_DISCONTINUITY)
        return false;
    KSV3_vec_3d moved_point = unset();
    KSV3_vec_3d moved_first = unset();
    host_profile(g, t + h, first_estimate != nullptr ? &moved_point : nullptr,
                 second_estimate != nullptr ? &moved_first : nullptr);
    if (first_estimate != nullptr) {
        if (point == nullptr)
            return false;
        *first_estimate = (moved_point - *point) / h;
    }
    if (second_estimate != nullptr) {
        if (first == nullptr)
            return false;
        *second_estimate = (moved_first - *first) / h;
    }
    return true;
}

void compare_profile(const KSV3_g3_globals* globals, const KSV3_vec_3d* point, const KSV3_vec_3d* first,
                     const KSV3_vec_3d* second, const KSV3_geometry& g, double t, KSV3_discontinuity_side side,
                     const std::string& first_name, const std::string& second_name);

// The common form of the curve and sweep evaluators.
void guarded_profile(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                     const KSV3_geometry& g, double t, bool sweep, const char* first_name, const char* second_name)
{
    void* host = g.cache()->external();
    if (host == nullptr) {
        // The solver's own curve or sweep: its internal geometry evaluates it
        // and there is no host code to check.
        const KSV3_internal_handle internal = g.cache()->internal();
        if (!internal)
            return;
        if (sweep)
            internal->sweep_evaluator(t, point, first, second, nullptr, KSV3_DS_NO_DISCONTINUITY);
        else
            internal->parametric_curve_evaluator(t, point, first, second, nullptr, KSV3_DS_NO_DISCONTINUITY);
        return;
    }
    if (sweep)
        g.frustum()->sweep_evaluator(point, first, second, host, t);
    else
        g.frustum()->parametric_curve_evaluator(point, first, second, host, t);
    compare_profile(globals, point, first, second, g, t, KSV3_DS_NO_DISCONTINUITY, first_name, second_name);
}

// Estimates the asked derivatives on the side and reports disagreements.
void compare_profile(const KSV3_g3_globals* globals, const KSV3_vec_3d* point, const KSV3_vec_3d* first,
                     const KSV3_vec_3d* second, const KSV3_geometry& g, double t, KSV3_discontinuity_side side,
                     const std::string& first_name, const std::string& second_name)
{
    if (!checking(globals) || (first == nullptr && second == nullptr))
        return;
    const int call = call_number(globals);
    // A derivative is compared only when the value it is differenced from
    // was asked for too.
    KSV3_vec_3d first_estimate = unset();
    KSV3_vec_3d second_estimate = unset();
    const bool compare_first = first != nullptr && point != nullptr;
    const bool compare_second = second != nullptr && first != nullptr;
    if (!difference_curve_derivatives(g, t, point, first, compare_first ? &first_estimate : nullptr,
                                      compare_second ? &second_estimate : nullptr, side))
        return;
    if (compare_first)
        compare_derivative(globals, first_estimate, *first, first_name.c_str(), call);
    if (compare_second)
        compare_derivative(globals, second_estimate, *second, second_name.c_str(), call);
}

// The name of a derivative at one side of a discontinuity.
std::string discon_name(const char* kind, KSV3_discontinuity_side side, const char* order)
{
    return std::string(kind) + (side == KSV3_DS_UPPER ? "upper discontinuity " : "lower discontinuity ") + order;
}

} // namespace

bool finite_difference_step(double t, double lower, double upper, double accuracy, KSV3_discontinuity_side side,
                            double* h)
{
    double step = t <= 1.0 ? base_step : base_step * std::fabs(t);
    if (accuracy > step)
        step = accuracy;
    step = (t + step) - t;
    switch (side) {
    case KSV3_DS_UPPER:
        *h = step;
        return t + step <= upper;
    case KSV3_DS_LOWER:
        *h = -step;
        return t - step >= lower;
    default:
        if (t + step <= upper) {
            *h = step;
            return true;
        }
        *h = -step;
        return t - step >= lower;
    }
}

bool compare_derivative(const KSV3_g3_globals* globals, const KSV3_vec_3d& estimate, const KSV3_vec_3d& supplied,
                        const char* name, int call)
{
    const double expected = length(estimate);
    const double given = length(supplied);
    const double difference = std::fabs(given - expected);
    char message[300];
    if (expected <= tiny_length || given <= tiny_length) {
        if (difference <= large_difference)
            return true;
        std::snprintf(message, sizeof message,
                      "Possibly inaccurate %s derivative. Supplied length %g, expected length (from finite "
                      "differencing) %g",
                      name, given, expected);
        report_derivative_warning(globals, message, call);
        return false;
    }
    bool agrees = true;
    if (difference > length_tolerance * expected) {
        std::snprintf(message, sizeof message,
                      "Possibly inaccurate %s derivative. Supplied length %g, expected length (from finite "
                      "differencing) %g, supplied/expected ratio = %1f",
                      name, given, expected, given / expected);
        report_derivative_warning(globals, message, call);
        agrees = false;
    }
    const double sine = std::clamp(length(cross(estimate, supplied)) / (expected * given), 0.0, 1.0);
    if (sine > direction_tolerance) {
        std::snprintf(message, sizeof message, "Possibly inaccurate %s derivative. Direction approximately %lf %s",
                      name, std::asin(sine) * degrees_per_radian,
                      "degrees from the expected direction (obtained from finite differencing)");
        report_derivative_warning(globals, message, call);
        agrees = false;
    }
    if (dot(estimate, supplied) < 0) {
        std::snprintf(message, sizeof message,
                      "Possibly inaccurate %s derivative. Opposite sign to the expected derivative (obtained from "
                      "finite differencing)",
                      name);
        report_derivative_warning(globals, message, call);
        agrees = false;
    }
    return agrees;
}

void report_derivative_warning(const KSV3_g3_globals* globals, const char* message, int call)
{
    KSV3_debug_xmt* writer = globals->transmit_writer();
    if (writer != nullptr && writer->check_derivs()) {
        writer->write_check_error(message);
        return;
    }
    if (globals->ksv_globals()->jfile(globals->idim_sys()) == nullptr)
        return;
    const std::string text = "WARNING: (call " + std::to_string(call) + "): " + message;
    globals->journal_warning(text.c_str());
}

void guarded_parametric_curve_evaluator(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                        KSV3_vec_3d* second, const KSV3_geometry& geometry, double t)
{
    guarded_profile(globals, point, first, second, geometry, t, false, "curve first", "curve second");
}

void guarded_sweep_evaluator(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first,
                             KSV3_vec_3d* second, const KSV3_geometry& geometry, double t)
{
    guarded_profile(globals, point, first, second, geometry, t, true, "sweep first", "sweep second");
}

void guarded_spin_evaluator(const KSV3_g3_globals*, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                            const KSV3_geometry& geometry, double t)
{
    void* host = geometry.cache()->external();
    if (host != nullptr)
        geometry.frustum()->spin_evaluator(point, first, second, host, t);
}

void guarded_parametric_curve_discon_data(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                          KSV3_vec_3d* second, const KSV3_geometry& geometry, int index, double t,
                                          KSV3_discontinuity_side side)
{
    geometry.frustum()->parametric_curve_discon_data(point, first, second, geometry.cache()->external(), index + 1,
                                                     t, side);
    compare_profile(globals, point, first, second, geometry, t, side, discon_name("curve ", side, "first"),
                    discon_name("curve ", side, "second"));
}

void guarded_sweep_discon_data(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first,
                               KSV3_vec_3d* second, const KSV3_geometry& geometry, int index, double t,
                               KSV3_discontinuity_side side)
{
    geometry.frustum()->sweep_discon_data(point, first, second, geometry.cache()->external(), index + 1, t, side);
    compare_profile(globals, point, first, second, geometry, t, side, discon_name("sweep ", side, "first"),
                    discon_name("sweep ", side, "second"));
}

namespace {

// The host's surface point and first derivatives at (u, v), at a
// discontinuity through its one-sided data; u_index or v_index is -1 for a
// direction off every discontinuity.
void host_surface(const KSV3_geometry& g, double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                  bool at_discontinuity, int u_index, int v_index, KSV3_discontinuity_side u_side,
                  KSV3_discontinuity_side v_side)
{
    void* host = g.cache()->external();
    if (at_discontinuity)
        g.frustum()->para_surface_discon_data(point, du, dv, nullptr, nullptr, nullptr, host, u_index + 1,
                                              v_index + 1, u, v, u_side, v_side);
    else
        g.frustum()->para_surface_evaluator(point, du, dv, nullptr, nullptr, nullptr, host, u, v);
}

// Whether a step from t crosses a discontinuity of the data.
bool crosses(const KSV3_discontinuity_data& discons, double t, double step)
{
    int index = 0;
    return discons.find_discontinuity(t, step, &index, step < 0 ? KSV3_DS_LOWER : KSV3_DS_UPPER) !=
           KSV3_DS_NO_DISCONTINUITY;
}

// Estimates of the asked surface derivatives (null: not asked) by one-sided
// differences in u and in v; false when no estimate can be made.
bool difference_surface_derivatives(const KSV3_geometry& g, double u, double v, const KSV3_vec_3d* p,
                                    const KSV3_vec_3d* pu, const KSV3_vec_3d* pv, KSV3_vec_3d* eu, KSV3_vec_3d* ev,
                                    KSV3_vec_3d* euu, KSV3_vec_3d* euv, KSV3_vec_3d* evv,
                                    KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side)
{
    KSV3_i_geom_data* cache = g.cache();
    KSV3_parametric_type u_type{};
    KSV3_parametric_type v_type{};
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    cache->uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    if (u < u_lower || u > u_upper || v < v_lower || v > v_upper)
        return false;
    const KSV3_discontinuity_data* u_discons = cache->my_u_discons();
    const KSV3_discontinuity_data* v_discons = cache->my_v_discons();
    if (u_discons == nullptr || v_discons == nullptr)
        return false;
    int u_index = 0;
    int v_index = 0;
    const bool u_at = u_discons->discontinuity_at_parameter(u, &u_index);
    const bool v_at = v_discons->discontinuity_at_parameter(v, &v_index);
    if (!u_at)
        u_index = -1;
    if (!v_at)
        v_index = -1;
    double u_accuracy = 0.0;
    double v_accuracy = 0.0;
    g.parametric_accuracies(&u_accuracy, &v_accuracy);
    double hu = 0.0;
    double hv = 0.0;
    if (!finite_difference_step(u, u_lower, u_upper, u_accuracy, u_at ? u_side : KSV3_DS_NO_DISCONTINUITY, &hu) ||
        !finite_difference_step(v, v_lower, v_upper, v_accuracy, v_at ? v_side : KSV3_DS_NO_DISCONTINUITY, &hv))
        return false;
    if (!u_at && (crosses(*u_discons, u, hu) || crosses(*v_discons, v, hv)))
        return false;
    if (cache->external() == nullptr)
        return false; // the solver's own surfaces are not compared
    KSV3_vec_3d u_point = unset();
    KSV3_vec_3d u_du = unset();
    KSV3_vec_3d u_dv = unset();
    host_surface(g, u + hu, v, eu != nullptr ? &u_point : nullptr, euu != nullptr ? &u_du : nullptr,
                 euv != nullptr ? &u_dv : nullptr, v_at, u_index, v_index, u_side, v_side);
    KSV3_vec_3d v_point = unset();
    KSV3_vec_3d v_du = unset();
    KSV3_vec_3d v_dv = unset();
    host_surface(g, u, v + hv, ev != nullptr ? &v_point : nullptr, euv != nullptr ? &v_du : nullptr,
                 evv != nullptr ? &v_dv : nullptr, u_at, u_index, v_index, u_side, v_side);
    if ((eu != nullptr || ev != nullptr) && p == nullptr)
        return false;
    if ((euu != nullptr || euv != nullptr) && pu == nullptr)
        return false;
    if ((evv != nullptr || euv != nullptr) && pv == nullptr)
        return false;
    if (eu != nullptr)
        *eu = (u_point - *p) / hu;
    if (ev != nullptr)
        *ev = (v_point - *p) / hv;
    if (euu != nullptr)
        *euu = (u_du - *pu) / hu;
    if (evv != nullptr)
        *evv = (v_dv - *pv) / hv;
    if (euv != nullptr)
        *euv = 0.5 * ((u_dv - *pv) / hu + (v_du - *pu) / hv);
    return true;
}

// Compares each asked surface derivative whose base value was asked too;
// the names are prefix + "qu", "qv", "quu", "quv", "qvv".
void compare_surface(const KSV3_g3_globals* globals, const KSV3_vec_3d* p, const KSV3_vec_3d* pu, const KSV3_vec_3d* pv,
                     const KSV3_vec_3d* puu, const KSV3_vec_3d* puv, const KSV3_vec_3d* pvv, const KSV3_geometry& g,
                     double u, double v, const std::string& prefix)
{
    if (!globals->journalling_and_application_data_checking_is_checking(KSV3_DATA_CHECKING_EXTRA))
        return;
    if (pu == nullptr && pv == nullptr && puu == nullptr && puv == nullptr && pvv == nullptr)
        return;
    const int call = call_number(globals);
    struct comparison {
        const KSV3_vec_3d* supplied;
        bool possible;
        const char* name;
        KSV3_vec_3d estimate;
    } rows[] = {
        {pu, p != nullptr, "qu", unset()},
        {pv, p != nullptr, "qv", unset()},
        {puu, pu != nullptr, "quu", unset()},
        {puv, pu != nullptr && pv != nullptr, "quv", unset()},
        {pvv, pv != nullptr, "qvv", unset()},
    };
    auto wanted = [](comparison& row) { return row.supplied != nullptr && row.possible ? &row.estimate : nullptr; };
    if (!difference_surface_derivatives(g, u, v, p, pu, pv, wanted(rows[0]), wanted(rows[1]), wanted(rows[2]),
                                        wanted(rows[3]), wanted(rows[4]), KSV3_DS_NO_DISCONTINUITY,
                                        KSV3_DS_NO_DISCONTINUITY))
        return;
    for (comparison& row : rows)
        if (wanted(row) != nullptr)
            compare_derivative(globals, row.estimate, *row.supplied, (prefix + row.name).c_str(), call);
}

// The part of a surface derivative's name that says which side of which
// discontinuity it was taken on.
std::string surface_side_name(const char* direction, KSV3_discontinuity_side side)
{
    if (side == KSV3_DS_UPPER)
        return std::string("upper ") + direction + " discontinuity ";
    if (side == KSV3_DS_LOWER)
        return std::string("lower ") + direction + " discontinuity ";
    return {};
}

} // namespace

void guarded_para_surface_evaluator(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* du,
                                    KSV3_vec_3d* dv, KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                    const KSV3_geometry& geometry, double u, double v)
{
    void* host = geometry.cache()->external();
    if (host == nullptr) {
        // The solver's own surface: its internal geometry evaluates it and
        // there is no host code to check.
        const KSV3_internal_handle internal = geometry.cache()->internal();
        if (auto* surface = dynamic_cast<KSV3_internal_parametric_surface*>(internal.get()))
            surface->uv_evaluator(u, v, point, du, dv, duu, duv, dvv, KSV3_DS_NO_DISCONTINUITY,
                                  KSV3_DS_NO_DISCONTINUITY);
        return;
    }
    geometry.frustum()->para_surface_evaluator(point, du, dv, duu, duv, dvv, host, u, v);
    compare_surface(globals, point, du, dv, duu, duv, dvv, geometry, u, v, "surface ");
}

void guarded_para_surface_discon_data(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* du,
                                      KSV3_vec_3d* dv, KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                      const KSV3_geometry& geometry, int u_index, int v_index, double u, double v,
                                      KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side)
{
    geometry.frustum()->para_surface_discon_data(point, du, dv, duu, duv, dvv, geometry.cache()->external(),
                                                 u_index + 1, v_index + 1, u, v, u_side, v_side);
    compare_surface(globals, point, du, dv, duu, duv, dvv, geometry, u, v,
                    "surface " + surface_side_name("u", u_side) + surface_side_name("v", v_side));
}
