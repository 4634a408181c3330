#include "solid/graph/v_node_list.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/v_node.h"

KSV3_partition* KSV3_owning_partition(const KSV3_node_list* list)
{
    const auto* owned = dynamic_cast<const KSV3_partition_node_list*>(list);
    return owned != nullptr ? owned->partition() : nullptr;
}

void KSV3_v_node_list::add_to_checksum(KSV3_checksum_data* checksum) const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; ++it) {
        const auto* node = static_cast<const KSV3_v_node*>(it.cur());
        if (!node->system(true) && !node->dormant())
            node->add_to_checksum(checksum);
    }
}

void KSV3_g_node_list::add_to_checksum(KSV3_checksum_data* checksum) const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; ++it) {
        const auto* node = static_cast<const KSV3_basic_g_node*>(it.cur());
        if (!node->system(true) && !node->persistent_system() && !node->dormant())
            node->add_to_checksum(checksum);
    }
}
