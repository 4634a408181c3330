#include "solid/geometry/par_3d.h"

#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/parametric_derivatives.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

#include <algorithm>
#include <cmath>

namespace {
// Machine epsilon times ten: the relative resolution of a curve parameter.
constexpr double parameter_resolution = 2.220446049250313e-15;
// Answered when a step reaches no discontinuity.
constexpr double no_discontinuity = 2.0;
// Samples along a candidate straight curve.
constexpr int linear_samples = 10;

// Kinds whose plane the solver geometry gives: they lie in one.
bool planar_kind(const KSV3_geometry& geometry) noexcept
{
    switch (geometry.type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_PLANE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        return true;
    default:
        return (geometry.type_bp() & (KSV3_BP_PLANAR_PARAMETRIC_CURVE | KSV3_BP_PLANAR_SPLINE_CURVE)) != 0;
    }
}

// Whether a copy keeps the plane record of a value bound to geometry.
bool keeps_plane(const KSV3_geometry* geometry) noexcept
{
    return geometry == nullptr || planar_kind(*geometry) || geometry->type() == KSV3_GT_CONE;
}

// The plane through the geometry's position with its direction; the axis
// plane of a cone; unset for other kinds.
KSV3_pla_3d plane_of(const KSV3_geometry& geometry)
{
    const KSV3_i_geom_data& data = *geometry.cache();
    switch (geometry.type()) {
    case KSV3_GT_CIRCLE:
        return {data.circle_centre(), data.circle_axis()};
    case KSV3_GT_PLANE:
        return {data.plane_base_point(), data.plane_normal()};
    case KSV3_GT_ELLIPSE:
        return {data.ellipse_centre(), data.ellipse_axis()};
    case KSV3_GT_TORUS:
        return {data.torus_centre(), data.torus_axis_dir()};
    case KSV3_GT_CONE:
        return {data.cone_centre(), data.cone_axis_dir()};
    default:
        if (planar_kind(geometry))
            return {data.pcurve_plane_point(), data.pcurve_direction()};
        return {};
    }
}

// The kinds that lie in a plane or about an axis, whose plane record is shown.
KSV3_geometry_type_bp plane_visible_kinds(const std::int32_t (&types)[11]) noexcept
{
    KSV3_geometry_type_bp mask = KSV3_BP_PLANAR_PARAMETRIC_CURVE | KSV3_BP_PLANAR_SPLINE_CURVE;
    for (std::int32_t type : types)
        mask |= type_bp_of_type(type);
    return mask;
}

const std::int32_t plane_kinds[11] = {
    KSV3_GT_LINE,          KSV3_GT_CIRCLE,         KSV3_GT_PLANE,           KSV3_GT_CYLINDER,
    KSV3_GT_SWEEP_SURFACE, KSV3_GT_ELLIPSE,        KSV3_GT_TORUS,           KSV3_GT_CONE,
    KSV3_GT_SPIN_SURFACE,  KSV3_GT_LINEAR_PATTERN, KSV3_GT_CIRCULAR_PATTERN};

// The discontinuities a step must stop at: none without data or parameters.
const KSV3_discontinuity_data* usable(const KSV3_discontinuity_data* data) noexcept
{
    return data != nullptr && data->count() > 0 ? data : nullptr;
}
} // namespace

// ---- KSV3_par_3d ----

KSV3_par_3d::KSV3_par_3d(const KSV3_pla_3d& plane) noexcept : m_plane(plane) {}

KSV3_par_3d::KSV3_par_3d(KSV3_geometry* geometry) : m_geometry(geometry)
{
    if (geometry != nullptr && geometry->cache() != nullptr)
        m_plane = plane_of(*geometry);
}

KSV3_par_3d::KSV3_par_3d(const KSV3_par_3d& other) noexcept : KSV3_geo_3d(), m_geometry(other.m_geometry)
{
    if (keeps_plane(m_geometry))
        m_plane = other.m_plane;
}

KSV3_par_3d& KSV3_par_3d::operator=(const KSV3_par_3d& other) noexcept
{
    m_geometry = other.m_geometry;
    if (this != &other)
        m_plane = other.m_plane;
    return *this;
}

KSV3_geometry_type KSV3_par_3d::type() const
{
    return KSV3_GT_PARAMETRIC_CURVE;
}

bool KSV3_par_3d::plane_visible() const noexcept
{
    static const KSV3_geometry_type_bp visible = plane_visible_kinds(plane_kinds);
    return m_geometry == nullptr || (m_geometry->type_bp() & visible) != 0;
}

const KSV3_pos_3d* KSV3_par_3d::vec() const
{
    return plane_visible() ? &m_plane.point() : nullptr;
}

const KSV3_pla_3d* KSV3_par_3d::pla() const
{
    return plane_visible() ? &m_plane : nullptr;
}

const KSV3_dir_3d* KSV3_par_3d::dir() const
{
    return plane_visible() ? m_plane.dir() : nullptr;
}

bool KSV3_par_3d::near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                             const KSV3_geo_3d& other, bool flag) const
{
    const KSV3_pla_3d* plane = pla();
    return plane != nullptr && plane->near_point(g, near_this, near_other, other, flag);
}

void KSV3_par_3d::curve_evaluator(KSV3_g3_globals*, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                  KSV3_vec_3d* third, KSV3_discontinuity_side side) const
{
    m_geometry->parametric_curve_evaluator(t, p, first, second, third, side, true, true);
}

KSV3_parametric_type KSV3_par_3d::parametric_limits(double* lower, double* upper) const
{
    return m_geometry->cache()->parametric_curve_limits(lower, upper);
}

double KSV3_par_3d::parametric_accuracy() const
{
    double lower = 0.0;
    double upper = 0.0;
    parametric_limits(&lower, &upper);
    return std::max({upper - lower, std::fabs(lower), std::fabs(upper)}) * parameter_resolution;
}

bool KSV3_par_3d::curve_tangent(KSV3_g3_globals* g, KSV3_vec_3d* tangent, KSV3_help_point* help) const
{
    return parametric_derivatives(*this, g, help->parameter(), nullptr, tangent, nullptr, nullptr, nullptr, nullptr,
                                  KSV3_DS_NO_DISCONTINUITY);
}

const KSV3_discontinuity_data* KSV3_par_3d::step_discontinuities() const
{
    if (m_geometry == nullptr || !m_geometry->can_have_discontinuity() || m_geometry->cache() == nullptr)
        return nullptr;
    return usable(m_geometry->cache()->discons());
}

bool KSV3_par_3d::discontinuity_at_parameter(double t, int* index) const
{
    const KSV3_discontinuity_data* data = step_discontinuities();
    return data != nullptr && data->discontinuity_at_parameter(t, index);
}

double KSV3_par_3d::parametric_step_factor(double t, double step, KSV3_discontinuity_side side, int* index) const
{
    const KSV3_discontinuity_data* data = step_discontinuities();
    if (data == nullptr)
        return no_discontinuity;
    return ::parametric_step_factor(*this, t, step, side, index, *data);
}

bool KSV3_par_3d::straddles_join(double t1, double t2) const
{
    double lower = 0.0;
    double upper = 0.0;
    if (parametric_limits(&lower, &upper) != KSV3_PARAMETRIC_PERIODIC)
        return false;
    return std::fabs(t1 - t2) > (upper - lower) * 0.5;
}

bool KSV3_par_3d::linear(KSV3_g3_globals* g, KSV3_ray_3d* line, KSV3_vec_3d* start, KSV3_vec_3d* end) const
{
    double lower = 0.0;
    double upper = 0.0;
    if (parametric_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC)
        return false;
    if (step_discontinuities() != nullptr)
        return false;
    KSV3_vec_3d p0;
    KSV3_vec_3d p1;
    curve_evaluator(g, lower, &p0, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    curve_evaluator(g, upper, &p1, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    *start = p0;
    *end = p1;
    const double resabs = g->resabs();
    KSV3_dir_3d d;
    if (normal(p0 - p1, &d) < resabs)
        return false;
    const KSV3_ray_3d candidate(p0, d);
    const double step = (upper - lower) / linear_samples;
    for (int i = 0; i < linear_samples; ++i) {
        const double t = lower + i * step;
        KSV3_vec_3d p;
        KSV3_vec_3d d1;
        KSV3_vec_3d d2;
        curve_evaluator(g, t, &p, &d1, &d2, nullptr, KSV3_DS_NO_DISCONTINUITY);
        const KSV3_vec_3d across = d1 - dot(d1, d.vec_3d()) * d.vec_3d();
        if (length(d2) > resabs || length(across) > resabs || candidate.distance_to_vec(g, p) > resabs)
            return false;
    }
    if (line != nullptr)
        *line = candidate;
    return true;
}

// ---- KSV3_iso_par_3d ----

KSV3_iso_par_3d::KSV3_iso_par_3d(KSV3_geometry* surface, const KSV3_1_parameter& fixed, bool along_u)
    : KSV3_par_3d(surface), m_along_u(along_u ? 1 : 0), m_fixed(fixed)
{
}

KSV3_geometry_type KSV3_iso_par_3d::type() const
{
    return KSV3_GT_ISO_PARAMETER_CURVE;
}

void KSV3_iso_par_3d::set_iso_parameter(double value, KSV3_discontinuity_side side)
{
    m_fixed.set_parameter(value);
    m_fixed.set_side(side);
}

void KSV3_iso_par_3d::curve_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* p, KSV3_vec_3d* first,
                                      KSV3_vec_3d* second, KSV3_vec_3d* third, KSV3_discontinuity_side side) const
{
    const double s = m_fixed.parameter();
    const KSV3_discontinuity_side s_side = m_fixed.side();
    if (along_u())
        geometry()->uv_evaluator(t, s, p, first, nullptr, second, nullptr, nullptr, side, s_side, true, true);
    else
        geometry()->uv_evaluator(s, t, p, nullptr, first, nullptr, nullptr, second, s_side, side, true, true);
    if (third != nullptr)
        *third = numerical_3rd_derivative(*this, g, t, side);
}

KSV3_parametric_type KSV3_iso_par_3d::parametric_limits(double* lower, double* upper) const
{
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    geometry()->cache()->uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    *lower = along_u() ? u_lower : v_lower;
    *upper = along_u() ? u_upper : v_upper;
    return along_u() ? u_type : v_type;
}

const KSV3_discontinuity_data* KSV3_iso_par_3d::step_discontinuities() const
{
    const KSV3_geometry* surface = geometry();
    if (surface == nullptr || !surface->can_have_discontinuity() || surface->cache() == nullptr)
        return nullptr;
    return usable(along_u() ? surface->cache()->my_u_discons() : surface->cache()->my_v_discons());
}
