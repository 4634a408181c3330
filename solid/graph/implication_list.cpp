#include "solid/graph/implication_list.h"

#include "solid/graph/v_node.h"

KSV3_implication_node::KSV3_implication_node(KSV3_node_list* list, KSV3_v_node* node) noexcept
    : KSV3_node(list, list->head()), m_node(node)
{
}

void KSV3_implication_node::pair_with(KSV3_implication_node* partner) noexcept
{
    m_partner = partner;
    partner->m_partner = this;
}

void KSV3_implication_node::erase()
{
    if (m_partner != nullptr) {
        KSV3_implication_node* partner = m_partner;
        m_partner = nullptr;
        partner->m_partner = nullptr;
        partner->erase();
    }
    KSV3_node::erase();
}

KSV3_implication_list::KSV3_implication_list(const char* name, KSV3_v_node* owner,
                                             KSV3_implication_list_type type) noexcept
    : KSV3_node_list(name, -1), m_name(name), m_owner(owner), m_type(type)
{
}

KSV3_implication_list::~KSV3_implication_list()
{
    erase_list_members();
}

KSV3_implication_node* KSV3_implication_list::find(const KSV3_v_node* node) const noexcept
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next()) {
        auto* entry = static_cast<KSV3_implication_node*>(it.cur());
        if (entry->node() == node)
            return entry;
    }
    return nullptr;
}

void KSV3_implication_list::add(KSV3_v_node* node)
{
    if (node == nullptr || names(node))
        return;
    KSV3_implication_list* partner_list = node->implied_by_list(m_type);
    auto* back = new KSV3_implication_node(partner_list, m_owner);
    auto* forward = new KSV3_implication_node(this, node);
    forward->pair_with(back);
}
