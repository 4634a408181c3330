// The direction-sharing group walk used by the dimension-node searches.

#include "solid/resolve/parallel_tree.h"

#include "solid/foundation/node_list.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

KSV3_parallel_tree::KSV3_parallel_tree(KSV3_g_node* root, node_stack* nodes, bond_stack* outer_bonds,
                                       bool stop_on_fixed, bool fixed_mode)
    : m_root(root), m_nodes(nodes), m_outer_bonds(outer_bonds), m_stop_on_fixed(stop_on_fixed),
      m_fixed_mode(fixed_mode)
{
}

void KSV3_parallel_tree::record_node(KSV3_g_node& g)
{
    if (m_nodes != nullptr)
        m_nodes->push(&g);
    if (m_fixed_mode ? g.fixed_not_dragged() : KSV3_counts_fixed(g.fixed_type(false)))
        m_fixed_node = &g;
    if (g.still_in_set())
        m_in_set = true;
}

bool KSV3_parallel_tree::accept_node(KSV3_basic_g_node& node)
{
    KSV3_g_node* g = node.gnode();
    if (g == nullptr || stop_search() || g->resolved())
        return false;
    record_node(*g);
    if (m_outer_bonds != nullptr) {
        for (KSV3_node_iter it(g->h_list()); it.cur() != nullptr; it.next()) {
            auto* bond = static_cast<KSV3_h_node*>(it.cur());
            if (bond->state() != KSV3_h_node::active)
                break;
            if (!accept_bond(*bond) && bond->d_node()->purely_angular())
                m_outer_bonds->push(bond);
        }
    }
    return true;
}

bool KSV3_parallel_tree::accept_bond(const KSV3_h_node& bond)
{
    const KSV3_h_node* far = bond.other();
    const KSV3_d_node* d = bond.d_node();
    return far != nullptr && far->state() == KSV3_h_node::active &&
           (d->type() == PARALLEL || d->implies_parallel() || d->identity());
}

void KSV3_parallel_tree::reset()
{
    if (m_nodes != nullptr)
        m_nodes->clear();
    if (m_outer_bonds != nullptr)
        m_outer_bonds->clear();
    m_fixed_node = nullptr;
    m_in_set = false;
}
