#include "solid/geometry/jiggled_dimensions_compute_scope.h"

#include "solid/graph/bond_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"

namespace {

KSV3_geometry* geometry_of(const KSV3_g_node* node)
{
    return node != nullptr ? node->geometry() : nullptr;
}

} // namespace

KSV3_jiggled_dimensions_compute_scope::KSV3_jiggled_dimensions_compute_scope(KSV3_bond_data& bond) noexcept
    : m_bond(&bond)
{
    m_bond->setup_jiggled_dimensions_compute();
}

KSV3_jiggled_dimensions_compute_scope::KSV3_jiggled_dimensions_compute_scope(const KSV3_d_node* node)
    : m_data(node->dimension_data())
{
    m_data->setup_for_jiggled_dimensions_compute(geometry_of(node->gact()), geometry_of(node->goth()));
}

KSV3_jiggled_dimensions_compute_scope::KSV3_jiggled_dimensions_compute_scope(KSV3_dimension_data* data,
                                                                             KSV3_geometry* first,
                                                                             KSV3_geometry* second) noexcept
    : m_data(data)
{
    m_data->setup_for_jiggled_dimensions_compute(first, second);
}

KSV3_jiggled_dimensions_compute_scope::~KSV3_jiggled_dimensions_compute_scope()
{
    if (m_bond != nullptr)
        m_bond->tidy_jiggled_dimensions_compute();
    else
        m_data->tidy_jiggled_dimensions_compute();
}
