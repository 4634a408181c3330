// Spreading a node's inconsistency, and the weak support of what was
// computed after a failed node, to every geometry node connected to it.

#include "solid/foundation/user_settings.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/resolve/all_connected_data.h"

void KSV3_g_node::all_connected(KSV3_all_connected_data& walker)
{
    KSV3_g_node_stack visited;
    KSV3_g_node_stack to_visit;
    to_visit.push(this);
    visited.push(this);
    while (!to_visit.empty() && !walker.done()) {
        KSV3_g_node* node = nullptr;
        to_visit.pop(&node);
        walker.visit(*node);
        // A view reaches the whole it stands for.
        KSV3_g_node* whole = node->whole_node();
        if (whole != nullptr && !visited.contains(whole)) {
            visited.push(whole);
            to_visit.push(whole);
        }
        for (KSV3_node_iter it(node->h_list()); it.cur() != nullptr; it.next()) {
            const auto* link = static_cast<const KSV3_h_node*>(it.cur());
            KSV3_g_node* far = link->other() != nullptr ? link->other()->gnode() : nullptr;
            if (far != nullptr && !visited.contains(far) && walker.follow(*link)) {
                visited.push(far);
                to_visit.push(far);
            }
        }
    }
}

void KSV3_g_node::not_consistent_propagation(const KSV3_h_node_stack& links, KSV3_node_status code)
{
    for (KSV3_h_node* link : links) {
        if (KSV3_g_node* start = link->gnode()) {
            KSV3_not_consistent_data walker(code);
            start->all_connected(walker);
        }
    }
}

void KSV3_g_node::set_failed_ancestor()
{
    if (!globals()->user_settings()->compute_rigid_to_fixed())
        return;
    KSV3_accuracy_data walker(depth());
    all_connected(walker);
}
