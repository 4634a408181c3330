// What a link tells of its end: the host's original end, what the dimension
// measures there, the help-point carrier, and the per-solve caches.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

void KSV3_h_node::initialise() noexcept
{
    m_effective_fixed = ef_none;
    m_eff_fixed_od_result_cache.reset();
}

KSV3_g_node* KSV3_h_node::original_application_gnode() const noexcept
{
    return m_original_application->gnode();
}

KSV3_variable_g_node* KSV3_h_node::variable_gnode() const
{
    return m_geometry->variable_gnode();
}

KSV3_variable_g_node* KSV3_h_node::original_variable_gnode() const
{
    return m_original != nullptr ? m_original->variable_gnode() : nullptr;
}

KSV3_geometry_type KSV3_h_node::dimensioned_to() const
{
    return m_dimension->dimensioned_to(gnode());
}

KSV3_g_node* KSV3_h_node::geom_hp() const
{
    return m_dimension->end_a() == this ? m_dimension->gact_hp() : m_dimension->goth_hp();
}

bool* KSV3_h_node::get_eff_fixed_od_result_cache()
{
    const KSV3_g_node* g = gnode();
    if (g == nullptr)
        return nullptr;
    if (!m_eff_fixed_od_result_cache) {
        const std::int32_t n = g->n_sub_classes();
        m_eff_fixed_od_result_cache = std::make_unique<bool[]>(static_cast<std::size_t>(n > 0 ? n : 1));
    }
    return m_eff_fixed_od_result_cache.get();
}

double KSV3_h_node::help_parameter() const
{
    const KSV3_dimension_data* data = m_dimension->dimension_data();
    double parameter = 0.0;
    if (data != nullptr)
        data->help_parameter(m_dimension->end_a() == this, &parameter, nullptr, nullptr);
    return parameter;
}
