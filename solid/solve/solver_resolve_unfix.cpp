// Resolution around a drag: a dragged node let go sends what waits on it
// back among the unknowns; sets inside a placed super set are placed at
// once; resolved nodes check their solving biases after a computation.

#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/node_status_rules.h"
#include "solid/graph/v_node_list.h"
#include "solid/resolve/solving_bias.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

#include <vector>

namespace {
constexpr std::int32_t set_type = 18;

// The active members of set not yet placed go to list.
void move_unresolved_members(const KSV3_set_g_node& set, KSV3_g_node_list* list)
{
    for (KSV3_g_node* member : set.members())
        if (member->still_in_set())
            member->move_unresolved(list);
}
} // namespace

void KSV3_solver::resolve_sets_in_supersets()
{
    KSV3_g_node_list sets("sets_in_supersets_list", m_partition);
    std::vector<KSV3_basic_g_node*> found;
    for (KSV3_node_iter it(m_partition->unknown_list()); it.cur() != nullptr; it.next()) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        if (node->type() != set_type)
            continue;
        const KSV3_set_g_node* set = node->set_gnode();
        const KSV3_set_g_node* super_set = set != nullptr ? KSV3_super_set(*set) : nullptr;
        if (super_set != nullptr && super_set->resolved())
            found.push_back(node);
    }
    for (KSV3_basic_g_node* node : found) {
        node->move_to_list(&sets);
        node->move_to_tail();
    }
    resolve_level_zero(&sets);
}

bool KSV3_solver::unfix_node(KSV3_g_node* node)
{
    node->unfix_for_dragging();
    KSV3_g_node_list* unknown = m_partition->unknown_list();
    if (const KSV3_set_g_node* set = node->set_gnode())
        move_unresolved_members(*set, unknown);
    for (KSV3_node_iter it(node->h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_h_node* far_end = static_cast<KSV3_h_node*>(it.cur())->other();
        if (KSV3_g_node* partner = far_end != nullptr ? far_end->gnode() : nullptr; partner != nullptr && partner != node)
            partner->move_unresolved(unknown);
    }
    update_unknown_after_unfix();
    return true;
}

void KSV3_solver::update_unknown_after_unfix()
{
    if (relaxation_solving())
        return;
    std::vector<const KSV3_set_g_node*> fixed_sets;
    for (KSV3_node_iter it(m_partition->unresolved_list()); it.cur() != nullptr; it.next()) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        if (node->type() != set_type)
            continue;
        const KSV3_set_g_node* set = node->set_gnode();
        if (set != nullptr && KSV3_counts_fixed(set->fixed_type(false)))
            fixed_sets.push_back(set);
    }
    for (const KSV3_set_g_node* set : fixed_sets)
        move_unresolved_members(*set, m_partition->unknown_list());
}

void KSV3_solver::check_solving_biases()
{
    for (KSV3_node_iter it(m_partition->resolved_list()); it.cur() != nullptr; it.next()) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        if (KSV3_has_solving_bias(*node))
            KSV3_check_solving_bias(*node);
    }
}
