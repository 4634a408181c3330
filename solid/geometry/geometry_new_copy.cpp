// Free-standing copies of a solver geometry: a new geometry on a new
// internal geometry at the current value, or a copy reading the same host
// geometry.

#include "solid/geometry/geometry.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/internal_pattern.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/internal_set.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"

namespace {

constexpr std::uint32_t point_kinds = 0x21;     // point, sphere
constexpr std::uint32_t axis_kinds = 0x1000e116; // line, circle, cylinder, sweep, ellipse, torus, cone, spin

// An internal geometry of the kind holding g's current value read as that
// kind; null for kinds without one.
KSV3_internal_geometry* internal_at_value(const KSV3_geometry& g, KSV3_geometry_type kind)
{
    KSV3_g3_globals* globals = g.globals();
    switch (kind) {
    case KSV3_GT_POINT:
        return new KSV3_internal_point(globals, KSV3_pos_3d(g.value()));
    case KSV3_GT_LINE:
        return new KSV3_internal_line(globals, line_value(g));
    case KSV3_GT_CIRCLE:
        return new KSV3_internal_circle(globals, circle_value(g));
    case KSV3_GT_ELLIPSE:
        return new KSV3_internal_ellipse(globals, ellipse_value(g));
    case KSV3_GT_PLANE:
        return new KSV3_internal_plane(globals, plane_value(g));
    case KSV3_GT_CYLINDER: {
        const KSV3_cyl_3d cylinder = cylinder_value(g);
        return new KSV3_internal_cylinder(globals, cylinder.axis().point(), *cylinder.axis().dir(), cylinder.radius());
    }
    case KSV3_GT_SPHERE: {
        const KSV3_sph_3d sphere = sphere_value(g);
        return new KSV3_internal_sphere(globals, sphere.centre(), sphere.radius());
    }
    case KSV3_GT_TORUS:
        return new KSV3_internal_torus(globals, torus_value(g));
    case KSV3_GT_CONE:
        return new KSV3_internal_cone(globals, cone_value(g));
    case KSV3_GT_SET:
        return new KSV3_internal_set(globals);
    case KSV3_GT_RELATIVE_TRANSFORM:
        return new KSV3_internal_relative_transform(globals, g.relative_transform());
    case KSV3_GT_LINEAR_PATTERN:
        return new KSV3_internal_linear_pattern(globals, KSV3_lpt_3d(g.direction(), g.pattern_value()));
    case KSV3_GT_CIRCULAR_PATTERN:
        return new KSV3_internal_circular_pattern(globals, KSV3_cpt_3d(line_value(g), g.pattern_value()));
    default:
        return nullptr;
    }
}

std::unique_ptr<KSV3_geometry> on_internal(KSV3_g3_globals* globals, KSV3_internal_handle internal)
{
    return std::make_unique<KSV3_geometry>(globals, nullptr, std::move(internal), KSV3_GT_TO_IDENTIFY, nullptr);
}

} // namespace

bool KSV3_geometry::can_make_new_copy(KSV3_geometry_type type) noexcept
{
    return (type >= KSV3_GT_POINT && type <= KSV3_GT_CONE) || type == KSV3_GT_SET ||
           type == KSV3_GT_RELATIVE_TRANSFORM || type == KSV3_GT_LINEAR_PATTERN || type == KSV3_GT_CIRCULAR_PATTERN;
}

// Alias 0 is read as the centre alias, as alias_type reads it.
std::unique_ptr<KSV3_geometry> KSV3_geometry::make_new_copy(const KSV3_transform_3d* transform,
                                                            KSV3_alias_type alias) const
{
    const auto bits = static_cast<std::uint32_t>(m_type_bp);
    auto kind = static_cast<KSV3_geometry_type>(m_type);
    if (alias == KSV3_ALIAS_SELF || alias == KSV3_ALIAS_CENTRE) {
        if ((bits & point_kinds) != 0)
            kind = KSV3_GT_POINT;
        else if ((bits & axis_kinds) != 0)
            kind = KSV3_GT_LINE;
    } else if (alias == KSV3_ALIAS_PLANE) {
        kind = KSV3_GT_PLANE;
    } else if (alias == KSV3_ALIAS_RIGID) {
        kind = rigid_alias();
    }
    if (!can_make_new_copy(kind))
        return nullptr;
    KSV3_internal_geometry* internal = internal_at_value(*this, kind);
    if (internal == nullptr)
        return nullptr;
    if (transform != nullptr)
        internal->concatenate_transform(transform);
    return on_internal(m_globals, KSV3_internal_handle(internal));
}

std::unique_ptr<KSV3_geometry> KSV3_geometry::deep_copy() const
{
    if (m_cache && m_cache->external() != nullptr)
        return std::make_unique<KSV3_copy_geometry>(this);
    switch (m_type) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_PLANE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return on_internal(m_globals, KSV3_internal_handle(internal_at_value(*this, static_cast<KSV3_geometry_type>(m_type))));
    case KSV3_GT_SET:
        return internal() ? on_internal(m_globals, internal()) : nullptr;
    default:
        return nullptr;
    }
}
