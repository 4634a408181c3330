// Help parameters of a dimension's ends: an internal dimension's own; the
// host's dimension keeps no help parameters in its end records yet, so it
// answers that no end has one and no help point lies on a surface.

#include "solid/graph/dimension_data.h"
#include "solid/graph/internal_dimension.h"

bool KSV3_dimension_data::help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* given) const noexcept
{
    return m_internal != nullptr && m_internal->help_parameter(first, parameter, point, given);
}

bool KSV3_dimension_data::help_uv_parameters(const KSV3_geometry* geometry, double* u, double* v) const noexcept
{
    return m_internal != nullptr &&
           m_internal->help_uv_parameters(const_cast<KSV3_geometry*>(geometry), u, v, nullptr);
}
