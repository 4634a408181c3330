#include "solid/geometry/nr_data.h"

#include "solid/geometry/geometry_tolerances.h"

#include <algorithm>
#include <cmath>

namespace {

// The residual test of a data class that gives none of its own.
constexpr double default_converged = 1e-15;

bool all_converged(const Tarvo::ksv3::utility::v1::vector<double, 16>& r, int n)
{
    for (int i = 0; i < n; ++i)
        if (!(std::fabs(r[i]) < default_converged))
            return false;
    return true;
}

} // namespace

void KSV3_nr_parameter::update_side(double d) noexcept
{
    const double tolerance = std::max({std::fabs(lower), std::fabs(upper), upper - lower}) * KSV3_float_limit;
    if (d > tolerance)
        side = KSV3_DS_UPPER;
    else if (d < -tolerance)
        side = KSV3_DS_LOWER;
}

void KSV3_nr_parameter::set_range(double lo, double hi, bool periodic) noexcept
{
    bounded = !periodic;
    lower = periodic ? 2.0 * lo - hi : lo;
    upper = periodic ? 2.0 * hi - lo : hi;
}

bool KSV3_nr_data_base::stopped_at_bound() const noexcept
{
    return m_info && m_info->report_bound_stop && m_info->status >= 4 && m_info->status <= 6;
}

void KSV3_nr1_data::save_side()
{
    if (!m_side_saved) {
        m_saved_side = parameter.side;
        m_side_saved = true;
    }
}

void KSV3_nr1_data::restore_side()
{
    if (m_side_saved) {
        parameter.side = m_saved_side;
        m_side_saved = false;
    }
}

bool KSV3_nr1_data::evaluate(double*, double*, double)
{
    return false;
}
bool KSV3_nr1_data::converged(double f) const
{
    return std::fabs(f) < default_converged;
}
bool KSV3_nr1_data::converged_at(double) const
{
    return false;
}
bool KSV3_nr1_data::acceptable_at(double) const
{
    return false;
}
bool KSV3_nr1_data::acceptable(double) const
{
    return false;
}
double KSV3_nr1_data::step_factor(double, double) const
{
    return 2.0;
}
bool KSV3_nr1_data::discontinuity_at(double) const
{
    return false;
}
bool KSV3_nr1_data::derivative_too_small(double f, double df) const
{
    return std::fabs(df) < KSV3_float_limit || std::fabs(-f / df) > std::fabs(parameter.upper - parameter.lower);
}

bool KSV3_nr1x2_data::evaluate(double*, double*, double*, double, double)
{
    return false;
}
bool KSV3_nr1x2_data::converged(double f) const
{
    return std::fabs(f) < default_converged;
}
bool KSV3_nr1x2_data::acceptable(double) const
{
    return false;
}
double KSV3_nr1x2_data::min_step_1() const
{
    return 0.0;
}
double KSV3_nr1x2_data::min_step_2() const
{
    return 0.0;
}
double KSV3_nr1x2_data::max_step_1() const
{
    return parameter[0].max_step();
}
double KSV3_nr1x2_data::max_step_2() const
{
    return parameter[1].max_step();
}
double KSV3_nr1x2_data::step_factor(double, double, double, double) const
{
    return 2.0;
}

bool KSV3_nr2_data::evaluate(double*, double*, double*, double*, double*, double*, double, double)
{
    return false;
}
bool KSV3_nr2_data::converged(double f1, double f2) const
{
    return std::fabs(f1) < default_converged && std::fabs(f2) < default_converged;
}
bool KSV3_nr2_data::converged_at(double, double) const
{
    return false;
}
bool KSV3_nr2_data::acceptable_at(double, double) const
{
    return false;
}
bool KSV3_nr2_data::acceptable(double, double) const
{
    return false;
}
double KSV3_nr2_data::min_step_1() const
{
    return 0.0;
}
double KSV3_nr2_data::min_step_2() const
{
    return 0.0;
}
double KSV3_nr2_data::max_step_1() const
{
    return parameter[0].max_step();
}
double KSV3_nr2_data::max_step_2() const
{
    return parameter[1].max_step();
}
double KSV3_nr2_data::step_factor(double, double, double, double) const
{
    return 2.0;
}
bool KSV3_nr2_data::stop_on_repeated_clamp() const
{
    return true;
}

void KSV3_nr2_data::limit_step(double* d1, double* d2, double x1, double x2, bool* clamped) const
{
    const double m1 = max_step_1();
    if (std::fabs(*d1) > m1) {
        *d2 *= std::fabs(m1 / *d1);
        *d1 = std::copysign(m1, *d1);
    }
    const double m2 = max_step_2();
    if (std::fabs(*d2) > m2) {
        *d1 *= std::fabs(m2 / *d2);
        *d2 = std::copysign(m2, *d2);
    }
    double* step[2] = {d1, d2};
    const double at[2] = {x1, x2};
    for (int k = 0; k < 2; ++k) {
        if (at[k] + *step[k] < parameter[k].lower) {
            *step[k] = parameter[k].lower - at[k];
            *clamped = true;
        } else if (at[k] + *step[k] > parameter[k].upper) {
            *step[k] = parameter[k].upper - at[k];
            *clamped = true;
        }
    }
}

void KSV3_nr2_data::update_sides(double d1, double d2) noexcept
{
    parameter[0].update_side(d1);
    parameter[1].update_side(d2);
}

bool KSV3_nr3_data::evaluate(vector&, matrix&, const vector&)
{
    return false;
}
bool KSV3_nr3_data::converged(const vector& r) const
{
    return all_converged(r, 3);
}
bool KSV3_nr3_data::acceptable(const vector&) const
{
    return false;
}
double KSV3_nr3_data::min_step_1() const
{
    return 0.0;
}
double KSV3_nr3_data::min_step_2() const
{
    return 0.0;
}
double KSV3_nr3_data::min_step_3() const
{
    return 0.0;
}
double KSV3_nr3_data::step_factor(const vector&, const vector&) const
{
    return 2.0;
}

bool KSV3_nr4_data::evaluate(vector&, matrix&, const vector&)
{
    return false;
}
bool KSV3_nr4_data::converged(const vector& r) const
{
    return all_converged(r, 4);
}
bool KSV3_nr4_data::acceptable(const vector&) const
{
    return false;
}
double KSV3_nr4_data::min_step_1() const
{
    return 0.0;
}
double KSV3_nr4_data::min_step_2() const
{
    return 0.0;
}
double KSV3_nr4_data::min_step_3() const
{
    return 0.0;
}
double KSV3_nr4_data::min_step_4() const
{
    return 0.0;
}
double KSV3_nr4_data::max_step_1() const
{
    return parameter[0].max_step();
}
double KSV3_nr4_data::max_step_2() const
{
    return parameter[1].max_step();
}
double KSV3_nr4_data::max_step_3() const
{
    return parameter[2].max_step();
}
double KSV3_nr4_data::max_step_4() const
{
    return parameter[3].max_step();
}
double KSV3_nr4_data::step_factor(const vector&, const vector&) const
{
    return 2.0;
}

void KSV3_nr4_data::update_sides(const vector& step) noexcept
{
    for (int k = 0; k < 4; ++k)
        parameter[k].update_side(step[k]);
}
