// The family of a geometry node: the nodes made from it (radial, alias and
// angular views and split children) and the active links of its split
// descendants; and the internal walk through identity bonds.

#include "solid/foundation/node_flags.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_kinds.h"
#include "solid/graph/h_node.h"

void KSV3_g_node::stack_identicals(KSV3_g_node_stack& node_stack, const KSV3_flag& flag, KSV3_h_node* from_link,
                                   bool include_redundant)
{
    if (this->flag(flag))
        return;
    set_flag(flag);
    node_stack.push(this);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (!include_redundant && link->state() != KSV3_h_node::active)
            break;
        const KSV3_d_node* d = link->d_node();
        if (link == from_link || link->other() == nullptr || !d->identity() || d->a_bounded_dimension())
            continue;
        if (KSV3_g_node* far = link->other()->gnode(); far != nullptr)
            far->stack_identicals(node_stack, flag, link->other(), include_redundant);
    }
}

void KSV3_g_node::stack_family_tree(KSV3_g_node_stack& node_stack)
{
    node_stack.push(this);
    if (m_radial_node != nullptr)
        node_stack.push(m_radial_node);
    if (KSV3_g_node* alias = alias_node())
        node_stack.push(alias);
    if (m_ag_list != nullptr)
        for (KSV3_node_iter it(m_ag_list.get()); it.cur() != nullptr; it.next())
            node_stack.push(static_cast<KSV3_ag_node*>(it.cur())->held_node());
    for (std::int32_t i = 0; child(i) != nullptr; ++i)
        child(i)->stack_family_tree(node_stack);
}

void KSV3_g_node::stack_active_from_descendants(KSV3_h_node_stack& link_stack)
{
    for (KSV3_active_h_node_iter it(h_list()); it.cur() != nullptr; it.next())
        link_stack.push(it.cur());
    for (std::int32_t i = 0; child(i) != nullptr; ++i)
        child(i)->stack_active_from_descendants(link_stack);
}
