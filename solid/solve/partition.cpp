#include "solid/solve/partition.h"

#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/abort_controller_factory.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry_box.h"
#include "solid/graph/cached_data.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/v_node.h"
#include "solid/index/perpendicular_table.h"
#include "solid/api/dof_interfaces.h"
#include "solid/numerical/od_region.h"
#include "solid/solve/event_timer.h"
#include "solid/solve/graph_splitter.h"
#include "solid/solve/solver.h"
#include "solid/solve/solver_factory.h"

#include <algorithm>

namespace {

// Moves every node of from onto the tail of to, keeping their order.
void move_all(KSV3_node_list* from, KSV3_node_list* to)
{
    while (KSV3_node* node = from->head()) {
        node->move_to_list(to);
        node->move_to_tail();
    }
}

} // namespace

KSV3_partition::KSV3_partition(KSV3_ksv3_globals* globals, std::int32_t tag)
    : m_globals(globals), m_tag(tag), m_current_solver_stage(globals),
      m_event_timer(std::make_unique<KSV3_event_timer>()), m_dimension_list("dimension_list", this),
      m_info_dimension_list("info_dimension_list", this), m_ignore_dimension_list("ignore_dimension_list", this),
      m_pruned_dimension_list("pruned_dimension_list", this), m_dormant_d_list("dormant_d_list", this),
      m_equation_list("equation_list", this), m_dormant_e_list("dormant_e_list", this),
      m_radius_list("radius_list", this), m_dormant_r_list("dormant_r_list", this), m_unknown_list("unknown_list", this), m_resolved_list("resolved_list", this),
      m_unresolved_list("unresolved_list", this), m_unresolvable_list("unresolvable_list", this),
      m_ignore_list("ignore_list", this), m_dormant_list("dormant_list", this)
{
    m_cached_data = std::make_unique<KSV3_cached_data>(m_globals, this);
    m_od_regions = std::make_unique<KSV3_od_region_list>();
    m_geometry_box = std::make_unique<KSV3_geometry_box>(&m_globals->resolutions(), false);
    initialise(false);
}

KSV3_partition::KSV3_partition(KSV3_ksv3_master_globals& master, KSV3_graph* graph, bool share, std::int32_t tag)
    : m_own_globals(std::make_unique<KSV3_ksv3_globals>(master, share, tag)), m_globals(m_own_globals.get()),
      m_graph(graph), m_tag(tag), m_current_solver_stage(m_globals),
      m_event_timer(std::make_unique<KSV3_event_timer>()), m_dimension_list("dimension_list", this),
      m_info_dimension_list("info_dimension_list", this), m_ignore_dimension_list("ignore_dimension_list", this),
      m_pruned_dimension_list("pruned_dimension_list", this), m_dormant_d_list("dormant_d_list", this),
      m_equation_list("equation_list", this), m_dormant_e_list("dormant_e_list", this),
      m_radius_list("radius_list", this), m_dormant_r_list("dormant_r_list", this), m_unknown_list("unknown_list", this), m_resolved_list("resolved_list", this),
      m_unresolved_list("unresolved_list", this), m_unresolvable_list("unresolvable_list", this),
      m_ignore_list("ignore_list", this), m_dormant_list("dormant_list", this)
{
    m_cached_data = std::make_unique<KSV3_cached_data>(m_globals, this);
    m_od_regions = std::make_unique<KSV3_od_region_list>();
    m_geometry_box = std::make_unique<KSV3_geometry_box>(&m_globals->resolutions(), false);
    allocate_abort_controller_factory();
}

KSV3_partition::~KSV3_partition()
{
    // The delayed entries point at geometry nodes: they go first.
    m_failed_until_drag_release.erase_list_members();
    for (KSV3_v_node_list* list :
         {&m_dimension_list, &m_info_dimension_list, &m_ignore_dimension_list, &m_pruned_dimension_list,
          &m_dormant_d_list, &m_equation_list, &m_dormant_e_list, &m_radius_list, &m_dormant_r_list})
        list->erase_list_members();
    for (KSV3_g_node_list* list :
         {&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_unresolvable_list, &m_ignore_list, &m_dormant_list,
          &m_level_res_list})
        list->erase_list_members();
}

KSV3_i_abort_frustum* KSV3_partition::vkt_ksv_abort_frustum()
{
    return m_globals->vkt_ksv_abort_frustum();
}

bool KSV3_partition::solving_for_vkt() const
{
    return m_globals->solving_for_vkt();
}

bool KSV3_partition::solving_for_vkt_classic() const
{
    return m_globals->solving_for_vkt_classic();
}

void KSV3_partition::set_vkt_abort_numerics(bool on)
{
    m_globals->set_vkt_abort_numerics(on);
}

void KSV3_partition::not_resolvable_until_drag_release(KSV3_basic_g_node* node)
{
    if (node->delayed_resolve() == nullptr)
        new KSV3_delayed_resolve(&m_failed_until_drag_release, node);
}

void KSV3_partition::initialise(bool force)
{
    if (m_globals != nullptr && m_globals->ksv3_partition_globals() != nullptr && m_globals->user_settings() != nullptr)
        m_globals->ksv3_partition_globals()->clear_errors(m_globals->user_settings()->model_checking());
    if (m_status == KSV3_DS_INITIALISED && !force)
        return;
    unset_graph_partitions_numbered();
    // Everything taken out of the last solve comes home; placed and unplaced
    // geometry waits to be placed again.
    move_all(&m_ignore_list, &m_unknown_list);
    move_all(&m_ignore_dimension_list, &m_dimension_list);
    move_all(&m_pruned_dimension_list, &m_dimension_list);
    move_all(&m_unresolved_list, &m_unknown_list);
    move_all(&m_resolved_list, &m_unknown_list);
    move_all(&m_level_res_list, &m_unknown_list);
    m_failed_until_drag_release.erase_list_members();
    reset_smallest_strong_unresolved_bias();
    m_post_last_unfix = false;
    for (KSV3_g_node_list* list : {&m_unknown_list, &m_dormant_list})
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
            static_cast<KSV3_basic_g_node*>(it.cur())->initialise(1);
    if (m_abort_controller != nullptr)
        m_abort_controller->reset();
    m_jiggled_dimensions_compute_completed = false;
    reset_evaluate_state();
    m_overdefined = false;
    m_status = KSV3_DS_INITIALISED;
}

void KSV3_partition::initialise_graph()
{
    m_max_equal_size_class = 0;
    m_degree_of_singularity = 0;
    m_degree_of_unexcited_singularity = 0;
    m_n_not_resolvable_subdiagrams = 0;
    m_do_jiggled_compute = false;
    // Two full passes: the second may rely on what the first set on every node.
    for (const std::int32_t pass : {1, 2})
        for (KSV3_node_iter it(&m_unknown_list); it.cur() != nullptr; it.next())
            static_cast<KSV3_basic_g_node*>(it.cur())->initialise(pass);
    for (KSV3_node_iter it(&m_dimension_list); it.cur() != nullptr; it.next())
        static_cast<KSV3_v_node*>(it.cur())->initialise();
}

void KSV3_partition::reset_flags_and_ints() noexcept
{
    m_reason_for_exit = 0;
    m_degree_of_singularity = 0;
    m_degree_of_unexcited_singularity = 0;
    m_n_not_resolvable_subdiagrams = 0;
}

void KSV3_partition::found_overdefined()
{
    m_overdefined_found = true;
    if (m_abort_controller != nullptr)
        m_abort_controller->overdefined_any_user_query();
}

void KSV3_partition::set_wild_box()
{
    m_wild_box.set(m_globals->resolutions(), *m_geometry_box);
}

bool KSV3_partition::abort_requested() const
{
    return m_abort_controller != nullptr && m_abort_controller->aborted();
}

bool KSV3_partition::check_abort()
{
    return m_abort_controller != nullptr && m_abort_controller->generic_user_query();
}

void KSV3_partition::update_abort_statistics()
{
    if (m_abort_controller == nullptr)
        return;
    const KSV3_backdoor_user_aborted_call_log& log = m_abort_controller->get_aborted_call_log();
    m_call_log.n_abort += log.n_abort;
    m_call_log.n_overdefined_any += log.n_overdefined_any;
    m_call_log.n_overdefined_regions += log.n_overdefined_regions;
    m_call_log.n_numerical_size += log.n_numerical_size;
    m_call_log.n_solve_size += log.n_solve_size;
    m_call_log.n_status_calc_size += log.n_status_calc_size;
    if (!m_last_solve_was_aborted)
        m_last_solve_was_aborted = m_abort_controller->aborted() || m_abort_controller->intensive_aborted();
}

void KSV3_partition::reset_abort_statistics() noexcept
{
    m_last_solve_was_aborted = false;
    m_call_log = KSV3_backdoor_user_aborted_call_log{};
}

std::unique_ptr<KSV3_solver> KSV3_partition::new_solver()
{
    static const KSV3_solver_factory plain_factory;
    const KSV3_i_solver_factory& factory = m_solver_factory != nullptr ? *m_solver_factory : plain_factory;
    return factory.make_solver(this);
}

void KSV3_partition::evaluate(KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes)
{
    new_solver()->evaluate(mode, count, nodes);
}

KSV3_solve_type KSV3_partition::re_evaluate(bool jiggle, KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes)
{
    return new_solver()->re_evaluate(jiggle, mode, count, nodes);
}

KSV3_solve_type KSV3_partition::next_re_evaluate_type(int count, KSV3_basic_g_node** nodes, KSV3_evaluate_mode mode)
{
    return new_solver()->next_re_evaluate_type(count, nodes, mode);
}

KSV3_m_and_e_outcome KSV3_partition::move_and_evaluate(int count, KSV3_basic_g_node** nodes, KSV3_move_eval_mode mode,
                                                       KSV3_m_and_e_outcome* outcomes)
{
    return new_solver()->move_and_evaluate(count, nodes, mode, outcomes);
}

void KSV3_partition::undo_evaluation(KSV3_undo_mode mode)
{
    new_solver()->undo_evaluation(mode);
}

void KSV3_partition::preprocess()
{
    new_solver()->do_prepare();
}

std::int32_t KSV3_partition::n_vertices() const noexcept
{
    std::int32_t n = 0;
    for (const KSV3_v_node_list* list :
         {&m_dimension_list, &m_info_dimension_list, &m_ignore_dimension_list, &m_pruned_dimension_list,
          &m_dormant_d_list, &m_equation_list, &m_dormant_e_list, &m_radius_list, &m_dormant_r_list})
        n += list->count();
    for (const KSV3_g_node_list* list :
         {&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_unresolvable_list, &m_ignore_list, &m_dormant_list})
        n += list->count();
    return n;
}

void KSV3_partition::consume(KSV3_partition& other)
{
    other.m_dimension_list.move_to_list(&m_dimension_list);
    other.m_info_dimension_list.move_to_list(&m_info_dimension_list);
    other.m_ignore_dimension_list.move_to_list(&m_ignore_dimension_list);
    other.m_pruned_dimension_list.move_to_list(&m_pruned_dimension_list);
    other.m_dormant_d_list.move_to_list(&m_dormant_d_list);
    other.m_equation_list.move_to_list(&m_equation_list);
    other.m_dormant_e_list.move_to_list(&m_dormant_e_list);
    other.m_radius_list.move_to_list(&m_radius_list);
    other.m_dormant_r_list.move_to_list(&m_dormant_r_list);
    other.m_unknown_list.move_to_list(&m_unknown_list);
    other.m_resolved_list.move_to_list(&m_resolved_list);
    other.m_unresolved_list.move_to_list(&m_unresolved_list);
    other.m_unresolvable_list.move_to_list(&m_unresolvable_list);
    other.m_ignore_list.move_to_list(&m_ignore_list);
    other.m_dormant_list.move_to_list(&m_dormant_list);
    m_active_bonds += other.m_active_bonds;
    other.m_active_bonds = 0;
}

void KSV3_partition::consume(const KSV3_proto_graph& component)
{
    for (KSV3_basic_g_node* node : component.geometry)
        node->move_to_list(node->dormant() ? &m_dormant_list : &m_unknown_list);
    for (KSV3_d_node* dimension : component.dimensions) {
        KSV3_partition* source = dimension->partition();
        dimension->move_to_list(&m_dimension_list);
        // A counted bond is counted where it now lies.
        if (dimension->bond_activity() == 0 && source != nullptr && source != this) {
            source->bond_deactivated();
            bond_activated();
        }
    }
}

void KSV3_partition::erase_all()
{
    for (KSV3_v_node_list* list :
         {&m_dimension_list, &m_info_dimension_list, &m_ignore_dimension_list, &m_pruned_dimension_list,
          &m_dormant_d_list, &m_equation_list, &m_dormant_e_list, &m_radius_list, &m_dormant_r_list})
        list->erase_list_members();
    for (KSV3_g_node_list* list :
         {&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_unresolvable_list, &m_ignore_list, &m_dormant_list})
        list->erase_list_members();
    m_active_bonds = 0;
    m_status = KSV3_DS_RAW;
}

std::int32_t KSV3_partition::list_g_nodes(std::int32_t count, KSV3_basic_g_node** nodes, void** pointers) const
{
    std::int32_t found = 0;
    for (const KSV3_g_node_list* list :
         {&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_unresolvable_list, &m_ignore_list, &m_dormant_list})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
            void* application = node->application_pointer();
            if (application == nullptr)
                continue;
            if (found < count) {
                if (nodes != nullptr)
                    nodes[found] = node;
                if (pointers != nullptr)
                    pointers[found] = application;
            }
            ++found;
        }
    return found;
}

std::int32_t KSV3_partition::list_d_nodes(std::int32_t count, KSV3_d_node** nodes, void** pointers,
                                          bool host_only) const
{
    std::int32_t found = 0;
    for (const KSV3_v_node_list* list :
         {&m_dimension_list, &m_info_dimension_list, &m_ignore_dimension_list, &m_pruned_dimension_list,
          &m_dormant_d_list, &m_equation_list, &m_dormant_e_list, &m_radius_list, &m_dormant_r_list})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            auto* node = static_cast<KSV3_v_node*>(it.cur())->dnode();
            if (node == nullptr || (host_only && node->frustum_pointer() == nullptr))
                continue;
            if (found < count) {
                if (nodes != nullptr)
                    nodes[found] = node;
                if (pointers != nullptr)
                    pointers[found] = node->frustum_pointer();
            }
            ++found;
        }
    return found;
}

void KSV3_partition::shuffle_lists(bool swap_creation_numbers)
{
    for (KSV3_g_node_list* list :
         {&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_unresolvable_list, &m_ignore_list, &m_dormant_list})
        list->shuffle(m_globals, swap_creation_numbers);
    for (KSV3_v_node_list* list :
         {&m_dimension_list, &m_info_dimension_list, &m_ignore_dimension_list, &m_pruned_dimension_list,
          &m_dormant_d_list, &m_equation_list, &m_dormant_e_list, &m_radius_list, &m_dormant_r_list})
        list->shuffle(m_globals, swap_creation_numbers);
}

std::int32_t KSV3_partition::n_overdefined_regions() const noexcept
{
    return m_od_regions->size();
}

void KSV3_partition::register_new_dof_calculator(std::unique_ptr<KSV3_i_dof_calculator> calculator)
{
    m_dof_calculator = std::move(calculator);
}
