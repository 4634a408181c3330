// What placement asks of a dimension's ends. The dimension does not record
// its ends' preferred orientations or help points yet: these answer the
// defaults until it does.

#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/internal_dimension.h"

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/chosen_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"

KSV3_alias_type KSV3_dimension_data::alias_type_of(bool first) const noexcept
{
    return m_alias_types[first ? 0 : 1];
}

KSV3_geometry_type KSV3_dimension_data::applies_to(const KSV3_geometry* geometry, bool first) const noexcept
{
    return geometry->alias_type(alias_type_of(first));
}

bool KSV3_dimension_data::a_contact_constraint() const noexcept
{
    return m_internal != nullptr && m_internal->contact_constraint();
}

KSV3_surface_orientation KSV3_dimension_data::preferred_surface_orientation() const noexcept
{
    return m_sroot.surf_orient();
}

bool KSV3_dimension_data::help_point_available(bool first) const noexcept
{
    const KSV3_dim_end* record = end(first);
    if (record == nullptr && m_internal != nullptr)
        return m_internal->help_point_available(first);
    return record != nullptr && record->help_point != nullptr;
}

KSV3_surface_orientation KSV3_dimension_data::cached_surface_orientation() const
{
    if (m_internal != nullptr)
        return m_internal->surface_orientation();
    if (m_external == nullptr || m_frustum == nullptr)
        return KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    return m_frustum->dimension_surface_orientation(m_external);
}

std::int32_t KSV3_dimension_data::cached_raw_half_space(const KSV3_geometry* geometry, bool first) const
{
    // A planar case answers the side cached with the end.
    if (planar_half_space_case()) {
        const KSV3_dim_end* record = end(first);
        return record != nullptr ? record->half_space : KSV3_HALF_SPACE_NOT_SPECIFIED;
    }
    if (m_external == nullptr || m_frustum == nullptr || geometry == nullptr)
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    const KSV3_i_geom_data* cache = geometry->cache();
    void* host_geometry = cache != nullptr ? static_cast<void*>(cache->external()) : nullptr;
    const KSV3_g3_graph_globals* graph_globals = m_globals != nullptr ? m_globals->g3_graph_globals() : nullptr;
    const KSV3_base_frustum* application = graph_globals != nullptr ? graph_globals->application_frustum() : nullptr;
    return chosen_frustum_dimension_half_space(application, m_external, host_geometry, m_frustum, geometry->frustum());
}

void KSV3_dimension_data::setup_for_jiggled_dimensions_compute(const KSV3_geometry*, const KSV3_geometry*) const noexcept
{
    ++m_jiggled_computes;
}

void KSV3_dimension_data::tidy_jiggled_dimensions_compute() const noexcept
{
    if (m_jiggled_computes > 0)
        --m_jiggled_computes;
}
