// Positions before snapping over a list of nodes, in list order.

#include "solid/graph/g_node.h"
#include "solid/graph/v_node.h"
#include "solid/graph/v_node_list.h"

namespace {

// The node as a geometry node; sets are geometry nodes too. Null for a
// node without geometry of its own kind.
KSV3_g_node* as_g_node(KSV3_node* node)
{
    auto* basic = static_cast<KSV3_basic_g_node*>(node);
    if (KSV3_g_node* g = basic->gnode())
        return g;
    return basic->set_gnode();
}

} // namespace

void KSV3_v_node_list::store_pre_snap_position() const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next())
        static_cast<KSV3_v_node*>(it.cur())->store_pre_snap_position();
}

void KSV3_v_node_list::impose_pre_snap_position() const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next())
        static_cast<KSV3_v_node*>(it.cur())->impose_pre_snap_position();
}

void KSV3_g_node_list::store_pre_snap_position() const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next())
        if (KSV3_g_node* g = as_g_node(it.cur()))
            g->store_pre_snap_position();
}

void KSV3_g_node_list::impose_snapping_pre_solve_position() const
{
    for (KSV3_node_iter it(this); it.cur() != nullptr; it.next())
        if (KSV3_g_node* g = as_g_node(it.cur()))
            g->impose_snapping_pre_solve_position();
}
