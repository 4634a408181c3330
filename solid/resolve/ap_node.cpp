#include "solid/resolve/ap_node.h"

namespace {
// The active count of a list that keeps one; null for other lists.
KSV3_ap_node_list* counted(KSV3_node_list* list)
{
    return dynamic_cast<KSV3_ap_node_list*>(list);
}
} // namespace

KSV3_ap_node::KSV3_ap_node(KSV3_ksv3_globals* globals, KSV3_ap_node_list* list, bool passive)
    : KSV3_node(list), KSV3_GLOBALS_ACCESSOR(globals), m_active(!passive)
{
    if (passive)
        move_to_tail();
    else
        list->increment_n_active();
}

KSV3_ap_node_list* KSV3_ap_node::ap_list() const noexcept
{
    return counted(owner());
}

void KSV3_ap_node::do_move_to_list(KSV3_node_list* list, KSV3_node* position)
{
    if (m_active && ap_list() != nullptr)
        ap_list()->decrement_n_active();
    KSV3_node::do_move_to_list(list, position);
    if (!m_active)
        move_to_tail();
    else if (ap_list() != nullptr)
        ap_list()->increment_n_active();
}

void KSV3_ap_node::erase()
{
    if (m_active && ap_list() != nullptr)
        ap_list()->decrement_n_active();
    KSV3_node::erase();
}

void KSV3_ap_node::activate()
{
    if (m_active)
        return;
    move_to_head();
    m_active = true;
    if (ap_list() != nullptr)
        ap_list()->increment_n_active();
}

void KSV3_ap_node::passify()
{
    if (!m_active)
        return;
    move_to_tail();
    m_active = false;
    if (ap_list() != nullptr)
        ap_list()->decrement_n_active();
}
