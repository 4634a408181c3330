#include "solid/api/idimension_system.h"

#include "solid/api/dimension_system.h"
#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/task_manager_wrapper.h"
#include "solid/foundation/timer.h"
#include "solid/foundation/user_settings.h"
#include "solid/freedom/foa_processor.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/v_node.h"
#include "solid/graph/vkt_callbacks.h"
#include "solid/journal/jou_operations.h"
#include "solid/journal/journal_records.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver_factory.h"

#include <cstdio>
#include <cstring>
#include <sstream>

KSV3_idimension_system::KSV3_idimension_system(double linear_resolution, double size,
                                               KSV3_dimension_system* dimension_system)
    : m_jou_interface(&dimension_system->implementation().master_globals(),
                      &dimension_system->implementation().master_globals().system_globals()),
      m_transmit(this), m_globals(&dimension_system->implementation().master_globals().system_globals()),
      m_solver_factory(std::make_unique<KSV3_solver_factory>()),
      m_dimension_system(dimension_system)
{
    m_globals->set_resolutions(linear_resolution, size);
    m_globals->set_linear_accuracy_from_resolutions();
    KSV3_set_transform_switch(*master_globals(), KSV3_AT_STATUS_0);
    set_entry_function("");
}

KSV3_idimension_system::~KSV3_idimension_system() = default;

KSV3_ksv3_master_globals* KSV3_idimension_system::master_globals() const
{
    return &m_dimension_system->implementation().master_globals();
}

void KSV3_idimension_system::set_globals(KSV3_ksv3_globals* globals) noexcept
{
    m_globals = globals;
}

void KSV3_idimension_system::set_graph(KSV3_graph* graph)
{
    if (graph == m_graph)
        return;
    m_initialised = false;
    m_graph = graph;
    if (KSV3_graph_api* api = graph_api())
        api->set_graph(graph);
    m_globals = graph != nullptr ? graph->unique_partition()->globals() : &master_globals()->system_globals();
}

bool KSV3_idimension_system::initialised(bool, bool force) const
{
    return m_graph != nullptr && m_graph->initialised() && m_initialised && !force;
}

void KSV3_idimension_system::initialise(bool first, bool force)
{
    KSV3_experiment scope(true, m_globals->timer(), "KSV3_idimension_system::initialise", 3);
    if (initialised(first, force) || !m_allow_reset)
        return;
    if (KSV3_lnk_callbacks* callbacks = lnk_callbacks())
        callbacks->initialise();
    delete_incremental_foa_data();
    delete_foa_processor();
    m_incremental_already_computed = nullptr;
    if (m_graph != nullptr)
        m_graph->initialise(force);
    m_initialised = true;
}

Tarvo::ksv3::utility::v1::managed_ptr<KSV3_partition>
KSV3_idimension_system::create_partiton(KSV3_ksv3_master_globals& master, KSV3_graph* graph, bool share,
                                        std::int32_t number)
{
    auto* partition = new KSV3_partition(master, graph, share, number);
    // The partition's solvers come from this system's factory.
    partition->set_solver_factory(&solver_factory());
    return Tarvo::ksv3::utility::v1::managed_ptr<KSV3_partition>(partition);
}

KSV3_graph_api* KSV3_idimension_system::graph_api() const
{
    return m_dimension_system->implementation().graph_api();
}

KSV3_partition* KSV3_idimension_system::unique_partition() const
{
    return m_graph != nullptr ? m_graph->unique_partition() : nullptr;
}

const KSV3_resolutions& KSV3_idimension_system::resolutions() const
{
    return m_globals->resolutions();
}

KSV3_ksv3_master_globals* KSV3_idimension_system::globals_of(const KSV3_dimension_system& system)
{
    return &system.implementation().master_globals();
}

KSV3_graph* KSV3_idimension_system::graph_of(const KSV3_dimension_system& system)
{
    return system.implementation().graph();
}

KSV3_idimension_system* KSV3_idimension_system::idim_sys_of(const KSV3_dimension_system& system)
{
    return system.implementation().solver_graph_globals().idim_sys();
}

KSV3_partition* KSV3_idimension_system::unique_partition_of(const KSV3_dimension_system& system)
{
    const KSV3_graph* graph = graph_of(system);
    return graph != nullptr ? graph->unique_partition() : nullptr;
}

std::int32_t KSV3_idimension_system::solving_mode() const
{
    return m_globals->ksv3_partition_globals()->solving_mode();
}

bool KSV3_idimension_system::solving_for_lnk() const
{
    constexpr std::int32_t solving_for_lnk_mode = 5;
    return solving_mode() == solving_for_lnk_mode || m_globals->ksv3_graph_globals()->solving_for_lnk();
}

void KSV3_idimension_system::set_solving_for_vkt(KSV3_solving_for_VKT state)
{
    // Classic solving has its own abort controller: entering or leaving it
    // replaces every partition's controller.
    const bool classic_changes = state != m_solving_for_vkt &&
                                 (state == KSV3_SOLVING_FOR_VKT_CLASSIC || m_solving_for_vkt == KSV3_SOLVING_FOR_VKT_CLASSIC);
    m_solving_for_vkt = state;
    if (classic_changes && m_graph != nullptr)
        m_graph->update_abort_controller();
}

std::int32_t KSV3_idimension_system::numerics_level() const
{
    if (solving_for_vkt() && vkt_callbacks() != nullptr)
        return vkt_callbacks()->numerics_level();
    return KSV3_NUMERICS_LEVEL_DEFAULT;
}

bool KSV3_idimension_system::vkt_blocks_output() const
{
    return solving_for_vkt_classic() && vkt_callbacks() != nullptr && vkt_callbacks()->block_ksv_output();
}

bool KSV3_idimension_system::resolve_singular_subsystems() const
{
    const KSV3_ksv3_graph_globals& switches = *m_globals->ksv3_graph_globals();
    if (m_globals->solving_for_foa() || minimum_move() || !switches.bd_resolve_singular_subsystems())
        return false;
    return switches.sw_resolve_singular_subsystems();
}

int KSV3_idimension_system::make_dormant_in_set(void* application) const
{
    if (solving_for_vkt() && m_vkt_frustum != nullptr)
        return m_vkt_frustum->make_dormant_in_set(application);
    KSV3_application_frustum* frustum = m_globals->g3_graph_globals()->application_frustum();
    return frustum != nullptr ? frustum->make_dormant_in_set(application) : 0;
}

void KSV3_idimension_system::change_app_pointer(KSV3_v_node* node, void* application, KSV3_base_frustum* frustum)
{
    if (node == nullptr)
        return;
    if (frustum == nullptr)
        frustum = node->globals()->g3_graph_globals()->application_frustum();
    node->set_external_pointer(application, frustum);
}

void KSV3_idimension_system::change_app_pointer(KSV3_basic_g_node* node, void* application,
                                                KSV3_base_frustum* frustum)
{
    if (node == nullptr)
        return;
    KSV3_g_node* geometry = node->gnode();
    KSV3_g_node* holder = geometry != nullptr ? geometry : node->set_gnode();
    if (holder == nullptr)
        return;
    if (frustum == nullptr)
        frustum = node->globals()->g3_graph_globals()->application_frustum();
    holder->set_application_pointer(application);
    holder->set_frustum(frustum);
    if (geometry != nullptr)
        vkt_callbacks()->change_pointer(geometry);
}

void KSV3_idimension_system::replace_graph_api(KSV3_graph_api* api)
{
    m_dimension_system->implementation().replace_graph_api(api);
}

void KSV3_idimension_system::shuffle_lists(bool swap_creation_numbers)
{
    if (m_graph == nullptr)
        return;
    m_graph->collapse_partitions();
    initialise();
    m_graph->unique_partition()->shuffle_lists(swap_creation_numbers);
}

void KSV3_idimension_system::process_debug_receive(std::int32_t version, bool flag)
{
    if (m_graph == nullptr)
        return;
    initialise();
    m_graph->unique_partition()->process_debug_receive(version, flag);
}

std::int32_t KSV3_idimension_system::list_basic_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes,
                                                        bool application_only, std::int32_t partition) const
{
    if (m_graph == nullptr)
        return 0;
    std::int32_t taken = 0;
    for (const KSV3_partition_share& share : m_graph->partitions()) {
        KSV3_partition& owner = *share.get();
        const std::int32_t number = owner.tag();
        if (number != 0 && partition != 0 && number != partition)
            continue;
        for (KSV3_node_list* list :
             {static_cast<KSV3_node_list*>(owner.unknown_list()), static_cast<KSV3_node_list*>(owner.dormant_list())})
            for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
                auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
                // A geometry the solver made itself has no host pointer.
                if (application_only && node->gnode() != nullptr && node->application_pointer() == nullptr)
                    continue;
                if (nodes != nullptr && taken < count)
                    nodes[taken] = node;
                ++taken;
            }
    }
    return taken;
}

void KSV3_idimension_system::internal_warning(const char* text)
{
    std::printf("***  ERROR - WARNING - %s ***\n", text);
}

void KSV3_idimension_system::set_entry_function(const char* name)
{
    std::strncpy(m_entry_function, name != nullptr ? name : "", entry_function_length);
    m_entry_function[entry_function_length] = '\0';
}

namespace {

// The journal front end's operations on this system.
KSV3_jou_operations operations(KSV3_idimension_system& system)
{
    return KSV3_jou_operations(system.get_jou_interface(), *system.globals(), system);
}

} // namespace

void KSV3_idimension_system::journal_header()
{
    operations(*this).journal_header();
}

bool KSV3_idimension_system::open_journal_by_name(const char* name)
{
    return operations(*this).open_journal_by_name(name);
}

bool KSV3_idimension_system::open_journal_by_ptr(const KSV3_file* file)
{
    return operations(*this).open_journal_by_ptr(file);
}

bool KSV3_idimension_system::close_journal()
{
    return operations(*this).close_journal();
}

void KSV3_idimension_system::set_frust_journalling(bool on)
{
    operations(*this).set_frust_journalling(on);
}

void KSV3_idimension_system::xmit_into_journal(std::int32_t kind, bool is_start, bool incremental, bool journal_start)
{
    operations(*this).xmit_into_journal(kind, is_start, incremental, journal_start);
}

KSV3_set_option_return KSV3_idimension_system::option_state(std::int32_t key, std::int32_t* value) const
{
    return m_globals->option_state(key, value);
}

KSV3_set_option_return KSV3_idimension_system::option_default(std::int32_t key, std::int32_t* value) const
{
    return m_globals->option_default(key, value);
}

void KSV3_idimension_system::set_option(KSV3_option option)
{
    master_globals()->system_globals().set_option(option);
    master_globals()->syncronise_partition_globals();
}

KSV3_set_option_return KSV3_idimension_system::set_option2(std::int32_t key, std::int32_t value)
{
    const KSV3_set_option_return result = master_globals()->system_globals().set_option2(key, value);
    master_globals()->syncronise_partition_globals();
    return result;
}

KSV3_outcome KSV3_idimension_system::set_application_data_checking(std::int32_t mode)
{
    return m_globals->set_application_data_checking(mode);
}

void KSV3_idimension_system::set_use_solving_biases(std::int32_t mask)
{
    if (mask == m_globals->ksv3_partition_globals()->apply_biases())
        return;
    initialise();
    master_globals()->set_apply_biases(mask);
}

void KSV3_idimension_system::get_resolution(double* linear, double* size) const
{
    if (linear != nullptr)
        *linear = m_globals->resabs();
    if (size != nullptr)
        *size = m_globals->resabs() / m_globals->resnor();
}

void KSV3_idimension_system::set_resolution(double linear, double size)
{
    if (linear == m_globals->resabs() && size == m_globals->resabs() / m_globals->resnor())
        return;
    initialise();
    master_globals()->system_globals().set_resolutions(linear, size);
    master_globals()->syncronise_partition_globals();
}

void KSV3_idimension_system::register_optional(const KSV3_register& functions)
{
    m_solve_signature_output = functions.solve_signature;
    if (KSV3_timer* timer = master_globals()->timer())
        timer->register_functions(functions.clock, functions.solver_report, functions.assembly_report);
    m_transform_signature_output = functions.transform_signature;
    m_transformation_achieved_output = functions.transformation_achieved;
}

void KSV3_idimension_system::output_solve_signature(const KSV3_solve_signature_values& signature) const
{
    if (m_solve_signature_output == nullptr)
        return;
    const std::int32_t* v = signature.value; // v[0] is value 1
    m_solve_signature_output(v[0], v[1], v[2], v[3], v[4], v[5] + v[6], v[7], v[8], v[9], v[5], v[10], v[11], v[12],
                             v[13], v[14], v[15], v[16], v[17], v[18], v[19]);
}

std::int32_t KSV3_idimension_system::run_single_task(KSV3_int_task_manager* tasks, std::int32_t index)
{
    if (tasks == nullptr)
        return KSV3_TASK_OUTCOME_INVALID;
    if (m_graph != nullptr)
        m_graph->running_a_single_task();
    return tasks->run_task(index);
}

const void* KSV3_idimension_system::product_pointer() const
{
    return m_dimension_system;
}

void* KSV3_idimension_system::application_pointer() const
{
    return m_globals->g3_graph_globals()->application_pointer();
}

bool KSV3_idimension_system::splines_29() const
{
    return m_globals->ksv3_graph_globals()->splines_29();
}

KSV3_journal_node_counts KSV3_idimension_system::node_counts() const
{
    KSV3_journal_node_counts counts{0, 0, 0, 0};
    if (m_graph == nullptr)
        return counts;
    for (const KSV3_partition_share& partition : m_graph->partitions()) {
        counts.geometry += partition->unknown_list()->count() + partition->dormant_list()->count();
        counts.dimension += partition->dimension_list()->count();
    }
    return counts;
}

void KSV3_idimension_system::enquire_frustum_slots(const void** slots) const
{
    static_assert(sizeof(KSV3_frustum_functions) == KSV3_frustum_table_size * sizeof(void*),
                  "the call-back table is one pointer per slot");
    const KSV3_application_frustum* frustum = m_globals->g3_graph_globals()->application_frustum();
    if (frustum == nullptr)
        return;
    KSV3_frustum_functions functions{};
    frustum->enquire_functions(&functions);
    std::memcpy(static_cast<void*>(slots), &functions, sizeof functions);
}

void KSV3_idimension_system::debug_xmit(std::string& text, std::int32_t level, std::int32_t line)
{
    std::ostringstream stream;
    m_transmit.debug_xmit(stream, level, line, false, true, 0);
    text = stream.str();
}

void KSV3_idimension_system::begin_apply_transforms(bool apply)
{
    m_saved_apply_transforms = m_globals->apply_transforms();
    m_globals->set_apply_transforms(apply ? KSV3_AT_STATUS_1 : KSV3_AT_STATUS_0);
}

void KSV3_idimension_system::end_apply_transforms()
{
    m_globals->set_apply_transforms(m_saved_apply_transforms);
}
