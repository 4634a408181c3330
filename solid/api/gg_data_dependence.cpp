#include "solid/api/gg_data_dependence.h"

#include "solid/graph/basic_g_node.h"

#include <vector>

KSV3_gg_data_dependence_node::KSV3_gg_data_dependence_node(KSV3_basic_g_node* geometry, KSV3_node_list* list, bool back)
    : KSV3_node(list), m_geometry(geometry), m_back(back)
{
    if (back)
        return;
    auto* dependent = static_cast<KSV3_gg_data_dependence_node_list*>(list)->owner_node();
    m_partner = new KSV3_gg_data_dependence_node(dependent, geometry->verify_gg_data_dependence_list(), true);
    m_partner->m_partner = this;
}

void KSV3_gg_data_dependence_node::erase()
{
    if (m_partner != nullptr) {
        KSV3_gg_data_dependence_node* partner = m_partner;
        m_partner = nullptr;
        partner->m_partner = nullptr;
        partner->erase();
    }
    KSV3_node::erase();
}

KSV3_gg_data_dependence_node_list::KSV3_gg_data_dependence_node_list(KSV3_basic_g_node* owner) noexcept
    : KSV3_node_list("gg_data_dependence_list", -1), m_owner(owner)
{
}

KSV3_gg_data_dependence_node_list::~KSV3_gg_data_dependence_node_list()
{
    // The owner's own dependences go first.
    std::vector<KSV3_gg_data_dependence_node*> forward;
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next()) {
        auto* record = static_cast<KSV3_gg_data_dependence_node*>(it.cur());
        if (!record->back())
            forward.push_back(record);
    }
    for (KSV3_gg_data_dependence_node* record : forward)
        record->erase();
    // Then every dependent, the last recorded first. A dependent that an
    // earlier one's erasure took with it has already removed its record, so
    // none is erased twice.
    while (KSV3_node* first = head()) {
        auto* record = static_cast<KSV3_gg_data_dependence_node*>(first->last());
        KSV3_basic_g_node* dependent = record->geometry();
        record->erase();
        dependent->erase();
    }
}
