#include "solid/preprocess/ref_node_lists.h"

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
