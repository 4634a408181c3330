// The surface-parameter help-point kinds: evaluation, setters and the two
// comparisons.

#include "solid/graph/uv_help.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_parameter.h"

#include <cmath>

namespace {

// A surface point with its first and second derivatives.
struct surface_point {
    KSV3_vec_3d p, du, dv, duu, duv, dvv;
};

surface_point evaluate(const KSV3_geometry& surface, double u, double v)
{
    surface_point s;
    surface.uv_evaluator(u, v, &s.p, &s.du, &s.dv, &s.duu, &s.duv, &s.dvv, KSV3_DS_NO_DISCONTINUITY,
                         KSV3_DS_NO_DISCONTINUITY, true, true);
    return s;
}

KSV3_vec_3d unit(const KSV3_vec_3d& v)
{
    const double l = length(v);
    return l > 0.0 ? v * (1.0 / l) : v;
}

bool compares_u(KSV3_which_params which)
{
    return which == KSV3_WHICH_ALL || which == KSV3_WHICH_BOTH || which == KSV3_WHICH_FIRST;
}

bool compares_v(KSV3_which_params which)
{
    return which == KSV3_WHICH_ALL || which == KSV3_WHICH_BOTH || which == KSV3_WHICH_SECOND;
}

// The parameters agree and their derivatives do not point opposite ways.
bool same_parameter(KSV3_g3_globals* g, double a, double b, const KSV3_vec_3d& da, const KSV3_vec_3d& db,
                    bool tight)
{
    if (!KSV3_help_point::equal_parameters_helper(g, a, b, da, db, tight))
        return false;
    return length(da) == 0.0 || length(db) == 0.0 || dot(da, db) >= 0.0;
}

} // namespace

KSV3_vec_3d KSV3_uv_help::vector() const
{
    KSV3_vec_3d p;
    if (m_surface != nullptr)
        m_surface->uv_evaluator(m_u, m_v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                                KSV3_DS_NO_DISCONTINUITY, true, true);
    return p;
}

void KSV3_uv_help::uv_parameters(double* u, double* v) const
{
    *u = m_u;
    *v = m_v;
}

void KSV3_uv_help::set_uv_values(double u, double v)
{
    m_u = u;
    m_v = v;
}

void KSV3_uv_help::set_value(const KSV3_help_point& other)
{
    other.uv_parameters(&m_u, &m_v);
}

void KSV3_uv_help::find_parameters_of_vector(const KSV3_vec_3d& position)
{
    if (m_surface != nullptr)
        m_surface->parameters_of_point(position, &m_u, &m_v);
}

bool KSV3_uv_help::equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const
{
    if (!other.has_uv_parameters() || !KSV3_same_parametric(m_surface, other.parametric()))
        return false;
    const bool with_u = compares_u(which);
    const bool with_v = compares_v(which);
    if (!with_u && !with_v)
        return true;
    double ub = 0.0;
    double vb = 0.0;
    other.uv_parameters(&ub, &vb);
    const surface_point a = evaluate(*m_surface, m_u, m_v);
    const surface_point b = evaluate(*m_surface, ub, vb);
    KSV3_g3_globals* g = globals();
    if (with_u && !same_parameter(g, m_u, ub, a.du, b.du, tight))
        return false;
    if (with_v && !same_parameter(g, m_v, vb, a.dv, b.dv, tight))
        return false;
    if (with_u != with_v)
        return true;
    const double lin = linear_tolerance(tight);
    if (length(a.p - b.p) > lin)
        return false;
    if ((length(a.du) == 0.0 && length(b.du) == 0.0) || (length(a.dv) == 0.0 && length(b.dv) == 0.0))
        return true;
    // The normals differ by less than the normal turns over one tolerance step.
    const KSV3_vec_3d du = (a.du + b.du) * 0.5;
    const KSV3_vec_3d dv = (a.dv + b.dv) * 0.5;
    const KSV3_vec_3d suu = (a.duu + b.duu) * 0.5;
    const KSV3_vec_3d svv = (a.dvv + b.dvv) * 0.5;
    const KSV3_vec_3d suv = (a.duv + b.duv) * 0.5;
    const double step_u = lin / ((length(a.du) + length(b.du)) * 0.5);
    const double step_v = lin / ((length(a.dv) + length(b.dv)) * 0.5);
    const KSV3_vec_3d mean_normal = unit(cross(du, dv));
    const KSV3_vec_3d stepped_normal =
        unit(cross(du + suu * step_u + suv * step_v, dv + svv * step_v + suv * step_u));
    const KSV3_vec_3d na = unit(cross(a.du, a.dv));
    const KSV3_vec_3d nb = unit(cross(b.du, b.dv));
    return length(cross(na, nb)) < length(cross(mean_normal, stepped_normal));
}

void KSV3_uv_vector_help::set_value(const KSV3_vec_3d& position)
{
    KSV3_geometry* surface = parametric();
    if (surface == nullptr)
        return;
    double found_u = u();
    double found_v = v();
    const bool found = surface->parameters_of_point(position, &found_u, &found_v);
    set_uv_values(found_u, found ? found_v : v());
}

void KSV3_uv_vector_help::set_value(const KSV3_help_point& other)
{
    double other_u = 0.0;
    double other_v = 0.0;
    other.uv_parameters(&other_u, &other_v);
    KSV3_geometry* surface = parametric();
    const KSV3_geometry* other_surface = other.parametric();
    if (surface == nullptr || other_surface == nullptr) {
        set_uv_values(other_u, other_v);
        return;
    }
    set_uv_values(other_u, surface->convert_axis_parameter(other_v, other_surface->x_axis(), other_surface->y_axis()));
}

bool KSV3_uv_vector_help::equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const
{
    if (other.identify() != UV_VECTOR_HELP)
        return false;
    KSV3_geometry* surface = parametric();
    const KSV3_geometry* other_surface = other.parametric();
    if (surface == nullptr || other_surface == nullptr)
        return false;
    double angle = 0.0;
    if (!KSV3_same_parametric(surface, other_surface)) {
        const KSV3_vec_3d xa = surface->x_axis().vec_3d();
        angle = std::atan2(dot(other_surface->y_axis().vec_3d(), xa), dot(other_surface->x_axis().vec_3d(), xa));
    }
    const double ua = u();
    const double va = v() + angle;
    double ub = 0.0;
    double vb = 0.0;
    other.uv_parameters(&ub, &vb);
    const bool with_u = compares_u(which);
    const bool with_v = compares_v(which);
    // Comparing one parameter moves the other's point onto this one's other parameter.
    if (which == KSV3_WHICH_FIRST)
        vb = va;
    if (which == KSV3_WHICH_SECOND)
        ub = ua;
    const surface_point a = evaluate(*surface, ua, va);
    const surface_point b = evaluate(*surface, ub, vb);
    KSV3_g3_globals* g = globals();
    if (length(a.p - b.p) > linear_tolerance(tight))
        return false;
    if (with_u && !equal_parameters_helper(g, ua, ub, a.du, b.du, tight))
        return false;
    return !with_v || equal_parameters_helper(g, va, vb, a.dv, b.dv, tight);
}
