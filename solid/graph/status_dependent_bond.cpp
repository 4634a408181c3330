#include "solid/graph/status_dependent_bond.h"

#include "solid/graph/v_node.h"

namespace {

// Links node at the tail of list (as the head when the list is empty).
KSV3_node* tail_position(KSV3_node_list* list) noexcept
{
    return list->head();
}

} // namespace

KSV3_status_dependent_bond::KSV3_status_dependent_bond(KSV3_node_list* list, KSV3_v_node* node, std::int32_t flag)
    : KSV3_node(list, tail_position(list)), m_node(node), m_flag(flag)
{
    m_dependee = node->add_dependee(this);
}

void KSV3_status_dependent_bond::erase()
{
    if (m_dependee != nullptr) {
        KSV3_dependee* dependee = m_dependee;
        m_dependee = nullptr;
        dependee->m_bond = nullptr;
        dependee->erase();
    }
    KSV3_node::erase();
}

KSV3_dependee::KSV3_dependee(KSV3_node_list* list, KSV3_status_dependent_bond* bond) noexcept
    : KSV3_node(list, tail_position(list)), m_bond(bond)
{
}

void KSV3_dependee::erase()
{
    if (m_bond != nullptr) {
        KSV3_status_dependent_bond* bond = m_bond;
        m_bond = nullptr;
        bond->m_dependee = nullptr;
        bond->erase();
    }
    KSV3_node::erase();
}

KSV3_status_dependent_bond* KSV3_status_dependent_bond_list::find(const KSV3_v_node* node) const noexcept
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next()) {
        auto* bond = static_cast<KSV3_status_dependent_bond*>(it.cur());
        if (bond->node() == node)
            return bond;
    }
    return nullptr;
}

void KSV3_status_dependent_bond_list::add(KSV3_v_node* node, std::int32_t flag)
{
    node->implies_list(KSV3_IMPLICATION_IMPLIES)->add(m_owner);
    if (find(node) == nullptr)
        new KSV3_status_dependent_bond(this, node, flag);
}

void KSV3_status_dependent_bond_list::merge(KSV3_status_dependent_bond_list* other)
{
    // other names each node once, so testing against the growing list finds
    // exactly the nodes this list named before the merge.
    while (!other->empty()) {
        auto* bond = static_cast<KSV3_status_dependent_bond*>(other->head());
        if (find(bond->node()) != nullptr)
            bond->erase();
        else
            bond->move_to_list(this, tail_position(this));
    }
}
