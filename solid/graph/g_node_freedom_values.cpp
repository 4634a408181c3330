// Values of a geometry node's internal freedoms: reading and setting them,
// and whether the fixed values it holds are valid.

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

double KSV3_g_node::measured_internal_freedom(std::int32_t index) const
{
    return m_geometry->internal_freedom(index);
}

void KSV3_g_node::set_internal_freedom(std::int32_t index, double value)
{
    m_geometry->set_internal_freedom(index, value);
}

void KSV3_g_node::set_internal_freedom_value(bool minor, double value)
{
    switch (type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        m_geometry->set_radius(value);
        break;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        if (minor)
            m_geometry->set_minor_radius(value);
        else
            m_geometry->set_major_radius(value);
        break;
    case KSV3_GT_CONE:
        m_geometry->set_half_angle(value);
        break;
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        m_geometry->set_pattern_value(value);
        break;
    default:
        break;
    }
}

bool KSV3_g_node::invalid_internal_freedoms() const
{
    if (!fixed_not_dragged() && !active_in_set())
        return false;
    const double resabs = globals()->resabs();
    switch (type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return m_geometry->radius() < resabs;
    case KSV3_GT_TORUS:
        return m_geometry->major_radius() < resabs || m_geometry->minor_radius() < resabs;
    default:
        return false;
    }
}

bool KSV3_g_node::internal_freedom_bond() const
{
    if (n_internal_freedoms() == 0)
        return false;
    if (n_active_r() > 0)
        return true;
    // The alias by which a dimension measures the geometry itself.
    constexpr KSV3_alias_type itself = static_cast<KSV3_alias_type>(5);
    for (KSV3_active_h_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        KSV3_d_node* d = it->d_node();
        if (it->inside_set() == nullptr && d->effective_type() != ANGLE && d->type() != ANGLE &&
            d->to_alias_type(this) == itself)
            return true;
    }
    return false;
}
