// Computing the resolved nodes: every node of the resolved list computes
// its geometry from the nodes it was resolved from, in resolution order; a
// failed node may get a last chance in a numerical subdiagram. Before a
// pass the internal geometry is relocated and the last computation undone.

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/compute_args.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/node_list_compute_rules.h"
#include "solid/graph/node_status_rules.h"
#include "solid/numerical/last_chance_subdiagram.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

#include <algorithm>
#include <vector>

namespace {

// The failure statuses of a computed node.
bool failed(KSV3_node_status status) noexcept
{
    return status >= KSV3_NS_UNRESOLVED && status <= KSV3_NS_NOT_CHANGED;
}

// Whether the system is a client that keeps its own failure marks.
bool client_system(const KSV3_ksv3_globals& globals)
{
    const auto* system = static_cast<const KSV3_idimension_system*>(globals.idim_sys());
    return system != nullptr && system->a_client();
}

} // namespace

std::int32_t KSV3_solver::compute_resolved(bool status_compute, bool* all_computed)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::compute_resolved", 1);
    const KSV3_experiment computing("computing");
    KSV3_g_node_list* resolved = m_partition->resolved_list();
    KSV3_g_node_list* unresolved = m_partition->unresolved_list();
    KSV3_set_accuracy_failure(unresolved);
    KSV3_passify_transient_bonds(resolved);
    const std::int32_t result = compute_nodes(status_compute);
    KSV3_verify_transforms(resolved, status_compute);
    KSV3_verify_transforms(unresolved, status_compute);
    const KSV3_at_status at = m_globals->apply_transforms();
    // After the normal pass the rigid balance would be recounted into the
    // constraint count; the rigid-set count stays at its least form (0),
    // which the count already holds.
    if (status_compute && at == KSV3_AT_STATUS_3)
        KSV3_record_jiggled_statuses(resolved);
    if (all_computed != nullptr)
        *all_computed = result == 0 && unresolved->head() == nullptr;
    return result;
}

std::int32_t KSV3_solver::compute_nodes(bool status_compute)
{
    if (status_compute)
        m_solver_stage->now_in_status_compute();
    else
        m_solver_stage->now_in_compute();
    std::int32_t result = 0;
    bool all_succeeded = true;
    for (KSV3_node_iter it(m_partition->resolved_list()); it.cur() != nullptr; it.next()) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        bool last_chance = true;
        if (status_compute) {
            const KSV3_temp_apply_transforms normal(m_globals, KSV3_AT_STATUS_1);
            last_chance = !failed(node->status());
        }
        compute_node(node, !status_compute, all_succeeded, last_chance);
        if (failed(node->status())) {
            result = 1;
        } else if (const KSV3_g_node* g = node->gnode(); g != nullptr && g->has_wild_transform()) {
            node->set_status(KSV3_NS_NOT_CONSISTENT_UNKNOWN);
            result = 1;
        }
    }
    return result;
}

std::int32_t KSV3_solver::compute_node(KSV3_basic_g_node* node, bool normal, bool& all_succeeded,
                                       bool last_chance_allowed)
{
    KSV3_g_node* g = node->gnode();
    if (g == nullptr && node->set_gnode() != nullptr)
        g = node->set_gnode();
    // Nodes of no geometry kind have nothing to compute.
    if (g == nullptr)
        return 1;
    // Without drag data every node propagates; sets have no motors yet, so
    // no-propagation mode propagates nothing.
    KSV3_propagate_transform_mode drag = 1;
    if (minimum_move() || no_propagation_mode() || g->move() != nullptr)
        drag = 0;
    KSV3_compute_args args;
    args.propagate_mode = drag;
    args.always_check_bonds = true;
    args.compute_sub_graph = true;
    args.stage = m_solver_stage.get();
    std::int32_t answer = g->compute(args);
    if (answer < 0)
        all_succeeded = false;
    // A node asks for its last chance by failing.
    if (answer < 0)
        last_chance_compute(node, last_chance_allowed, args, answer);
    if (answer == 1) {
        node->set_status(KSV3_NS_UNDER_DEFINED);
        return answer;
    }
    if (m_globals->apply_transforms() == KSV3_AT_STATUS_4) {
        if (!client_system(*m_globals)) {
            if (answer != -3)
                g->set_failed_ancestor();
            node->set_status(KSV3_NS_NOT_CHANGED);
        }
        return answer;
    }
    if (answer == -3) {
        node->set_not_changed();
        for (KSV3_node_iter it(g->h_list()); it.cur() != nullptr; it.next())
            if (KSV3_d_node* d = static_cast<KSV3_h_node*>(it.cur())->d_node())
                d->set_worse_status(KSV3_NS_NOT_CHANGED);
        return answer;
    }
    g->not_changed(!normal);
    if (answer == -1)
        node->set_not_consistent(updating_statuses() ? KSV3_NS_NOT_CONSISTENT_UNKNOWN : KSV3_NS_NOT_CONSISTENT);
    return answer;
}

void KSV3_solver::last_chance_compute(KSV3_basic_g_node* node, bool allowed, KSV3_compute_args& args,
                                      std::int32_t& result)
{
    // No node asks for a full transform, and no drag data overrules one.
    const bool full = false;
    const bool inequalities = false;
    if (result != -1 && !full && !(result == -2 && !args.unsatisfied.empty()))
        return;
    const KSV3_user_settings& settings = *m_globals->user_settings();
    const bool setting = m_partition->dragging() ? settings.drag_resolve_not_consistent()
                                                 : settings.eval_resolve_not_consistent();
    constexpr std::int32_t set_type = 18;
    if (m_globals->solving_for_foa() || !setting || !allowed || node->type() == set_type)
        return;
    bool retry = false;
    KSV3_last_chance_subdiagram first(m_globals, m_partition, node, true, m_partition->abort_controller(),
                                      inequalities);
    if (first.attempt(args, &retry, full)) {
        result = 1;
        return;
    }
    if (!retry)
        return;
    KSV3_last_chance_subdiagram second(m_globals, m_partition, node, false, m_partition->abort_controller(),
                                       inequalities);
    if (second.attempt(args, &retry, full))
        result = 1;
}

void KSV3_solver::compute_pre_processed(bool jiggle)
{
    relocate_internals_made_between(2, 3);
    std::int32_t iterator = 0;
    if (jiggle)
        iterator = do_jiggle(1, 1, nullptr);
    KSV3_re_mate_super_sets(m_partition->resolved_list(), 1, jiggle);
    KSV3_re_mate_super_sets(m_partition->unresolved_list(), 1, jiggle);
    const KSV3_ksv_partition_globals* level = m_globals->ksv_partition_globals();
    if (level == nullptr || !level->internals_kept_in_place())
        relocate_internals_made_between(4, 6);
    apply_computation_undo();
    if (jiggle)
        do_jiggle(2, iterator, nullptr);
}

void KSV3_solver::apply_computation_undo()
{
    for (KSV3_g_node_list* list :
         {m_partition->unknown_list(), m_partition->resolved_list(), m_partition->unresolved_list()})
        KSV3_apply_computation_undo(list);
}

void KSV3_solver::relocate_internals_made_between(KSV3_internal_geometry_reason from,
                                                  KSV3_internal_geometry_reason to)
{
    std::vector<KSV3_g_node*> stack;
    KSV3_stack_internals_made_between(m_partition->resolved_list(), stack, from, to);
    KSV3_stack_internals_made_between(m_partition->unresolved_list(), stack, from, to);
    relocate_internal_geometry(stack);
}

void KSV3_solver::relocate_internal_geometry(std::vector<KSV3_g_node*>& stack)
{
    std::sort(stack.begin(), stack.end(), [](const KSV3_g_node* a, const KSV3_g_node* b) {
        return a->creation_number() < b->creation_number();
    });
    const bool from_set = m_globals->user_settings()->set_transform_optimisations_off();
    const KSV3_at_status at = m_globals->apply_transforms();
    if (at < KSV3_AT_STATUS_1 || at > KSV3_AT_STATUS_4)
        return;
    for (KSV3_g_node* node : stack) {
        const KSV3_g_node* reference = from_set && node->set() != nullptr ? node->set() : node;
        if (reference->geometry() == nullptr)
            continue;
        const KSV3_transform_3d transform = reference->geometry()->transform();
        // A node's family tree is the node alone until families are built,
        // so no other geometry moves with it.
        node->geometry()->relocate_internal({}, transform);
    }
}
