// The bond's questions to its dimension data. Each end passes ord for this
// end and its negation for the far end.

#include "solid/graph/bond_data.h"

#include "solid/graph/dimension_data.h"

bool KSV3_bond_data::a_contact_constraint() const noexcept
{
    return m_s.dim_data != nullptr && m_s.dim_data->a_contact_constraint();
}

KSV3_surface_orientation KSV3_bond_data::preferred_so() const noexcept
{
    return m_s.dim_data != nullptr ? m_s.dim_data->preferred_surface_orientation()
                                   : KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
}

bool KSV3_bond_data::help_point_available() const noexcept
{
    return m_s.dim_data != nullptr && m_s.dim_data->help_point_available(m_s.ord);
}

bool KSV3_bond_data::help_point_available_f() const noexcept
{
    return m_s.dim_data != nullptr && m_s.dim_data->help_point_available(!m_s.ord);
}

KSV3_alias_type KSV3_bond_data::alias_type_of() const noexcept
{
    return m_s.dim_data->alias_type_of(m_s.ord);
}

KSV3_alias_type KSV3_bond_data::alias_type_of_f() const noexcept
{
    return m_s.dim_data->alias_type_of(!m_s.ord);
}

void KSV3_bond_data::load_orig_geom(KSV3_geometry* g) noexcept
{
    m_s.orig_geom = g;
    m_s.orig_gtype = m_s.dim_data->applies_to(g, m_s.ord);
}

void KSV3_bond_data::load_orig_geom_f(KSV3_geometry* g) noexcept
{
    m_s.orig_geom_f = g;
    m_s.orig_gtype_f = m_s.dim_data->applies_to(g, !m_s.ord);
}

void KSV3_bond_data::setup_jiggled_dimensions_compute() noexcept
{
    KSV3_geometry* first = m_s.ord ? m_s.geom : m_s.geom_f;
    KSV3_geometry* second = m_s.ord ? m_s.geom_f : m_s.geom;
    m_s.dim_data->setup_for_jiggled_dimensions_compute(first, second);
}

void KSV3_bond_data::tidy_jiggled_dimensions_compute() noexcept
{
    m_s.dim_data->tidy_jiggled_dimensions_compute();
}
