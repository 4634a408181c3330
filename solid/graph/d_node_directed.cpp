#include "solid/geometry/base_frustum.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/journal/call_back_enums.h"

KSV3_directed_type KSV3_d_node::directed_distance(KSV3_dir_3d* direction, KSV3_g_node** node) const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr || data->external() == nullptr || data->frustum() == nullptr)
        return KSV3_NOT_DIRECTED;
    return data->frustum()->directed_distance(data->external(), direction, node);
}
