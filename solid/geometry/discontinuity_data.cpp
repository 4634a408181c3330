#include "solid/geometry/discontinuity_data.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/geo_3d.h"
#include "solid/geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
std::unique_ptr<double[]> copy_of(const double* values, int count)
{
    if (count == 0)
        return nullptr;
    std::unique_ptr<double[]> copy(new double[static_cast<std::size_t>(count)]);
    std::copy_n(values, count, copy.get());
    return copy;
}
} // namespace

KSV3_discontinuity_data::KSV3_discontinuity_data(KSV3_geometry* geometry, KSV3_parametric_type type, int count,
                                                 const double* parameters, double high, double low, double accuracy)
    : m_geometry(geometry), m_count(count), m_parameters(copy_of(parameters, count)), m_type(type), m_high(high),
      m_low(low), m_accuracy(accuracy)
{
    if (count == 0)
        return;
    const bool low_end = type == KSV3_PARAMETRIC_PERIODIC && first_at_low();
    const bool high_end = type == KSV3_PARAMETRIC_PERIODIC && last_at_high();
    m_seam_in_bounds = low_end || high_end;
    if (low_end == high_end) {
        m_number_of_bounds = count;
        m_bounds = copy_of(parameters, count);
        return;
    }
    // A discontinuity at the seam stands at both ends of the bounds.
    m_number_of_bounds = count + 1;
    m_bounds.reset(new double[static_cast<std::size_t>(count + 1)]);
    if (high_end) {
        m_bounds[0] = low;
        std::copy_n(parameters, count, m_bounds.get() + 1);
    } else {
        std::copy_n(parameters, count, m_bounds.get());
        m_bounds[count] = high;
    }
}

KSV3_discontinuity_data::KSV3_discontinuity_data(const KSV3_discontinuity_data& other)
    : m_geometry(other.m_geometry), m_count(other.m_count), m_seam_in_bounds(other.m_seam_in_bounds),
      m_type(other.m_type), m_high(other.m_high), m_low(other.m_low), m_accuracy(other.m_accuracy)
{
    copy_arrays(other);
}

KSV3_discontinuity_data& KSV3_discontinuity_data::operator=(const KSV3_discontinuity_data& other)
{
    if (this != &other) {
        m_geometry = other.m_geometry;
        m_count = other.m_count;
        m_seam_in_bounds = other.m_seam_in_bounds;
        m_type = other.m_type;
        m_high = other.m_high;
        m_low = other.m_low;
        m_accuracy = other.m_accuracy;
        copy_arrays(other);
    }
    return *this;
}

KSV3_discontinuity_data::~KSV3_discontinuity_data() = default;

void KSV3_discontinuity_data::copy_arrays(const KSV3_discontinuity_data& other)
{
    m_parameters = copy_of(other.m_parameters.get(), other.m_count);
    m_number_of_bounds = other.m_number_of_bounds;
    m_bounds = copy_of(other.m_bounds.get(), other.m_number_of_bounds);
}

bool KSV3_discontinuity_data::first_at_low() const noexcept
{
    return std::fabs(m_accuracy) > std::fabs(m_parameters[0] - m_low);
}

bool KSV3_discontinuity_data::last_at_high() const noexcept
{
    return std::fabs(m_accuracy) > std::fabs(m_parameters[m_count - 1] - m_high);
}

int KSV3_discontinuity_data::first_match(double t) const noexcept
{
    int i = 0;
    while (i < m_count && !(std::fabs(m_parameters[i] - t) < m_accuracy))
        ++i;
    return i;
}

bool KSV3_discontinuity_data::discontinuity_at_parameter(double t, int* index) const
{
    const double u = m_type == KSV3_PARAMETRIC_PERIODIC ? KSV3_map_into_range(t, m_low, m_high) : t;
    return parameter_value_match_at_discontinuity(u, index);
}

bool KSV3_discontinuity_data::parameter_value_match_at_discontinuity(double t, int* index) const
{
    *index = first_match(t);
    return *index < m_count;
}

void KSV3_discontinuity_data::check_missing_periodic_data(bool* at_low, bool* at_high) const
{
    const bool periodic = m_type == KSV3_PARAMETRIC_PERIODIC && m_count > 0;
    *at_low = periodic && first_at_low();
    *at_high = periodic && last_at_high();
}

int KSV3_discontinuity_data::find_interval(double value, double tolerance, int direction) const
{
    const int n = m_number_of_bounds;
    const bool periodic = m_type == KSV3_PARAMETRIC_PERIODIC;
    // On a periodic range the region beyond the last bound joins the region
    // before the first across the seam. When the bounds run from seam to seam
    // that is the first interval (0 going up, n-1 going down); otherwise it
    // is the region before the first bound (-1 going up, n going down).
    if (direction > 0) {
        int found = -1;
        for (int i = 0; i < n; ++i) {
            if (value > tolerance + m_bounds[i])
                found = i;
        }
        if (periodic && found == n - 1)
            return m_seam_in_bounds ? 0 : -1;
        return found;
    }
    if (direction < 0) {
        int found = n;
        for (int i = 0; i < n; ++i) {
            if (value < tolerance + m_bounds[i]) {
                found = i;
                break;
            }
        }
        if (periodic && found == 0 && m_seam_in_bounds)
            return n - 1;
        return found;
    }
    return 0;
}

double KSV3_discontinuity_data::distance_ahead(double from, double to) const noexcept
{
    // The distance travelled from one parameter to the other in the step's
    // direction: round the seam on a periodic range, so that a range with a
    // single discontinuity (one interval joined across the seam) still sees
    // it; never round it on a bounded range, which ends at low and high.
    const double d = to - from;
    if (m_type != KSV3_PARAMETRIC_PERIODIC)
        return d;
    const double period = m_high - m_low;
    const double r = std::fmod(d, period);
    return r < 0.0 ? r + period : r;
}

KSV3_discontinuity_side KSV3_discontinuity_data::find_discontinuity(double t, double step, int* index,
                                                                    KSV3_discontinuity_side side) const
{
    if (m_count == 0)
        return KSV3_DS_NO_DISCONTINUITY;
    *index = -1;
    const bool periodic = m_type == KSV3_PARAMETRIC_PERIODIC;
    // A bounded range is left at its ends, not wrapped round.
    const double t0 = periodic ? KSV3_map_into_range(t, m_low, m_high) : std::clamp(t, m_low, m_high);
    const double t1 = periodic ? t0 + step : std::clamp(t + step, m_low, m_high);
    // From above a discontinuity at t is already passed going up; from
    // below it still lies ahead.
    double tolerance = m_accuracy;
    if (side == KSV3_DS_UPPER || (side == KSV3_DS_NO_DISCONTINUITY && step >= 0.0))
        tolerance = -m_accuracy;
    const bool up = step >= 0.0;
    const double reach = up ? t1 - t0 : t0 - t1;
    // The discontinuity crossed first: the nearest whose shifted bound lies
    // ahead of t0 (or on it) and strictly within the step's reach.
    double nearest = reach;
    for (int i = 0; i < m_count; ++i) {
        const double bound = m_parameters[i] + tolerance;
        const double d = up ? distance_ahead(t0, bound) : distance_ahead(bound, t0);
        if (d >= 0.0 && d < nearest) {
            nearest = d;
            *index = i;
        }
    }
    if (*index < 0)
        return KSV3_DS_NO_DISCONTINUITY;
    return up ? KSV3_DS_UPPER : KSV3_DS_LOWER;
}

std::unique_ptr<KSV3_discontinuity_data> mapped_discontinuity_data(KSV3_geometry* geometry, KSV3_parametric_type type,
                                                                   std::vector<double> values, double high, double low)
{
    for (double& value : values)
        value = geometry->parameter_map_into_range(value);
    return std::make_unique<KSV3_discontinuity_data>(geometry, type, static_cast<int>(values.size()),
                                                     values.empty() ? nullptr : values.data(), high, low,
                                                     geometry->parametric_accuracy());
}

std::unique_ptr<KSV3_discontinuity_data> mapped_uv_discontinuity_data(KSV3_geometry* geometry, bool along_u,
                                                                      KSV3_parametric_type type,
                                                                      std::vector<double> values, double high,
                                                                      double low, double other_low)
{
    for (double& value : values) {
        double other = other_low;
        if (along_u)
            geometry->uv_map_into_range(&value, &other);
        else
            geometry->uv_map_into_range(&other, &value);
    }
    double u_accuracy = 0.0;
    double v_accuracy = 0.0;
    geometry->parametric_accuracies(&u_accuracy, &v_accuracy);
    return std::make_unique<KSV3_discontinuity_data>(geometry, type, static_cast<int>(values.size()),
                                                     values.empty() ? nullptr : values.data(), high, low,
                                                     along_u ? u_accuracy : v_accuracy);
}
