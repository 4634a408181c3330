#include "solid/preprocess/ref_node_lists.h"

#include "solid/foundation/node.h"

#include <algorithm>
#include <vector>

void KSV3_cache_order(KSV3_node_list* list)
{
    std::int32_t number = 0;
    for (KSV3_node_iter it(list); it.cur() != nullptr; ++it)
        it.cur()->set_list_position(number++);
}

void KSV3_reorder_by_cached_order(KSV3_node_list* list)
{
    std::vector<KSV3_node*> members;
    for (KSV3_node_iter it(list); it.cur() != nullptr; ++it)
        members.push_back(it.cur());
    std::stable_sort(members.begin(), members.end(),
                     [](const KSV3_node* a, const KSV3_node* b) { return a->list_position() < b->list_position(); });
    for (KSV3_node* member : members)
        member->move_to_tail();
}

KSV3_ref_v_node_list* KSV3_ref_v_node_container::verify(std::unique_ptr<KSV3_ref_v_node_list>& slot, const char* name)
{
    if (!slot)
        slot = std::make_unique<KSV3_ref_v_node_list>(name, this);
    return slot.get();
}

KSV3_ref_v_node_list* KSV3_ref_v_node_container::verify_list()
{
    return verify(m_active, "ref_v_active");
}

KSV3_ref_v_node_list* KSV3_ref_v_node_container::verify_dormant_list()
{
    return verify(m_dormant, "ref_v_dormant");
}

KSV3_ref_v_node_list* KSV3_ref_v_node_container::verify_pruned_list()
{
    return verify(m_pruned, "ref_v_pruned");
}
