// Resolution: every waiting geometry node is sorted into a level by its
// resolve cases; level 0 is placed at once, the other levels wait in the
// heaps of the resolve-more loop, best case first. What no level and no
// subdiagram places ends on the unresolved list.

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/delayed_resolve.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/node_list_compute_rules.h"
#include "solid/graph/variable_g_node.h"
#include "solid/resolve/bias_heap.h"
#include "solid/resolve/resolve_node.h"
#include "solid/solve/local_solve_off.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solid/solve/solver_stage.h"

#include <vector>

namespace {
constexpr std::int32_t set_type = 18;
constexpr std::int32_t passive_in_set_component = 7;
constexpr std::uint32_t geometry_mask = 0x180ff3ffu;
constexpr std::int32_t variable_type = 24;
// The types-table kind resolution works in.
constexpr KSV3_tt_type resolution_tt_type = 2;

// Free variables start the resolution from their measured values.
void initialise_variable_values(KSV3_g_node_list& unknown)
{
    for (KSV3_node_iter it(&unknown); it.cur() != nullptr; it.next()) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        if (node->type() != variable_type || KSV3_counts_fixed(node->fixed_type(false)))
            continue;
        if (KSV3_variable_g_node* variable = node->variable_gnode())
            variable->initialise_value();
    }
}

bool always_numerical(const KSV3_ksv3_globals& globals)
{
    const auto* system = static_cast<const KSV3_idimension_system*>(globals.idim_sys());
    return system != nullptr && system->always_numerical();
}

bool resolve_singular_subsystems(const KSV3_ksv3_globals& globals)
{
    const auto* system = static_cast<const KSV3_idimension_system*>(globals.idim_sys());
    return system != nullptr && system->resolve_singular_subsystems();
}

// A full-drag set of fixed type 3 or more takes only the cases that move it whole.
bool drag_set_skipped(const KSV3_partition& partition, const KSV3_resolve_case& c)
{
    KSV3_basic_g_node* node = c.node();
    return partition.full_drag_evaluate() && node->type() == set_type && node->fixed_type(false) >= 3 &&
           c.resolve_method() != 80 && c.resolve_method() != 0;
}

// Holds an evaluation-state bit for a scope.
class evaluate_state_scope {
public:
    evaluate_state_scope(KSV3_partition& partition, std::uint32_t bit) : m_partition(partition), m_bit(bit)
    {
        m_was_set = (partition.evaluate_state() & bit) != 0;
        partition.add_evaluate_state(bit);
    }
    ~evaluate_state_scope()
    {
        if (!m_was_set)
            m_partition.remove_evaluate_state(m_bit);
    }
    evaluate_state_scope(const evaluate_state_scope&) = delete;
    evaluate_state_scope& operator=(const evaluate_state_scope&) = delete;

private:
    KSV3_partition& m_partition;
    std::uint32_t m_bit;
    bool m_was_set = false;
};
} // namespace

void KSV3_solver::resolve_geometries(std::int32_t drag)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::resolve_geometries", 1);
    const KSV3_experiment experiment("resolving");
    m_solver_stage->now_in_resolving();
    m_depth_manager.initialise(*m_partition->unknown_list());
    m_globals->set_tt_type(resolution_tt_type);
    {
        const evaluate_state_scope resolving(*m_partition, KSV3_partition::in_resolving_bit);
        const KSV3_local_solve_off local_solve(*m_globals);
        initialise_variable_values(*m_partition->unknown_list());
        initialise_unresolved_bias();
        if (m_partition->balance().constraints < 0)
            m_partition->set_resolution_equations(0);
        resolve_passives();
        resolve_sets_in_supersets();
        if (drag == 0)
            resolve_more(true);
        else
            resolve_more(false);
    }
    // Number the placed nodes: the last placed gets 1.
    std::int32_t number = 0;
    KSV3_g_node_list* resolved = m_partition->resolved_list();
    if (KSV3_node* head = resolved->head()) {
        KSV3_node* node = head->last();
        for (std::int32_t i = 0; i < resolved->count(); ++i, node = node->last())
            static_cast<KSV3_basic_g_node*>(node)->set_resolve_number(++number);
    }
    if (!m_partition->unresolved_list()->empty() || m_partition->full_drag_evaluate())
        m_partition->set_resolution_equations(KSV3_constraint_count::not_counted);
    if (!m_partition->unresolved_list()->empty())
        reset_unresolved_eff_fix();
    KSV3_rationalise_dynamic_undo(resolved);
    set_status(&KSV3_partition::mark_resolved);
    m_globals->ksv3_partition_globals()->set_unambiguous_decision_watermark(false);
    clear_unresolved_bias_heap();
    m_depth_manager.reset();
    for (KSV3_v_node_list* list : {m_partition->dimension_list(), m_partition->pruned_dimension_list()})
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next()) {
            auto* node = dynamic_cast<KSV3_d_node*>(it.cur());
            if (node == nullptr || node->ignore() || node->rigid() || node->constraint())
                continue;
            if (KSV3_dimension_data* data = node->dimension_data())
                data->set_jiggle_value(0.0);
        }
}

bool KSV3_solver::empty_unknown_list(bool bias, KSV3_resolve_node_heap* level_1, KSV3_resolve_node_heap* level_2,
                                     KSV3_resolve_node_heap* undesirable, KSV3_resolve_node_heap* biased)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::empty_unknown_list", 2);
    KSV3_g_node_list* unknown = m_partition->unknown_list();
    const bool numerical_only = always_numerical(*m_globals);
    const bool relaxation = relaxation_solving();
    std::vector<KSV3_resolve_case> cases;
    while (KSV3_node* head = unknown->head()) {
        auto* node = static_cast<KSV3_basic_g_node*>(head);
        cases.clear();
        KSV3_resolve_cases(*node, cases);
        for (KSV3_resolve_case& c : cases) {
            if (node->owner() != unknown)
                break;
            KSV3_resolve_level level = c.adjust_rl_for_bias(bias, c.resolve_level());
            const bool skip_numerical = numerical_only || (relaxation && !relaxation_admits(c));
            if (level == KSV3_RESOLVE_LEVEL_0) {
                const KSV3_g_node* g = node->gnode();
                const bool in_set_kind = c.kind() == 11 && g != nullptr && g->still_in_set();
                const bool geometry = (node->type_bp() & geometry_mask) != 0;
                if ((minimum_move() || m_partition->post_last_unfix()) && !in_set_kind && geometry) {
                    level = KSV3_RESOLVE_LEVEL_1;
                } else {
                    c.set_resolve_level(KSV3_RESOLVE_LEVEL_0);
                    new KSV3_resolve_node(m_partition, m_partition->level_0_list(), c);
                    node->move_to_list(m_partition->level_res_list());
                    break;
                }
            }
            c.set_resolve_level(level);
            switch (level) {
            case KSV3_RESOLVE_LEVEL_1:
                if (!skip_numerical && !drag_set_skipped(*m_partition, c))
                    add_to_level_heap(level_1, m_partition->level_1_list(), c);
                break;
            case KSV3_RESOLVE_LEVEL_2:
                if (skip_numerical)
                    break;
                if (minimum_move())
                    add_to_level_heap(level_1, m_partition->level_1_list(), c);
                else
                    add_to_level_heap(level_2, m_partition->level_2_list(), c);
                break;
            case KSV3_RESOLVE_LEVEL_UNDESIRABLE:
                if (!skip_numerical)
                    add_to_level_heap(undesirable, m_partition->level_undes_list(), c);
                break;
            case KSV3_RESOLVE_LEVEL_SINGULAR:
                if (resolve_singular_subsystems(*m_globals) && !numerical_only && !relaxation)
                    add_to_level_heap(undesirable, m_partition->level_undes_list(), c);
                break;
            case KSV3_RESOLVE_LEVEL_BIASED:
                if (!numerical_only && !relaxation && !drag_set_skipped(*m_partition, c))
                    add_to_level_heap(biased, m_partition->level_biased_list(), c);
                break;
            default: break;
            }
        }
        if (unknown->head() == node)
            node->move_to_list(m_partition->unresolved_list());
    }
    return true;
}

void KSV3_solver::add_to_level_heap(KSV3_resolve_node_heap* heap, KSV3_resolve_node_list* list,
                                    const KSV3_resolve_case& c)
{
    if (heap == nullptr)
        return;
    // Entries whose nodes have all left the waiting list are stale.
    bool live = false;
    for (const KSV3_resolve_node* entry : heap->entries())
        if (entry->list() == list && entry->resolve_case().node()->owner() == m_partition->level_res_list()) {
            live = true;
            break;
        }
    if (!live)
        heap->delete_all();
    heap->insert(new KSV3_resolve_node(m_partition, list, c));
    c.node()->move_to_list(m_partition->level_res_list());
}

bool KSV3_solver::relaxation_admits(const KSV3_resolve_case& c) const
{
    if (c.marked())
        return false;
    KSV3_basic_g_node* node = c.node();
    if (node->type() == set_type)
        return node->fixed_type(false) <= 2 && c.resolve_method() == 70;
    if (node->gnode() != nullptr)
        return true;
    return false;
}

bool KSV3_solver::resolve_node(const KSV3_resolve_case* c)
{
    std::int32_t n_equations = 0;
    KSV3_basic_g_node* node = c->node();
    if (KSV3_resolve_by_case(*c, m_partition->resolved_list(), m_partition->unknown_list(),
                             m_partition->dimension_list(), &n_equations)) {
        m_partition->add_resolution_equations(n_equations);
        m_partition->reset_smallest_strong_unresolved_bias();
        return true;
    }
    node->move_to_list(m_partition->unresolved_list());
    return false;
}

bool KSV3_solver::resolve_level_zero(KSV3_g_node_list* list)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::resolve_level_zero", 2);
    bool any = false;
    while (KSV3_node* head = list->head()) {
        KSV3_resolve_case c;
        c.complete_single_resolve(static_cast<KSV3_basic_g_node*>(head));
        c.set_resolve_level(KSV3_RESOLVE_LEVEL_0);
        any = resolve_node(&c) || any;
    }
    return any;
}

bool KSV3_solver::resolve_level_zero(KSV3_resolve_node_list* list)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::resolve_level_zero", 2);
    bool any = false;
    while (KSV3_node* head = list->head()) {
        auto* entry = static_cast<KSV3_resolve_node*>(head);
        const KSV3_resolve_case c = entry->resolve_case();
        if (c.node()->owner() == m_partition->level_res_list())
            any = resolve_node(&c) || any;
        entry->erase();
    }
    return any;
}

bool KSV3_solver::resolve_level_n(KSV3_resolve_node_heap* heap, KSV3_resolve_node_list*, bool)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::resolve_level_n", 2);
    if (heap == nullptr)
        return false;
    for (;;) {
        KSV3_resolve_node* entry = heap->remove_top();
        if (entry == nullptr)
            return false;
        const KSV3_resolve_case c = entry->resolve_case();
        bool placed = false;
        if (c.node() != nullptr && c.node()->owner() == m_partition->level_res_list())
            placed = resolve_node(&c);
        entry->erase();
        if (placed)
            return true;
    }
}

void KSV3_solver::resolve_passives()
{
    KSV3_g_node_list passives("passives_list", m_partition);
    std::vector<KSV3_resolve_case> cases;
    for (KSV3_node* node = m_partition->unknown_list()->head(); node != nullptr;) {
        KSV3_node* next = node->next() == m_partition->unknown_list()->head() ? nullptr : node->next();
        cases.clear();
        KSV3_resolve_cases(*static_cast<KSV3_basic_g_node*>(node), cases);
        for (const KSV3_resolve_case& c : cases)
            if (c.tree_component() == passive_in_set_component) {
                node->move_to_list(&passives);
                node->move_to_tail();
                break;
            }
        node = next;
    }
    resolve_level_zero(&passives);
}

void KSV3_solver::initialise_unresolved_bias()
{
    if (m_globals->ksv3_partition_globals()->apply_biases() == 0)
        return;
    for (KSV3_node_iter it(m_partition->unknown_list()); it.cur() != nullptr; it.next())
        KSV3_add_unresolved_bias_entries(*static_cast<KSV3_basic_g_node*>(it.cur()), m_partition->bias_heap());
}

void KSV3_solver::clear_unresolved_bias_heap()
{
    while (!m_partition->bias_heap().empty())
        m_partition->bias_heap().remove_top();
}

void KSV3_solver::correct_order_of_level_n_heaps()
{
    for (KSV3_resolve_node_heap* heap : {m_partition->level_1_heap(), m_partition->level_2_heap(),
                                         m_partition->biased_heap(), m_partition->undesirable_heap()})
        if (heap != nullptr)
            heap->heapify();
}

void KSV3_solver::rigid_bd_might_be_resolvable()
{
    KSV3_delayed_resolve_list* delayed = m_partition->failed_until_drag_release();
    while (KSV3_node* head = delayed->head()) {
        auto* entry = static_cast<KSV3_delayed_resolve*>(head);
        entry->node()->move_to_list(m_partition->unknown_list());
        entry->erase();
    }
}

void KSV3_solver::reset_unresolved_eff_fix()
{
    for (KSV3_node_iter it(m_partition->unresolved_list()); it.cur() != nullptr; it.next()) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        if (node->fixed_type(false) != 6)
            continue;
        if (KSV3_g_node* g = node->gnode())
            g->set_at_identity();
    }
}
