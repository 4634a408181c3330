// What placement asks of a dimension's ends. The dimension does not record
// its ends' aliases, contacts, preferred orientations or help points yet:
// these answer the defaults until it does.

#include "solid/graph/dimension_data.h"

#include "solid/geometry/geometry.h"

KSV3_alias_type KSV3_dimension_data::alias_type_of(bool) const noexcept
{
    return KSV3_ALIAS_WHOLE;
}

KSV3_geometry_type KSV3_dimension_data::applies_to(const KSV3_geometry* geometry, bool first) const noexcept
{
    return geometry->alias_type(alias_type_of(first));
}

bool KSV3_dimension_data::a_contact_constraint() const noexcept
{
    return false;
}

KSV3_surface_orientation KSV3_dimension_data::preferred_surface_orientation() const noexcept
{
    return m_sroot.surf_orient();
}

bool KSV3_dimension_data::help_point_available(bool) const noexcept
{
    return false;
}

std::int32_t KSV3_dimension_data::cached_raw_half_space(const KSV3_geometry*, bool) const noexcept
{
    return 0;
}

void KSV3_dimension_data::setup_for_jiggled_dimensions_compute(KSV3_geometry*, KSV3_geometry*) noexcept
{
    ++m_jiggled_computes;
}

void KSV3_dimension_data::tidy_jiggled_dimensions_compute() noexcept
{
    if (m_jiggled_computes > 0)
        --m_jiggled_computes;
}
