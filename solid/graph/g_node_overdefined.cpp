// Over-definition of a geometry node after a solve: what a partition copy
// reports of its original, and how an effectively fixed node passes its
// over-definition on to the bonds and geometry that over-define it.

#include "solid/foundation/flagged.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/eff_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_kinds.h"
#include "solid/graph/h_node.h"
#include "solid/graph/hr_node.h"
#include "solid/graph/identity_class.h"
#include "solid/graph/r_node.h"
#include "solid/numerical/fixed_parallel_node.h"
#include "solid/numerical/parallel_class.h"

namespace {

bool any_over_defined(const KSV3_node_list* list)
{
    if (list == nullptr)
        return false;
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        if (static_cast<const KSV3_h_node*>(it.cur())->d_node()->output_status() == KSV3_D_OVER_DEFINED)
            return true;
    return false;
}

bool any_over_defined_value(const KSV3_node_list* list)
{
    if (list == nullptr)
        return false;
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        if (static_cast<const KSV3_hr_node*>(it.cur())->radius_node()->output_status() == KSV3_D_OVER_DEFINED)
            return true;
    return false;
}

} // namespace

void KSV3_g_node::post_process_statuses(KSV3_flagged<KSV3_node>& visited)
{
    KSV3_g_node* original = m_copy_data ? m_copy_data->original() : this;
    if (original != nullptr && original != this && original->status() == KSV3_NS_UNRESOLVED)
        (resolved() ? this : original)->set_worse_output_status(KSV3_G_OVER_DEFINED);
    if (fixed_type(false) != KSV3_FT_EFFECTIVELY_FIXED)
        return;
    if (resolved() && output_status() != KSV3_G_OVER_DEFINED) {
        if (any_over_defined(h_list()) || any_over_defined(pruned_h_list()) || any_over_defined_value(hr_list()))
            propagate_overdefined(visited);
    } else {
        propagate_overdefined(visited);
    }
}

// The value nodes on the node carry no effective fixing of their own yet,
// so only the bonds over-define it here.
void KSV3_g_node::propagate_overdefined(KSV3_flagged<KSV3_node>& visited)
{
    if (!visited.add(this))
        return;
    set_worse_output_status(KSV3_G_OVER_DEFINED);
    KSV3_h_node_stack links;
    KSV3_h_node_stack od_links;
    for (std::int32_t i = 0; i < n_sub_classes(); ++i) {
        KSV3_flagged<KSV3_g_node> reached(globals());
        stack_od_bonds(sub_class(i), links, od_links, reached, nullptr);
    }
    for (KSV3_h_node* link : od_links)
        link->d_node()->set_worse_output_status(KSV3_D_OVER_DEFINED, nullptr);
    for (KSV3_h_node* link : links)
        if (link->other() != nullptr && link->other()->gnode() != nullptr)
            link->d_node()->set_worse_output_status(KSV3_D_OVER_DEFINED, nullptr);
    for (KSV3_h_node* link : links)
        if (KSV3_g_node* far = link->other() != nullptr ? link->other()->gnode() : nullptr)
            far->propagate_overdefined(visited);
    if (set() == nullptr || eff_list() == nullptr)
        return;
    for (KSV3_node_iter it(eff_list()); it.cur() != nullptr; it.next()) {
        const auto* entry = static_cast<const KSV3_eff_node*>(it.cur());
        if (entry->state() == KSV3_eff_node::active && entry->partner() != nullptr &&
            entry->partner()->node() != nullptr)
            entry->partner()->node()->set_worse_output_status(KSV3_G_OVER_DEFINED);
    }
}

void KSV3_g_node::refresh_fixed_class_memberships()
{
    const bool now_fixed = fixed_type(false) > KSV3_FT_FREE_AFTER_DRAG;
    if (m_parallel_class != nullptr && !pure_direction_node()) {
        m_fixed_parallel_node.reset();
        if (now_fixed)
            m_fixed_parallel_node = std::make_unique<KSV3_fixed_parallel_node>(m_parallel_class, this);
    }
    if (m_identity_class != nullptr) {
        m_identity_class->remove_fixed_member(this);
        if (now_fixed)
            m_identity_class->add_fixed_member(this);
    }
}

void KSV3_angular_g_node::set_worse_output_status(KSV3_g_node_status status)
{
    KSV3_g_node::set_worse_output_status(status);
    if (m_original != nullptr)
        m_original->set_worse_output_status(status);
}
