// Help parameters of a dimension's ends. The dimension holds no help points
// yet (see help_point_available), so these are the least forms: no end has
// a help parameter and no help point lies on a surface.

#include "solid/graph/dimension_data.h"

bool KSV3_dimension_data::help_parameter(bool, double*, KSV3_vec_3d*, bool*) const noexcept
{
    return false;
}

bool KSV3_dimension_data::help_uv_parameters(const KSV3_geometry*, double*, double*) const noexcept
{
    return false;
}
