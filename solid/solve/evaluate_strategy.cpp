#include "solid/solve/evaluate_strategy.h"

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/vkt_callbacks.h"
#include "solid/solve/evaluate_return_code.h"
#include "solid/solve/partition.h"
#include "solid/solve/partition_node_map.h"

#include <algorithm>

namespace {

// Journal markers around each kind of evaluation: the before marker, and
// one more for the after marker.
constexpr std::int32_t evaluate_marker = 0;
constexpr std::int32_t re_evaluate_marker = 2;
constexpr std::int32_t move_and_evaluate_marker = 4;
constexpr std::int32_t dynamic_evaluate_marker = 6;

// Cache update statuses the strategies set.
constexpr std::int32_t evaluate_cache_status = 2;
constexpr std::int32_t move_and_evaluate_cache_status = 5;

// Find-resolutions results set by the preparation.
constexpr std::int32_t resolution_search_on = 4;
constexpr std::int32_t resolution_search_off = 2;

bool any_partition(const KSV3_graph& graph, bool (KSV3_partition::*test)() const)
{
    for (const KSV3_partition_share& partition : graph.partitions())
        if ((partition.get()->*test)())
            return true;
    return false;
}

// The graph's statuses to the host: nothing while a partition is
// half-cocked; the start statuses are the old ones after an undo.
void output(KSV3_graph& graph)
{
    if (any_partition(graph, &KSV3_partition::half_cocked))
        return;
    const KSV3_undo_mode mode =
        any_partition(graph, &KSV3_partition::was_undone) ? KSV3_UNDO_TO_INITIAL : KSV3_UNDO_TO_PREVIOUS;
    graph.output(mode);
}

template <class T> void raise_to(std::atomic<T>& value, T candidate)
{
    T seen = value.load();
    while (candidate > seen && !value.compare_exchange_weak(seen, candidate)) {
    }
}

} // namespace

// --- named strategy

KSV3_i_named_evaluate_strategy::KSV3_i_named_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system,
                                                               const char* name)
    : m_graph(graph), m_system(system), m_name(name != nullptr ? name : "")
{
}

KSV3_graph* KSV3_i_named_evaluate_strategy::prepare()
{
    KSV3_graph& graph = *m_graph;
    KSV3_set_transform_switch(graph.master_globals(), KSV3_AT_STATUS_1);
    KSV3_ksv3_globals* globals = graph.unique_partition()->globals();
    if (KSV3_ksv3_graph_globals* graph_globals = globals->ksv3_graph_globals())
        graph_globals->set_find_resolutions_return(globals->user_settings()->find_resolutions() ? resolution_search_on
                                                                                               : resolution_search_off);
    if (m_system != nullptr && m_system->vkt_callbacks() != nullptr)
        m_system->vkt_callbacks()->ksv_evaluating();
    for (const KSV3_partition_share& partition : graph.partitions())
        partition->reset_abort_statistics();
    prepare_graph_state(graph);
    if (partitions_need_rebuilding(graph))
        graph.collapse_partitions();
    set_cache_update(graph);
    write_journal_marker(graph, false);
    KSV3_graph* evaluated = create_partitions(graph);
    map_nodes_to_partitions(*evaluated);
    return evaluated;
}

void KSV3_i_named_evaluate_strategy::finish(KSV3_graph* graph)
{
    conclude(*graph);
    write_journal_marker(*graph, true);
}

void KSV3_i_named_evaluate_strategy::conclude(KSV3_graph& graph)
{
    if (m_system != nullptr && !m_system->solving_for_vkt() && !m_system->hold_output())
        m_system->calculate_checksum(true);
    output(graph);
    graph.calculate_rigid_constraint_balance();
}

void KSV3_i_named_evaluate_strategy::update_cache(KSV3_graph& graph, bool report_change, bool second,
                                                  bool turn_off_locking, std::int32_t status)
{
    for (const KSV3_partition_share& partition : graph.partitions()) {
        partition->update_cache(report_change, second, turn_off_locking);
        partition->set_cache_update_status(status);
    }
}

void KSV3_i_named_evaluate_strategy::xmit_into_journal(std::int32_t kind, bool before, bool incremental) const
{
    if (m_system != nullptr)
        m_system->xmit_into_journal(kind, before, incremental, false);
}

// --- soft-reference strategies

KSV3_i_soft_reference_evaluate_strategy::KSV3_i_soft_reference_evaluate_strategy(
    KSV3_graph* graph, KSV3_idimension_system* system, const char* name, KSV3_evaluate_mode mode, int count,
    KSV3_basic_g_node** nodes)
    : KSV3_i_valid_evaluate_strategy(graph, system, name), m_mode(mode), m_count(count), m_nodes(nodes),
      m_solving_mode_scope(system)
{
}

KSV3_i_soft_reference_evaluate_strategy::~KSV3_i_soft_reference_evaluate_strategy() = default;

KSV3_graph* KSV3_i_soft_reference_evaluate_strategy::prepare()
{
    KSV3_graph* evaluated = KSV3_i_named_evaluate_strategy::prepare();
    for (const KSV3_partition_share& partition : evaluated->partitions())
        if (KSV3_i_idimsys_abort_controller* controller = partition->abort_controller())
            controller->reset();
    return evaluated;
}

void KSV3_i_soft_reference_evaluate_strategy::release_preparation()
{
    m_node_map.reset();
}

KSV3_graph* KSV3_i_soft_reference_evaluate_strategy::create_partitions(KSV3_graph& graph)
{
    graph.create_partitions();
    return &graph;
}

void KSV3_i_soft_reference_evaluate_strategy::map_nodes_to_partitions(KSV3_graph& graph)
{
    m_node_map = std::make_unique<KSV3_partition_node_map>(graph, m_count, m_nodes, false);
}

int KSV3_i_soft_reference_evaluate_strategy::partition_count(const KSV3_partition& partition) const
{
    return m_node_map ? static_cast<int>(m_node_map->nodes_of(&partition).size()) : 0;
}

KSV3_basic_g_node** KSV3_i_soft_reference_evaluate_strategy::partition_nodes(const KSV3_partition& partition) const
{
    return m_node_map ? m_node_map->array_of(&partition) : nullptr;
}

// --- evaluate

KSV3_evaluate_strategy::KSV3_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system,
                                               KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes)
    : KSV3_i_soft_reference_evaluate_strategy(graph, system, "KSV3_evaluate_strategy::evaluate", mode, count, nodes)
{
}

void KSV3_evaluate_strategy::evaluate_partition(const KSV3_partition_share& partition)
{
    partition->evaluate(mode(), partition_count(*partition.get()), partition_nodes(*partition.get()));
}

KSV3_return_code_share KSV3_evaluate_strategy::return_code() const
{
    return KSV3_return_code_share(new KSV3_evaluate_return_code(KSV3_FULL));
}

void KSV3_evaluate_strategy::prepare_graph_state(KSV3_graph& graph)
{
    graph.enable_partitioning();
}

void KSV3_evaluate_strategy::set_cache_update(KSV3_graph& graph)
{
    update_cache(graph, false, false, true, evaluate_cache_status);
}

void KSV3_evaluate_strategy::write_journal_marker(KSV3_graph&, bool after)
{
    xmit_into_journal(evaluate_marker + (after ? 1 : 0), !after, false);
}

// --- re-evaluate

KSV3_re_evaluate_strategy::KSV3_re_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, bool jiggle,
                                                     KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes)
    : KSV3_i_soft_reference_evaluate_strategy(graph, system, "KSV3_evaluate_strategy::re_evaluate", mode, count,
                                              nodes),
      m_jiggle(jiggle)
{
}

bool KSV3_re_evaluate_strategy::needs_full_evaluation(const KSV3_graph& graph) const
{
    // Soft references are not kept between solves yet, so a request naming
    // any is never the same as the last one.
    for (int i = 0; i < count(); ++i)
        if (nodes() != nullptr && nodes()[i] != nullptr)
            return true;
    for (const KSV3_partition_share& partition : graph.partitions())
        if (partition->last_evaluate_mode() != mode())
            return true;
    return graph.half_cocked();
}

void KSV3_re_evaluate_strategy::evaluate_partition(const KSV3_partition_share& partition)
{
    if (partition->re_evaluate(m_jiggle, mode(), partition_count(*partition.get()), partition_nodes(*partition.get())) ==
        KSV3_FULL)
        m_solve_type.store(KSV3_FULL);
}

bool KSV3_re_evaluate_strategy::wants_resolution_search(KSV3_graph* running, KSV3_graph*)
{
    return running->initialised() || needs_full_evaluation(*running);
}

KSV3_return_code_share KSV3_re_evaluate_strategy::return_code() const
{
    return KSV3_return_code_share(new KSV3_evaluate_return_code(m_solve_type.load()));
}

void KSV3_re_evaluate_strategy::prepare_graph_state(KSV3_graph& graph)
{
    m_must_be_full = needs_full_evaluation(graph);
    if (m_must_be_full)
        graph.initialise(false);
    m_cache_refresh = !(graph.initialised() || graph.raw());
}

void KSV3_re_evaluate_strategy::set_cache_update(KSV3_graph& graph)
{
    update_cache(graph, m_cache_refresh, m_cache_refresh, !m_cache_refresh, evaluate_cache_status);
}

void KSV3_re_evaluate_strategy::write_journal_marker(KSV3_graph& graph, bool after)
{
    if (!after)
        m_incremental_marker = graph.computed() || graph.drag_computed();
    xmit_into_journal(re_evaluate_marker + (after ? 1 : 0), !after, m_incremental_marker);
}

// --- move and evaluate

KSV3_move_and_evaluate_strategy::KSV3_move_and_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system,
                                                                 int count, KSV3_basic_g_node** nodes,
                                                                 KSV3_move_eval_mode mode,
                                                                 KSV3_m_and_e_outcome* node_outcomes,
                                                                 const double (*const* transforms)[4][4],
                                                                 const double* values,
                                                                 const KSV3_move_eval_change* changes)
    : KSV3_i_valid_evaluate_strategy(graph, system, "KSV3_evaluate_strategy::move_and_evaluate"), m_count(count),
      m_nodes(nodes), m_move_mode(mode), m_node_outcomes(node_outcomes), m_transforms(transforms), m_values(values),
      m_changes(changes)
{
}

KSV3_move_and_evaluate_strategy::~KSV3_move_and_evaluate_strategy() = default;

KSV3_graph* KSV3_move_and_evaluate_strategy::prepare()
{
    if (system() != nullptr)
        system()->initialise();
    return KSV3_i_named_evaluate_strategy::prepare();
}

void KSV3_move_and_evaluate_strategy::release_preparation()
{
    m_node_map.reset();
}

void KSV3_move_and_evaluate_strategy::evaluate_partition(const KSV3_partition_share& partition)
{
    if (!m_set_up)
        return;
    const KSV3_partition* key = partition.get();
    const int n = m_node_map ? static_cast<int>(m_node_map->nodes_of(key).size()) : 0;
    KSV3_basic_g_node** list = m_node_map ? m_node_map->array_of(key) : nullptr;
    KSV3_m_and_e_outcome* outcomes = m_node_map ? m_node_map->outcomes_of(key) : nullptr;
    raise_to(m_outcome, partition->move_and_evaluate(n, list, m_move_mode, outcomes));
}

void KSV3_move_and_evaluate_strategy::finish(KSV3_graph* graph)
{
    KSV3_i_named_evaluate_strategy::finish(graph);
    if (graph != nullptr)
        graph->conclude_for_move_and_evaluate(m_count, m_nodes);
    if (m_node_outcomes == nullptr || m_count <= 0)
        return;
    const std::vector<KSV3_m_and_e_outcome> outcomes =
        m_node_map ? m_node_map->outcomes_in_request_order()
                   : std::vector<KSV3_m_and_e_outcome>(static_cast<std::size_t>(m_count), KSV3_M_AND_E_FAILED);
    std::copy(outcomes.begin(), outcomes.end(), m_node_outcomes);
}

KSV3_return_code_share KSV3_move_and_evaluate_strategy::return_code() const
{
    return KSV3_return_code_share(new KSV3_move_and_evaluate_return_code(m_outcome.load()));
}

void KSV3_move_and_evaluate_strategy::set_cache_update(KSV3_graph& graph)
{
    update_cache(graph, false, false, true, move_and_evaluate_cache_status);
}

void KSV3_move_and_evaluate_strategy::write_journal_marker(KSV3_graph&, bool after)
{
    xmit_into_journal(move_and_evaluate_marker + (after ? 1 : 0), !after, false);
}

KSV3_graph* KSV3_move_and_evaluate_strategy::create_partitions(KSV3_graph& graph)
{
    // The host's moves go onto the geometry before the graph splits: a
    // request the set-up refuses solves nothing. Without a transforms array
    // there is no move to record.
    m_set_up = m_count >= 0 && (m_transforms == nullptr ||
                                graph.setup_for_move_and_evaluate(m_count, m_nodes, m_transforms, m_values, m_changes));
    if (!m_set_up)
        m_outcome.store(KSV3_M_AND_E_FAILED);
    graph.create_partitions();
    return &graph;
}

void KSV3_move_and_evaluate_strategy::map_nodes_to_partitions(KSV3_graph& graph)
{
    m_node_map = std::make_unique<KSV3_partition_node_map>(graph, m_count, m_nodes, true);
}

// --- null drag

KSV3_null_drag_strategy::KSV3_null_drag_strategy(KSV3_graph* graph, KSV3_idimension_system* system, const char* name,
                                                 const char* entry_name, KSV3_drag_result* result)
    : KSV3_i_named_evaluate_strategy(graph, system, name)
{
    if (system != nullptr)
        system->set_entry_function(entry_name);
    if (result != nullptr)
        *result = KSV3_DRAG_FAILED;
}

void KSV3_null_drag_strategy::evaluate_partition(const KSV3_partition_share& partition)
{
    partition->mark_ever_evaluated();
    partition->reset_flags_and_ints();
}

KSV3_return_code_share KSV3_null_drag_strategy::return_code() const
{
    return KSV3_return_code_share(new KSV3_evaluate_return_code(KSV3_FULL));
}

void KSV3_null_drag_strategy::write_journal_marker(KSV3_graph&, bool after)
{
    if (after)
        xmit_into_journal(dynamic_evaluate_marker + 1, false, false);
}
