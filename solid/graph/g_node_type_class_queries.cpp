// The type-class memberships of a geometry node as its geometry carries
// them: class numbers per component and types-table kind, compared between
// nodes and copied onto other geometry.

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"

namespace {

// Both numbers name one class (not positive: no class).
bool same_class(std::int32_t a, std::int32_t b) noexcept
{
    return a > 0 && a == b;
}

// Both numbers assigned and equal.
bool same_number(std::int32_t a, std::int32_t b) noexcept
{
    return a != 0 && a == b;
}

// The class number of a component in the type classes of kind tt; -1 for a
// component without type classes.
std::int32_t class_of(const KSV3_geometry& g, std::uint32_t component, KSV3_tt_type tt)
{
    switch (component) {
    case 1: return g.direction_class(tt);
    case 17: return g.linear_pattern_class(tt);
    case 32: return g.point_class(tt);
    case 34: return g.sphere_class(tt);
    case 65: return g.line_class(tt);
    case 67: return g.cylinder_class(tt);
    case 81: return g.circular_pattern_class(tt);
    case 129: return g.plane_class(tt);
    case 195: return g.circle_class(tt);
    case 199: return g.torus_class(tt);
    case 329: return g.cone_class(tt);
    case 2048: return g.parametric_curve_class(tt);
    case 4096: return g.major_axis_direction_class(tt);
    case 4295: return g.ellipse_class(tt);
    case 49152: return g.relative_transform_class(tt);
    default: return -1;
    }
}

// Copies the class number of component from source onto target; false for a
// component without type classes.
bool copy_class(const KSV3_geometry& source, KSV3_geometry& target, std::uint32_t component, KSV3_tt_type tt)
{
    const std::int32_t n = class_of(source, component, tt);
    switch (component) {
    case 1:
        target.set_direction_class(tt, n);
        target.set_direction_alignment_class(tt, KSV3_ALIAS_SELF, source.direction_alignment_class(tt, KSV3_ALIAS_SELF));
        return true;
    case 4096:
        target.set_major_axis_direction_class(tt, n);
        target.set_direction_alignment_class(tt, KSV3_ALIAS_MAJOR_AXIS,
                                             source.direction_alignment_class(tt, KSV3_ALIAS_MAJOR_AXIS));
        return true;
    case 17: target.set_linear_pattern_class(tt, n); return true;
    case 32: target.set_point_class(tt, n); return true;
    case 34: target.set_sphere_class(tt, n); return true;
    case 65: target.set_line_class(tt, n); return true;
    case 67: target.set_cylinder_class(tt, n); return true;
    case 81: target.set_circular_pattern_class(tt, n); return true;
    case 129: target.set_plane_class(tt, n); return true;
    case 195: target.set_circle_class(tt, n); return true;
    case 199: target.set_torus_class(tt, n); return true;
    case 329: target.set_cone_class(tt, n); return true;
    case 2048: target.set_parametric_curve_class(tt, n); return true;
    case 4295: target.set_ellipse_class(tt, n); return true;
    default: return false;
    }
}

} // namespace

std::int32_t KSV3_g_node::type_class_number(std::uint32_t component, std::int32_t tt) const
{
    return m_geometry ? class_of(*m_geometry, component, tt) : -1;
}

std::int32_t KSV3_g_node::type_class_number(std::uint32_t component) const
{
    return m_geometry ? type_class_number(component, globals()->tt_type()) : -1;
}

std::int32_t KSV3_g_node::equivalence_class_number(dimension_type type) const
{
    if (!m_geometry)
        return 0;
    switch (type) {
    case CONCENTRIC: return m_geometry->centre_class();
    case PARALLEL: return m_geometry->parallel_class();
    case IDENTICAL: return m_geometry->identity_class();
    default: return 0;
    }
}

void KSV3_g_node::reset_identity_class()
{
    if (m_geometry)
        m_geometry->set_identity_class(0);
}

void KSV3_g_node::set_classes_of_geometry(KSV3_geometry& geometry, std::int32_t tt) const
{
    if (!m_geometry)
        return;
    const std::uint32_t own = g_comp();
    for (std::int32_t i = 0; i < n_sub_classes(); ++i) {
        const std::uint32_t component = sub_class(i);
        if ((component & own) == component)
            copy_class(*m_geometry, geometry, component, tt);
    }
}

#define KSV3_SAME_TYPE_CLASS(kind, component)                                                                          \
    bool KSV3_g_node::same_##kind##_class(const KSV3_g_node& other) const                                              \
    {                                                                                                                  \
        return same_class(type_class_number(component), other.type_class_number(component));                           \
    }
KSV3_SAME_TYPE_CLASS(point, 32)
KSV3_SAME_TYPE_CLASS(line, 65)
KSV3_SAME_TYPE_CLASS(plane, 129)
KSV3_SAME_TYPE_CLASS(circle, 195)
KSV3_SAME_TYPE_CLASS(cylinder, 67)
KSV3_SAME_TYPE_CLASS(sphere, 34)
KSV3_SAME_TYPE_CLASS(cone, 329)
KSV3_SAME_TYPE_CLASS(torus, 199)
KSV3_SAME_TYPE_CLASS(ellipse, 4295)
KSV3_SAME_TYPE_CLASS(parametric_curve, 2048)
KSV3_SAME_TYPE_CLASS(linear_pattern, 17)
KSV3_SAME_TYPE_CLASS(circular_pattern, 81)
KSV3_SAME_TYPE_CLASS(relative_transform, 49152)
#undef KSV3_SAME_TYPE_CLASS

bool KSV3_g_node::same_direction_class(const KSV3_g_node& other) const
{
    return directed() && other.directed() && same_class(type_class_number(1), other.type_class_number(1));
}

bool KSV3_g_node::same_major_axis_direction_class(const KSV3_g_node& other) const
{
    return an_ellipse() && other.an_ellipse() && same_class(type_class_number(4096), other.type_class_number(4096));
}

bool KSV3_g_node::same_radius_class(const KSV3_g_node& other) const
{
    return m_geometry && other.m_geometry &&
           same_number(m_geometry->internal_freedom_class_number(RADIUS),
                       other.m_geometry->internal_freedom_class_number(RADIUS));
}

bool KSV3_g_node::same_minor_radius_class(const KSV3_g_node& other) const
{
    return m_geometry && other.m_geometry &&
           same_number(m_geometry->internal_freedom_class_number(MINOR_RADIUS),
                       other.m_geometry->internal_freedom_class_number(MINOR_RADIUS));
}

bool KSV3_g_node::same_half_angle_class(const KSV3_g_node& other) const
{
    return m_geometry && other.m_geometry &&
           same_number(m_geometry->internal_freedom_class_number(HALF_ANGLE),
                       other.m_geometry->internal_freedom_class_number(HALF_ANGLE));
}

// The alignment numbers carry the sense as their sign; every numbered class
// counts as resolvable.
bool KSV3_g_node::same_direction_alignment_class(const KSV3_g_node& other, std::int32_t* sign) const
{
    if (!m_geometry || !other.m_geometry)
        return false;
    const std::int32_t mine = m_geometry->direction_alignment_class(KSV3_ALIAS_SELF);
    const std::int32_t theirs = other.m_geometry->direction_alignment_class(KSV3_ALIAS_SELF);
    if (mine == 0 || theirs == 0)
        return false;
    if (sign != nullptr)
        *sign = (mine > 0) == (theirs > 0) ? 1 : -1;
    return (mine > 0 ? mine : -mine) == (theirs > 0 ? theirs : -theirs);
}
