// Collecting the nodes joined to a geometry node through same-centre or
// parallel bonds onto a caller's stack. A flag bit marks the nodes already
// stacked, so each node is pushed once however often it is reached.

#include "solid/foundation/flagged.h"
#include "solid/foundation/node_flags.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

// Whether a walk over the main list ends at link: passive links always end
// it, redundant ones unless they are asked for.
bool walk_ends_at(const KSV3_h_node* link, bool include_redundant)
{
    return link->state() == KSV3_h_node::passive ||
           (link->state() == KSV3_h_node::redundant && !include_redundant);
}

bool skipped(const KSV3_flagged<KSV3_d_node>* skip, const KSV3_d_node* d)
{
    return skip != nullptr && skip->contains(d);
}

void clear_marks(KSV3_g_node_stack& node_stack, const KSV3_flag& flag)
{
    for (KSV3_g_node* node : node_stack)
        node->reset_flag(flag);
}

} // namespace

void KSV3_g_node::stack_same_centres(KSV3_g_node_stack& node_stack, KSV3_h_node* from_link, bool include_redundant)
{
    stack_identicals(node_stack, from_link, include_redundant, nullptr);
}

void KSV3_g_node::stack_identicals(KSV3_g_node_stack& node_stack, KSV3_h_node* from_link, bool include_redundant,
                                   const KSV3_flagged<KSV3_d_node>* skip)
{
    const KSV3_auto_flag flag(globals());
    stack_same_centres(node_stack, flag, from_link, include_redundant, skip);
    clear_marks(node_stack, flag);
}

void KSV3_g_node::stack_same_centres(KSV3_g_node_stack& node_stack, const KSV3_flag& flag, KSV3_h_node* from_link,
                                     bool include_redundant, const KSV3_flagged<KSV3_d_node>* skip)
{
    if (this->flag(flag))
        return;
    set_flag(flag);
    node_stack.push(this);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (walk_ends_at(link, include_redundant))
            break;
        KSV3_d_node* d = link->d_node();
        if (link == from_link || link->other() == nullptr || !d->same_centre() || d->a_bounded_dimension() ||
            skipped(skip, d))
            continue;
        if (KSV3_g_node* far = link->other()->gnode(); far != nullptr)
            far->stack_same_centres(node_stack, flag, link->other(), include_redundant, skip);
    }
}

void KSV3_g_node::stack_parallels(KSV3_g_node_stack& node_stack, bool include_redundant, bool skip_over_status_4,
                                  const KSV3_flagged<KSV3_d_node>* skip)
{
    const KSV3_auto_flag flag(globals());
    stack_parallels(node_stack, flag, include_redundant, skip_over_status_4, nullptr, skip);
    clear_marks(node_stack, flag);
}

void KSV3_g_node::stack_parallels(KSV3_g_node_stack& node_stack, const KSV3_flag& flag, bool include_redundant,
                                  bool skip_over_status_4, const KSV3_d_node* from,
                                  const KSV3_flagged<KSV3_d_node>* skip)
{
    if (this->flag(flag))
        return;
    set_flag(flag);
    node_stack.push(this);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (walk_ends_at(link, include_redundant))
            break;
        KSV3_d_node* d = link->d_node();
        if (d == from || link->other() == nullptr || d->type() != PARALLEL ||
            (skip_over_status_4 && d->status() == KSV3_NS_NOT_RESOLVABLE) || skipped(skip, d))
            continue;
        // The skip set speaks only for the starting node.
        if (KSV3_g_node* far = link->other()->gnode(); far != nullptr)
            far->stack_parallels(node_stack, flag, include_redundant, skip_over_status_4, d, nullptr);
    }
}
