// Where a geometry is now: the cached values carried into the current
// position, with the interface offsets added to its sizes, the setters of
// its internal freedoms, and the conversions of its parameters.

#include "solid/geometry/geometry.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sampling_switch.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_type.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

} // namespace

// ---- points ----------------------------------------------------------------

#define KSV3_POINT_ACCESSOR(name)                                                                                      \
    KSV3_vec_3d KSV3_geometry::name() const                                                                            \
    {                                                                                                                  \
        KSV3_vec_3d v = m_cache->name();                                                                               \
        apply_transform_to(v);                                                                                         \
        return v;                                                                                                      \
    }
KSV3_POINT_ACCESSOR(point_value)
KSV3_POINT_ACCESSOR(line_base_point)
KSV3_POINT_ACCESSOR(pattern_base_point)
KSV3_POINT_ACCESSOR(circle_centre)
KSV3_POINT_ACCESSOR(plane_base_point)
KSV3_POINT_ACCESSOR(cylinder_centre)
KSV3_POINT_ACCESSOR(sphere_centre)
KSV3_POINT_ACCESSOR(spin_centre)
KSV3_POINT_ACCESSOR(pcurve_plane_point)
KSV3_POINT_ACCESSOR(cone_centre)
KSV3_POINT_ACCESSOR(torus_centre)
KSV3_POINT_ACCESSOR(ellipse_centre)
#undef KSV3_POINT_ACCESSOR

KSV3_vec_3d KSV3_geometry::my_control_point(int index, bool transformed) const
{
    KSV3_vec_3d v = m_cache->my_control_point(index, false);
    if (transformed)
        apply_transform_to(v);
    return v;
}

KSV3_vec_3d KSV3_geometry::my_surface_control_point(int u_index, int v_index, bool transformed) const
{
    KSV3_vec_3d v = m_cache->my_surface_control_point(u_index, v_index, false);
    if (transformed)
        apply_transform_to(v);
    return v;
}

KSV3_vec_3d KSV3_geometry::cone_apex() const
{
    const KSV3_cir_3d circle(m_globals, cone_centre(), cone_axis_dir(), cone_radius());
    const double angle = cone_half_angle();
    return KSV3_con_3d(circle, std::sin(angle), std::cos(angle)).apex(m_globals);
}

// ---- directions ------------------------------------------------------------

#define KSV3_TAGGED_DIRECTION(name)                                                                                    \
    KSV3_dir_3d KSV3_geometry::name() const                                                                            \
    {                                                                                                                  \
        KSV3_dir_3d d = m_cache->name();                                                                               \
        apply_transform_rotation_to(d);                                                                                \
        return KSV3_dir_3d(d, m_parallel_class, direction_class());                                                    \
    }
KSV3_TAGGED_DIRECTION(line_direction)
KSV3_TAGGED_DIRECTION(circle_axis)
KSV3_TAGGED_DIRECTION(plane_normal)
KSV3_TAGGED_DIRECTION(cylinder_axis_dir)
KSV3_TAGGED_DIRECTION(sweep_direction)
KSV3_TAGGED_DIRECTION(spin_direction)
KSV3_TAGGED_DIRECTION(pcurve_direction)
KSV3_TAGGED_DIRECTION(para_surface_direction)
KSV3_TAGGED_DIRECTION(torus_axis_dir)
KSV3_TAGGED_DIRECTION(cone_axis_dir)
KSV3_TAGGED_DIRECTION(ellipse_axis)
KSV3_TAGGED_DIRECTION(pattern_direction)
#undef KSV3_TAGGED_DIRECTION

#define KSV3_UNTAGGED_DIRECTION(name)                                                                                  \
    KSV3_dir_3d KSV3_geometry::name() const                                                                            \
    {                                                                                                                  \
        KSV3_dir_3d d = m_cache->name();                                                                               \
        apply_transform_rotation_to(d);                                                                                \
        return KSV3_dir_3d(d, -1, -1);                                                                                 \
    }
KSV3_UNTAGGED_DIRECTION(major_axis_dir)
KSV3_UNTAGGED_DIRECTION(minor_axis_dir)
KSV3_UNTAGGED_DIRECTION(x_axis)
KSV3_UNTAGGED_DIRECTION(y_axis)
#undef KSV3_UNTAGGED_DIRECTION

// ---- sizes -----------------------------------------------------------------

#define KSV3_SIZE_ACCESSOR(name, index)                                                                                \
    double KSV3_geometry::name() const                                                                                 \
    {                                                                                                                  \
        double value = m_cache->name();                                                                                \
        apply_intf_offset_to(value, index);                                                                            \
        return value;                                                                                                  \
    }
KSV3_SIZE_ACCESSOR(circle_radius, 0)
KSV3_SIZE_ACCESSOR(cylinder_radius, 0)
KSV3_SIZE_ACCESSOR(sphere_radius, 0)
KSV3_SIZE_ACCESSOR(spin_radius, 0)
KSV3_SIZE_ACCESSOR(ellipse_major_radius, 0)
KSV3_SIZE_ACCESSOR(ellipse_minor_radius, 1)
KSV3_SIZE_ACCESSOR(torus_major_radius, 0)
KSV3_SIZE_ACCESSOR(torus_minor_radius, 1)
KSV3_SIZE_ACCESSOR(cone_half_angle, 0)
KSV3_SIZE_ACCESSOR(cone_radius, 1)
KSV3_SIZE_ACCESSOR(pattern_value, 0)
#undef KSV3_SIZE_ACCESSOR

// ---- by type ---------------------------------------------------------------

KSV3_vec_3d KSV3_geometry::value() const
{
    switch (m_type) {
    case KSV3_GT_POINT:
        return point_value();
    case KSV3_GT_LINE:
        return line_base_point();
    case KSV3_GT_CIRCLE:
        return circle_centre();
    case KSV3_GT_ELLIPSE:
        return ellipse_centre();
    case KSV3_GT_PLANE:
        return plane_base_point();
    case KSV3_GT_CYLINDER:
        return cylinder_centre();
    case KSV3_GT_SPHERE:
        return sphere_centre();
    case KSV3_GT_TORUS:
        return torus_centre();
    case KSV3_GT_CONE:
        return cone_centre();
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return spin_centre();
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return pattern_base_point();
    default:
        break;
    }
    const KSV3_sampling_switch sampling(m_globals);
    KSV3_vec_3d point(0);
    double lower = 0.0;
    double upper = 0.0;
    switch (m_type) {
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        if (planar())
            return pcurve_plane_point();
        m_cache->parametric_curve_limits(&lower, &upper);
        m_cache->parametric_curve_evaluator(lower, &point, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
        break;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        m_cache->sweep_limits(&lower, &upper);
        m_cache->sweep_evaluator(lower, &point, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false, false);
        break;
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE: {
        KSV3_parametric_type u_type{};
        KSV3_parametric_type v_type{};
        double v_lower = 0.0;
        double v_upper = 0.0;
        m_cache->uv_limits(&u_type, &lower, &upper, &v_type, &v_lower, &v_upper);
        m_cache->uv_evaluator(lower, v_lower, &point, nullptr, nullptr, nullptr, nullptr, nullptr,
                              KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, false, false);
        break;
    }
    default:
        return point;
    }
    apply_transform_to(point);
    return point;
}

KSV3_dir_3d KSV3_geometry::direction() const
{
    switch (m_type) {
    case KSV3_GT_LINE:
        return line_direction();
    case KSV3_GT_CIRCLE:
        return circle_axis();
    case KSV3_GT_ELLIPSE:
        return ellipse_axis();
    case KSV3_GT_PLANE:
        return plane_normal();
    case KSV3_GT_CYLINDER:
        return cylinder_axis_dir();
    case KSV3_GT_TORUS:
        return torus_axis_dir();
    case KSV3_GT_CONE:
        return cone_axis_dir();
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return pcurve_direction();
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return sweep_direction();
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return spin_direction();
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return pattern_direction();
    case KSV3_GT_PARAMETRIC_SURFACE:
        if (directed())
            return para_surface_direction();
        break;
    default:
        break;
    }
    return z_dir();
}

KSV3_dir_3d KSV3_geometry::direction(KSV3_alias_type alias) const
{
    return alias == KSV3_ALIAS_MAJOR_AXIS ? major_axis_dir() : direction();
}

double KSV3_geometry::radius() const
{
    switch (m_type) {
    case KSV3_GT_CIRCLE:
        return circle_radius();
    case KSV3_GT_ELLIPSE:
        return ellipse_major_radius();
    case KSV3_GT_CYLINDER:
        return cylinder_radius();
    case KSV3_GT_SPHERE:
        return sphere_radius();
    case KSV3_GT_TORUS:
        return torus_major_radius();
    case KSV3_GT_CONE:
        return cone_radius();
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return spin_radius();
    default:
        return 0.0;
    }
}

double KSV3_geometry::major_radius() const
{
    switch (m_type) {
    case KSV3_GT_ELLIPSE:
        return ellipse_major_radius();
    case KSV3_GT_TORUS:
        return torus_major_radius();
    default:
        return 0.0;
    }
}

double KSV3_geometry::minor_radius() const
{
    switch (m_type) {
    case KSV3_GT_ELLIPSE:
        return ellipse_minor_radius();
    case KSV3_GT_TORUS:
        return torus_minor_radius();
    default:
        return 0.0;
    }
}

// ---- internal freedoms -----------------------------------------------------

void KSV3_geometry::set_radius(double r)
{
    concatenate_offset(r - radius(), 0);
}

void KSV3_geometry::set_cone_radius(double r)
{
    concatenate_offset(r - radius(), 1);
}

void KSV3_geometry::set_major_radius(double r)
{
    concatenate_offset(r - major_radius(), 0);
}

void KSV3_geometry::set_minor_radius(double r)
{
    concatenate_offset(r - minor_radius(), 1);
}

void KSV3_geometry::set_half_angle(double a)
{
    concatenate_offset(a - cone_half_angle(), 0);
}

void KSV3_geometry::set_pattern_value(double v)
{
    set_intf_offset(v - m_cache->initial_pattern_value(), 0);
}

double KSV3_geometry::internal_freedom(int index) const
{
    switch (m_type) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return radius();
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        return index == 0 ? major_radius() : minor_radius();
    case KSV3_GT_CONE:
        return index == 0 ? cone_half_angle() : cone_radius();
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return pattern_value();
    default:
        return 0.0;
    }
}

// A circle, cylinder or sphere has one size, whichever index names it.
void KSV3_geometry::set_internal_freedom(int index, double value)
{
    switch (m_type) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        concatenate_offset(value - radius(), 0);
        break;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        if (index == 0)
            set_major_radius(value);
        else
            set_minor_radius(value);
        break;
    case KSV3_GT_CONE:
        if (index == 0)
            set_half_angle(value);
        else
            set_cone_radius(value);
        break;
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        set_pattern_value(value);
        break;
    default:
        break;
    }
}

dimension_type KSV3_geometry::internal_freedom_type(int index) const noexcept
{
    switch (m_type) {
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        return index == 0 ? MAJOR_RADIUS : MINOR_RADIUS;
    case KSV3_GT_CONE:
        return HALF_ANGLE;
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return PATTERN_VALUE_FREEDOM;
    default:
        return RADIUS;
    }
}

int KSV3_geometry::internal_freedom_number(dimension_type type) const noexcept
{
    return type == MINOR_RADIUS && (m_type == KSV3_GT_ELLIPSE || m_type == KSV3_GT_TORUS) ? 1 : 0;
}

int KSV3_geometry::internal_freedom_class_number(dimension_type type) const noexcept
{
    return type == MINOR_RADIUS ? m_internal_freedom_2_class : m_internal_freedom_1_class;
}

void KSV3_geometry::set_internal_freedom_class_number(dimension_type type, int number) noexcept
{
    if (type == MINOR_RADIUS)
        m_internal_freedom_2_class = number;
    else
        m_internal_freedom_1_class = number;
}

void KSV3_geometry::set_value(const KSV3_vec_3d& v)
{
    const KSV3_internal_handle internal = this->internal();
    if (auto* point = dynamic_cast<KSV3_internal_point*>(internal.get()))
        point->set_point(v);
}

// ---- parameters ------------------------------------------------------------

namespace {

// The circle of a circle, torus (its spine) or cone, in the current position.
KSV3_cir_3d circle_of(KSV3_g3_globals* g, const KSV3_geometry& geometry)
{
    KSV3_vec_3d centre(0);
    KSV3_dir_3d axis = z_dir();
    double r = 0.0;
    switch (geometry.type()) {
    case KSV3_GT_TORUS:
        centre = geometry.torus_centre();
        axis = geometry.torus_axis_dir();
        r = geometry.torus_major_radius();
        break;
    case KSV3_GT_CONE:
        centre = geometry.cone_centre();
        axis = geometry.cone_axis_dir();
        r = geometry.cone_radius();
        break;
    default:
        centre = geometry.circle_centre();
        axis = geometry.circle_axis();
        r = geometry.circle_radius();
        break;
    }
    return KSV3_cir_3d(g, KSV3_ray_3d(centre, axis), r, geometry.x_axis(), geometry.y_axis());
}

} // namespace

void KSV3_geometry::parameter_of_point(const KSV3_vec_3d& point, double* t) const
{
    if (m_type == KSV3_GT_CIRCLE || m_type == KSV3_GT_TORUS)
        *t = circle_of(m_globals, *this).parameter_point(m_globals, point);
    else if (m_type == KSV3_GT_ELLIPSE)
        ellipse_value(*this).parameter_point(m_globals, point, t);
}

bool KSV3_geometry::parameters_of_point(const KSV3_vec_3d& point, double* u, double* v) const
{
    if (m_type == KSV3_GT_CONE) {
        const double angle = cone_half_angle();
        return KSV3_con_3d(circle_of(m_globals, *this), std::sin(angle), std::cos(angle))
            .parameters_of_point(m_globals, point, u, v);
    }
    if (m_type == KSV3_GT_TORUS)
        return KSV3_tor_3d(circle_of(m_globals, *this), torus_minor_radius())
            .parameters_of_point(m_globals, point, u, v);
    *u = 0.0;
    *v = 0.0;
    return false;
}

void KSV3_geometry::parametric_accuracies(double* u_accuracy, double* v_accuracy) const
{
    KSV3_parametric_type u_type{};
    KSV3_parametric_type v_type{};
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    m_cache->uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    auto accuracy = [](double lower, double upper) {
        return std::max(upper - lower, std::max(std::fabs(lower), std::fabs(upper))) * KSV3_float_limit;
    };
    *u_accuracy = accuracy(u_lower, u_upper);
    *v_accuracy = accuracy(v_lower, v_upper);
}

bool KSV3_geometry::parameter_at_bound(KSV3_g3_globals* globals, double t) const
{
    double lower = 0.0;
    double upper = 0.0;
    if (m_cache->parametric_curve_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC)
        return false;
    const double range = std::fabs(upper - lower);
    KSV3_vec_3d first(0);
    m_cache->parametric_curve_evaluator(t, nullptr, &first, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
    const double speed = length(first);
    const double model_size = globals->resabs() / globals->resnor();
    if (speed < model_size / range * KSV3_float_limit) {
        const double tolerance = range * KSV3_float_limit;
        return std::fabs(t - lower) < tolerance || std::fabs(t - upper) < tolerance;
    }
    const double resabs = globals->resabs();
    return std::fabs(t - lower) * speed < resabs || std::fabs(t - upper) * speed < resabs;
}

namespace {

// The angle of a in the frame (x, y), and whether the frame of (a, b) turns
// the other way.
struct frame_relation {
    double phi;
    bool reversed;
};

frame_relation relate(const KSV3_dir_3d& x, const KSV3_dir_3d& y, const KSV3_dir_3d& a, const KSV3_dir_3d& b)
{
    const KSV3_vec_3d xv = x.vec_3d();
    const KSV3_vec_3d yv = y.vec_3d();
    const KSV3_vec_3d av = a.vec_3d();
    const KSV3_vec_3d bv = b.vec_3d();
    return {std::atan2(dot(yv, av), dot(xv, av)), dot(cross(av, bv), cross(xv, yv)) < 0.0};
}

} // namespace

double KSV3_geometry::convert_axis_parameter(double t, const KSV3_dir_3d& x, const KSV3_dir_3d& y) const
{
    const frame_relation r = relate(x_axis(), y_axis(), x, y);
    return KSV3_map_into_range((r.reversed ? -t : t) + r.phi, 0.0, two_pi);
}

double KSV3_geometry::inverse_convert_axis_parameter(double t, const KSV3_dir_3d& x, const KSV3_dir_3d& y) const
{
    const frame_relation r = relate(x_axis(), y_axis(), x, y);
    return KSV3_map_into_range(r.reversed ? -(t - r.phi) : t - r.phi, 0.0, two_pi);
}

namespace {

// The frame of a working copy of g carried by the transform that takes
// from's circle onto onto's circle (unless transforms do not apply or the
// copy moves with its set).
void carried_frame(KSV3_g3_globals* globals, const KSV3_geometry& g, const KSV3_geometry& from,
                   const KSV3_geometry& onto, KSV3_dir_3d* x, KSV3_dir_3d* y)
{
    const KSV3_cir_3d source = circle_of(globals, from);
    const KSV3_cir_3d target = circle_of(globals, onto);
    KSV3_transform_3d carry;
    KSV3_find_transform(globals, &carry, source.centre(), source.direction(), target.centre(), target.direction());
    KSV3_copy_geometry copy(&g);
    if (globals->apply_transforms() != KSV3_AT_STATUS_0 && !copy.rigidity())
        copy.concatenate_transform(carry, KSV3_REASON_CONCATENATED);
    *x = copy.x_axis();
    *y = copy.y_axis();
}

} // namespace

double KSV3_geometry::convert_axis_parameter(double t, const KSV3_geometry& other) const
{
    KSV3_dir_3d x;
    KSV3_dir_3d y;
    carried_frame(m_globals, other, other, *this, &x, &y);
    return convert_axis_parameter(t, x, y);
}

double KSV3_geometry::inverse_convert_axis_parameter(double t, const KSV3_geometry& other) const
{
    KSV3_dir_3d x;
    KSV3_dir_3d y;
    carried_frame(m_globals, *this, *this, other, &x, &y);
    return other.convert_axis_parameter(t, x, y);
}
