// The curve-parameter help-point kinds: mapping, tolerances and comparisons.

#include "solid/graph/help_parameter.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double parameter_floor = 2.220446049250313e-15;

const KSV3_geometry* identity_of(const KSV3_geometry* g)
{
    if (g->cache() != nullptr)
        if (const KSV3_geometry* original = g->cache()->original_geometry())
            return original;
    return g;
}

// x into the range of a curve with the given limits: wrapped when periodic,
// clamped when bounded.
double map_by_limits(KSV3_parametric_type kind, double low, double high, double x)
{
    if (kind == KSV3_PARAMETRIC_BOUNDED)
        return std::clamp(x, low, high);
    return high > low ? KSV3_periodic_map_into_range(x, low, high) : x;
}

} // namespace

bool KSV3_same_parametric(const KSV3_geometry* a, const KSV3_geometry* b)
{
    return a != nullptr && b != nullptr && identity_of(a) == identity_of(b);
}

KSV3_help_point* KSV3_help_parameter::clone() const
{
    auto* copy = new KSV3_help_parameter(*this);
    copy->clear_locks_and_refs();
    return copy;
}

KSV3_vec_3d KSV3_help_parameter::vector() const
{
    KSV3_vec_3d p;
    if (m_curve != nullptr)
        m_curve->curve_evaluator(m_t, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    return p;
}

double KSV3_help_parameter::parameter_tol(bool tight) const
{
    KSV3_vec_3d first(0.0, 0.0, 0.0);
    if (m_curve != nullptr)
        m_curve->curve_evaluator(m_t, nullptr, &first, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    const double d = length(first);
    if (d == 0.0 || !std::isfinite(d))
        return parameter_floor;
    return std::max(linear_tolerance(tight) / d, parameter_floor);
}

double KSV3_help_parameter::map_parameter(double x) const
{
    if (m_curve == nullptr)
        return x;
    double low = 0.0;
    double high = 0.0;
    const KSV3_parametric_type kind = m_curve->parametric_limits(&low, &high);
    if (unmapped() && kind != KSV3_PARAMETRIC_BOUNDED)
        return x;
    return map_by_limits(kind, low, high, x);
}

double KSV3_help_parameter::map_into_curve_range(double x) const
{
    double low = 0.0;
    double high = 0.0;
    const KSV3_parametric_type kind = m_curve->parametric_limits(&low, &high);
    return map_by_limits(kind, low, high, x);
}

void KSV3_help_parameter::find_parameters_of_vector(const KSV3_vec_3d& position)
{
    if (m_curve == nullptr)
        return;
    double found = m_t;
    m_curve->parameter_of_point(position, &found);
    if (unmapped())
        found = m_t + KSV3_map_into_range(found - m_t, -std::numbers::pi, std::numbers::pi);
    m_t = found;
}

bool KSV3_help_parameter::equal(const KSV3_help_point& other, bool tight, KSV3_which_params) const
{
    if (!other.has_parameter() || !KSV3_same_parametric(m_curve, other.parametric()))
        return false;
    double ta = m_t;
    double tb = other.parameter();
    if (!unmapped()) {
        ta = map_into_curve_range(ta);
        tb = map_into_curve_range(tb);
    }
    return std::min(parameter_tol(tight), other.parameter_tol(tight)) > std::abs(ta - tb);
}

KSV3_vec_3d KSV3_help_iso_parameter::vector() const
{
    KSV3_vec_3d p;
    m_iso->curve_evaluator(globals(), parameter(), &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    return p;
}

void KSV3_help_iso_parameter::uv_parameters(double* u, double* v) const
{
    const double fixed = m_iso->fixed_parameter().parameter();
    *u = m_iso->along_u() ? parameter() : fixed;
    *v = m_iso->along_u() ? fixed : parameter();
}

void KSV3_help_iso_parameter::set_value(double x)
{
    double low = 0.0;
    double high = 0.0;
    const KSV3_parametric_type kind = m_iso->parametric_limits(&low, &high);
    store_parameter(map_by_limits(kind, low, high, x));
}

double KSV3_periodic_map_into_range(double x, double low, double high)
{
    double d = std::fmod(x - low, high - low);
    if (d <= -parameter_floor)
        d += high - low;
    return d + low;
}
