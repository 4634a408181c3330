// The cache list a dimension node is kept on.

#include "solid/graph/cached_data.h"
#include "solid/graph/d_node.h"
#include "solid/solve/partition.h"

KSV3_ref_v_node_list* KSV3_d_node::my_ref_node_list()
{
    KSV3_partition* owner = partition();
    if (owner == nullptr || owner->cached_data() == nullptr)
        return nullptr;
    return owner->cached_data()->d_node_ref_list(type());
}
