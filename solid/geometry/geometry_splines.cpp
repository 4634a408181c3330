// Comparisons of spline geometries and parameter choices on parametric
// geometry: knot vectors, weights, control points, discontinuity-free sweep
// parameters and curve ends at a point.
#include "solid/geometry/geometry.h"

#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_type.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double float_limit = 2.220446049250313e-15;
// The sweep parameter moves by this fraction of its range until it leaves a
// discontinuity; the odd divisor keeps the tries off round parameters.
constexpr double sweep_step_divisor = 13.146915546;
constexpr int sweep_tries = 13;

double norm(const std::vector<double>& v)
{
    double sum = 0.0;
    for (double x : v)
        sum += x * x;
    return std::sqrt(sum);
}

bool equal_vectors(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum) <= std::max({float_limit, float_limit * norm(a), float_limit * norm(b)});
}

// The knots mapped onto [0, 1] by the first and last.
std::vector<double> unit_knots(const KSV3_i_geom_data& data)
{
    const int n = data.n_knots();
    std::vector<double> knots = data.knot_vector();
    const double first = data.my_knot(0);
    const double span = data.my_knot(n - 1) - first;
    for (double& k : knots)
        k = (k - first) / span;
    return knots;
}

} // namespace

bool KSV3_geometry::identical_knot_vector(const KSV3_geometry& other) const
{
    return equal_vectors(m_cache->knot_vector(), other.m_cache->knot_vector());
}

bool KSV3_geometry::equivalent_knot_vector(const KSV3_geometry& other) const
{
    if (m_cache->n_knots() != other.m_cache->n_knots())
        return false;
    return equal_vectors(unit_knots(*m_cache), unit_knots(*other.m_cache));
}

bool KSV3_geometry::same_weights(const KSV3_geometry& other) const
{
    if (!m_cache->rational() && !other.m_cache->rational())
        return true;
    const double resnor = m_globals->resnor();
    for (int i = 0; i < m_cache->n_points(); ++i)
        if (std::fabs(m_cache->my_weight(i) - other.m_cache->my_weight(i)) > resnor)
            return false;
    return true;
}

bool KSV3_geometry::control_points_linear() const
{
    const int n = m_cache->n_points();
    if (n < 3)
        return true;
    const KSV3_vec_3d first = my_control_point(0, true);
    const KSV3_vec_3d last = my_control_point(n - 1, true);
    const double resabs = m_globals->resabs();
    KSV3_dir_3d direction;
    if (normal(last - first, &direction) < resabs)
        return false;
    const KSV3_ray_3d line(first, direction);
    for (int i = 1; i < n - 1; ++i)
        if (line.distance_to_vec(m_globals, my_control_point(i, true)) > resabs)
            return false;
    return true;
}

bool KSV3_geometry::spline_can_be_equivalent(const KSV3_geometry& other) const
{
    return m_cache->n_points() == other.m_cache->n_points() && m_cache->my_order() == other.m_cache->my_order() &&
           identical_knot_vector(other) && same_weights(other);
}

bool KSV3_geometry::get_non_discon_parameter(double t, double* t_out) const
{
    if (m_type != KSV3_GT_SWEEP_SURFACE)
        return false;
    *t_out = t;
    double lower = 0.0;
    double upper = 0.0;
    m_cache->sweep_limits(&lower, &upper);
    const double step = (upper - lower) / sweep_step_divisor;
    const KSV3_discontinuity_data* discons = m_cache->discons();
    auto clear = [&](double x) {
        int index = 0;
        return discons == nullptr || !discons->discontinuity_at_parameter(x, &index);
    };
    if (clear(*t_out))
        return true;
    for (int i = 0; i < sweep_tries; ++i) {
        *t_out += step;
        if (clear(*t_out))
            return true;
    }
    return false;
}

bool KSV3_geometry::find_pcurve_parameter(dimension_type type, const KSV3_geometry& other, double* t) const
{
    const KSV3_geometry_type_bp curve_bits = type_bp_of_type(KSV3_GT_PARAMETRIC_CURVE) |
                                             type_bp_of_type(KSV3_GT_SPLINE_CURVE) | KSV3_BP_PLANAR_PARAMETRIC_CURVE |
                                             KSV3_BP_PLANAR_SPLINE_CURVE;
    const bool curve = (m_type_bp & curve_bits) != 0;
    if (other.type() != KSV3_GT_POINT || type != COINCIDENT || !curve)
        return false;
    double lower = 0.0;
    double upper = 0.0;
    m_cache->parametric_curve_limits(&lower, &upper);
    const KSV3_vec_3d point = other.value();
    for (double end : {lower, upper}) {
        KSV3_vec_3d p;
        parametric_curve_evaluator(end, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
        if (::coincident(p, m_globals, point, KSV3_current_accuracy(), nullptr)) {
            *t = end;
            return true;
        }
    }
    return false;
}
