#include "solid/graph/v_node_list.h"

KSV3_partition* KSV3_owning_partition(const KSV3_node_list* list)
{
    const auto* owned = dynamic_cast<const KSV3_partition_node_list*>(list);
    return owned != nullptr ? owned->partition() : nullptr;
}
