// Erasing a geometry, variable or rigid set: which parties are told, whether
// the partitions are merged first and whether the last evaluation goes.

#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/idimension_system.h"
#include "solid/api/third_end_links.h"
#include "solid/api/variable_links.h"
#include "solid/foundation/node_list.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/constraint_balance.h"
#include "solid/graph/g_node.h"
#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/node_status_rules.h"
#include "solid/graph/vkt_callbacks.h"
#include "solid/solve/partition.h"

namespace {

bool empty(const KSV3_node_list* list)
{
    return list == nullptr || list->empty();
}

// Nothing hangs on the geometry: no links, no relative transforms, no drag,
// no split children, and no set that is fixed beyond a drag's release.
bool quick_erase(KSV3_g_node& view, bool internal)
{
    if (internal)
        return true;
    return empty(view.h_list()) && empty(view.pruned_h_list()) && empty(view.dormant_h_list()) &&
           empty(view.h3_list()) && empty(view.dormant_h3_list()) && empty(view.hr_list()) && !view.being_dragged_or_dragged_app_node() &&
           view.child(0) == nullptr && (view.set() == nullptr || view.fixed_type(false) <= KSV3_FT_FREE_AFTER_DRAG);
}

} // namespace

void KSV3_graph_api::erase(KSV3_basic_g_node* node)
{
    if (node == nullptr)
        return;
    KSV3_g_node* view = node->gnode();
    const bool internal = view != nullptr && view->geometry() != nullptr && view->application_pointer() == nullptr;
    // Fixed geometry of the host's is held by every partition that shares it.
    if (view != nullptr && view->fixed() && !internal)
        m_graph->collapse_partitions();
    if (KSV3_set_g_node* set = node->set_gnode(); set != nullptr && node->type() == KSV3_GT_SET) {
        erase_set(*set);
        return;
    }
    if (view == nullptr) {
        m_graph->collapse_partitions();
        idim_sys().initialise();
        KSV3_release_variable_node(*node);
        node->erase();
        return;
    }
    if (KSV3_lnk_callbacks* callbacks = lnk_callbacks())
        callbacks->erase_g(view);
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->erase_g(view);
    const bool quick = quick_erase(*view, internal);
    // The set keeps no pointer to a member that is gone.
    if (KSV3_set_g_node* set = view->set())
        set->remove_g_node(view);
    if (quick) {
        if (KSV3_partition* partition = view->partition())
            partition->set_counted_constraints(KSV3_constraint_count::not_counted);
    } else {
        m_graph->collapse_partitions();
        idim_sys().initialise();
        KSV3_erase_third_end_dimensions(*view);
    }
    view->erase();
}

void KSV3_graph_api::erase_set(KSV3_set_g_node& set)
{
    if (KSV3_lnk_callbacks* callbacks = lnk_callbacks())
        callbacks->erase_g(&set);
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->erase_g(&set);
    if (!set.si_list().empty() || KSV3_super_set(set) != nullptr || set.split_into_subsets() ||
        set.being_dragged() || !set.dormant_si_list().empty()) {
        m_graph->collapse_partitions();
        idim_sys().initialise();
    }
    KSV3_g_node_stack members;
    for (const std::vector<KSV3_g_node*>* list : {&set.members(), &set.dormant_members()})
        for (KSV3_g_node* member : *list)
            members.push(member);
    // Every member leaves the set for no set before the set goes, so none
    // keeps a pointer to it.
    while (!set.members().empty() || !set.dormant_members().empty())
        set.remove_g_node(!set.members().empty() ? set.members().back() : set.dormant_members().back());
    set.erase();
    KSV3_g_node* member = nullptr;
    while (members.pop(&member))
        member->output_instant_status();
}
