#include "solid/graph/equal_dimension_d_node.h"

#include "solid/geometry/chosen_frustum.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"

std::int32_t KSV3_offset_d_node::planar_half_spaces_for_xmit() const
{
    // The host's dimension is read through its data's frustum, else the node's.
    const KSV3_dimension_data* data = dimension_data();
    KSV3_base_frustum* host = data != nullptr && data->frustum() != nullptr ? data->frustum() : frustum();
    void* dimension = frustum_pointer();
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (host == nullptr || dimension == nullptr || m_common_plane == nullptr || a == nullptr || o == nullptr)
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    return frustum_dimension_planar_half_space(dimension, a->application_pointer(), o->application_pointer(),
                                               m_common_plane->application_pointer(), host);
}
