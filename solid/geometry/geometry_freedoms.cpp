// How many freedoms a geometry has and of which kind, whether two
// geometries have the same sizes, and in which components two solutions of
// one geometry differ.

#include "solid/geometry/geometry.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_type.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

enum component_bit : int {
    direction_bit = 1,
    across_bit = 2,
    along_bit = 4,
    position_bit = 8,
    rotation_bit = 16,
    radius_bit = 32,
    major_radius_bit = 64,
    minor_radius_bit = 128,
    half_angle_bit = 256,
    major_axis_bit = 512,
};

// Distance of p from the line through q along unit d.
double from_axis(const KSV3_vec_3d& p, const KSV3_vec_3d& q, const KSV3_dir_3d& d)
{
    return length(cross(p - q, d.vec_3d()));
}

// Distance of p from the plane through q normal to unit d.
double from_plane(const KSV3_vec_3d& p, const KSV3_vec_3d& q, const KSV3_dir_3d& d)
{
    return std::fabs(dot(p - q, d.vec_3d()));
}

// Differ beyond the angle b, or opposed.
bool directions_differ(const KSV3_dir_3d& d, const KSV3_dir_3d& e, double b)
{
    return length(cross(d.vec_3d(), e.vec_3d())) > b || dot(d.vec_3d(), e.vec_3d()) < -0.5;
}

bool rotations_differ(KSV3_g3_globals* g, const KSV3_transform_3d& t, const KSV3_transform_3d& u, double b)
{
    KSV3_transform_3d r = t;
    KSV3_transform_3d s = u;
    r.set_identity_translation();
    s.set_identity_translation();
    return !r.equal(g, s, std::numeric_limits<double>::infinity(), b);
}

} // namespace

int KSV3_geometry::degrees_of_freedom() const noexcept
{
    return rigid_dof_count(m_type);
}

int KSV3_geometry::n_internal_dof() const noexcept
{
    switch (m_type) {
    case KSV3_GT_SPHERE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_CIRCULAR_PATTERN:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CONE:
    case KSV3_GT_LINEAR_PATTERN:
        return 1;
    case KSV3_GT_TORUS:
    case KSV3_GT_ELLIPSE:
        return 2;
    default:
        return 0;
    }
}

int KSV3_geometry::n_internal_dof_move_eval() const noexcept
{
    return m_type == KSV3_GT_CONE ? 2 : n_internal_dof();
}

int KSV3_geometry::n_positional_dofs(KSV3_alias_type alias) const noexcept
{
    if (alias == KSV3_ALIAS_PLANE)
        return 1;
    // The same grading as the wild-transform test: 2 for kinds with an
    // axis, 1 for a plane, 0 for kinds that do not move, 3 otherwise.
    return wild_transform_kind(alias_type(alias));
}

int KSV3_geometry::n_angular_dofs(KSV3_alias_type alias) const noexcept
{
    if (alias != KSV3_ALIAS_PLANE) {
        switch (alias_type(alias)) {
        case KSV3_GT_ELLIPSE:
        case KSV3_GT_PARAMETRIC_CURVE:
        case KSV3_GT_SPLINE_CURVE:
        case KSV3_GT_SWEEP_SURFACE:
        case KSV3_GT_PARAMETRIC_SURFACE:
        case KSV3_GT_SPLINE_SURFACE:
        case KSV3_GT_SWEEP_SPLINE_SURFACE:
        case KSV3_GT_SET:
        case KSV3_GT_RELATIVE_TRANSFORM:
            return 3;
        default:
            break;
        }
    }
    return directed() ? 2 : 0;
}

int KSV3_geometry::n_parameters(KSV3_alias_type alias) const noexcept
{
    if (alias == KSV3_ALIAS_PLANE)
        return 0;
    switch (alias_type(alias)) {
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return 1;
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return 2;
    default:
        return 0;
    }
}

double KSV3_geometry::measured_internal_freedom(dimension_type type) const
{
    switch (m_type) {
    case KSV3_GT_CIRCLE:
        return circle_radius();
    case KSV3_GT_ELLIPSE:
        return type == MINOR_RADIUS ? ellipse_minor_radius() : ellipse_major_radius();
    case KSV3_GT_CYLINDER:
        return cylinder_radius();
    case KSV3_GT_SPHERE:
        return sphere_radius();
    case KSV3_GT_TORUS:
        return type == MINOR_RADIUS ? torus_minor_radius() : torus_major_radius();
    case KSV3_GT_CONE:
        return cone_half_angle();
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return pattern_value();
    default:
        return 0.0;
    }
}

bool KSV3_geometry::equal_internal_freedoms(const KSV3_geometry& other) const
{
    const double resabs = m_globals->resabs();
    const double resnor = m_globals->resnor();
    switch (m_type) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return std::fabs(radius() - other.radius()) < resabs;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        return std::fabs(major_radius() - other.major_radius()) < resabs &&
               std::fabs(minor_radius() - other.minor_radius()) < resabs;
    case KSV3_GT_CONE:
        return std::fabs(cone_half_angle() - other.cone_half_angle()) < resnor;
    case KSV3_GT_LINEAR_PATTERN:
        return std::fabs(pattern_value() - other.pattern_value()) < resabs;
    case KSV3_GT_CIRCULAR_PATTERN:
        return std::fabs(pattern_value() - other.pattern_value()) < resnor;
    default:
        return true;
    }
}

void KSV3_geometry::apply_changed_underdefined_status(int old_status, int new_status)
{
    KSV3_application_geometry* host = m_cache ? m_cache->external() : nullptr;
    if (host != nullptr && old_status != new_status)
        m_frustum->new_underdefined_status(old_status, new_status, host);
}

bool KSV3_geometry::impossible_user_geometry() const
{
    if (m_type != KSV3_GT_ELLIPSE)
        return false;
    return !major_axis_dir().perpendicular(m_globals, direction(), KSV3_current_accuracy(), -1.0, nullptr);
}

int KSV3_geometry::underdefined_components(const KSV3_geometry& other, double a, double b) const
{
    const KSV3_dir_3d d = direction();
    const bool turned = directed() && directions_differ(d, other.direction(), b);
    const int moved = turned ? direction_bit : 0;
    const int everywhere = direction_bit | across_bit | along_bit;
    const KSV3_vec_3d here = value();
    const KSV3_vec_3d there = other.value();
    auto size_bit = [&](double mine, double theirs, double tolerance, int bit) {
        return std::fabs(mine - theirs) > tolerance ? bit : 0;
    };
    // Across the axis and along it, or everywhere once the direction turned.
    auto axis_and_plane = [&] {
        if (turned)
            return everywhere;
        return (from_axis(there, here, d) > a ? across_bit : 0) | (from_plane(there, here, d) > a ? along_bit : 0);
    };
    switch (m_type) {
    case KSV3_GT_POINT:
        return distance_to_vec(here, there) > a ? across_bit : 0;
    case KSV3_GT_SPHERE:
        return (distance_to_vec(here, there) > a ? across_bit : 0) | size_bit(radius(), other.radius(), a, radius_bit);
    case KSV3_GT_LINE:
        if (turned)
            return moved | across_bit;
        return from_axis(there, here, d) > a ? across_bit : 0;
    case KSV3_GT_CYLINDER: {
        const int radius_change = size_bit(radius(), other.radius(), a, radius_bit);
        if (turned)
            return moved | across_bit | radius_change;
        return (from_axis(there, here, d) > a ? across_bit : 0) | radius_change;
    }
    case KSV3_GT_PLANE:
        if (turned)
            return direction_bit | along_bit;
        return from_plane(there, here, d) > a ? along_bit : 0;
    case KSV3_GT_CIRCLE:
        return axis_and_plane() | size_bit(radius(), other.radius(), a, radius_bit);
    case KSV3_GT_ELLIPSE:
        return (directions_differ(major_axis_dir(), other.major_axis_dir(), b) ? major_axis_bit : 0) |
               size_bit(major_radius(), other.major_radius(), a, major_radius_bit) |
               size_bit(minor_radius(), other.minor_radius(), a, minor_radius_bit) | axis_and_plane();
    case KSV3_GT_TORUS:
        return size_bit(major_radius(), other.major_radius(), a, major_radius_bit) |
               size_bit(minor_radius(), other.minor_radius(), a, minor_radius_bit) | axis_and_plane();
    case KSV3_GT_CONE: {
        const double angle = cone_half_angle();
        int bits = size_bit(angle, other.cone_half_angle(), b, half_angle_bit);
        if (turned)
            return bits | everywhere;
        if (std::fabs(angle) >= b) {
            if (from_plane(other.cone_apex(), cone_apex(), d) > a)
                bits |= along_bit;
        } else if (from_axis(there, here, d) > a) {
            bits |= across_bit; // a cylinder-like cone: the axes apart
        }
        return bits | (from_axis(there, here, d) > a ? across_bit : 0);
    }
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE: {
        int bits = moved;
        if (turned)
            bits |= position_bit;
        else if (!transform().equal(m_globals, other.transform(), a, b))
            bits |= position_bit | (rotations_differ(m_globals, transform(), other.transform(), b) ? rotation_bit : 0);
        constexpr KSV3_geometry_type_bp flat =
            0x2 | 0x4 | 0x100 | KSV3_BP_PLANAR_PARAMETRIC_CURVE | KSV3_BP_PLANAR_SPLINE_CURVE;
        if ((m_type_bp & flat) != 0 && (turned || from_plane(there, here, d) > a))
            bits |= along_bit;
        return bits;
    }
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        // A sweep slid along its own direction is the same surface.
        if (turned || rotations_differ(m_globals, transform(), other.transform(), b))
            return position_bit | rotation_bit;
        return from_axis(other.sweep_special_point(false), sweep_special_point(false), d) > a ? position_bit : 0;
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE: {
        if (turned)
            return everywhere;
        KSV3_vec_3d mine = m_cache->spin_special_point(false);
        KSV3_vec_3d theirs = other.m_cache->spin_special_point(false);
        apply_transform_to(mine);
        other.apply_transform_to(theirs);
        return (from_plane(theirs, mine, d) > a ? along_bit : 0) | (from_axis(there, here, d) > a ? across_bit : 0);
    }
    case KSV3_GT_SET:
    case KSV3_GT_RELATIVE_TRANSFORM:
        if (transform().equal(m_globals, other.transform(), a, b))
            return 0;
        return position_bit | (rotations_differ(m_globals, transform(), other.transform(), b) ? rotation_bit : 0);
    case KSV3_GT_LINEAR_PATTERN:
        return moved | size_bit(pattern_value(), other.pattern_value(), a, radius_bit);
    case KSV3_GT_CIRCULAR_PATTERN: {
        const double change =
            KSV3_map_into_range(pattern_value() - other.pattern_value(), -std::numbers::pi, std::numbers::pi);
        int bits = moved | (std::fabs(change) > b ? radius_bit : 0);
        if (turned || from_axis(there, here, d) > a)
            bits |= across_bit;
        return bits;
    }
    default:
        return moved;
    }
}
