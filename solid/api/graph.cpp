#include "solid/api/graph.h"

#include "numeric/mutex.h"
#include "solid/api/graph_api.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/partition_lists.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/preprocess/p3_mode_keeper.h"
#include "solid/solve/graph_splitter.h"
#include "solid/solve/partition.h"

#include <algorithm>

std::vector<std::vector<std::size_t>> KSV3_group_components(const std::vector<std::int32_t>& sizes,
                                                            std::int32_t minimum)
{
    std::vector<std::vector<std::size_t>> groups;
    std::vector<std::size_t> small;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] < minimum)
            small.push_back(i);
        else
            groups.push_back({i});
    }
    while (!small.empty()) {
        std::vector<std::size_t>& group = groups.emplace_back();
        std::int32_t total = 0;
        do {
            group.push_back(small.back());
            total += sizes[small.back()];
            small.pop_back();
        } while (!small.empty() && total <= minimum);
    }
    return groups;
}

KSV3_graph::KSV3_graph(KSV3_ksv3_master_globals& master, const char* name)
    : m_master(master), m_name(name), m_p3_mode_keeper(std::make_unique<KSV3_p3_mode_keeper>(master, *this))
{
    KSV3_partition_share first = idim_sys()->create_partiton(master, this, true, 0);
    m_partitions.push_back(first);
}

KSV3_graph::~KSV3_graph()
{
    erase_all(true);
}

KSV3_idimension_system* KSV3_graph::idim_sys() const
{
    return m_master.idim_sys();
}

void KSV3_graph::running_a_single_task()
{
    // One lock for every graph of the process, made on first use.
    static Tarvo::ksv3::common::v1::mutex single_task_lock;
    single_task_lock.lock();
    ++m_single_task_count;
    single_task_lock.unlock();
}

KSV3_graph_api* KSV3_graph::graph_api() const
{
    return m_master.implementation().graph_api();
}

bool KSV3_graph::partitioning_blocked() const
{
    return m_partitioning_disabled || !m_master.system_globals().user_settings()->partitioning_active();
}

void KSV3_graph::create_partitions()
{
    KSV3_experiment scope(true, m_master.timer(), "KSV3_graph::create_partitions", 0);
    if (partitioning_blocked() || m_partitioned)
        return;
    m_partitioned = true;
    idim_sys()->initialise();
    const KSV3_partition& first = *unique_partition();
    const auto minimum =
        static_cast<std::int32_t>(m_master.system_globals().user_settings()->minimum_partition_chunk_size());
    if (first.n_vertices() < minimum || !first.partitionable())
        return;
    const std::vector<KSV3_proto_graph> components = KSV3_split_graph(first);
    if (components.size() < 2)
        return;
    std::vector<std::int32_t> sizes;
    for (const KSV3_proto_graph& component : components)
        sizes.push_back(component.n_vertices());
    const std::vector<std::vector<std::size_t>> groups = KSV3_group_components(sizes, minimum);
    // The first group stays in the first partition; each further one gets a
    // partition of its own, numbered after the component that opened it.
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const std::int32_t number = components[groups[g].front()].number;
        KSV3_partition_share partition = idim_sys()->create_partiton(m_master, this, false, number);
        m_partitions.push_back(partition);
        for (std::size_t component : groups[g])
            partition->consume(components[component]);
    }
}

void KSV3_graph::merge_partitions()
{
    m_partitioned = false;
    if (m_partitions.size() >= 2) {
        idim_sys()->initialise();
        KSV3_partition& first = *unique_partition();
        for (std::size_t i = 1; i < m_partitions.size(); ++i)
            first.consume(*m_partitions[i].get());
        m_partitions.resize(1);
    }
    clear_moved_nodes();
}

void KSV3_graph::collapse_partitions()
{
    if (partitioning_blocked() && idim_sys()->keep_partitions())
        return;
    merge_partitions();
}

void KSV3_graph::disable_partitioning_until_next_full_evaluate() noexcept
{
    m_partitioned = false;
    m_partitioning_disabled = true;
}

void KSV3_graph::initialise(bool force)
{
    m_pinned.clear();
    for (const KSV3_partition_share& partition : m_partitions)
        partition->initialise(force);
}

template <class Test> bool KSV3_graph::all(Test test) const
{
    return std::all_of(m_partitions.begin(), m_partitions.end(),
                       [&](const KSV3_partition_share& p) { return test(*p.get()); });
}

template <class Test> bool KSV3_graph::any(Test test) const
{
    return std::any_of(m_partitions.begin(), m_partitions.end(),
                       [&](const KSV3_partition_share& p) { return test(*p.get()); });
}

bool KSV3_graph::raw() const
{
    return any([](const KSV3_partition& p) { return p.raw(); });
}
bool KSV3_graph::half_cocked() const
{
    return any([](const KSV3_partition& p) { return p.half_cocked(); });
}
bool KSV3_graph::initialised() const
{
    return all([](const KSV3_partition& p) { return p.initialised(); });
}
bool KSV3_graph::prepared() const
{
    return all([](const KSV3_partition& p) { return p.prepared(); });
}
bool KSV3_graph::pre_processed() const
{
    return all([](const KSV3_partition& p) { return p.pre_processed(); });
}
bool KSV3_graph::resolved() const
{
    return all([](const KSV3_partition& p) { return p.resolved(); });
}
bool KSV3_graph::computed() const
{
    return all([](const KSV3_partition& p) { return p.computed(); });
}
bool KSV3_graph::drag_computed() const
{
    return all([](const KSV3_partition& p) { return p.drag_computed(); });
}
bool KSV3_graph::undone() const
{
    return all([](const KSV3_partition& p) { return p.undone(); });
}
bool KSV3_graph::drag_undone() const
{
    return all([](const KSV3_partition& p) { return p.drag_undone(); });
}
bool KSV3_graph::at_previous() const
{
    return all([](const KSV3_partition& p) { return p.at_previous(); });
}
bool KSV3_graph::resolved_or_better() const
{
    return all([](const KSV3_partition& p) { return p.resolved_or_better(); });
}
bool KSV3_graph::ever_evaluated() const
{
    return any([](const KSV3_partition& p) { return p.ever_evaluated(); });
}

template <class Count> std::int32_t KSV3_graph::sum(Count count) const
{
    std::int32_t total = 0;
    for (const KSV3_partition_share& partition : m_partitions)
        total += count(*partition.get());
    return total;
}

bool KSV3_graph::do_jiggled_compute() const
{
    return all([](const KSV3_partition& p) { return p.do_jiggled_compute(); });
}
bool KSV3_graph::dragging() const
{
    return any([](const KSV3_partition& p) { return p.dragging(); });
}
bool KSV3_graph::move_and_eval_type() const
{
    return any([](const KSV3_partition& p) { return p.move_and_eval_type(); });
}
bool KSV3_graph::partial_or_re_evaluation() const
{
    return any([](const KSV3_partition& p) { return p.partial_or_re_evaluation(); });
}
bool KSV3_graph::first_compute() const
{
    return any([](const KSV3_partition& p) { return p.first_compute(); });
}
bool KSV3_graph::full_drag_evaluate() const
{
    return any([](const KSV3_partition& p) { return p.full_drag_evaluate(); });
}
bool KSV3_graph::full_evaluate() const
{
    return any([](const KSV3_partition& p) { return p.full_evaluate(); });
}
bool KSV3_graph::partial_evaluate() const
{
    return any([](const KSV3_partition& p) { return p.partial_evaluate(); });
}
bool KSV3_graph::early_ksv_termination() const
{
    return any([](const KSV3_partition& p) { return p.early_ksv_termination(); });
}
bool KSV3_graph::overdefined() const
{
    return any([](const KSV3_partition& p) { return p.overdefined(); });
}
bool KSV3_graph::transform_classes_calculated() const
{
    return any([](const KSV3_partition& p) { return p.transform_classes_calculated(); });
}
bool KSV3_graph::last_solve_was_aborted() const
{
    return any([](const KSV3_partition& p) { return p.last_solve_was_aborted(); });
}

std::int32_t KSV3_graph::reason_for_exit() const
{
    std::int32_t reason = 0;
    for (const KSV3_partition_share& partition : m_partitions) {
        const std::int32_t r = partition->reason_for_exit();
        if (r == 2 || (r == 1 && reason == 0))
            reason = r;
    }
    return reason;
}

std::int32_t KSV3_graph::worst_status() const
{
    std::int32_t worst = KSV3_D_SOLVED;
    for (const KSV3_partition_share& partition : m_partitions)
        worst = std::min(worst, partition->worst_status());
    return worst;
}

std::int32_t KSV3_graph::n_not_resolvable_subdiagrams() const
{
    return sum([](const KSV3_partition& p) { return p.n_not_resolvable_subdiagrams(); });
}
std::int32_t KSV3_graph::degree_of_singularity() const
{
    return sum([](const KSV3_partition& p) { return p.degree_of_singularity(); });
}
std::int32_t KSV3_graph::degree_of_unexcited_singularity() const
{
    return sum([](const KSV3_partition& p) { return p.degree_of_unexcited_singularity(); });
}
std::int32_t KSV3_graph::number_of_bounded_dims() const
{
    return sum([](const KSV3_partition& p) { return p.number_of_bounded_dims(); });
}

bool KSV3_graph::contains(const KSV3_basic_g_node* node) const
{
    if (node == nullptr)
        return false;
    const KSV3_partition* owner = node->partition();
    return any([owner](const KSV3_partition& p) { return &p == owner; });
}

void KSV3_graph::erase_all(bool destroying)
{
    merge_partitions();
    // The world set goes with the other nodes; outside the p3 mode there is
    // none to move out of.
    if (destroying || m_master.system_globals().user_settings()->p3_mode_active())
        m_p3_mode_keeper->drop_world_set();
    else
        m_p3_mode_keeper->deactivate();
    if (destroying) {
        m_partitions.clear();
        m_pinned.clear();
        return;
    }
    unique_partition()->erase_all();
    m_pinned.clear();
    m_moved.clear();
    m_transform_signature.clear();
}

KSV3_basic_g_node* KSV3_graph::add_application_g_node(std::int32_t type, void* application, KSV3_base_frustum* frustum)
{
    KSV3_partition& working = *unique_partition();
    KSV3_ksv3_globals* globals = working.globals();
    KSV3_graph_api& api = *graph_api();
    KSV3_g_node* node = nullptr;
    switch (type) {
    case KSV3_GT_SET: {
        auto* set = new KSV3_set_g_node(globals, application, working.unknown_list(), type, frustum);
        api.freedom_added(set);
        api.constraint_added(set);
        node = set;
        break;
    }
    case 23:
        // Equal-distance values are nodes of the dimension-data kinds, which
        // the graph cannot make yet.
        return nullptr;
    default:
        node = new KSV3_g_node(globals, application, working.unknown_list(), type, frustum);
        api.freedom_added(node);
        break;
    }
    if (frustum != nullptr && frustum->make_dormant_during_add(KSV3_G_NODE, application) != 0)
        node->make_dormant();
    return node;
}

template <class Node, class List>
std::int32_t KSV3_graph::concatenate(std::int32_t count, Node** nodes, void** pointers, List list) const
{
    std::int32_t total = 0;
    for (const KSV3_partition_share& partition : m_partitions) {
        const std::int32_t found = list(*partition.get(), count, nodes, pointers);
        total += found;
        count -= found;
        if (count < 0) {
            // Later partitions only count.
            count = 0;
            nodes = nullptr;
            pointers = nullptr;
        } else {
            nodes = nodes != nullptr ? nodes + found : nullptr;
            pointers = pointers != nullptr ? pointers + found : nullptr;
        }
    }
    return total;
}

std::int32_t KSV3_graph::list_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const
{
    return concatenate(count, nodes, pointers,
                       [](const KSV3_partition& p, std::int32_t c, KSV3_basic_g_node** n, void** a) {
                           return p.list_g_nodes(c, n, a);
                       });
}

std::int32_t KSV3_graph::list_d_nodes(std::int32_t count, KSV3_d_node** nodes, void** pointers, bool host_only) const
{
    return concatenate(count, nodes, pointers,
                       [host_only](const KSV3_partition& p, std::int32_t c, KSV3_d_node** n, void** a) {
                           return p.list_d_nodes(c, n, a, host_only);
                       });
}

std::int32_t KSV3_graph::list_e_nodes(std::int32_t count, KSV3_e_node** nodes, void** pointers) const
{
    return concatenate(count, nodes, pointers, KSV3_list_partition_e_nodes);
}

std::int32_t KSV3_graph::list_r_nodes(std::int32_t count, KSV3_r_node** nodes, void** pointers) const
{
    return concatenate(count, nodes, pointers, KSV3_list_partition_r_nodes);
}

std::int32_t KSV3_graph::list_v_nodes(std::int32_t count, KSV3_variable_g_node** nodes, void** pointers) const
{
    return concatenate(count, nodes, pointers, KSV3_list_partition_v_nodes);
}

std::int32_t KSV3_graph::list_p_nodes(std::int32_t count, KSV3_p_node** nodes, void** pointers) const
{
    return concatenate(count, nodes, pointers, KSV3_list_partition_p_nodes);
}

std::int32_t KSV3_graph::list_passive_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const
{
    return concatenate(count, nodes, pointers, KSV3_list_partition_passive_g_nodes);
}

std::int32_t KSV3_graph::list_biased_g_nodes(std::int32_t mask, std::int32_t count, KSV3_basic_g_node** nodes,
                                             void** pointers) const
{
    return concatenate(count, nodes, pointers,
                       [mask](const KSV3_partition& p, std::int32_t c, KSV3_basic_g_node** n, void** a) {
                           return KSV3_list_partition_biased_g_nodes(p, mask, c, n, a);
                       });
}

std::int32_t KSV3_graph::list_biased_p_nodes(std::int32_t mask, std::int32_t count, KSV3_p_node** nodes,
                                             void** pointers) const
{
    return concatenate(count, nodes, pointers,
                       [mask](const KSV3_partition& p, std::int32_t c, KSV3_p_node** n, void** a) {
                           return KSV3_list_partition_biased_p_nodes(p, mask, c, n, a);
                       });
}

std::int32_t KSV3_graph::list_biased_v_nodes(std::int32_t mask, std::int32_t count, KSV3_variable_g_node** nodes,
                                             void** pointers) const
{
    return concatenate(count, nodes, pointers,
                       [mask](const KSV3_partition& p, std::int32_t c, KSV3_variable_g_node** n, void** a) {
                           return KSV3_list_partition_biased_v_nodes(p, mask, c, n, a);
                       });
}

void KSV3_graph::activate_p3_mode()
{
    idim_sys()->initialise();
    m_p3_mode_keeper->activate();
}

void KSV3_graph::deactivate_p3_mode()
{
    idim_sys()->initialise();
    m_p3_mode_keeper->deactivate();
}

KSV3_set_g_node* KSV3_graph::world_set() const
{
    return m_p3_mode_keeper->world_set();
}
