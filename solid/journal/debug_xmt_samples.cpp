// The sampling side of the debug transmit writer: host-evaluated curves are
// written as their segment ends and regular samples with two derivatives.

#include "numeric/vector.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/geometry/guarded_evaluators.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/journal/debug_xmt.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {
// A sample's parameter starts its line as if this many characters stood before it.
constexpr std::size_t sample_column = 10;
// The fewest samples per segment that show a segment's shape.
constexpr std::int32_t minimum_samples = 2;
// Parametric and spline curves, planar or not.
constexpr KSV3_geometry_type_bp curve_family = 0x30280;
// Check messages are formatted into a buffer of this size.
constexpr std::size_t message_size = 256;

KSV3_vec_3d unset()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan};
}

// |D1 x D2| / |D1|^3, 0 for a zero first derivative.
double profile_curvature(const KSV3_vec_3d& first, const KSV3_vec_3d& second)
{
    const double speed = length(first);
    if (speed == 0.0)
        return 0.0;
    return length(cross(first, second)) / (speed * speed * speed);
}

// The curvature of a curve, or of a sweep or spin profile, at t on the side;
// 0 for any other kind.
double segment_curvature(const KSV3_geometry* g, double t, KSV3_discontinuity_side side)
{
    if ((g->type_bp() & curve_family) != 0)
        return g->curvature(t, side);
    KSV3_vec_3d point = unset();
    KSV3_vec_3d first = unset();
    KSV3_vec_3d second = unset();
    if (g->type() == KSV3_GT_SWEEP_SURFACE)
        g->sweep_evaluator(t, &point, &first, &second, nullptr, side, true, true);
    else if (g->type() == KSV3_GT_SPIN_SURFACE)
        g->spin_evaluator(t, &point, &first, &second, nullptr, side, true);
    else
        return 0.0;
    return profile_curvature(first, second);
}

// The direction of v scaled to unit length; a zero vector stays zero.
KSV3_dir_3d unit_direction(const KSV3_vec_3d& v)
{
    const double size = length(v);
    const KSV3_vec_3d unit = size > 0.0 ? v / size : v;
    return KSV3_dir_3d(&unit);
}
} // namespace

void KSV3_debug_xmt::write_sample(double parameter, const KSV3_vec_3d& point, const KSV3_vec_3d& first,
                                  const KSV3_vec_3d& second)
{
    m_column = sample_column;
    write_list_entry(parameter);
    write_list_entry(point);
    write_list_entry(first);
    write_list_entry(second);
    flush_qv_buffer();
    m_stream << " \n";
    m_stream.flush();
}

void KSV3_debug_xmt::determine_curve_segment_bounds(double lower, double upper,
                                                    const KSV3_discontinuity_data* discontinuities,
                                                    Tarvo::ksv3::utility::v1::vector<double, 16>& bounds)
{
    const int count = discontinuities != nullptr ? discontinuities->count() : 0;
    bounds.resize(0);
    int index = 0;
    auto append = [&bounds](double value) {
        bounds.resize(bounds.size() + 1);
        bounds[bounds.size() - 1] = value;
    };
    if (count == 0 || !discontinuities->parameter_value_match_at_discontinuity(lower, &index))
        append(lower);
    for (int i = 0; i < count; ++i)
        append(discontinuities->parameters()[i]);
    if (count == 0 || !discontinuities->parameter_value_match_at_discontinuity(upper, &index))
        append(upper);
}

void KSV3_debug_xmt::check_minimum_psegs(std::int32_t& count) noexcept
{
    if (count < minimum_samples)
        count = minimum_samples;
}

bool KSV3_debug_xmt::data_checking_on() const
{
    return m_globals->user_settings()->application_data_checking_is_on();
}

void KSV3_debug_xmt::write_sample(const KSV3_geometry* geometry, double parameter)
{
    KSV3_vec_3d point = unset();
    KSV3_vec_3d first = unset();
    KSV3_vec_3d second = unset();
    geometry->curve_evaluator(parameter, &point, &first, &second, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    write_sample(parameter, point, first, second);
}

void KSV3_debug_xmt::write_sample(const KSV3_geometry* geometry, std::int32_t index)
{
    const double t = geometry->cache()->discons()->parameters()[index];
    KSV3_vec_3d upper_point = unset();
    KSV3_vec_3d upper_first = unset();
    KSV3_vec_3d upper_second = unset();
    KSV3_vec_3d lower_point = unset();
    KSV3_vec_3d lower_first = unset();
    KSV3_vec_3d lower_second = unset();
    check_derivs_on();
    geometry->parametric_discon_data(&upper_point, &upper_first, &upper_second, index, t, KSV3_DS_UPPER);
    geometry->parametric_discon_data(&lower_point, &lower_first, &lower_second, index, t, KSV3_DS_LOWER);
    check_derivs_off();
    if (data_checking_on()) {
        const double tolerance = m_globals->resabs();
        char message[message_size];
        if (length(lower_point - upper_point) > tolerance) {
            std::snprintf(message, sizeof message,
                          "Position values different at upper and lower side of discontinuity %d at parameter %f",
                          index + 1, t);
            write_check_error(message);
        }
        if (!unit_direction(upper_first)
                 .parallel(geometry->globals(), unit_direction(lower_first), KSV3_current_accuracy(), nullptr, 0.0)) {
            std::snprintf(message, sizeof message, "First derivatives not parallel at discontinuity %d at parameter %f",
                          index + 1, t);
            write_check_error(message);
        }
        if (length(lower_first - upper_first) < tolerance && length(lower_second - upper_second) < tolerance) {
            std::snprintf(message, sizeof message, "No discontinuity at index %d, parameter %f", index + 1, t);
            write_check_warning(message);
        }
    }
    write_sample(t, upper_point, upper_first, upper_second);
    write_sample(t, lower_point, lower_first, lower_second);
}

bool KSV3_debug_xmt::check_segment(const KSV3_geometry* geometry, double start, double middle, double end,
                                   bool& swapped)
{
    const double tolerance = m_globals->resabs();
    const double at_start = segment_curvature(geometry, start, KSV3_DS_UPPER);
    const double at_middle = segment_curvature(geometry, middle, KSV3_DS_NO_DISCONTINUITY);
    const double at_end = segment_curvature(geometry, end, KSV3_DS_LOWER);
    const int flat = (at_start < tolerance ? 1 : 0) + (at_middle < tolerance ? 1 : 0) + (at_end < tolerance ? 1 : 0);
    const bool consistent = flat == 0 || flat == 3;
    if (!consistent) {
        char message[message_size];
        std::snprintf(message, sizeof message,
                      "Regions of zero curvature and non-zero curvature found in parameter range %g to %g", start, end);
        write_check_warning(message);
    }
    if (swapped) {
        const double start_lower = segment_curvature(geometry, start, KSV3_DS_LOWER);
        const double end_upper = segment_curvature(geometry, end, KSV3_DS_UPPER);
        swapped = std::fabs(at_start - at_end) > tolerance && std::fabs(start_lower - end_upper) < tolerance;
    }
    return consistent;
}

void KSV3_debug_xmt::check_derivative(const KSV3_geometry* geometry, double parameter)
{
    KSV3_vec_3d point = unset();
    KSV3_vec_3d first = unset();
    KSV3_vec_3d second = unset();
    check_derivs_on();
    if ((geometry->type_bp() & curve_family) != 0)
        guarded_parametric_curve_evaluator(geometry->globals(), &point, &first, &second, *geometry, parameter);
    else if (geometry->type() == KSV3_GT_SWEEP_SURFACE)
        guarded_sweep_evaluator(geometry->globals(), &point, &first, &second, *geometry, parameter);
    else if (geometry->type() == KSV3_GT_SPIN_SURFACE)
        guarded_spin_evaluator(geometry->globals(), &point, &first, &second, *geometry, parameter);
    check_derivs_off();
}
