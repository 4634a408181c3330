// What a geometry node forwards to its kind data, the re-initialisers that
// give it kind data of another node, and the geometry's periodicity.

#include "solid/freedom/gen_surf_data.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"

KSV3_g_node* KSV3_g_node::pattern_ref_node() const
{
    return m_node_data->pattern_ref_node();
}

KSV3_spline_g_node_data* KSV3_g_node::spline_g_node() const
{
    return m_node_data->spline_g_node();
}

KSV3_spline_surface_g_node_data* KSV3_g_node::spline_surface_g_node() const
{
    return m_node_data->spline_surface_g_node();
}

KSV3_gen_surf_data* KSV3_g_node::generated_surface_data() const
{
    return m_node_data->generated_surface_data();
}

KSV3_pattern_node_data* KSV3_g_node::pattern_node_data() const
{
    return m_node_data->pattern_node_data();
}

bool KSV3_g_node::patterned_across_equivalence(bool flag) const
{
    return m_node_data->patterned_across_equivalence(flag);
}

void KSV3_g_node::set_fixed_pattern_value(double value)
{
    m_node_data->set_fixed_pattern_value(value);
}

void KSV3_g_node::set_starting_pattern_value()
{
    m_node_data->set_starting_pattern_value();
}

void KSV3_g_node::imply_patterns(KSV3_rigid_star_stack& stars)
{
    m_node_data->imply_patterns(stars);
}

bool KSV3_g_node::multipliers_match(std::int32_t a, std::int32_t b) const
{
    return m_node_data->multipliers_match(a, b);
}

void KSV3_g_node::add_equal_dimension_value(KSV3_equal_dimension_value* value)
{
    m_node_data->add_equal_dimension_value(value);
}

void KSV3_g_node::reset_spline_data()
{
    m_node_data->reset_spline_data();
}

// The new data is made before the old goes: data may be this node's own,
// and a failed copy leaves the node with the data it had.
void KSV3_g_node::initialise_spline(const KSV3_spline_g_node_data& data)
{
    m_node_data = std::make_unique<KSV3_spline_g_node_data>(this, data);
}

void KSV3_g_node::initialise_spline_surface(const KSV3_spline_surface_g_node_data& data)
{
    m_node_data = std::make_unique<KSV3_spline_surface_g_node_data>(this, data);
}

void KSV3_g_node::initialise_generated_surface(const KSV3_gen_surf_data& data)
{
    m_node_data = std::make_unique<KSV3_gen_surf_data>(this, data);
}

bool KSV3_g_node::periodic() const
{
    return m_geometry != nullptr && m_geometry->periodic();
}

std::int32_t KSV3_g_node::period() const
{
    return m_geometry != nullptr ? m_geometry->pattern_period() : 0;
}

void KSV3_g_node::set_period(std::int32_t period)
{
    if (m_geometry != nullptr)
        m_geometry->set_pattern_period(period);
}
