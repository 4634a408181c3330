#include "solid/solve/evaluate_strategies.h"

#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/vkt_callbacks.h"
#include "solid/solve/partition.h"

#include <algorithm>

using Tarvo::ksv3::utility::v1::managed_ptr;

namespace {

// Marker kinds of the journal's model transmits.
constexpr std::int32_t evaluate_marker = 0;
constexpr std::int32_t re_evaluate_marker = 2;

// Answers of the resolution search kept in the graph globals.
constexpr std::int32_t search_off = 2;
constexpr std::int32_t search_pending = 4;

} // namespace

KSV3_i_named_evaluate_strategy::KSV3_i_named_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system,
                                                               const char* name)
    : m_graph(graph), m_system(system), m_name(name)
{
}

void KSV3_i_named_evaluate_strategy::release_preparation()
{
    m_mapped.clear();
    m_node_map.clear();
}

KSV3_graph* KSV3_i_named_evaluate_strategy::prepare()
{
    KSV3_graph& graph = *m_graph;
    KSV3_ksv3_master_globals& master = graph.master_globals();
    KSV3_set_transform_switch(master, KSV3_AT_STATUS_1);
    master.system_globals().ksv3_graph_globals()->set_find_resolutions_return(
        master.system_globals().user_settings()->find_resolutions() ? search_pending : search_off);
    if (const KSV3_vkt_callbacks* callbacks = m_system->vkt_callbacks())
        callbacks->ksv_evaluating();
    graph.reset_abort_statistics();
    prepare_graph_state(graph);
    if (partitions_need_rebuilding(graph))
        graph.collapse_partitions();
    write_journal_marker(graph, false);
    KSV3_graph* to_evaluate = create_partitions(graph);
    map_nodes_to_partitions(*to_evaluate);
    return to_evaluate;
}

KSV3_graph* KSV3_i_named_evaluate_strategy::create_partitions(KSV3_graph& graph)
{
    graph.create_partitions();
    return &graph;
}

void KSV3_i_named_evaluate_strategy::map_nodes_to_partitions(KSV3_graph& graph)
{
    release_preparation();
    for (const auto& partition : graph.partitions())
        m_mapped.push_back(partition.get());
    m_node_map = graph.share_nodes(m_count, m_nodes).nodes;
}

std::vector<KSV3_basic_g_node*>& KSV3_i_named_evaluate_strategy::nodes_in(const KSV3_partition& partition)
{
    const auto at = std::find(m_mapped.begin(), m_mapped.end(), &partition);
    return at == m_mapped.end() ? m_none : m_node_map[static_cast<std::size_t>(at - m_mapped.begin())];
}

void KSV3_i_named_evaluate_strategy::conclude(KSV3_graph& graph)
{
    if (!m_system->solving_for_vkt())
        m_system->calculate_checksum(true);
    graph.output(graph.was_undone() ? KSV3_UNDO_TO_INITIAL : KSV3_UNDO_TO_PREVIOUS);
}

void KSV3_i_named_evaluate_strategy::finish(KSV3_graph* graph)
{
    conclude(*graph);
    write_journal_marker(*graph, true);
}

// --- evaluate -----------------------------------------------------------------------

KSV3_evaluate_strategy::KSV3_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system,
                                               KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes)
    : KSV3_i_named_evaluate_strategy(graph, system, "KSV3_evaluate_strategy::evaluate"), m_mode(mode)
{
    set_soft_references(count, nodes);
}

void KSV3_evaluate_strategy::prepare_graph_state(KSV3_graph& graph)
{
    graph.enable_partitioning();
}

void KSV3_evaluate_strategy::write_journal_marker(const KSV3_graph&, bool after)
{
    system()->xmit_into_journal(evaluate_marker + (after ? 1 : 0), !after, false, false);
}

void KSV3_evaluate_strategy::evaluate_partition(const managed_ptr<KSV3_partition>& partition)
{
    std::vector<KSV3_basic_g_node*>& nodes = nodes_in(*partition.get());
    partition->evaluate(m_mode, static_cast<int>(nodes.size()), nodes.empty() ? nullptr : nodes.data());
}

KSV3_return_code_share KSV3_evaluate_strategy::return_code() const
{
    return KSV3_return_code_share(new KSV3_evaluate_return_code(KSV3_FULL));
}

// --- re-evaluate --------------------------------------------------------------------

KSV3_re_evaluate_strategy::KSV3_re_evaluate_strategy(KSV3_graph* graph, KSV3_idimension_system* system, bool jiggle,
                                                     KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes)
    : KSV3_i_named_evaluate_strategy(graph, system, "KSV3_evaluate_strategy::re_evaluate"), m_jiggle(jiggle),
      m_mode(mode)
{
    set_soft_references(count, nodes);
}

bool KSV3_re_evaluate_strategy::must_evaluate_fully(const KSV3_graph& graph) const
{
    for (const auto& partition : graph.partitions())
        if (partition->last_evaluate_mode() != m_mode)
            return true;
    return graph.half_cocked();
}

void KSV3_re_evaluate_strategy::prepare_graph_state(KSV3_graph& graph)
{
    m_must_be_full = must_evaluate_fully(graph);
    if (m_must_be_full)
        graph.initialise(false);
}

bool KSV3_re_evaluate_strategy::partitions_need_rebuilding(const KSV3_graph&) const
{
    return m_must_be_full;
}

bool KSV3_re_evaluate_strategy::wants_resolution_search(const KSV3_graph& graph, const KSV3_graph&) const
{
    return graph.initialised() || must_evaluate_fully(graph);
}

void KSV3_re_evaluate_strategy::write_journal_marker(const KSV3_graph& graph, bool after)
{
    if (!after)
        m_incremental_marker = graph.computed() || graph.drag_computed();
    system()->xmit_into_journal(re_evaluate_marker + (after ? 1 : 0), !after, m_incremental_marker, false);
}

void KSV3_re_evaluate_strategy::evaluate_partition(const managed_ptr<KSV3_partition>& partition)
{
    std::vector<KSV3_basic_g_node*>& nodes = nodes_in(*partition.get());
    if (partition->re_evaluate(m_jiggle, m_mode, static_cast<int>(nodes.size()),
                               nodes.empty() ? nullptr : nodes.data()) == KSV3_FULL)
        m_solve_type = KSV3_FULL;
}

KSV3_return_code_share KSV3_re_evaluate_strategy::return_code() const
{
    return KSV3_return_code_share(new KSV3_evaluate_return_code(static_cast<KSV3_solve_type>(m_solve_type.load())));
}

// --- factory --------------------------------------------------------------------------

KSV3_strategy_share KSV3_evaluate_strategy_factory::make_evaluate_strategy(KSV3_evaluate_mode mode, int count,
                                                                           KSV3_basic_g_node** nodes) const
{
    KSV3_graph* graph = m_api.graph();
    return KSV3_strategy_share(new KSV3_evaluate_strategy(graph, graph->idim_sys(), mode, count, nodes));
}

KSV3_strategy_share KSV3_evaluate_strategy_factory::make_re_evaluate_strategy(bool jiggle, KSV3_evaluate_mode mode,
                                                                              int count,
                                                                              KSV3_basic_g_node** nodes) const
{
    KSV3_graph* graph = m_api.graph();
    return KSV3_strategy_share(new KSV3_re_evaluate_strategy(graph, graph->idim_sys(), jiggle, mode, count, nodes));
}
