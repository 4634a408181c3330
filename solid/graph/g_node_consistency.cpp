// Spreading a node's inconsistency, and the weak support of what was
// computed after a failed node, to every geometry node connected to it.

#include "solid/foundation/user_settings.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/resolve/connected_data_kinds.h"

void KSV3_g_node::all_connected(KSV3_all_connected_data& walker)
{
    KSV3_g_node_stack to_visit;
    walker.second_visit(this);
    to_visit.push(this);
    while (!to_visit.empty() && !walker.finished()) {
        KSV3_g_node* node = nullptr;
        to_visit.pop(&node);
        walker.visit(*node);
        // A view reaches the whole it stands for.
        KSV3_g_node* whole = node->whole_node();
        if (whole != nullptr && !walker.second_visit(whole))
            to_visit.push(whole);
        for (KSV3_node_iter it(node->h_list()); it.cur() != nullptr; it.next()) {
            const auto* link = static_cast<const KSV3_h_node*>(it.cur());
            KSV3_g_node* far = link->other() != nullptr ? link->other()->gnode() : nullptr;
            if (far != nullptr && !walker.visited(far) && walker.follow_bond(link)) {
                walker.second_visit(far);
                to_visit.push(far);
            }
        }
    }
}

void KSV3_g_node::not_consistent_propagation(const KSV3_h_node_stack& links, KSV3_node_status code)
{
    for (KSV3_h_node* link : links) {
        if (KSV3_g_node* start = link->gnode()) {
            KSV3_not_consistent_data walker(start->globals(), code);
            start->all_connected(walker);
        }
    }
}

void KSV3_g_node::set_failed_ancestor()
{
    if (!globals()->user_settings()->compute_rigid_to_fixed())
        return;
    KSV3_accuracy_data walker(globals(), depth());
    all_connected(walker);
}
