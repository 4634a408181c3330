// KSV3_graph: running an evaluation strategy over the partitions, the tasks
// handed to the host, undoing an evaluation and sending its results out.

#include "solid/api/graph.h"

#include "solid/api/graph_api.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/task_manager_wrapper.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node.h"
#include "solid/solve/evaluate_strategy_factory.h"
#include "solid/solve/partition.h"
#include "solid/solve/partition_node_map.h"

#include <algorithm>

using Tarvo::ksv3::utility::v1::managed_ptr;

namespace {

// The resolution search was asked for but the request does not want it.
constexpr std::int32_t search_not_wanted = 3;
// The cache-update status of partitions whose evaluation is being undone.
constexpr std::int32_t undo_cache_update_status = 6;

// The counters of a solve signature: the first of every graph's, the last
// the host-run tasks; the partitions' 1 to 6 and 8 to 18 add, 7 takes the largest.
constexpr int signature_first_value = 8;
constexpr int largest_counter = 7;
constexpr int task_counter = 19;

// One partition's evaluation as a task the host may run on any thread. It
// holds a share of the strategy and of the partition; the partition share
// goes first.
class KSV3_evaluate_task final : public KSV3_task {
public:
    KSV3_evaluate_task(const KSV3_strategy_share& strategy, const KSV3_partition_share& partition)
        : m_strategy(strategy), m_partition(partition)
    {
    }
    ~KSV3_evaluate_task() override { m_partition = KSV3_partition_share(); }
    void run() override { m_strategy->evaluate_partition(m_partition); }

private:
    KSV3_strategy_share m_strategy;
    KSV3_partition_share m_partition;
};

} // namespace

void KSV3_graph::evaluate(const KSV3_strategy_share& strategy)
{
    KSV3_experiment scope(true, m_master.timer(), strategy->name(), 1);
    reset_single_task_count();
    KSV3_graph* to_evaluate = strategy->prepare();
    const bool search = m_master.system_globals().user_settings()->find_resolutions();
    if (search && strategy->wants_resolution_search(this, to_evaluate)) {
        find_resolutions(strategy, *to_evaluate, true);
    } else {
        if (search)
            m_master.system_globals().ksv3_graph_globals()->set_find_resolutions_return(search_not_wanted);
        do_evaluate(strategy, *to_evaluate);
    }
    strategy->finish(to_evaluate);
}

void KSV3_graph::do_evaluate(const KSV3_strategy_share& strategy, KSV3_graph& to_evaluate)
{
    const std::vector<KSV3_partition_share> partitions = to_evaluate.partitions();
    if (!m_master.system_globals().user_settings()->multithread_partitions() || partitions.size() < 2) {
        for (const KSV3_partition_share& partition : partitions)
            strategy->evaluate_partition(partition);
        return;
    }
    // No task may inherit a flag bit in use.
    m_master.settings()->ksv_partition_globals()->flag_controller().check_all_flags_released();
    KSV3_ksv3_globals& globals = m_master.system_globals();
    KSV3_task_manager_wrapper batch(&globals, globals.g3_graph_globals()->application_frustum());
    for (const KSV3_partition_share& partition : partitions)
        batch.add_task(new KSV3_evaluate_task(strategy, partition));
    batch.use_frustum();
    // A host that answers an error runs nothing; the evaluation concludes without those results.
    batch.execute();
}

KSV3_solve_type KSV3_graph::next_re_evaluate_type(std::int32_t count, KSV3_basic_g_node* const* nodes,
                                                  KSV3_evaluate_mode mode)
{
    KSV3_partition_node_map shares(*this, count, nodes, false);
    KSV3_solve_type answer = KSV3_INCREMENTAL;
    for (std::size_t p = 0; p < m_partitions.size() && answer == KSV3_INCREMENTAL; ++p) {
        const KSV3_partition* partition = m_partitions[p].get();
        answer = m_partitions[p]->next_re_evaluate_type(static_cast<int>(shares.nodes_of(partition).size()),
                                                        shares.array_of(partition), mode);
    }
    calculate_rigid_constraint_balance();
    return answer;
}

bool KSV3_graph::was_undone() const
{
    return std::all_of(m_partitions.begin(), m_partitions.end(),
                       [](const KSV3_partition_share& partition) { return partition->was_undone(); });
}

void KSV3_graph::reset_abort_statistics()
{
    for (const KSV3_partition_share& partition : m_partitions)
        partition->reset_abort_statistics();
}

void KSV3_graph::reset_abort_controller()
{
    for (const KSV3_partition_share& partition : m_partitions)
        if (KSV3_i_idimsys_abort_controller* controller = partition->abort_controller())
            controller->reset();
}

void KSV3_graph::set_last_chance_threshold_multiplier(std::int32_t multiplier)
{
    for (const KSV3_partition_share& partition : m_partitions)
        if (KSV3_i_idimsys_abort_controller* controller = partition->abort_controller())
            controller->set_last_chance_threshold_multiplier(multiplier);
}

void KSV3_graph::undo_evaluation(KSV3_undo_mode mode)
{
    if (raw() || !ever_evaluated() || half_cocked())
        return;
    // The host's geometry is read afresh: the undone positions are compared with it.
    for (const KSV3_partition_share& partition : m_partitions) {
        partition->update_cache(false, false, false);
        partition->set_cache_update_status(undo_cache_update_status);
    }
    if ((mode == KSV3_UNDO_TO_PREVIOUS && undone()) || drag_undone())
        return;
    do_undo_evaluation(mode);
    output(mode);
}

void KSV3_graph::do_undo_evaluation(KSV3_undo_mode mode)
{
    for (const KSV3_partition_share& partition : m_partitions)
        partition->undo_evaluation(mode);
}

KSV3_solve_signature_values KSV3_graph::solve_signature() const
{
    KSV3_solve_signature_values signature{};
    signature.value[0] = signature_first_value;
    for (const KSV3_partition_share& partition : m_partitions) {
        const KSV3_partition::solve_signature_record& part = partition->solve_signature();
        for (int i = 1; i < task_counter; ++i) {
            const std::int32_t counter = part[static_cast<std::size_t>(i)];
            signature.value[i] =
                i == largest_counter ? std::max(signature.value[i], counter) : signature.value[i] + counter;
        }
    }
    signature.value[task_counter] = m_single_task_count;
    return signature;
}
