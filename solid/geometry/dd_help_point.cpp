// The dimension-end help-point records: construction, copies, the record
// factory, the uv setter and the internal-point setters.

#include "solid/geometry/dd_help_point.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/tor_3d.h"

bool KSV3_dd_help_point::current_uv_parameters(double*, double*, const KSV3_geometry*) const
{
    return false;
}

bool KSV3_dd_help_point::current_parameter(double*) const
{
    return false;
}

void KSV3_dd_help_point::set_parameter(double) {}

void KSV3_dd_help_point::set_vector(const KSV3_vec_3d&, const KSV3_geometry*) {}

void KSV3_dd_help_point::set_uv_values(double, double, const KSV3_geometry*) {}

void KSV3_dd_help_point::set_internal_point(const KSV3_vec_3d&) {}

void KSV3_dd_help_point::take_internal_form() {}

bool KSV3_dd_help_point::locked() const
{
    return false;
}

KSV3_dd_help_vector::KSV3_dd_help_vector(KSV3_g3_globals* globals, const KSV3_vec_3d& base) noexcept
    : KSV3_dd_help_point(globals), m_base(base)
{
}

KSV3_dd_help_parameter::KSV3_dd_help_parameter(KSV3_g3_globals* globals, KSV3_geometry* curve, double base) noexcept
    : KSV3_dd_help_point(globals), m_curve(curve), m_base(base)
{
}

KSV3_dd_parameter_vector::KSV3_dd_parameter_vector(KSV3_g3_globals* globals, KSV3_geometry* curve,
                                                   double base) noexcept
    : KSV3_dd_help_point(globals), KSV3_dd_help_parameter(globals, curve, base), m_internal_point(0.0, 0.0, 0.0)
{
}

void KSV3_dd_parameter_vector::set_internal_point(const KSV3_vec_3d& p)
{
    m_internal_point = p;
    set_vector(p, nullptr);
}

KSV3_dd_circle_help_point::KSV3_dd_circle_help_point(KSV3_g3_globals* globals, KSV3_geometry* curve,
                                                     double base) noexcept
    : KSV3_dd_help_point(globals), KSV3_dd_parameter_vector(globals, curve, base),
      m_reference{KSV3_vec_3d(0.0, 0.0, 0.0), KSV3_vec_3d(0.0, 0.0, 0.0)}
{
}

KSV3_dd_circle_help_point::KSV3_dd_circle_help_point(const KSV3_dd_circle_help_point& other)
    : KSV3_dd_help_point(other), KSV3_dd_parameter_vector(other), m_reference{other.m_reference[0], other.m_reference[1]},
      m_recorded(other.m_recorded ? std::make_unique<KSV3_cir_3d>(static_cast<const KSV3_cir_3d&>(*other.m_recorded))
                                  : nullptr)
{
}

KSV3_dd_circle_help_point::~KSV3_dd_circle_help_point() = default;

void KSV3_dd_circle_help_point::record_reference_points(const KSV3_vec_3d& first, const KSV3_vec_3d& second)
{
    m_reference[0] = first;
    m_reference[1] = second;
    m_recorded = std::make_unique<KSV3_cir_3d>(geometry());
}

KSV3_dd_sweep_help::KSV3_dd_sweep_help(KSV3_g3_globals* globals, KSV3_geometry* sweep, const KSV3_vec_3d& point,
                                       double parameter) noexcept
    : KSV3_dd_help_point(globals), KSV3_dd_help_vector(globals, point), KSV3_dd_help_parameter(globals, sweep, parameter)
{
}

KSV3_dd_uv_help::KSV3_dd_uv_help(KSV3_g3_globals* globals, KSV3_geometry* surface, double u, double v) noexcept
    : KSV3_dd_help_point(globals), m_surface(surface), m_base_u(u), m_base_v(v)
{
}

void KSV3_dd_uv_help::own_uv(double* u, double* v) const
{
    *u = m_base_u + m_u.offset(globals());
    *v = m_base_v + m_v.offset(globals());
}

double KSV3_dd_uv_help::v_from_frame(double v, const KSV3_geometry*) const
{
    return v;
}

void KSV3_dd_uv_help::set_uv_values(double u, double v, const KSV3_geometry* frame)
{
    double current_u = 0.0;
    double current_v = 0.0;
    own_uv(&current_u, &current_v);
    double new_u = parameter_locked(0) ? current_u : u;
    double new_v = parameter_locked(1) ? current_v : v_from_frame(v, frame);
    if (m_surface != nullptr)
        m_surface->uv_map_into_range(&new_u, &new_v);
    m_u.concatenate_offset(globals(), new_u - current_u);
    m_v.concatenate_offset(globals(), new_v - current_v);
}

KSV3_dd_help_uv_vector::KSV3_dd_help_uv_vector(KSV3_g3_globals* globals, KSV3_geometry* surface, double u,
                                               double v) noexcept
    : KSV3_dd_help_point(globals), KSV3_dd_uv_help(globals, surface, u, v),
      m_reference{KSV3_vec_3d(0.0, 0.0, 0.0), KSV3_vec_3d(0.0, 0.0, 0.0)}
{
}

namespace {

// The torus or cone value of geometry, by its type.
std::unique_ptr<KSV3_geo_3d> surface_value(KSV3_geometry* geometry)
{
    if (geometry->identify() == KSV3_GT_CONE)
        return std::make_unique<KSV3_con_3d>(geometry);
    return std::make_unique<KSV3_tor_3d>(geometry);
}

std::unique_ptr<KSV3_geo_3d> copy_surface_value(const KSV3_geo_3d& value)
{
    if (value.type() == KSV3_GT_CONE)
        return std::make_unique<KSV3_con_3d>(static_cast<const KSV3_con_3d&>(value));
    return std::make_unique<KSV3_tor_3d>(static_cast<const KSV3_tor_3d&>(value));
}

} // namespace

KSV3_dd_help_uv_vector::KSV3_dd_help_uv_vector(const KSV3_dd_help_uv_vector& other)
    : KSV3_dd_help_point(other), KSV3_dd_uv_help(other), m_reference{other.m_reference[0], other.m_reference[1]},
      m_recorded(other.m_recorded ? copy_surface_value(*other.m_recorded) : nullptr)
{
}

KSV3_dd_help_uv_vector::~KSV3_dd_help_uv_vector() = default;

void KSV3_dd_help_uv_vector::record_reference_points(const KSV3_vec_3d& first, const KSV3_vec_3d& second)
{
    m_reference[0] = first;
    m_reference[1] = second;
    m_recorded = surface_value(geometry());
}

double KSV3_dd_help_uv_vector::v_from_frame(double v, const KSV3_geometry* frame) const
{
    const KSV3_geometry* surface = geometry();
    if (frame == nullptr || surface == nullptr || frame == surface)
        return v;
    return surface->convert_axis_parameter(v, frame->x_axis(), frame->y_axis());
}

KSV3_dd_spin_help::KSV3_dd_spin_help(KSV3_g3_globals* globals, KSV3_geometry* surface, double u, double v,
                                     const KSV3_vec_3d& point) noexcept
    : KSV3_dd_help_point(globals), KSV3_dd_uv_help(globals, surface, u, v), KSV3_dd_help_vector(globals, point)
{
}

std::unique_ptr<KSV3_dd_help_point> KSV3_new_dd_help_point(KSV3_g3_globals* globals, KSV3_geometry* geometry,
                                                           KSV3_geometry_type type)
{
    const KSV3_vec_3d origin(0.0, 0.0, 0.0);
    switch (type) {
    case KSV3_GT_CIRCLE:
        return std::make_unique<KSV3_dd_circle_help_point>(globals, geometry, 0.0);
    case KSV3_GT_ELLIPSE:
        return std::make_unique<KSV3_dd_parameter_vector>(globals, geometry, 0.0);
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
        return std::make_unique<KSV3_dd_help_uv_vector>(globals, geometry, 0.0, 0.0);
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return std::make_unique<KSV3_dd_help_parameter>(globals, geometry, 0.0);
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return std::make_unique<KSV3_dd_sweep_help>(globals, geometry, origin, 0.0);
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return std::make_unique<KSV3_dd_spin_help>(globals, geometry, 0.0, 0.0, origin);
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
        return std::make_unique<KSV3_dd_uv_help>(globals, geometry, 0.0, 0.0);
    case KSV3_GT_ISO_PARAMETER_CURVE:
        return nullptr;
    default:
        if (type < 0 || type > KSV3_GT_SPIN_SPLINE_SURFACE)
            return nullptr;
        return std::make_unique<KSV3_dd_help_vector>(globals, origin);
    }
}
