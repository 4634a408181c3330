// Freedoms of a geometry node: the rigid-body freedoms of its geometry, and
// its internal freedoms (radii, half angle, pattern value) with their
// equivalence classes.

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/splines/spline_g_node_data.h"

namespace {

// The geometry data reports the shape rigid.
bool rigid_shape(const KSV3_g_node& node)
{
    const KSV3_geometry* g = node.geometry();
    return g != nullptr && g->cache() != nullptr && g->cache()->rigid_status() == KSV3_GEOMETRY_RIGID;
}

} // namespace

std::int32_t KSV3_g_node::degrees_of_freedom() const
{
    return m_geometry_dof > 0 ? m_geometry_dof : 0;
}

std::int32_t KSV3_g_node::total_dof() const
{
    return rigid_dof_count(type()) + n_internal_freedoms();
}

std::int32_t KSV3_g_node::n_internal_freedoms() const noexcept
{
    switch (type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
    case KSV3_GT_CONE:
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return 1;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        return 2;
    default:
        return 0;
    }
}

dimension_type KSV3_g_node::internal_freedom_type(std::int32_t index) const noexcept
{
    switch (type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return RADIUS;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        return index == 0 ? MAJOR_RADIUS : MINOR_RADIUS;
    case KSV3_GT_CONE:
        return HALF_ANGLE;
    default:
        return PATTERN_VALUE_FREEDOM;
    }
}

std::int32_t KSV3_g_node::internal_dof() const
{
    // A member of a set moves with it, a fixed original keeps its shape, and
    // a positional split leaves the shape with its partner.
    const KSV3_g_node* original = m_copy_data->original();
    if (position_only_partner() != nullptr || active_in_set() ||
        (original != nullptr ? original : this)->fixed_not_dragged())
        return 0;
    // A rigid ellipse keeps its radii.
    if (type() == KSV3_GT_ELLIPSE && rigid())
        return 0;
    return n_internal_freedoms();
}

std::int32_t KSV3_g_node::radial_dof() const
{
    if (internal_dof() == 0)
        return 0;
    switch (type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return 1;
    case KSV3_GT_ELLIPSE:
        return rigid_shape(*this) ? 0 : 2;
    case KSV3_GT_TORUS:
        return 2;
    default:
        return 0;
    }
}

bool KSV3_g_node::internal_freedoms_can_be_dragged() const
{
    if (active_in_set())
        return false;
    switch (type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
        return true;
    default:
        return false;
    }
}

bool KSV3_g_node::include_in_dof_count() const
{
    // A set counts when it carries a rigid spline curve of the host's.
    if (const KSV3_set_g_node* as_set = dynamic_cast<const KSV3_set_g_node*>(this))
        for (const KSV3_g_node* member : as_set->members())
            if (member->a_spline_curve() && !member->system() && member->spline_g_node() != nullptr &&
                member->spline_g_node()->rigidity() == KSV3_BS_RIGIDITY_RIGID)
                return true;
    // No node has an alias-replace parent yet, whose being the host's would count too.
    return !system() || external_copy();
}

bool KSV3_g_node::include_in_rigid_body_count() const
{
    return !system() || a_spline_interpolation_vector_point();
}

std::int32_t KSV3_g_node::internal_freedom_class(dimension_type freedom) const noexcept
{
    if (m_geometry == nullptr)
        return 0;
    return freedom == MINOR_RADIUS ? m_geometry->internal_freedom_2_class() : m_geometry->internal_freedom_1_class();
}

bool KSV3_g_node::equal_internal_freedom(const KSV3_g_node& other) const
{
    if (n_internal_freedoms() != other.n_internal_freedoms())
        return false;
    if (&other == this)
        return true;
    for (std::int32_t index = 0; index < n_internal_freedoms(); ++index)
        if (!equal_internal_freedom(internal_freedom_type(index), other, other.internal_freedom_type(index)))
            return false;
    return true;
}

bool KSV3_g_node::equal_internal_freedom(dimension_type freedom, const KSV3_g_node& other,
                                         dimension_type other_freedom) const
{
    if (&other == this)
        return true;
    const std::int32_t mine = internal_freedom_class(freedom);
    return mine != 0 && mine == other.internal_freedom_class(other_freedom);
}
