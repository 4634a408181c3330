#include "solid/api/backdoor_functions.h"

#include "solid/api/api_call.h"
#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/api/partition_lists.h"
#include "solid/foundation/behaviour_versioning.h"
#include "solid/foundation/graph_node_receiver.h"
#include "solid/foundation/journal_file.h"
#include "solid/foundation/node_flags.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/si_node.h"
#include "solid/graph/v_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journal_lines.h"
#include "solid/journal/journalling.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

#include <string>
#include <vector>

namespace {

// Answer of the resolution search while the backdoor is disabled.
constexpr int find_resolutions_disabled = 4;

KSV3_idimension_system& idim(const KSV3_dimension_system& system)
{
    return *KSV3_idimension_system::idim_sys_of(system);
}

KSV3_graph& graph(const KSV3_dimension_system& system)
{
    return *KSV3_idimension_system::graph_of(system);
}

KSV3_ksv3_graph_globals& graph_globals(const KSV3_dimension_system& system)
{
    return *system.implementation().master_globals().system_globals().ksv3_graph_globals();
}

bool enabled(const KSV3_dimension_system& system)
{
    return graph_globals(system).backdoor_enabled();
}

// The journal's "KSV3_backdoor_function" entry: an empty call line, twice.
void marker(const KSV3_dimension_system& system)
{
    KSV3_api_call call(system, nullptr, "KSV3_backdoor_function");
    call.record() << jendl;
    call.record() << jendl;
}

// A marker, when the backdoor is enabled; answers whether it is.
bool enabled_with_marker(const KSV3_dimension_system& system)
{
    if (!enabled(system))
        return false;
    marker(system);
    return true;
}

// The journal entry of a call that changes node data: the comment
// "Backdoor call" opens it; the caller writes its line before and after the work.
class backdoor_entry {
public:
    backdoor_entry(const KSV3_dimension_system& system, const char* tag) : m_call(system, nullptr, tag)
    {
        if (KSV3_journal_file* file = m_call.file())
            KSV3_write_comment(*file, "Backdoor call");
    }
    KSV3_journalling& record() noexcept { return m_call.record(); }

private:
    KSV3_api_call m_call;
};

// A switch of the internal dimension system, set while enabled.
void set_switch(KSV3_dimension_system* system, int on, void (KSV3_idimension_system::*setter)(bool))
{
    if (enabled_with_marker(*system))
        (idim(*system).*setter)(on != 0);
}

// The scratch integer of a node becomes value unless it holds one already;
// the solver's users of scratch integers see it reserved meanwhile.
void set_scratch_int(KSV3_ksv_globals* globals, KSV3_node& node, int value)
{
    KSV3_reserve_ints(globals);
    if (node.int_value(globals) == 0)
        node.set_int(globals, value);
    KSV3_release_ints(globals);
}

// The backdoor-call entry of a scratch-integer setter: while enabled, the
// call line, the node's integer set under its partition's globals (nothing
// for a null node), the line again.
void set_int_entry(const KSV3_dimension_system& system, const char* tag, const void* handle, KSV3_node* node,
                   KSV3_ksv_globals* globals, int value)
{
    if (!enabled(system))
        return;
    backdoor_entry entry(system, tag);
    entry.record() << handle << value << jendl;
    if (node != nullptr)
        set_scratch_int(globals, *node, value);
    entry.record() << handle << value << jendl;
}

// A geometry or vertex node with the globals it was made with; null for a null handle.
template <class Node>
void set_own_int(KSV3_dimension_system& system, const char* tag, const void* handle, Node* node, int value)
{
    set_int_entry(system, tag, handle, node, node != nullptr ? node->globals() : nullptr, value);
}

// The host's nodes of one partition, geometries then dimensions.
void fill(const KSV3_partition& partition, KSV3_i_graph_piece& piece)
{
    std::vector<void*> pointers(static_cast<std::size_t>(partition.list_g_nodes(0, nullptr, nullptr)));
    partition.list_g_nodes(static_cast<std::int32_t>(pointers.size()), nullptr, pointers.data());
    for (void* application : pointers)
        piece.add_geometry(application);
    pointers.assign(static_cast<std::size_t>(partition.list_d_nodes(0, nullptr, nullptr, true)), nullptr);
    partition.list_d_nodes(static_cast<std::int32_t>(pointers.size()), nullptr, pointers.data(), true);
    for (void* application : pointers)
        piece.add_dimension(application);
}

// The index of the partition holding the node, the number of partitions when none does.
std::size_t index_of(const KSV3_graph& graph, const KSV3_partition* partition)
{
    std::size_t index = 0;
    while (index < graph.partitions().size() && graph.partitions()[index].get() != partition)
        ++index;
    return index;
}

void comment(KSV3_dimension_system* system, const char* text)
{
    if (KSV3_journal_file* file = KSV3_system_journal_file(*system))
        KSV3_write_comment(*file, (std::string("Analyse: ") + (text != nullptr ? text : "")).c_str());
}

} // namespace

void KSV3_backdoor(KSV3_dimension_system* system, int on)
{
    marker(*system);
    graph_globals(*system).set_backdoor_enabled(on != 0);
}

void KSV3_always_lcs_dragging(KSV3_dimension_system* system, int on)
{
    set_switch(system, on, &KSV3_idimension_system::set_always_lcs_dragging);
}

void KSV3_always_numerical(KSV3_dimension_system* system, int on)
{
    set_switch(system, on, &KSV3_idimension_system::set_always_numerical);
}

void KSV3_drag_try_harder(KSV3_dimension_system* system, int on)
{
    set_switch(system, on, &KSV3_idimension_system::set_drag_try_harder);
}

void KSV3_dragging_beats_biases(KSV3_dimension_system* system, int on)
{
    set_switch(system, on, &KSV3_idimension_system::set_dragging_beats_biases);
}

void KSV3_dragging_biases(KSV3_dimension_system* system, int on)
{
    set_switch(system, on, &KSV3_idimension_system::set_dragging_biases);
}

void KSV3_super_strong_biases(KSV3_dimension_system* system, int on)
{
    set_switch(system, on, &KSV3_idimension_system::set_super_strong_biases);
}

void KSV3_try_harder_solving_biases(KSV3_dimension_system* system, int on)
{
    set_switch(system, on, &KSV3_idimension_system::set_try_harder_solving_biases);
}

void KSV3_use_analytic_second_derivatives(KSV3_dimension_system* system, int on)
{
    set_switch(system, on, &KSV3_idimension_system::set_use_analytic_second_derivatives);
}

void KSV3_use_correct_splines(KSV3_dimension_system* system, int on)
{
    if (enabled_with_marker(*system))
        system->implementation().master_globals().system_globals().user_settings()->set_correct_splines(on != 0);
}

void KSV3_set_minimum_partition_chunk_size(KSV3_dimension_system* system, std::size_t size)
{
    if (enabled_with_marker(*system))
        system->implementation().master_globals().system_globals().user_settings()->set_minimum_partition_chunk_size(
            size);
}

void KSV3_set_abort_behaviour(KSV3_dimension_system* system, KSV3_backdoor_abort_behaviour behaviour)
{
    if (enabled_with_marker(*system))
        graph(*system).set_abort_behaviour(behaviour);
}

void KSV3_set_last_chance_solving_limit(KSV3_dimension_system* system, int n)
{
    if (enabled_with_marker(*system))
        graph(*system).set_last_chance_threshold_multiplier(n);
}

void KSV3_set_next_tag_value(KSV3_dimension_system* system, int)
{
    enabled_with_marker(*system);
}

void KSV3_register_optional(KSV3_dimension_system* system, const KSV3_register* functions)
{
    if (enabled_with_marker(*system) && functions != nullptr)
        idim(*system).register_optional(*functions);
}

void KSV3_register_backdoor_frustum_functions(KSV3_dimension_system* system,
                                              const KSV3_backdoor_frustum_functions* functions)
{
    if (enabled_with_marker(*system) && functions != nullptr)
        system->implementation().geometry_graph_globals().application_frustum()->set_backdoor_functions(functions);
}

int KSV3_all_level_n_heap_checks_pass(KSV3_dimension_system* system)
{
    marker(*system);
    return graph_globals(*system).all_level_n_heap_checks_pass() ? 1 : 0;
}

int KSV3_in_aborted_state(KSV3_dimension_system* system)
{
    return enabled_with_marker(*system) && graph(*system).last_solve_was_aborted() ? 1 : 0;
}

int KSV3_graph_is_partitioned(KSV3_dimension_system* system)
{
    return enabled_with_marker(*system) && graph(*system).partitioned() ? 1 : 0;
}

std::size_t KSV3_n_partitions(KSV3_dimension_system* system)
{
    return enabled_with_marker(*system) ? graph(*system).partitions().size() : 0;
}

std::size_t KSV3_n_g_in_partition(KSV3_dimension_system* system, int index)
{
    if (!enabled_with_marker(*system))
        return 0;
    const KSV3_partition& partition = *graph(*system).partitions()[static_cast<std::size_t>(index)].get();
    return static_cast<std::size_t>(partition.list_g_nodes(0, nullptr, nullptr) +
                                    KSV3_list_partition_p_nodes(partition, 0, nullptr, nullptr) +
                                    KSV3_list_partition_v_nodes(partition, 0, nullptr, nullptr));
}

std::size_t KSV3_n_v_in_partition(KSV3_dimension_system* system, int index)
{
    if (!enabled_with_marker(*system))
        return 0;
    const KSV3_partition& partition = *graph(*system).partitions()[static_cast<std::size_t>(index)].get();
    return static_cast<std::size_t>(partition.list_d_nodes(0, nullptr, nullptr, true) +
                                    KSV3_list_partition_e_nodes(partition, 0, nullptr, nullptr) +
                                    KSV3_list_partition_r_nodes(partition, 0, nullptr, nullptr));
}

KSV3_outcome KSV3_partition_of_index(KSV3_dimension_system* system, std::size_t index, KSV3_i_graph_piece& piece)
{
    piece.enquiry(static_cast<std::int32_t>(index));
    if (!enabled_with_marker(*system))
        return KSV3_OUTCOME_FAILED;
    const KSV3_graph& g = graph(*system);
    if (!g.partitioned())
        return KSV3_OUTCOME_FAILED;
    if (index >= g.partitions().size())
        return KSV3_OUTCOME_INVALID_PARAMETERS;
    piece.partition(static_cast<std::int32_t>(index));
    fill(*g.partitions()[index].get(), piece);
    return KSV3_OUTCOME_SUCCEEDED;
}

namespace {

// Equation and radius handles are vertex nodes; parameter and variable
// handles geometry nodes.
KSV3_v_node* vertex_of(e_node* node) noexcept
{
    return reinterpret_cast<KSV3_v_node*>(node);
}

KSV3_v_node* vertex_of(r_node* node) noexcept
{
    return reinterpret_cast<KSV3_v_node*>(node);
}

KSV3_v_node* vertex_of(d_node* node) noexcept
{
    return KSV3_dimension_of(node);
}

KSV3_basic_g_node* geometry_of(g_node* node) noexcept
{
    return KSV3_basic_of(node);
}

KSV3_basic_g_node* geometry_of(p_node* node) noexcept
{
    return reinterpret_cast<KSV3_basic_g_node*>(node);
}

KSV3_basic_g_node* geometry_of(v_node* node) noexcept
{
    return reinterpret_cast<KSV3_basic_g_node*>(node);
}

// The partition holding a node (vertex or geometry), handed to the piece.
template <class Node>
KSV3_outcome partition_of(KSV3_dimension_system* system, Node* node, KSV3_i_graph_piece& piece)
{
    if (!enabled(*system))
        return KSV3_OUTCOME_FAILED;
    if (node == nullptr)
        return KSV3_OUTCOME_INVALID_PARAMETERS;
    marker(*system);
    return KSV3_partition_of_index(system, index_of(graph(*system), node->partition()), piece);
}

// A geometry node's aborted-status word; a fixed one answers 0.
std::int32_t geometry_aborted_status(KSV3_dimension_system* system, const KSV3_basic_g_node* node)
{
    if (!enabled_with_marker(*system) || node == nullptr)
        return 0;
    return node->fixed() ? 0 : node->aborted_status();
}

std::int32_t vertex_aborted_status(KSV3_dimension_system* system, const KSV3_v_node* node)
{
    if (!enabled_with_marker(*system) || node == nullptr)
        return 0;
    return node->aborted_status();
}

KSV3_jiggled_compute_outcome jiggled_compute(KSV3_dimension_system* system, const KSV3_basic_g_node* node)
{
    if (!enabled(*system) || node == nullptr || !graph(*system).do_jiggled_compute())
        return KSV3_JIGGLED_COMPUTE_NO_ANSWER;
    return node->jiggled_computed() ? KSV3_JIGGLED_COMPUTE_SUCCEEDED : KSV3_JIGGLED_COMPUTE_FAILED;
}

int vertex_dormant(KSV3_dimension_system* system, const KSV3_v_node* node)
{
    return enabled(*system) && node != nullptr && node->dormant() ? 1 : 0;
}

} // namespace

KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, g_node* node, KSV3_i_graph_piece& piece)
{
    return partition_of(system, geometry_of(node), piece);
}

KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, p_node* node, KSV3_i_graph_piece& piece)
{
    return partition_of(system, geometry_of(node), piece);
}

KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, v_node* node, KSV3_i_graph_piece& piece)
{
    return partition_of(system, geometry_of(node), piece);
}

KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, d_node* node, KSV3_i_graph_piece& piece)
{
    return partition_of(system, vertex_of(node), piece);
}

KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, e_node* node, KSV3_i_graph_piece& piece)
{
    return partition_of(system, vertex_of(node), piece);
}

KSV3_outcome KSV3_partition_of_node(KSV3_dimension_system* system, r_node* node, KSV3_i_graph_piece& piece)
{
    return partition_of(system, vertex_of(node), piece);
}

std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, g_node* node)
{
    return geometry_aborted_status(system, geometry_of(node));
}

std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, p_node* node)
{
    return geometry_aborted_status(system, geometry_of(node));
}

std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, v_node* node)
{
    return geometry_aborted_status(system, geometry_of(node));
}

std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, d_node* node)
{
    return vertex_aborted_status(system, vertex_of(node));
}

std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, e_node* node)
{
    return vertex_aborted_status(system, vertex_of(node));
}

std::int32_t KSV3_enquire_node_aborted_status(KSV3_dimension_system* system, r_node* node)
{
    return vertex_aborted_status(system, vertex_of(node));
}

KSV3_jiggled_compute_outcome KSV3_jiggled_compute_succeeded(KSV3_dimension_system* system, g_node* node)
{
    return jiggled_compute(system, geometry_of(node));
}

KSV3_jiggled_compute_outcome KSV3_jiggled_compute_succeeded(KSV3_dimension_system* system, p_node* node)
{
    return jiggled_compute(system, geometry_of(node));
}

KSV3_jiggled_compute_outcome KSV3_jiggled_compute_succeeded(KSV3_dimension_system* system, v_node* node)
{
    return jiggled_compute(system, geometry_of(node));
}

int KSV3_find_resolutions_result(KSV3_dimension_system* system)
{
    return enabled_with_marker(*system) ? graph_globals(*system).find_resolutions_return() : find_resolutions_disabled;
}

KSV3_satisfied_resolutions_return KSV3_satisfied_resolutions(KSV3_dimension_system* system, double* p, double* q)
{
    if (!enabled_with_marker(*system))
        return KSV3_SRR_FAILED;
    KSV3_api_call call(*system, nullptr, "KSV3_satisfied_resolutions");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(p) << static_cast<const void*>(q) << jendl;
    double linear = 0.0;
    double size = 0.0;
    const KSV3_satisfied_resolutions_return result =
        system->implementation().graph_api()->satisfied_resolutions(&linear, &size);
    if (result == KSV3_SRR_SUCCEEDED) {
        if (p != nullptr)
            *p = linear;
        if (q != nullptr)
            *q = size;
    }
    j << linear << size << returning << result << jendl;
    return result;
}

KSV3_backdoor_user_aborted_call_log KSV3_user_aborted_call_log(KSV3_dimension_system* system)
{
    KSV3_backdoor_user_aborted_call_log sum;
    if (!enabled_with_marker(*system))
        return sum;
    for (const KSV3_partition_share& partition : graph(*system).partitions()) {
        const KSV3_backdoor_user_aborted_call_log log = partition->last_solve_aborted_call_log();
        sum.n_abort += log.n_abort;
        sum.n_overdefined_any += log.n_overdefined_any;
        sum.n_overdefined_regions += log.n_overdefined_regions;
        sum.n_numerical_size += log.n_numerical_size;
        sum.n_solve_size += log.n_solve_size;
        sum.n_status_calc_size += log.n_status_calc_size;
    }
    return sum;
}

void KSV3_get_behaviour_version(KSV3_dimension_system* system, KSV3_version_info* version)
{
    if (enabled(*system) && version != nullptr)
        *version = system->implementation()
                       .settings_graph_globals()
                       .behaviour_versioning()
                       ->behaviour_version()
                       .convert_to_version_info();
}

void KSV3_set_behaviour_version_directly(KSV3_dimension_system* system, KSV3_version_info version)
{
    if (enabled(*system))
        system->implementation().settings_graph_globals().behaviour_versioning()->set_behaviour_version(
            KSV3_version(version));
}

int KSV3_d_enquire_tag(KSV3_dimension_system* system, d_node*)
{
    enabled_with_marker(*system);
    return 0;
}

int KSV3_e_enquire_tag(KSV3_dimension_system* system, e_node*)
{
    enabled_with_marker(*system);
    return 0;
}

int KSV3_g_enquire_tag(KSV3_dimension_system* system, g_node*)
{
    enabled_with_marker(*system);
    return 0;
}

int KSV3_p_enquire_tag(KSV3_dimension_system* system, p_node*)
{
    enabled_with_marker(*system);
    return 0;
}

int KSV3_r_enquire_tag(KSV3_dimension_system* system, r_node*)
{
    enabled_with_marker(*system);
    return 0;
}

int KSV3_v_g_enquire_tag(KSV3_dimension_system* system, v_node*)
{
    enabled_with_marker(*system);
    return 0;
}

int KSV3_is_dormant(KSV3_dimension_system* system, g_node* node)
{
    return enabled(*system) && node != nullptr && KSV3_basic_of(node)->dormant() ? 1 : 0;
}

int KSV3_is_dormant(KSV3_dimension_system* system, d_node* node)
{
    return vertex_dormant(system, vertex_of(node));
}

int KSV3_is_dormant(KSV3_dimension_system* system, e_node* node)
{
    return vertex_dormant(system, vertex_of(node));
}

int KSV3_is_dormant(KSV3_dimension_system* system, r_node* node)
{
    return vertex_dormant(system, vertex_of(node));
}

void KSV3_set_g_int(KSV3_dimension_system* system, g_node* node, int value)
{
    set_own_int(*system, "KSV3_set_g_int", node, node != nullptr ? KSV3_basic_of(node) : nullptr, value);
}

void KSV3_set_d_int(KSV3_dimension_system* system, d_node* node, int value)
{
    set_own_int(*system, "KSV3_set_d_int", node, node != nullptr ? KSV3_dimension_of(node) : nullptr, value);
}

void KSV3_set_e_int(KSV3_dimension_system* system, e_node* node, int value)
{
    set_own_int(*system, "KSV3_set_e_int", node, vertex_of(node), value);
}

void KSV3_set_r_int(KSV3_dimension_system* system, r_node* node, int value)
{
    set_own_int(*system, "KSV3_set_r_int", node, vertex_of(node), value);
}

void KSV3_set_p_int(KSV3_dimension_system* system, p_node* node, int value)
{
    set_own_int(*system, "KSV3_set_p_int", node, geometry_of(node), value);
}

void KSV3_set_v_int(KSV3_dimension_system* system, v_node* node, int value)
{
    set_own_int(*system, "KSV3_set_v_int", node, geometry_of(node), value);
}

void KSV3_set_ap_int(KSV3_dimension_system* system, g_node* node, int value)
{
    KSV3_g_node* geometry = node != nullptr ? KSV3_basic_of(node)->gnode() : nullptr;
    KSV3_si_node* instance = geometry != nullptr ? geometry->si_node(true) : nullptr;
    set_int_entry(*system, "KSV3_set_ap_int", node, instance, instance != nullptr ? geometry->globals() : nullptr,
                  value);
}

void KSV3_set_h_int(KSV3_dimension_system* system, d_node* dimension, g_node* node, int value)
{
    if (!enabled(*system))
        return;
    KSV3_d_node* d = dimension != nullptr ? KSV3_dimension_of(dimension) : nullptr;
    const KSV3_g_node* geometry = node != nullptr ? KSV3_basic_of(node)->gnode() : nullptr;
    backdoor_entry entry(*system, "KSV3_set_h_int");
    if (d == nullptr)
        return;
    entry.record() << static_cast<const void*>(dimension) << static_cast<const void*>(node) << value << jendl;
    for (KSV3_h_node* link : {d->end_a(), d->end_o()})
        if (link != nullptr && geometry != nullptr && link->gnode() == geometry) {
            set_scratch_int(d->globals(), *link, value);
            break;
        }
    entry.record() << static_cast<const void*>(dimension) << static_cast<const void*>(node) << value << jendl;
}

int KSV3_dormant_in_set(KSV3_dimension_system* system, g_node* node)
{
    const KSV3_g_node* geometry = enabled(*system) && node != nullptr ? KSV3_basic_of(node)->gnode() : nullptr;
    const KSV3_si_node* instance = geometry != nullptr ? geometry->si_node(true) : nullptr;
    return instance != nullptr && instance->dormant() ? 1 : 0;
}

void KSV3_interp_computes(KSV3_dimension_system* system, int on)
{
    backdoor_entry entry(*system, "KSV3_interp_computes");
    entry.record() << on << jendl;
    system->implementation().master_globals().system_globals().g3_graph_globals()->set_interp_computes(on != 0);
    entry.record() << on << jendl;
}

void KSV3_set_g_creation_number(KSV3_dimension_system* system, g_node* node, int number)
{
    if (!enabled(*system) || node == nullptr)
        return;
    backdoor_entry entry(*system, "KSV3_set_g_creation_number");
    entry.record() << static_cast<const void*>(node) << number << jendl;
    KSV3_basic_of(node)->set_creation_number(number);
    entry.record() << static_cast<const void*>(node) << number << jendl;
}

void KSV3_shuffle_lists(KSV3_dimension_system* system, int swap_creation_numbers)
{
    if (!enabled(*system))
        return;
    backdoor_entry entry(*system, "KSV3_shuffle_lists");
    entry.record() << swap_creation_numbers << jendl;
    idim(*system).shuffle_lists(swap_creation_numbers != 0);
    entry.record() << swap_creation_numbers << jendl;
}

void KSV3_start_new_tag_sequence(KSV3_dimension_system* system)
{
    if (enabled(*system))
        backdoor_entry(*system, "KSV3_start_new_tag_sequence");
}

void KSV3_change_constraint_pointer(KSV3_dimension_system* system, d_node* node, void* application)
{
    if (!enabled(*system))
        return;
    backdoor_entry entry(*system, "KSV3_change_constraint_pointer");
    entry.record() << static_cast<const void*>(node) << static_cast<const void*>(application) << jendl;
    idim(*system).change_app_pointer(KSV3_dimension_of(node), application, nullptr);
    entry.record() << static_cast<const void*>(node) << static_cast<const void*>(application) << jendl;
}

void KSV3_process_debug_receive(KSV3_dimension_system* system, int version, int flag)
{
    if (!enabled(*system))
        return;
    backdoor_entry entry(*system, "KSV3_process_debug_receive");
    entry.record() << version << flag << jendl;
    idim(*system).process_debug_receive(version, flag != 0);
    entry.record() << version << flag << jendl;
}

void KSV3_wobble_model(KSV3_dimension_system* system, const char* text)
{
    if (enabled_with_marker(*system))
        graph(*system).unique_partition()->new_solver()->wobble_model(text);
}

void KSV3_set_journal_replay(KSV3_dimension_system* system, int on)
{
    system->implementation().master_globals().system_globals().g3_graph_globals()->set_journal_replay(on != 0);
}

namespace {

// The answer of a single-bias enquiry; the value leaves through value when given.
KSV3_outcome bias_outcome(bool held, double found, double* value)
{
    if (value != nullptr)
        *value = found;
    return held ? KSV3_OUTCOME_SUCCEEDED : KSV3_OUTCOME_FAILED;
}

} // namespace

KSV3_outcome KSV3_enquire_bias_on_g(KSV3_dimension_system* system, g_node* node, KSV3_bias kind,
                                    KSV3_bias_component component, double* value)
{
    if (!enabled_with_marker(*system))
        return KSV3_OUTCOME_INVALID_PARAMETERS;
    double found = 0.0;
    const bool held =
        system->implementation().graph_api()->enquire_bias(KSV3_geometry_node_of(node), kind, component, &found);
    return bias_outcome(held, found, value);
}

KSV3_outcome KSV3_enquire_bias_on_p(KSV3_dimension_system* system, p_node* node, KSV3_bias kind, double* value)
{
    if (!enabled_with_marker(*system))
        return KSV3_OUTCOME_INVALID_PARAMETERS;
    KSV3_basic_g_node* basic = reinterpret_cast<KSV3_basic_g_node*>(node);
    double found = 0.0;
    const bool held = system->implementation().graph_api()->enquire_bias(
        basic != nullptr ? dynamic_cast<KSV3_p_node*>(basic) : nullptr, kind, &found);
    return bias_outcome(held, found, value);
}

KSV3_outcome KSV3_enquire_bias_on_v(KSV3_dimension_system* system, v_node* node, KSV3_bias kind, double* value)
{
    if (!enabled_with_marker(*system))
        return KSV3_OUTCOME_INVALID_PARAMETERS;
    KSV3_basic_g_node* basic = reinterpret_cast<KSV3_basic_g_node*>(node);
    double found = 0.0;
    const bool held = system->implementation().graph_api()->enquire_bias(
        basic != nullptr ? basic->variable_gnode() : nullptr, kind, &found);
    return bias_outcome(held, found, value);
}

void KSV3_journal_comment(KSV3_dimension_system* system, const char* text)
{
    comment(system, text);
}

void KSV3_journal_command_comment(KSV3_dimension_system* system, int command, const char* text)
{
    if (command == -1)
        comment(system, "Accept");
    else if (command == -2)
        comment(system, "Break");
    else if (command >= 0)
        comment(system, text);
}
