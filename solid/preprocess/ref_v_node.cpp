#include "solid/preprocess/ref_v_node.h"

#include "solid/graph/cached_data.h"
#include "solid/graph/v_node.h"
#include "solid/preprocess/ref_node_lists.h"

KSV3_ref_v_node::KSV3_ref_v_node(KSV3_v_node* node) : KSV3_node(node->my_ref_node_list()), m_node(node)
{
    if (KSV3_cached_data* owner = cache())
        owner->add(m_node);
}

KSV3_cached_data* KSV3_ref_v_node::cache() const
{
    const auto* list = static_cast<const KSV3_ref_v_node_list*>(owner());
    return list != nullptr && list->container() != nullptr ? list->container()->owner() : nullptr;
}

void KSV3_ref_v_node::passify()
{
    m_state = passive_state;
    move_to_tail();
}

void KSV3_ref_v_node::activate()
{
    m_state = active_state;
    move_to_head();
}

void KSV3_ref_v_node::erase()
{
    if (KSV3_cached_data* owner = cache())
        owner->remove(m_node);
    KSV3_node::erase();
}
