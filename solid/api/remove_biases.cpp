#include "solid/api/remove_biases.h"

#include "solid/foundation/node_list.h"
#include "solid/graph/g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"

namespace {

// Clears the kinds in mask on the host's record and on the state in use.
bool clear(KSV3_res_bias_comp* record, std::int32_t mask)
{
    if (record == nullptr || (mask & 3) == 0)
        return false;
    for (const KSV3_res_bias_type type : {KSV3_RES_BIAS_STRONG, KSV3_RES_BIAS_WEAK}) {
        if ((mask & (type == KSV3_RES_BIAS_STRONG ? 1 : 2)) == 0)
            continue;
        record->set_user_bias(type, 0.0);
        record->state()->set_user_bias(type, 0.0);
    }
    return true;
}

} // namespace

bool KSV3_remove_resolve_bias(KSV3_basic_g_node& node, std::int32_t mask)
{
    const KSV3_g_node* geometry = node.dynamic_cast_gnode();
    if (geometry == nullptr)
        return clear(node.real_res_bias(), mask);
    bool cleared = false;
    for (std::int32_t c = KSV3_BIAS_COMPONENT_WHOLE; c <= KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2; ++c)
        cleared = clear(geometry->real_user_res_bias(static_cast<KSV3_bias_component>(c)), mask) || cleared;
    return cleared;
}

void KSV3_remove_partition_solving_biases(KSV3_partition& partition, std::int32_t mask)
{
    partition.initialise(false);
    for (KSV3_node_iter it(partition.unknown_list()); it.cur() != nullptr; ++it)
        KSV3_remove_resolve_bias(*static_cast<KSV3_basic_g_node*>(it.cur()), mask);
}
