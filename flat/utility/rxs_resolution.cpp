#include "flat/utility/rxs_resolution.h"

#include "flat/utility/rxs_vec2.h"

#include <algorithm>
#include <cmath>

namespace {

// Tolerances below this are not useful for parameters and tangent lengths.
constexpr double min_linear_resolution = 1e-6;
// Upper bound of the convergence factor, however coarse resabs is.
constexpr double max_convergence_factor = 1e-7;

int sign_beyond(double value, double tolerance)
{
    if (value > tolerance)
        return 1;
    return value < -tolerance ? -1 : 0;
}

} // namespace

RXS_resolution::RXS_resolution(double resabs, double resnor)
    : m_resabs(resabs), m_resnor(resnor), m_resabs_squared(resabs * resabs), m_resnor_squared(resnor * resnor)
{
}

void RXS_resolution::set_resabs(double r)
{
    m_resabs = r;
    m_resabs_squared = r * r;
}

void RXS_resolution::set_resnor(double r)
{
    m_resnor = r;
    m_resnor_squared = r * r;
}

double RXS_resolution::min_resabs() const
{
    return std::min(m_resabs, min_linear_resolution);
}

double RXS_resolution::resabs_confactor() const
{
    return std::min(0.1 * m_resabs, max_convergence_factor);
}

bool RXS_resolution::coincident(const RXS_vec2& v, const RXS_vec2& w, bool exact) const
{
    return zero_length(v - w, exact);
}

bool RXS_resolution::zero_length(const RXS_vec2& v, bool exact) const
{
    if (exact)
        return v.length() < machine_resolution;
    return v.length_squared() < m_resabs_squared;
}

bool RXS_resolution::zero_length(double d, bool exact) const
{
    return std::fabs(d) < (exact ? machine_resolution : m_resabs);
}

bool RXS_resolution::parallel(const RXS_vec2& v, const RXS_vec2& w, bool exact) const
{
    return std::fabs(v * w) < (exact ? machine_resolution : m_resnor_squared);
}

bool RXS_resolution::perpendicular(const RXS_vec2& v, const RXS_vec2& w, bool exact) const
{
    return std::fabs(v % w) < (exact ? machine_resolution : m_resnor);
}

bool RXS_resolution::zero_angle(double a, bool exact) const
{
    return std::fabs(a) < (exact ? machine_resolution : m_resnor);
}

int RXS_resolution::length_sign(double d) const
{
    return sign_beyond(d, m_resabs);
}

int RXS_resolution::angle_sign(double a) const
{
    return sign_beyond(a, m_resnor);
}

double RXS_resolution::calculate_RXS_RES_MACHINE()
{
    for (int k = 0;; ++k) {
        const double r = std::pow(0.1, k);
        if (1.0 + r == 1.0)
            return r;
    }
}
