#include "solid/geometry/internal_geom_data.h"

#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/internal_point.h"

#include <utility>

KSV3_internal_geom_data::KSV3_internal_geom_data(KSV3_geometry* geometry, KSV3_application_geometry* host,
                                                 KSV3_internal_handle internal)
    : KSV3_base_geom_data(geometry, host), m_internal(std::move(internal))
{
}

KSV3_geometry* KSV3_internal_geom_data::original_geometry() const
{
    return m_original != nullptr ? m_original : owner_geometry();
}

KSV3_vec_3d KSV3_internal_geom_data::point_value() const
{
    if (const auto* point = dynamic_cast<const KSV3_internal_point*>(m_internal.get()))
        return point->point();
    return KSV3_base_geom_data::point_value();
}
