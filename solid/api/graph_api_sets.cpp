// KSV3_graph_api: moving geometry into, out of and between rigid sets, and
// the p3 mode that keeps every free geometry in one world set.

#include "solid/api/graph_api.h"

#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

namespace {

constexpr std::int32_t move_to_set_level = 3;
constexpr std::int32_t free_fixed_type = 2; // fixed types above this hold the node in place

// The node has bonds, active or pruned: they were resolved with its set.
bool has_bonds(const KSV3_g_node& node)
{
    return !node.h_list()->empty() || (node.pruned_h_list() != nullptr && !node.pruned_h_list()->empty());
}

// Constraints counted before the move no longer hold for the partition.
void mark_not_counted(KSV3_basic_g_node& node)
{
    if (KSV3_partition* partition = node.partition())
        partition->set_counted_constraints(KSV3_constraint_count::not_counted);
}

} // namespace

bool KSV3_graph_api::move_to_set(KSV3_basic_g_node* node, KSV3_basic_g_node* target)
{
    if (node == nullptr)
        return false;
    KSV3_ksv3_master_globals& master = m_graph->master_globals();
    KSV3_experiment scope(true, master.timer(), "KSV3_graph_api::move_to_set", move_to_set_level);
    const bool host_geometry = node->application_pointer() != nullptr;
    if (target == nullptr && master.system_globals().user_settings()->p3_mode_active())
        target = m_graph->world_set();
    KSV3_g_node* geometry = node->gnode();
    KSV3_set_g_node* set = target != nullptr ? target->set_gnode() : nullptr;
    if (geometry == nullptr || (target != nullptr && set == nullptr))
        return false;
    const std::int32_t type = geometry->type();
    if (type == KSV3_GT_SET || (type >= KSV3_GT_RELATIVE_TRANSFORM && type <= KSV3_GT_CIRCULAR_PATTERN) ||
        geometry->array_pattern_gnode() != nullptr)
        return false;
    if (set == geometry->original_set())
        return true;

    if (KSV3_set_g_node* old = geometry->original_set()) {
        // Leaving a set keeps the evaluated state only when the resolved
        // model does not lean on the membership.
        const bool keep = m_graph->resolved_or_better() && geometry->fixed_type(false) <= free_fixed_type &&
                          old->fixed_type(false) <= free_fixed_type && !has_bonds(*geometry);
        if (!keep)
            idim_sys().initialise(false, true);
        if (geometry->original_set() == old) {
            m_graph->collapse_partitions();
            old->remove_member(geometry);
            remove_from_set(geometry, old);
        }
    }
    bool answer = true;
    if (set != nullptr) {
        const KSV3_partition* working = m_graph->unique_partition();
        if (host_geometry && (working->raw() || working->initialised() ||
                              geometry->fixed_type(false) > free_fixed_type ||
                              set->fixed_type(false) > free_fixed_type || has_bonds(*geometry))) {
            m_graph->collapse_partitions();
            idim_sys().initialise(false, true);
        }
        set->add_member(geometry);
        answer = geometry->original_set() == set;
        add_to_set(geometry, set);
    }
    if (!m_graph->initialised()) {
        mark_not_counted(*geometry);
        if (set != nullptr)
            mark_not_counted(*set);
    }
    if (KSV3_geometry* g = geometry->geometry())
        g->set_current_transformp_and_rigidity(false);
    return answer;
}

void KSV3_graph_api::set_p3_mode(bool on)
{
    m_graph->collapse_partitions();
    if (on)
        m_graph->activate_p3_mode();
    else
        m_graph->deactivate_p3_mode();
}
