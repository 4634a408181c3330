// What a partition hands the host after a solve, and the undo toggles that
// swap the solved and the starting state. Each operation is a walk over a
// fixed set of the partition's lists in a fixed order.

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The status a toggle with the start copies leads to.
KSV3_ds_status toggled_with_start(KSV3_ds_status status) noexcept
{
    switch (status) {
    case KSV3_DS_UNDONE: return KSV3_DS_COMPUTED;
    case KSV3_DS_DRAG_UNDONE: return KSV3_DS_DRAG_COMPUTED;
    case KSV3_DS_COMPUTED:
    case KSV3_DS_AT_PREVIOUS:
    case KSV3_DS_RESOLVED:
    case KSV3_DS_HALF_COCKED: return KSV3_DS_UNDONE;
    case KSV3_DS_INITIALISED: return KSV3_DS_INITIALISED;
    default: return KSV3_DS_DRAG_UNDONE;
    }
}

// The node as a geometry node that may stand for host geometry; sets are
// geometry nodes too.
KSV3_g_node* host_g_node(KSV3_basic_g_node& node)
{
    if (KSV3_g_node* g = node.gnode())
        return g;
    return node.set_gnode();
}

// The host-read cache of the node's geometry; null for a node without one.
KSV3_i_geom_data* geometry_cache(KSV3_basic_g_node& node)
{
    KSV3_g_node* g = host_g_node(node);
    return g != nullptr && g->geometry() != nullptr ? g->geometry()->cache() : nullptr;
}

} // namespace

bool KSV3_partition::update_cache(bool report_change, bool second, bool turn_off_locking)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_partition::update_cache", 2);
    const auto* system = static_cast<const KSV3_idimension_system*>(m_globals->idim_sys());
    if (system != nullptr && system->system_update_cache_disabled())
        return false;
    if (turn_off_locking)
        turn_off_all_cache_locking();
    bool changed = false;
    const KSV3_ksv_partition_globals* level = m_globals->ksv_partition_globals();
    if (level == nullptr || !level->rollback_mode())
        KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_unresolvable_list},
                    [&](KSV3_basic_g_node& node) {
                        if (KSV3_i_geom_data* cache = geometry_cache(node))
                            changed = cache->update_cache(report_change, second) || changed;
                    });
    KSV3_each_v({&m_pruned_dimension_list, &m_info_dimension_list, &m_equation_list, &m_dimension_list, &m_radius_list},
                [&](KSV3_v_node& node) {
                    if (auto* cached = dynamic_cast<KSV3_cached_dimension_data*>(node.dimension_data()))
                        changed = cached->update_cache(report_change) || changed;
                });
    return changed;
}

void KSV3_partition::turn_off_all_cache_locking()
{
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_unresolvable_list},
                [](KSV3_basic_g_node& node) {
                    if (KSV3_i_geom_data* cache = geometry_cache(node))
                        cache->unlock_immutable_cache();
                });
    KSV3_each_v({&m_dimension_list, &m_pruned_dimension_list, &m_info_dimension_list, &m_equation_list, &m_radius_list},
                [](KSV3_v_node& node) {
                    if (KSV3_d_node* d = node.dnode())
                        d->turn_off_locking_on_cache();
                });
}

void KSV3_partition::toggle_with_start()
{
    m_status = toggled_with_start(m_status);
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list},
                [](KSV3_basic_g_node& node) { node.toggle_with_start(); });
    KSV3_each_v({&m_dimension_list, &m_pruned_dimension_list, &m_equation_list, &m_radius_list}, [](KSV3_v_node& node) {
        if (KSV3_d_node* d = node.dnode())
            d->toggle_with_start();
    });
    swap_spline_data(0);
    toggle_statuses(KSV3_UNDO_TO_INITIAL);
}

void KSV3_partition::toggle_with_inter()
{
    if (m_status == KSV3_DS_COMPUTED)
        m_status = KSV3_DS_AT_PREVIOUS;
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list},
                [](KSV3_basic_g_node& node) { node.toggle_with_inter(); });
    KSV3_each_v({&m_dimension_list, &m_pruned_dimension_list, &m_equation_list, &m_radius_list}, [](KSV3_v_node& node) {
        if (KSV3_d_node* d = node.dnode())
            d->toggle_with_inter();
    });
    swap_spline_data(1);
}

void KSV3_partition::toggle_statuses(KSV3_undo_mode mode)
{
    KSV3_each_g({&m_unresolved_list, &m_resolved_list, &m_unknown_list},
                [mode](KSV3_basic_g_node& node) { node.toggle_status(mode); });
    KSV3_each_v({&m_dimension_list, &m_equation_list, &m_radius_list, &m_pruned_dimension_list},
                [mode](KSV3_v_node& node) { node.toggle_status(mode); });
}

void KSV3_partition::output(KSV3_undo_mode mode)
{
    if (m_globals->solving_for_vkt())
        return;
    const auto* system = static_cast<const KSV3_idimension_system*>(m_globals->idim_sys());
    if (system != nullptr && system->hold_output())
        return;
    output_transforms();
    output_statuses(mode);
    m_globals->set_apply_transforms(KSV3_AT_STATUS_0);
}

const KSV3_transform_signature& KSV3_partition::output_transforms()
{
    m_output_transform_signature.clear();
    // Dimensions carry no help-point moves of their own yet; geometry tells
    // the host every transform that is not the identity, and its size changes.
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list}, [this](KSV3_basic_g_node& node) {
        KSV3_g_node* g = host_g_node(node);
        if (g == nullptr || g->geometry() == nullptr)
            return;
        bool transformed = false;
        int size_changes = 0;
        g->geometry()->apply_transform(&transformed, &size_changes);
        if (transformed) {
            if (node.a_set())
                m_output_transform_signature.add_set_transform_output();
            else
                m_output_transform_signature.add_g_transform_output();
        }
        m_output_transform_signature.add_intf_changes_output(size_changes);
    });
    m_globals->set_needs_transform(false);
    return m_output_transform_signature;
}

void KSV3_partition::output_statuses(KSV3_undo_mode mode)
{
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list, &m_ignore_list},
                [mode](KSV3_basic_g_node& node) {
                    if (KSV3_g_node* g = host_g_node(node))
                        g->apply_output_status(mode);
                });
    output_spline_statuses();
    KSV3_each_v(
        {&m_dimension_list, &m_pruned_dimension_list, &m_equation_list, &m_radius_list, &m_ignore_dimension_list},
        [mode](KSV3_v_node& node) { node.apply_output_status(mode); });
}

void KSV3_partition::record_previous_output_statuses()
{
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list},
                [](KSV3_basic_g_node& node) { node.record_previous_output_status(); });
    KSV3_each_v({&m_dimension_list, &m_equation_list, &m_radius_list},
                [](KSV3_v_node& node) { node.record_previous_output_status(); });
}

void KSV3_partition::restore_previous_output_statuses()
{
    KSV3_each_g({&m_unknown_list, &m_resolved_list, &m_unresolved_list},
                [](KSV3_basic_g_node& node) { node.restore_previous_output_status(); });
    KSV3_each_v({&m_dimension_list, &m_equation_list, &m_radius_list, &m_pruned_dimension_list},
                [](KSV3_v_node& node) { node.restore_previous_output_status(); });
}

KSV3_g_signature_data KSV3_partition::g_signature() const
{
    KSV3_g_signature_data signature;
    for (const KSV3_g_node_list* list : {&m_resolved_list, &m_unresolved_list, &m_unknown_list})
        list->add_to_signature(signature);
    return signature;
}

KSV3_d_signature_data KSV3_partition::d_signature() const
{
    KSV3_d_signature_data signature;
    for (const KSV3_v_node_list* list : {&m_dimension_list, &m_radius_list, &m_equation_list})
        list->add_to_signature(signature);
    return signature;
}

void KSV3_partition::recount_constraint_balance()
{
    m_balance.constraints = KSV3_constraint_count::not_counted;
    m_balance.rigid_balance = 0;
    m_balance.freedoms = 0;
    KSV3_each_g({&m_unknown_list},
                [this](KSV3_basic_g_node& node) { m_balance.freedoms += KSV3_node_freedom_count(node); });
}

KSV3_consbal_status KSV3_partition::constraint_balance(std::int32_t* freedoms, std::int32_t* difference,
                                                       std::int32_t* rigid) const
{
    *freedoms = 0;
    *difference = 0;
    *rigid = 0;
    if (!computed() && !undone() && !at_previous())
        return KSV3_CONSBAL_NOT_EVALUATED;
    if (empty())
        return KSV3_CONSBAL_COMPLETED;
    *freedoms = m_balance.freedoms;
    *rigid = m_balance.rigid_balance;
    if (m_balance.constraints == KSV3_constraint_count::not_counted)
        return KSV3_CONSBAL_INCOMPLETE;
    *difference = m_balance.freedoms - m_balance.constraints;
    return KSV3_CONSBAL_COMPLETED;
}

void KSV3_partition::reset_solve_signature_for_computation() noexcept
{
    for (const std::size_t entry : {1u, 2u, 4u, 6u, 10u, 11u})
        m_solve_signature[entry] = 0;
}

void KSV3_partition::update_solve_signature()
{
    m_solve_signature[8] = m_degree_of_singularity;
    m_solve_signature[9] = m_n_not_resolvable_subdiagrams;
    m_solve_signature[14] = m_unresolved_list.count();
    m_solve_signature[15] = m_dormant_list.count();
    std::int32_t active_user_nodes = m_radius_list.count() + m_equation_list.count();
    KSV3_each_v({&m_dimension_list}, [&active_user_nodes](KSV3_v_node& node) {
        if (node.user() && !node.dormant())
            ++active_user_nodes;
    });
    m_solve_signature[16] = active_user_nodes;
}

std::int32_t KSV3_partition::worst_status() const
{
    std::int32_t worst = KSV3_D_SOLVED;
    for (const KSV3_v_node_list* list : {&m_equation_list, &m_radius_list, &m_dimension_list})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it)
            worst = std::min<std::int32_t>(worst, static_cast<KSV3_v_node*>(it.cur())->output_status());
    return worst;
}
