// Seeding help points on parametric geometry: the parameter ranges are
// sampled at fixed steps and a turning point of the distance to the other
// geometry is searched from each sample until one is found. Also the
// coincidence of two spline curves.
#include "solid/geometry/geometry.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/set_in_instance_position.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/g_component.h"
#include "solid/graph/help_point.h"
#include "solid/graph/help_vector.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Samples per parameter direction: the last is the upper limit itself.
constexpr int samples = 8;

// Components of a spline-curve coincidence: the curves' plane, the curves.
constexpr std::uint32_t plane_component = 129;
constexpr std::uint32_t curve_component = 2048;
constexpr std::uint32_t curve_and_plane_component = 2177;

bool parametric_kind(KSV3_geometry_type t) noexcept
{
    return t == KSV3_GT_PARAMETRIC_CURVE || t == KSV3_GT_SPLINE_CURVE ||
           (t >= KSV3_GT_SWEEP_SURFACE && t <= KSV3_GT_SPIN_SPLINE_SURFACE);
}

bool point_or_line_kind(KSV3_geometry_type t) noexcept
{
    return t == KSV3_GT_POINT || t == KSV3_GT_LINE || t == KSV3_GT_CYLINDER || t == KSV3_GT_SPHERE;
}

double sample(double lower, double upper, int i)
{
    return std::min(upper, lower + i * (upper - lower) / (samples - 1));
}

// A working help point of the same kind as h (a handle or a kind object).
void take_kind_of(KSV3_help_point& working, const KSV3_help_point& h)
{
    working.set_help(h.help() != nullptr ? h.help()->clone() : h.clone());
}

} // namespace

bool KSV3_geometry::find_parametric_help_point(KSV3_alias_type alias, const KSV3_geometry& other,
                                               KSV3_alias_type other_alias, KSV3_help_point* help,
                                               KSV3_help_point* other_help) const
{
    const KSV3_geometry_type mine = alias_type(alias);
    const KSV3_geometry_type theirs = other.alias_type(other_alias);
    if (parametric_kind(mine) && parametric_kind(theirs))
        return false;
    // The search always runs on the parametric geometry.
    if (parametric_kind(theirs))
        return other.find_parametric_help_point(other_alias, *this, alias, other_help, help);
    const bool point_like = point_or_line_kind(theirs);
    const bool plane = theirs == KSV3_GT_PLANE;
    switch (mine) {
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        if (theirs == KSV3_GT_POINT || theirs == KSV3_GT_SPHERE)
            return find_pcurve_point_help_point(other, help);
        if (theirs == KSV3_GT_LINE || theirs == KSV3_GT_CYLINDER)
            return find_pcurve_line_help_point(other, help);
        return plane && find_pcurve_plane_help_point(other, help);
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        if (point_like)
            return find_sweep_point_help_point(other, help);
        return plane && find_sweep_plane_help_point(other, help);
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        if (point_like)
            return find_psurf_point_help_point(other, help);
        return plane && find_psurf_plane_help_point(other, help);
    default:
        return false;
    }
}

bool KSV3_geometry::find_pcurve_point_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
{
    double lower = 0.0;
    double upper = 0.0;
    parametric_curve_limits(&lower, &upper);
    const KSV3_vec_3d target = other.value();
    for (double end : {lower, upper}) {
        KSV3_vec_3d p;
        parametric_curve_evaluator(end, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
        if (length(p - target) < m_globals->resabs()) {
            help->set_value(end);
            return true;
        }
    }
    return false;
}

bool KSV3_geometry::find_pcurve_line_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
{
    return seed_curve(other, KSV3_ALIAS_CENTRE, help, false);
}

bool KSV3_geometry::find_pcurve_plane_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
{
    return seed_curve(other, KSV3_ALIAS_PLANE, help, false);
}

bool KSV3_geometry::find_sweep_point_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
{
    return seed_curve(other, KSV3_ALIAS_CENTRE, help, true);
}

bool KSV3_geometry::find_sweep_plane_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
{
    return seed_curve(other, KSV3_ALIAS_PLANE, help, true);
}

bool KSV3_geometry::find_psurf_point_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
{
    return seed_surface(other, KSV3_ALIAS_CENTRE, help);
}

bool KSV3_geometry::find_psurf_plane_help_point(const KSV3_geometry& other, KSV3_help_point* help) const
{
    return seed_surface(other, KSV3_ALIAS_PLANE, help);
}

bool KSV3_geometry::seed_curve(const KSV3_geometry& other, KSV3_alias_type other_alias, KSV3_help_point* help,
                               bool sweep) const
{
    double lower = 0.0;
    double upper = 0.0;
    if (sweep)
        sweep_limits(&lower, &upper);
    else
        parametric_curve_limits(&lower, &upper);
    KSV3_help_point start(m_globals);
    take_kind_of(start, *help);
    KSV3_help_point on_other(m_globals);
    KSV3_set_help_vector(on_other, other.value());
    for (int i = 0; i < samples; ++i) {
        const double t = sample(lower, upper, i);
        start.set_value(t);
        if (sweep) {
            // The sweep sample also carries its position.
            KSV3_vec_3d p;
            {
                const bool instance_scope =
                    KSV3_transform_optimisations_off(m_globals) && m_type == KSV3_GT_SWEEP_SPLINE_SURFACE;
                const KSV3_set_in_instance_position scope(m_globals, false, instance_scope, true);
                m_cache->sweep_evaluator(t, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
            }
            apply_transform_to(p);
            start.set_value(p);
        }
        if (turning_point(&start, other, &on_other, help, &on_other, KSV3_ALIAS_WHOLE, other_alias, nullptr))
            return true;
    }
    return false;
}

bool KSV3_geometry::seed_surface(const KSV3_geometry& other, KSV3_alias_type other_alias, KSV3_help_point* help) const
{
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    KSV3_help_point start(m_globals);
    take_kind_of(start, *help);
    KSV3_help_point on_other(m_globals);
    KSV3_set_help_vector(on_other, other.value());
    for (int i = 0; i < samples; ++i) {
        for (int j = 0; j < samples; ++j) {
            start.set_uv_values(sample(u_lower, u_upper, i), sample(v_lower, v_upper, j));
            if (turning_point(&start, other, &on_other, help, &on_other, KSV3_ALIAS_WHOLE, other_alias, nullptr))
                return true;
        }
    }
    return false;
}

bool KSV3_geometry::coincident_spline(const KSV3_geometry& other, KSV3_g_comp component, KSV3_residual* residual) const
{
    const auto c = static_cast<std::uint32_t>(component);
    if (c == plane_component) {
        const KSV3_dir_3d normal = pcurve_direction();
        const KSV3_dir_3d other_normal = other.pcurve_direction();
        const KSV3_pla_3d plane(pcurve_plane_point(), normal);
        const KSV3_pla_3d other_plane(other.pcurve_plane_point(), other_normal);
        if (residual != nullptr) {
            residual->add_angular(length(cross(other_normal.vec_3d(), normal.vec_3d())));
            residual->add_linear(std::fabs(dot(other.pcurve_plane_point() - pcurve_plane_point(), normal.vec_3d())));
        }
        return plane.coincident(m_globals, other_plane, KSV3_current_accuracy(), nullptr);
    }
    if ((c == curve_component || c == curve_and_plane_component) && spline_can_be_equivalent(other))
        return cps_are_coi(other, residual);
    if (residual != nullptr)
        residual->set_linear_misaligned();
    return false;
}
